/*
 * Offers a fixed set of colours, each item carrying its packed colour integer as item data. That
 * integer is what the getter and setter exchange with callers, and the swatch icons are drawn from
 * it. The constructor adds the items before the first drawing, which loops over them; a palette
 * change draws the icons again and leaves the selection alone.
 */
#include "settings/ui/colorcombobox.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QSize swatchSize(24, 12);

// Red is the lowest byte: 8388608 is 0x800000, giving red 0, green 0, blue 128. Bits above the low
// 24 are ignored.
QColor colorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setIconSize(swatchSize);
    for (const NamedColor& color : namedColors())
        addItem(tr(color.name), color.value);
    updateSwatches();
    setCurrentIndex(0);
}

const std::vector<ColorComboBox::NamedColor>& ColorComboBox::namedColors()
{
    // The names are only marked here; the constructor's tr() translates them.
    static const std::vector<NamedColor> colors = {
        {QT_TRANSLATE_NOOP("ColorComboBox", "Black"), 0},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Maroon"), 128},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Green"), 32768},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Olive"), 32896},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Navy"), 8388608},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Purple"), 8388736},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Teal"), 8421376},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Gray"), 8421504},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Silver"), 12632256},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Red"), 255},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Lime"), 65280},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Yellow"), 65535},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Blue"), 16711680},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Fuchsia"), 16711935},
        {QT_TRANSLATE_NOOP("ColorComboBox", "Aqua"), 16776960},
        {QT_TRANSLATE_NOOP("ColorComboBox", "White"), 16777215},
    };
    return colors;
}

int ColorComboBox::ColorValue() const
{
    const int index = currentIndex();
    // With no selection the index is -1 and the result 0, the same as black.
    return index >= 0 ? itemData(index).toInt() : 0;
}

void ColorComboBox::setColorValue(int value)
{
    const int index = findData(value);
    if (index >= 0)
        setCurrentIndex(index);
}

void ColorComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateSwatches();
}

// The swatch frame follows the palette's window-text colour, so the icons are
// drawn again whenever the palette changes.
void ColorComboBox::updateSwatches()
{
    const QColor frame = palette().color(QPalette::WindowText);
    for (int i = 0; i < count(); ++i) {
        QPixmap swatch(swatchSize);
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.setPen(frame);
        painter.setBrush(colorOf(itemData(i).toInt()));
        // The one-pixel outline extends past the given size, so 23 by 11 exactly fills the 24 by
        // 12 pixmap.
        painter.drawRect(0, 0, swatchSize.width() - 1, swatchSize.height() - 1);
        painter.end();
        setItemIcon(i, QIcon(swatch));
    }
}
