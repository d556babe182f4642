#pragma once

#include "library/sectionfile.h"

#include <QLocale>
#include <QString>

#include <algorithm>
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

// The trailing edge is the middle of the first and last points; the outline
// is split at the leading edge, its point farthest from the trailing edge
// (or, on a round nose, the listed point at the nose's tip), and both
// surfaces are compared at common positions along the chord by spline
// interpolation. Points may run either way round, may repeat a point, need
// not be normalised, and may be followed by the stray points that remark
// lines in a file read as.
// A section of more than kMostMeasuredPoints points is measured on every
// k-th of them (k the smallest stride that keeps it within that many), all
// points within kKeptAround of either end, and all points within
// keptAroundNose(count) of its nose (the point farthest from the middle of
// its end points: the nose decides the chord). The nose's share grows with
// the count, up to a bound: on a dense cambered list the leading edge lies
// a share of the points round from the farthest point. At such density the
// figures do not change at the precision shown, and measuring costs a
// bounded time and memory however long the section is. The point count is
// always the section's own.
SectionDetails computeSectionDetails(const std::vector<SectionPoint>& points);

constexpr std::size_t kMostMeasuredPoints = 8000;
constexpr std::size_t kKeptAround = 100;
constexpr std::size_t kMostKeptAroundNose = 1000;
constexpr std::size_t keptAroundNose(std::size_t count)
{
    return std::clamp(count / 100, kKeptAround, kMostKeptAroundNose);
}
// Whether point index of a section of count points, whose leading edge is
// point nose, is one it is measured on.
bool isMeasuredPoint(std::size_t index, std::size_t count, std::size_t nose);

// The points a section of count points is measured on, from forEach(f),
// which calls f(x, y) for each point in order (twice over for a long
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
    const SectionPoint ends{(first.x + last.x) / 2, (first.y + last.y) / 2};
    std::size_t nose = 0;
    long double farthest = -1;
    std::size_t i = 0;
    forEach([&](long double x, long double y) {
        const long double distance = (x - ends.x) * (x - ends.x) + (y - ends.y) * (y - ends.y);
        if (distance > farthest) {
            farthest = distance;
            nose = i;
        }
        ++i;
    });
    points.reserve(kMostMeasuredPoints + 4 * kKeptAround + 2 * keptAroundNose(count) + 2);
    i = 0;
    forEach([&](long double x, long double y) {
        if (isMeasuredPoint(i++, count, nose))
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
