#include "geometry/flap.h"

#include "geometry/chordframe.h"
#include "geometry/geometrytexts.h"
#include "geometry/pointvectors.h"
#include "geometry/shapingerror.h"
#include "geometry/simpleoutline.h"

#include <cmath>
#include <numbers>

using namespace pointvectors;

namespace {

using Points = std::vector<SectionPoint>;

constexpr double kLargestAngle = 60;
constexpr long double kArcStepRadians = std::numbers::pi_v<long double> / 72; // 2.5°
constexpr long double kSamePoint = 1e-12L; // chords: points closer are one

void checkOptions(const FlapOptions& options)
{
    if (!(options.hingeXPercent > 0 && options.hingeXPercent < 100))
        throw ShapingError(GeometryTexts::tr("The hinge must lie between 0 and 100 % of the chord, not at %1 %.")
                               .arg(options.hingeXPercent));
    if (!(options.hingeYPercentOfThickness >= 0 && options.hingeYPercentOfThickness <= 100))
        throw ShapingError(GeometryTexts::tr("The hinge height must be from 0 to 100 % of the thickness, not %1 %.")
                               .arg(options.hingeYPercentOfThickness));
    if (!(std::fabs(options.angleDegrees) <= kLargestAngle))
        throw ShapingError(GeometryTexts::tr("The flap angle must be from -%1 to %1°, not %2°.")
                               .arg(kLargestAngle)
                               .arg(options.angleDegrees));
}

// Turns points about a centre by an angle (counter-clockwise positive).
class Turn {
public:
    Turn(SectionPoint centre, long double radians)
        : centre_(centre)
        , cos_(std::cos(radians))
        , sin_(std::sin(radians))
    {
    }
    SectionPoint operator()(SectionPoint p) const
    {
        const SectionPoint d = p - centre_;
        return {centre_.x + cos_ * d.x - sin_ * d.y, centre_.y + sin_ * d.x + cos_ * d.y};
    }
    Points operator()(const Points& points) const
    {
        Points turned;
        turned.reserve(points.size());
        for (const SectionPoint& p : points)
            turned.push_back((*this)(p));
        return turned;
    }

private:
    SectionPoint centre_;
    long double cos_;
    long double sin_;
};

// The outline cut where each surface meets the hinge line: the flap's
// upper surface (trailing edge to hinge line), the fixed part (upper break
// round the nose to lower break) and the flap's lower surface (hinge line
// to trailing edge). Each break point ends one piece and starts the next.
struct CutOutline {
    Points flapUpper;
    Points fixed;
    Points flapLower;
};

CutOutline cutAtHinge(const ChordFrame& frame, long double hingeX)
{
    const OutlineSpline& spline = frame.spline();
    const std::vector<long double>& knots = spline.knots();
    const long double leadingEdge = frame.leadingEdgeParameter();
    const long double upperBreak = parameterAtX(spline, 0, leadingEdge, hingeX);
    const long double lowerBreak = parameterAtX(spline, leadingEdge, knots.back(), hingeX);
    const SectionPoint upperPoint = spline.point(upperBreak);
    const SectionPoint lowerPoint = spline.point(lowerBreak);
    constexpr long double tolerance = 1e-9L;
    if (std::fabs(upperPoint.x - hingeX) > tolerance || std::fabs(lowerPoint.x - hingeX) > tolerance)
        throw ShapingError(GeometryTexts::tr("The hinge line at %1 % of the chord misses a surface of the section.")
                               .arg(static_cast<double>(hingeX * 100)));
    // Listed points within a hair of a break are left to the break point.
    const long double hair = knots.back() * 1e-12L;
    CutOutline cut;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const long double s = knots[i];
        if (s < upperBreak - hair)
            cut.flapUpper.push_back(frame.outline()[i]);
        else if (s > upperBreak + hair && s < lowerBreak - hair)
            cut.fixed.push_back(frame.outline()[i]);
        else if (s > lowerBreak + hair)
            cut.flapLower.push_back(frame.outline()[i]);
    }
    cut.flapUpper.push_back(upperPoint);
    cut.fixed.insert(cut.fixed.begin(), upperPoint);
    cut.fixed.push_back(lowerPoint);
    cut.flapLower.insert(cut.flapLower.begin(), lowerPoint);
    return cut;
}

// Appends points, leaving out a point that repeats the last one.
void append(Points& to, const Points& points)
{
    for (const SectionPoint& p : points) {
        if (to.empty() || length(p - to.back()) > kSamePoint)
            to.push_back(p);
    }
}

// The points strictly between from and to on the circle about centre
// through both, the short way round: what fills the side that opens.
Points arcBetween(SectionPoint centre, SectionPoint from, SectionPoint to)
{
    const long double radius = length(from - centre);
    if (radius < kSamePoint)
        return {};
    const long double start = std::atan2(from.y - centre.y, from.x - centre.x);
    long double sweep = std::atan2(to.y - centre.y, to.x - centre.x) - start;
    sweep = std::remainder(sweep, 2 * std::numbers::pi_v<long double>);
    const int steps = static_cast<int>(std::ceil(std::fabs(sweep) / kArcStepRadians));
    Points arc;
    for (int k = 1; k < steps; ++k) {
        const long double angle = start + sweep * k / steps;
        arc.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return arc;
}

// Where side ab crosses side cd, if it does (not merely touching at an end).
std::optional<SectionPoint> crossing(SectionPoint a, SectionPoint b, SectionPoint c, SectionPoint d)
{
    const SectionPoint r = b - a;
    const SectionPoint q = d - c;
    const long double denominator = cross(r, q);
    if (denominator == 0)
        return std::nullopt;
    const long double t = cross(c - a, q) / denominator;
    const long double u = cross(c - a, r) / denominator;
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1)
        return std::nullopt;
    return SectionPoint{a.x + t * r.x, a.y + t * r.y};
}

// Where the polyline first crosses the upright line at x, walking its sides
// from its first point (or from its last, backwards): the index of the
// side's start and the crossing point.
std::optional<std::pair<std::size_t, SectionPoint>> crossingOfUpright(const Points& points, long double x,
                                                                      bool backwards)
{
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const std::size_t i = backwards ? points.size() - 2 - k : k;
        const SectionPoint a = points[i];
        const SectionPoint b = points[i + 1];
        if ((a.x - x) * (b.x - x) < 0) {
            const long double t = (x - a.x) / (b.x - a.x);
            return std::pair{i, SectionPoint{x, a.y + t * (b.y - a.y)}};
        }
    }
    return std::nullopt;
}

// The side that closes: before ends and after starts near the hinge, and
// the turned one runs into the fixed one there. Both are cut where they
// first cross (nearest the hinge, counted in sides from the break) and
// joined there. Where the turned surface stays inside the fixed part up to
// the hinge line (a hinge near the thickest place, a small angle), it is
// cut at the hinge line instead and joined to the fixed part's break point.
Points trimmedJoin(const Points& before, const Points& after, long double hingeX, bool turnedBefore)
{
    struct Cut {
        std::size_t beforeSide; // side i runs from before[i] to before[i + 1]
        SectionPoint at;
        std::size_t afterFrom; // the first point of after kept behind the cut
    };
    std::optional<Cut> best;
    std::size_t bestReach = 0;
    for (std::size_t i = before.size() - 1; i-- > 0;) {
        const std::size_t back = before.size() - 2 - i;
        if (best && back > bestReach)
            break;
        for (std::size_t j = 0; j + 1 < after.size() && (!best || back + j < bestReach); ++j) {
            if (const std::optional<SectionPoint> at = crossing(before[i], before[i + 1], after[j], after[j + 1])) {
                best = Cut{i, *at, j + 1};
                bestReach = back + j;
            }
        }
    }
    if (!best) {
        const auto upright = crossingOfUpright(turnedBefore ? before : after, hingeX, turnedBefore);
        // The fixed part is kept whole, from or to its break point.
        if (upright && turnedBefore)
            best = Cut{upright->first, upright->second, 0};
        else if (upright)
            best = Cut{before.size() - 1, upright->second, upright->first + 1};
    }
    Points joined;
    if (!best) {
        // They only meet at the break (a hinge on this surface).
        append(joined, before);
        append(joined, after);
        return joined;
    }
    append(joined, Points(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(best->beforeSide) + 1));
    append(joined, {best->at});
    append(joined, Points(after.begin() + static_cast<std::ptrdiff_t>(best->afterFrom), after.end()));
    return joined;
}

Points flappedOutline(const CutOutline& cut, SectionPoint hinge, long double radians)
{
    const Turn turn(hinge, -radians); // positive angles turn the flap down, clockwise
    const Points flapUpper = turn(cut.flapUpper);
    const Points flapLower = turn(cut.flapLower);
    Points outline;
    if (radians > 0) { // the upper side opens, the lower one closes
        append(outline, flapUpper);
        append(outline, arcBetween(hinge, flapUpper.back(), cut.fixed.front()));
        append(outline, cut.fixed);
        return trimmedJoin(outline, flapLower, hinge.x, false);
    }
    outline = trimmedJoin(flapUpper, cut.fixed, hinge.x, true);
    append(outline, arcBetween(hinge, cut.fixed.back(), flapLower.front()));
    append(outline, flapLower);
    return outline;
}

} // namespace

std::vector<SectionPoint> withFlap(const std::vector<SectionPoint>& points, const FlapOptions& options)
{
    checkOptions(options);
    const ChordFrame frame(points);
    if (options.angleDegrees == 0)
        return frame.inListedOrder(frame.listedOutline());
    const long double hingeX = static_cast<long double>(options.hingeXPercent) / 100;
    const CutOutline cut = cutAtHinge(frame, hingeX);
    const SectionPoint upper = cut.fixed.front();
    const SectionPoint lower = cut.fixed.back();
    const long double height = static_cast<long double>(options.hingeYPercentOfThickness) / 100;
    const SectionPoint hinge{hingeX, lower.y + height * (upper.y - lower.y)};
    const long double radians = static_cast<long double>(options.angleDegrees) * std::numbers::pi_v<long double> / 180;
    const Points shaped = flappedOutline(cut, hinge, radians);
    if (!isSimpleClosedOutline(shaped))
        throw ShapingError(GeometryTexts::tr("A flap of %1° at %2 % of the chord would make the outline cross "
                                             "itself; try a smaller angle or a hinge further forward.")
                               .arg(options.angleDegrees)
                               .arg(options.hingeXPercent));
    return frame.toSection(shaped);
}
