#pragma once

#include "geometry/outlinethinning.h"
#include "library/sectionfile.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The figures that tell what a section is, measured on its points as shown.
// Lengths are in % of the chord unless said otherwise; a figure that the
// points cannot give (too few points, a degenerate outline) is absent,
// never a guess.
struct SectionDetails {
    std::size_t pointCount = 0;
    std::optional<double> chord;                    // leading to trailing edge, in the points' units
    std::optional<SectionPoint> leadingEdge;        // the chord's ends, where the points lie
    std::optional<SectionPoint> trailingEdge;
    std::optional<double> thicknessPercent;         // largest distance between the surfaces, across the chord
    std::optional<double> thicknessPositionPercent; // its distance from the leading edge
    std::optional<double> camberPercent;            // middle line's largest distance from the chord, signed
    std::optional<double> camberPositionPercent;    // absent when the middle line lies on the chord
    std::optional<double> leadingEdgeRadiusPercent;
    std::optional<double> trailingEdgeGapPercent;
    std::optional<double> area;                     // inside the closed outline, in chord²
};

// The trailing edge is the middle of the first and last points (or, for an
// outline listed from its nose round to its nose, the narrow end of the
// loop); the leading edge is found by LeadingEdge's rule; both surfaces are
// compared at common positions along the chord by spline interpolation.
// Points may run either way round, may repeat a point, need not be
// normalised, and may be followed by the stray points that remark lines in
// a file read as.
// A section of more than kMostMeasuredPoints points is measured on the
// points OutlineThinning keeps of it: what the leading edge, the largest
// thickness and camber and the nose radius need, at a bounded time and
// memory however long the section is. The point count is always the
// section's own.
SectionDetails computeSectionDetails(const std::vector<SectionPoint>& points);

constexpr std::size_t kMostMeasuredPoints = 8000;

// The points a section of count points is measured on, from forEach(f),
// which calls f(x, y) for each point in order (three times over for a long
// section, so that no whole copy of it is made); first and last are its end
// points.
template <typename ForEachPoint>
std::vector<SectionPoint> measuredPoints(std::size_t count, SectionPoint first, SectionPoint last,
                                         const ForEachPoint& forEach)
{
    std::vector<SectionPoint> points;
    if (count <= kMostMeasuredPoints) {
        points.reserve(count);
        forEach([&](long double x, long double y) { points.push_back({x, y}); });
        return points;
    }
    OutlineThinning thinning(count, first, last);
    forEach([&](long double x, long double y) { thinning.survey({x, y}); });
    forEach([&](long double x, long double y) { thinning.choose({x, y}); });
    std::size_t i = 0;
    forEach([&](long double x, long double y) {
        if (thinning.keeps(i++))
            points.push_back({x, y});
    });
    return points;
}

// The value, or 0 when it rounds to zero at that many decimals, so that no
// figure shows as "-0.00".
double withoutNegativeZero(double value, int decimals);

// One line for the status bar, for example
// "t 12.00 % at 29.9 %   f 2.00 % at 40.0 %   r 1.58 %   TE 0.13 %   61 points",
// numbers in the given locale, "—" for a figure that is absent.
QString detailsStatusText(const SectionDetails& details, const QLocale& locale);
