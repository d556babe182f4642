/*
 * Fits x and y as two cubic splines over one shared parameter, the running length of the polyline,
 * and derives point, tangent and curvature from the pair. Because both splines have the same
 * knots, a segment looked up in one serves the other.
 */
#include "geometry/outlinespline.h"

#include <cmath>

namespace {

// Two equal neighbours would repeat a length; (0,0), (3,4), (3,5) give 0, 5, 6.
std::vector<long double> polylineLengths(const std::vector<SectionPoint>& points)
{
    std::vector<long double> lengths;
    lengths.reserve(points.size());
    long double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            sum += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        lengths.push_back(sum);
    }
    return lengths;
}

std::vector<long double> coordinates(const std::vector<SectionPoint>& points, long double SectionPoint::*member)
{
    std::vector<long double> values;
    values.reserve(points.size());
    for (const SectionPoint& point : points)
        values.push_back(point.*member);
    return values;
}

} // namespace

// Members initialise in declaration order, so x_ must stay declared before y_, which reads its
// knots.
OutlineSpline::OutlineSpline(const std::vector<SectionPoint>& points)
    : x_(polylineLengths(points), coordinates(points, &SectionPoint::x))
    , y_(x_.knots(), coordinates(points, &SectionPoint::y))
{
}

SectionPoint OutlineSpline::point(long double s) const
{
    const std::size_t segment = x_.segmentOf(s); // y_ has the same knots
    return {x_.value(s, segment), y_.value(s, segment)};
}

SectionPoint OutlineSpline::tangent(long double s) const
{
    return {x_.derivative(s), y_.derivative(s)};
}

std::pair<SectionPoint, SectionPoint> OutlineSpline::pointAndTangent(long double s) const
{
    const std::size_t segment = x_.segmentOf(s); // y_ has the same knots
    return {{x_.value(s, segment), y_.value(s, segment)}, {x_.derivative(s, segment), y_.derivative(s, segment)}};
}

long double OutlineSpline::signedCurvature(long double s) const
{
    const long double dx = x_.derivative(s);
    const long double dy = y_.derivative(s);
    const long double speed = std::hypot(dx, dy);
    // The cube of the speed cancels the parametrisation, as the polyline's length only
    // approximates the curve's own.
    return (dx * y_.secondDerivative(s) - dy * x_.secondDerivative(s)) / (speed * speed * speed);
}
