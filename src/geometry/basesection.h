#pragma once

#include "library/sectionfile.h"

#include <QString>

#include <vector>

// Base sections (the Original library's *.epr files) hold Y values that are
// shown, measured and drawn only after scaling by a relative thickness.
// Every command that reads one scales it at the thickness given, or at this
// one, the thickness field's starting value, when none is given.
constexpr double defaultOriginalThicknessPercent = 10.0;

inline bool isBaseSectionFile(const QString& file)
{
    return file.endsWith(QStringLiteral(".epr"), Qt::CaseInsensitive);
}

// Y scaled by the relative thickness, as a base section is shown.
inline std::vector<SectionPoint> scaledToThickness(const std::vector<SectionPoint>& points, double percent)
{
    std::vector<SectionPoint> scaled = points;
    for (SectionPoint& point : scaled)
        point.y = (static_cast<long double>(percent) * point.y) * 0.01L;
    return scaled;
}

// The points of a section file as shown: a base section's at the default thickness.
inline std::vector<SectionPoint> pointsAsShown(const QString& file, std::vector<SectionPoint> points)
{
    return isBaseSectionFile(file) ? scaledToThickness(points, defaultOriginalThicknessPercent) : points;
}
