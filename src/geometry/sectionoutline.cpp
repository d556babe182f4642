#include "geometry/sectionoutline.h"

#include "geometry/pointvectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using Points = std::vector<SectionPoint>;

using namespace pointvectors;

// The points without non-finite values and without a point that repeats its
// neighbour (a doubled leading-edge point, say), which would give the spline
// a zero-length step. Absent when a value is not finite.
std::optional<Points> distinctPoints(const Points& points)
{
    long double extent = 0;
    for (const SectionPoint& point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
        extent = std::max({extent, std::fabs(point.x), std::fabs(point.y)});
    }
    const long double tolerance = extent * 1e-15L;
    Points distinct;
    distinct.reserve(points.size());
    for (const SectionPoint& point : points) {
        if (distinct.empty() || length(point - distinct.back()) > tolerance)
            distinct.push_back(point);
    }
    return distinct;
}


// The point reach along the outline from index start, walking by step (+1
// or -1); the last point walked when the outline ends first.
SectionPoint pointAlong(const Points& points, std::size_t start, int step, long double reach)
{
    long double walked = 0;
    std::size_t i = start;
    while (walked < reach) {
        if ((step < 0 && i == 0) || (step > 0 && i + 1 == points.size()))
            break;
        const std::size_t next = step > 0 ? i + 1 : i - 1;
        walked += length(points[next] - points[i]);
        i = next;
    }
    return points[i];
}

// The angle the outline opens to at vertex, between the points reach along
// it either way: small at a trailing edge, near a half turn at a round nose.
long double openingAngle(SectionPoint vertex, SectionPoint one, SectionPoint other)
{
    const SectionPoint a = one - vertex;
    const SectionPoint b = other - vertex;
    return std::atan2(std::fabs(cross(a, b)), dot(a, b));
}

// In a loop cut at its trailing-edge point far, the stroke from far to one
// of its neighbours may be an open trailing edge: short (under a tenth of
// the chord) and across the chord (within 30 degrees of upright to it),
// where the surfaces meet far along it. Gives the index where the outline
// then starts, the neighbour after the stroke in the list's order.
std::optional<std::size_t> trailingEdgeGapEnd(const Points& points, std::size_t far, SectionPoint nose)
{
    const std::size_t n = points.size();
    const SectionPoint axis = points[far] - nose;
    const long double chord = length(axis);
    const auto acrossTheChord = [&](SectionPoint stroke) {
        const long double size = length(stroke);
        return size > 0 && size < chord / 10 && std::fabs(dot(stroke, axis)) < 0.5L * size * chord;
    };
    const std::size_t next = (far + 1) % n;
    const std::size_t previous = (far + n - 1) % n;
    if (acrossTheChord(points[next] - points[far]))
        return next;
    if (acrossTheChord(points[previous] - points[far]))
        return far;
    return std::nullopt;
}

// A section runs from its trailing edge round the nose back to it, but a
// list may also run from the nose round the trailing edge back to the nose
// (a loop). Seen from a twentieth of the chord along the outline, it opens
// narrowly at a trailing edge (a few tens of degrees at most) and widely at
// a round nose (a right angle or more): when it opens less than half as
// wide at the point farthest from the ends as at the ends, that point is
// the trailing edge and the loop is cut there. An open trailing edge is a
// short stroke across the chord beside that point: the loop is cut along
// it, so that its two ends stay the two trailing-edge points.
Points startingAtTrailingEdge(Points points)
{
    constexpr long double clearlyNarrower = 0.5L;
    const SectionPoint ends = midpoint(points.front(), points.back());
    const std::size_t far = farthestPointFrom(points, ends);
    const long double reach = length(points[far] - ends) / 20;
    if (!(reach > 0))
        return points;
    const long double atEnds = openingAngle(ends, pointAlong(points, 0, +1, reach),
                                            pointAlong(points, points.size() - 1, -1, reach));
    const long double atFar = openingAngle(points[far], pointAlong(points, far, +1, reach),
                                           pointAlong(points, far, -1, reach));
    if (atFar >= clearlyNarrower * atEnds)
        return points;
    if (length(points.front() - points.back()) == 0)
        points.pop_back();
    const std::optional<std::size_t> gapEnd = trailingEdgeGapEnd(points, far, ends);
    const std::size_t start = gapEnd.value_or(far);
    Points cut(points.begin() + static_cast<std::ptrdiff_t>(start), points.end());
    cut.insert(cut.end(), points.begin(), points.begin() + static_cast<std::ptrdiff_t>(gapEnd ? start : far + 1));
    return cut;
}

// The outline is drawn closed back to its first point. Usually both end
// points sit at the trailing edge (closed, or open by a small gap). When one
// of them lies well short of the other along the chord, the closing stroke
// is part of a surface rather than a gap: the far end point is the trailing
// edge and the outline is closed there explicitly.
void closeAtTrailingEnd(Points& points)
{
    const SectionPoint ends = midpoint(points.front(), points.back());
    const SectionPoint nose = points[farthestPointFrom(points, ends)];
    const SectionPoint axis = ends - nose;
    const long double axisSquared = dot(axis, axis);
    if (axisSquared == 0)
        return;
    const long double first = dot(points.front() - nose, axis) / axisSquared;
    const long double last = dot(points.back() - nose, axis) / axisSquared;
    if (std::min(first, last) >= 0.9L * std::max(first, last))
        return;
    if (first > last)
        points.push_back(points.front());
    else
        points.insert(points.begin(), points.back());
}

// Section files often end (or start) with lines of remarks, whose words
// read as stray points such as (0, 0) or (0, 19): on show they are strokes
// that jump off the outline after it has come back to the trailing edge.
// A section runs from its trailing edge round to its trailing edge, so the
// figures are taken between the outermost pair of points, among the first
// and last few, that lie close together (within a tenth of their distance
// from the leading edge) with no jump between them and the outline's
// middle. A list whose ends are all far apart is taken whole.
Points trimmedToTrailingEdge(const Points& points)
{
    constexpr std::size_t strayLines = 20;
    constexpr std::size_t fewPoints = 8;
    const std::size_t n = points.size();
    if (n < fewPoints)
        return points;
    const std::size_t ends = std::min(strayLines, n / 4);
    // A step of half the distance to the leading edge within the ends.
    const auto jumps = [&](std::size_t from, std::size_t to, long double size) {
        for (std::size_t i = from + 1; i <= to; ++i) {
            if (length(points[i] - points[i - 1]) > size / 2)
                return true;
        }
        return false;
    };
    std::optional<std::pair<std::size_t, std::size_t>> best;
    for (std::size_t first = 0; first < ends; ++first) {
        const SectionPoint start = points[first];
        long double size = 0; // from the middle half, where the leading edge lies
        for (std::size_t i = n / 4; i < n - n / 4; ++i)
            size = std::max(size, length(points[i] - start));
        // Points are left off only when a jump sets them apart.
        if (jumps(first, ends, size) || (first > 0 && !jumps(0, first, size)))
            continue;
        for (std::size_t last = n - 1; last + ends >= n; --last) {
            if (length(points[last] - start) > size / 10 || jumps(n - 1 - ends, last, size)
                || (last < n - 1 && !jumps(last, n - 1, size)))
                continue;
            if (!best || last - first > best->second - best->first)
                best = std::pair{first, last};
            break;
        }
    }
    if (!best)
        return points;
    return Points(points.begin() + static_cast<std::ptrdiff_t>(best->first),
                  points.begin() + static_cast<std::ptrdiff_t>(best->second) + 1);
}

} // namespace

std::size_t farthestPointFrom(const std::vector<SectionPoint>& points, SectionPoint from)
{
    std::size_t farthest = 0;
    long double best = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const long double distance = dot(points[i] - from, points[i] - from);
        if (distance > best) {
            best = distance;
            farthest = i;
        }
    }
    return farthest;
}

std::optional<Points> outlineFromTrailingEdge(const Points& points)
{
    std::optional<Points> outline = distinctPoints(points);
    if (!outline)
        return std::nullopt;
    *outline = trimmedToTrailingEdge(*outline);
    if (outline->size() < 3)
        return std::nullopt;
    closeAtTrailingEnd(*outline);
    return startingAtTrailingEdge(std::move(*outline));
}
