#pragma once

#include <QFrame>

class QAbstractScrollArea;
class QLabel;
class QVBoxLayout;

// The building blocks of the main window's layout.

// A panel with a one-pixel raised or lowered bevel, or none (Plain).
QFrame* makePanel(const QString& name, QWidget* parent, QFrame::Shadow bevel);
// A column layout without margins or spacing, so its widgets fill the owner.
QVBoxLayout* fillLayout(QWidget* owner);
// A centred bold heading 20 pixels high.
QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent);
// Narrows the label's font just enough for its whole text to fit its
// current width; the font keeps its height. A text that fits is left alone.
void fitTextToWidth(QLabel* label);
// Lets the view's scroll bars fill their own background with the window
// colour, which is what lies under them. A scroll bar that does not is
// painted over its parents' backgrounds and frames, so every move of its
// slider repainted the whole chain of panels around the view.
void paintScrollBarsOpaque(QAbstractScrollArea* view);
