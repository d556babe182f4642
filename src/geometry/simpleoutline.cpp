#include "geometry/simpleoutline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Twice the signed area of the triangle a, b, c: > 0 when c lies left of a->b.
long double turn(SectionPoint a, SectionPoint b, SectionPoint c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool onSegment(SectionPoint a, SectionPoint b, SectionPoint p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y
        && p.y <= std::max(a.y, b.y);
}

int sign(long double value) { return (value > 0) - (value < 0); }

// The closed segments a-b and c-d share a point.
bool segmentsMeet(SectionPoint a, SectionPoint b, SectionPoint c, SectionPoint d)
{
    const int d1 = sign(turn(c, d, a)), d2 = sign(turn(c, d, b));
    const int d3 = sign(turn(a, b, c)), d4 = sign(turn(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c))
        || (d4 == 0 && onSegment(a, b, d));
}

bool samePoint(SectionPoint a, SectionPoint b) { return a.x == b.x && a.y == b.y; }

} // namespace

bool isSimpleClosedOutline(const std::vector<SectionPoint>& points)
{
    std::vector<SectionPoint> corners;
    for (const SectionPoint& point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return false;
        if (corners.empty() || !samePoint(corners.back(), point))
            corners.push_back(point);
    }
    while (corners.size() > 1 && samePoint(corners.front(), corners.back()))
        corners.pop_back();
    const std::size_t count = corners.size();
    if (count < 3)
        return false;
    // Neighbouring sides meet only at their shared corner, unless one folds back along the other.
    for (std::size_t i = 0; i < count; ++i) {
        const SectionPoint a = corners[i], b = corners[(i + 1) % count], c = corners[(i + 2) % count];
        if (sign(turn(a, b, c)) == 0 && (c.x - b.x) * (a.x - b.x) + (c.y - b.y) * (a.y - b.y) > 0)
            return false;
    }
    // Every other pair must keep apart. The sides are taken in the order of
    // their left ends, each against those that start before it ends, so that
    // only sides that overlap along x are compared (a few at each x on a section).
    const auto left = [&](std::size_t side) { return std::min(corners[side].x, corners[(side + 1) % count].x); };
    const auto right = [&](std::size_t side) { return std::max(corners[side].x, corners[(side + 1) % count].x); };
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return left(p) < left(q); });
    const auto neighbours = [count](std::size_t p, std::size_t q) {
        return (p + 1) % count == q || (q + 1) % count == p;
    };
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = k + 1; m < count && left(order[m]) <= right(i); ++m) {
            const std::size_t j = order[m];
            if (!neighbours(i, j)
                && segmentsMeet(corners[i], corners[(i + 1) % count], corners[j], corners[(j + 1) % count]))
                return false;
        }
    }
    return true;
}
