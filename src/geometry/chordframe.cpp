/*
 * Lays a section on its chord once, at construction, and afterwards carries shaped points back.
 * The constructor finds the chord, maps the outline onto it, fits a spline, settles the running
 * direction and then locates the leading edge, both as a point index and as a spline parameter.
 * The conversion methods undo this with the stored chord and the direction flag. The free
 * functions search such a spline for a position and ease changes in.
 */
#include "geometry/chordframe.h"

#include "geometry/geometrytexts.h"
#include "geometry/normalisation.h"
#include "geometry/outlinearea.h"
#include "geometry/pointvectors.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"

#include <algorithm>
#include <cmath>

using namespace pointvectors;

namespace {

SectionChord chordOf(const std::vector<SectionPoint>& points)
{
    const std::optional<SectionChord> chord = sectionChord(points);
    if (!chord)
        throw ShapingError(GeometryTexts::tr("The section has no chord to shape it on: too few points, values that "
                                             "are not numbers, or an outline without a rounded nose."));
    return *chord;
}

std::vector<SectionPoint> outlineOf(const std::vector<SectionPoint>& points)
{
    std::optional<std::vector<SectionPoint>> outline = outlineFromTrailingEdge(points);
    if (!outline)
        throw ShapingError(GeometryTexts::tr("The section has too few points to shape."));
    return std::move(*outline);
}

// The point of the spline nearest the origin (where the leading edge lies on
// the chord), searched between the neighbours of the nearest listed point.
long double parameterNearestOrigin(const OutlineSpline& spline, std::size_t nearest)
{
    // The nearest listed point may sit on either side of the true minimum, so the bracket spans
    // both neighbouring pieces, clamped at the ends of the list.
    const std::vector<long double>& knots = spline.knots();
    long double low = knots[nearest == 0 ? 0 : nearest - 1];
    long double high = knots[std::min(nearest + 1, knots.size() - 1)];
    const auto squaredDistance = [&](long double s) { const SectionPoint p = spline.point(s); return dot(p, p); };
    constexpr long double goldenStep = 0.381966011250105151795L;
    for (int i = 0; i < 120 && high - low > 0; ++i) {
        // Golden-section search: on a bracket 0 to 1 the probes are at about 0.382 and 0.618, and
        // if the first is nearer the origin the bracket becomes 0 to 0.618.
        const long double a = low + goldenStep * (high - low);
        const long double b = high - goldenStep * (high - low);
        if (squaredDistance(a) < squaredDistance(b))
            high = b;
        else
            low = a;
    }
    return (low + high) / 2;
}

} // namespace

ChordFrame::ChordFrame(const std::vector<SectionPoint>& points)
    : chord_(chordOf(points))
    , listedOutline_(outlineOf(points))
    , outline_(pointsOnChord(listedOutline_, chord_).value_or(std::vector<SectionPoint>{}))
    , spline_(outline_.size() >= 2 ? outline_ : std::vector<SectionPoint>{{0, 0}, {1, 0}})
{
    if (outline_.size() < 3)
        throw ShapingError(GeometryTexts::tr("The section's chord has no length."));
    // A negative area means a clockwise listing. Both outlines are turned together so that their
    // indices keep matching, and the spline is refitted because its parameter follows the list.
    reversed_ = twiceSignedArea(outline_) < 0;
    if (reversed_) {
        std::reverse(outline_.begin(), outline_.end());
        std::reverse(listedOutline_.begin(), listedOutline_.end());
        spline_ = OutlineSpline(outline_);
    }
    long double nearest = dot(outline_[0], outline_[0]);
    for (std::size_t i = 1; i < outline_.size(); ++i) {
        if (dot(outline_[i], outline_[i]) < nearest) {
            nearest = dot(outline_[i], outline_[i]);
            leadingEdgeIndex_ = i;
        }
    }
    // With the nearest point at either end of the list, one surface would have no points before or
    // after the leading edge.
    if (leadingEdgeIndex_ == 0 || leadingEdgeIndex_ + 1 == outline_.size())
        throw ShapingError(GeometryTexts::tr("The section's leading edge lies at its trailing edge."));
    leadingEdgeParameter_ = parameterNearestOrigin(spline_, leadingEdgeIndex_);
}

SectionPoint ChordFrame::offsetToSection(SectionPoint onChord) const
{
    // Turns and scales in one step, as a complex product with the chord vector: with a chord
    // vector of (0, 2), the offset (0.5, 0.1) becomes (-0.2, 1).
    const SectionPoint along = chord_.trailingEdge - chord_.leadingEdge;
    return {onChord.x * along.x - onChord.y * along.y, onChord.x * along.y + onChord.y * along.x};
}

SectionPoint ChordFrame::pointToSection(SectionPoint onChord) const
{
    const SectionPoint offset = offsetToSection(onChord);
    return {chord_.leadingEdge.x + offset.x, chord_.leadingEdge.y + offset.y};
}

std::vector<SectionPoint> ChordFrame::inListedOrder(std::vector<SectionPoint> points) const
{
    if (reversed_)
        std::reverse(points.begin(), points.end());
    return points;
}

std::vector<SectionPoint> ChordFrame::toSection(const std::vector<SectionPoint>& onChord) const
{
    std::vector<SectionPoint> moved;
    moved.reserve(onChord.size());
    for (const SectionPoint& point : onChord)
        moved.push_back(pointToSection(point));
    return inListedOrder(std::move(moved));
}

long double parameterAlong(const OutlineSpline& spline, long double from, long double to, SectionPoint direction,
                           long double distance)
{
    const auto overshoot = [&](long double s) { return dot(spline.point(s), direction) - distance; };
    long double below = from;
    long double above = to;
    const long double fromOvershoot = overshoot(from);
    const long double toOvershoot = overshoot(to);
    // Ends on the same side of the distance enclose no sure crossing, so the nearer end is
    // returned. Callers that need an exact hit must check the point they get.
    if ((fromOvershoot > 0) == (toOvershoot > 0))
        return std::fabs(fromOvershoot) < std::fabs(toOvershoot) ? from : to;
    // After the swap, below is the end that falls short or just reaches and above the one that
    // overshoots, whichever parameter is larger.
    if (fromOvershoot > 0)
        std::swap(below, above);
    for (int i = 0; i < 200; ++i) {
        const long double middle = (below + above) / 2;
        // No representable number is left between the ends, so further halving would change
        // nothing.
        if (middle == below || middle == above)
            break;
        (overshoot(middle) < 0 ? below : above) = middle;
    }
    return (below + above) / 2;
}

long double parameterAtX(const OutlineSpline& spline, long double from, long double to, long double x)
{
    return parameterAlong(spline, from, to, {1, 0}, x);
}

long double smoothStep(long double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // The quintic 6t^5 - 15t^4 + 10t^3 in nested form; at t = 0.5 it gives 0.125 * (10 - 6) = 0.5.
    return t * t * t * (10 + t * (-15 + 6 * t));
}


