#pragma once

#include <QCoreApplication>

// The texts of the figures' core (queries, the figures cache, --find), translated in the context "Figures".
class FiguresTexts {
    Q_DECLARE_TR_FUNCTIONS(Figures)
};

// The column title of a figure, kept untranslated in the figure tables (marked with QT_TRANSLATE_NOOP).
inline QString figureTitle(const char* title) { return QCoreApplication::translate("Figures", title); }
