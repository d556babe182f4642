#pragma once

#include "geometry/basesection.h"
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

// Throws OutputError unless the skin is 0 (none) or a length up to the
// longest chord (a skin beyond any section, which the offset's integer
// coordinates could not hold).
void checkSkin(double skinMm);

// Throws OutputError unless the thickness is above 0 and at most 999 %.
void checkThickness(double percent);

// A real section lies well within a few chords of its leading edge (an
// Original section at 999 % thickness reaches about one chord up and down);
// a point farther out is a stray value, not part of an outline to draw.
inline constexpr double maximumReachChords = 10;

// The section's outline at the chord: the points turned and scaled into the
// frame of the section's own chord as the figures measure it, whatever units
// and position they are listed in, so that the leading edge lies at (0, 0),
// the trailing edge at (chordMm, 0) and the upper side above. Repeated
// neighbours and a closing repeat of the first point are dropped. Throws
// OutputError naming the section when what is left is not an outline: fewer
// than three points, a value that is not finite, no chord to measure, no
// extent in x or y, a depth below a ten-thousandth of the chord, or a point
// more than maximumReachChords chords from the leading edge.
Polygon outlineAtChord(const std::vector<SectionPoint>& points, double chordMm, const QString& sectionName);

// The smallest rectangle holding every point of the polygons (y upwards:
// top() is the lowest y, bottom() the highest).
QRectF boundsOf(const std::vector<Polygon>& polygons);

