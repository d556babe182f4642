#include "geometry/curvature.h"

#include "geometry/geometrytexts.h"
#include "geometry/normalisation.h"
#include "geometry/outlinespline.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"

#include <algorithm>
#include <cmath>

namespace {

// The outline on its own chord (leading edge at (0, 0), trailing edge at
// (1, 0)), so that its curvature comes out in 1 / chord.
std::vector<SectionPoint> outlineOnChord(const std::vector<SectionPoint>& points)
{
    const std::optional<std::vector<SectionPoint>> outline = outlineFromTrailingEdge(points);
    const std::optional<SectionChord> chord = sectionChord(points);
    if (!outline || !chord)
        throw ShapingError(GeometryTexts::tr("The section has no chord to measure its curvature along."));
    std::optional<std::vector<SectionPoint>> onChord = pointsOnChord(*outline, *chord);
    if (!onChord)
        throw ShapingError(GeometryTexts::tr("The section has no chord to measure its curvature along."));
    return std::move(*onChord);
}

// Twice the signed area the outline encloses: > 0 when it runs anticlockwise.
long double twiceArea(const std::vector<SectionPoint>& points)
{
    long double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SectionPoint& a = points[i];
        const SectionPoint& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

} // namespace

SectionCurvature sectionCurvature(const std::vector<SectionPoint>& points, int samplesBetween)
{
    const std::vector<SectionPoint> outline = outlineOnChord(points);
    const OutlineSpline spline(outline);
    const std::vector<long double>& knots = spline.knots();
    // The nose: the point nearest the leading edge, which lies at (0, 0) now.
    const std::size_t nose = farthestPointFrom(outline, {1, 0});
    // Anticlockwise, a convex outline turns left: its curvature is > 0.
    const long double outwards = twiceArea(outline) >= 0 ? 1 : -1;
    const int steps = std::max(0, samplesBetween) + 1;

    std::vector<CurvatureSample> first;
    std::vector<CurvatureSample> second;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        for (int k = 0; k < steps; ++k) {
            const long double s = knots[i] + (knots[i + 1] - knots[i]) * k / steps;
            const CurvatureSample sample{double(spline.point(s).x), double(outwards * spline.signedCurvature(s))};
            (i < nose ? first : second).push_back(sample);
        }
    }
    const long double noseAt = knots[nose];
    first.push_back({double(spline.point(noseAt).x), double(outwards * spline.signedCurvature(noseAt))});
    const long double end = knots.back();
    second.push_back({double(spline.point(end).x), double(outwards * spline.signedCurvature(end))});
    std::reverse(first.begin(), first.end()); // from the leading edge back
    // The first surface listed is the upper one when the outline runs anticlockwise.
    if (outwards > 0)
        return {std::move(first), std::move(second)};
    return {std::move(second), std::move(first)};
}
