#include "settings/ui/colorcombobox.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QSize swatchSize(24, 12);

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
        addItem(color.name, color.value);
    updateSwatches();
    setCurrentIndex(0);
}

const std::vector<ColorComboBox::NamedColor>& ColorComboBox::namedColors()
{
    static const std::vector<NamedColor> colors = {
        {QStringLiteral("Black"), 0},          {QStringLiteral("Maroon"), 128},
        {QStringLiteral("Green"), 32768},      {QStringLiteral("Olive"), 32896},
        {QStringLiteral("Navy"), 8388608},     {QStringLiteral("Purple"), 8388736},
        {QStringLiteral("Teal"), 8421376},     {QStringLiteral("Gray"), 8421504},
        {QStringLiteral("Silver"), 12632256},  {QStringLiteral("Red"), 255},
        {QStringLiteral("Lime"), 65280},       {QStringLiteral("Yellow"), 65535},
        {QStringLiteral("Blue"), 16711680},    {QStringLiteral("Fuchsia"), 16711935},
        {QStringLiteral("Aqua"), 16776960},    {QStringLiteral("White"), 16777215},
    };
    return colors;
}

int ColorComboBox::ColorValue() const
{
    const int index = currentIndex();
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
        painter.drawRect(0, 0, swatchSize.width() - 1, swatchSize.height() - 1);
        painter.end();
        setItemIcon(i, QIcon(swatch));
    }
}
