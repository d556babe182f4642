/*
 * Builds frames, layouts and headings owned by the Qt parent passed in, and adjusts existing
 * labels and scroll bars in place, keeping no state between calls.
 */
#include "panels.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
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
    // Constructing it with the owner installs it there, so the owner must not have a layout yet.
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
    // The margin applies on both sides: 100 pixels with a margin of 3 leave 94.
    const int room = label->contentsRect().width() - 2 * label->margin();
    QFont font = label->font();
    if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
        return;
    // Narrower by 1 % a step, down to half the width at most.
    for (int stretch = 99; stretch > 50; --stretch) {
        // Each stretch replaces the last rather than compounding; if even 51 is too wide, that
        // font is still set.
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    label->setFont(font);
}

void paintScrollBarsOpaque(QAbstractScrollArea* view)
{
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
        // The role only picks the colour; the automatic fill is what paints it.
        bar->setBackgroundRole(QPalette::Window);
        bar->setAutoFillBackground(true);
    }
}
