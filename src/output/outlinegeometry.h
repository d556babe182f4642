#pragma once

#include "library/sectionfile.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

// A closed outline in millimetres, y upwards, the closing edge implied (the
// last point is not a repeat of the first).
using Polygon = std::vector<QPointF>;

inline constexpr double minimumChordMm = 10;
inline constexpr double maximumChordMm = 2000;

// Throws OutputError unless the chord lies in 10 .. 2000 mm.
void checkChord(double chordMm);

// Throws OutputError unless the skin is 0 (none) or a positive length.
void checkSkin(double skinMm);

// Throws OutputError unless the thickness is above 0 and at most 999 %.
void checkThickness(double percent);

// Y scaled by the relative thickness, as an Original section is shown.
std::vector<SectionPoint> scaledToThickness(const std::vector<SectionPoint>& points, double percent);

// The section's points (chord units) at the chord: x and y times the chord,
// repeated neighbours and a closing repeat of the first point dropped.
// Throws OutputError naming the section when what is left is not an outline:
// fewer than three points, a value that is not finite, or no extent in x or y.
Polygon outlineAtChord(const std::vector<SectionPoint>& points, double chordMm, const QString& sectionName);

// The smallest rectangle holding every point of the polygons (y upwards:
// top() is the lowest y, bottom() the highest).
QRectF boundsOf(const std::vector<Polygon>& polygons);

