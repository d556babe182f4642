#include "panels.h"

#include <QLabel>
#include <QVBoxLayout>

QFrame* makePanel(const QString& name, QWidget* parent, QFrame::Shadow bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    if (bevel == QFrame::Plain) {
        panel->setFrameStyle(QFrame::NoFrame);
    } else {
        panel->setFrameStyle(QFrame::Panel | bevel);
        panel->setLineWidth(1);
    }
    return panel;
}

QVBoxLayout* fillLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(20);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(17);
    label->setFont(font);
    return label;
}

void fitTextToWidth(QLabel* label)
{
    QFont font = label->font();
    const int room = label->contentsRect().width() - 2 * label->margin();
    // Each step narrows the letters by 1 %; the fonts of a desktop are at
    // most about a third wider than the ones this layout was drawn for.
    for (int stretch = 100; stretch >= 50; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    label->setFont(font);
}
