#pragma once

#include <QString>

// Base sections (the Original library's *.epr files) hold Y values that are
// shown, measured and drawn only after scaling by a relative thickness.
// Every command that reads one scales it at the thickness given, or at this
// one, the thickness field's starting value, when none is given.
constexpr double defaultOriginalThicknessPercent = 10.0;

inline bool isBaseSectionFile(const QString& file)
{
    return file.endsWith(QStringLiteral(".epr"), Qt::CaseInsensitive);
}
