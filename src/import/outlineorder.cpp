#include "import/outlineorder.h"

#include "geometry/outlinearea.h"

#include <algorithm>
#include <cmath>

namespace {

// How close to the extreme X a point must be to count as at the leading or
// trailing edge, as a share of the chord: the two points of a blunt trailing
// edge, or a file whose first point is 0.99999 where another is 1.00000.
constexpr long double kEdgeShare = 0.005L;

struct Edges {
    long double leading = 0;  // smallest X
    long double trailing = 0; // largest X
    long double tolerance = 0;

    bool atLeading(const SectionPoint& p) const { return p.x <= leading + tolerance; }
    bool atTrailing(const SectionPoint& p) const { return p.x >= trailing - tolerance; }
};

Edges edgesOf(const PointRun& points)
{
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
        [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; });
    Edges edges;
    edges.leading = low->x;
    edges.trailing = high->x;
    edges.tolerance = (high->x - low->x) * kEdgeShare;
    return edges;
}

bool samePoint(const SectionPoint& a, const SectionPoint& b) { return a.x == b.x && a.y == b.y; }


long double meanY(const PointRun& points)
{
    long double sum = 0;
    for (const SectionPoint& p : points)
        sum += p.y;
    return sum / static_cast<long double>(points.size());
}

// Splits runs where the file jumps straight from the trailing to the leading
// edge: the two surfaces written one after the other without a gap.
std::vector<PointRun> splitAtEdgeJumps(const std::vector<PointRun>& runs, const Edges& edges)
{
    std::vector<PointRun> pieces;
    for (const PointRun& run : runs) {
        PointRun piece;
        for (const SectionPoint& p : run) {
            if (!piece.empty() && edges.atTrailing(piece.back()) && edges.atLeading(p)
                && !edges.atTrailing(p)) {
                pieces.push_back(std::move(piece));
                piece.clear();
            }
            piece.push_back(p);
        }
        if (!piece.empty())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool isSurface(const PointRun& run, const Edges& edges)
{
    if (run.size() < 2)
        return false;
    const SectionPoint& a = run.front();
    const SectionPoint& b = run.back();
    return (edges.atLeading(a) && edges.atTrailing(b)) || (edges.atTrailing(a) && edges.atLeading(b));
}

} // namespace

PointRun outlineFromSurfaces(PointRun upper, PointRun lower)
{
    if (upper.empty() || lower.empty()) {
        upper.insert(upper.end(), lower.begin(), lower.end());
        return upper;
    }
    if (meanY(lower) > meanY(upper))
        std::swap(upper, lower);
    if (upper.front().x < upper.back().x)
        std::reverse(upper.begin(), upper.end()); // trailing edge first
    if (lower.front().x > lower.back().x)
        std::reverse(lower.begin(), lower.end()); // leading edge first
    auto lowerStart = lower.begin();
    if (samePoint(upper.back(), lower.front()))
        ++lowerStart; // the leading edge once
    upper.insert(upper.end(), lowerStart, lower.end());
    return upper;
}

namespace {

bool climbsTrailingEdge(const SectionPoint& from, const SectionPoint& to, const Edges& edges)
{
    const long double rise = to.y - from.y;
    return edges.atTrailing(to) && rise > 0 && std::fabs(to.x - from.x) < rise;
}

// An outline that does not start at the trailing edge: taken as a closed loop,
// turned counter-clockwise and started at the upper point of the trailing edge.
PointRun startedAtTrailingEdge(PointRun loop, const Edges& edges)
{
    if (loop.size() > 3 && samePoint(loop.front(), loop.back()))
        loop.pop_back();
    if (twiceSignedArea(loop) < 0)
        std::reverse(loop.begin(), loop.end());
    const std::size_t n = loop.size();
    const auto rightmost = std::max_element(loop.begin(), loop.end(),
        [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; });
    // Counter-clockwise, a blunt trailing edge is crossed upwards: from the
    // rightmost point, follow steps that climb more than they move sideways.
    std::size_t start = std::size_t(rightmost - loop.begin());
    for (std::size_t steps = 1; steps < n && climbsTrailingEdge(loop[start], loop[(start + 1) % n], edges); ++steps)
        start = (start + 1) % n;
    std::rotate(loop.begin(), loop.begin() + std::ptrdiff_t(start), loop.end());
    if (!edges.atTrailing(loop.back()))
        loop.push_back(loop.front()); // back to a sharp trailing edge
    return loop;
}

PointRun joined(const std::vector<PointRun>& runs)
{
    PointRun all;
    for (const PointRun& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

} // namespace

PointRun outlineInSectionOrder(const std::vector<PointRun>& runs)
{
    PointRun all = joined(runs);
    if (all.size() < 3)
        return all;
    const Edges edges = edgesOf(all);
    const std::vector<PointRun> pieces = splitAtEdgeJumps(runs, edges);
    if (pieces.size() == 2 && isSurface(pieces[0], edges) && isSurface(pieces[1], edges))
        return outlineFromSurfaces(pieces[0], pieces[1]);
    if (!edges.atTrailing(all.front()))
        return startedAtTrailingEdge(std::move(all), edges);
    if (twiceSignedArea(all) < 0)
        std::reverse(all.begin(), all.end());
    return all;
}
