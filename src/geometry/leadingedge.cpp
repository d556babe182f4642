#include "geometry/leadingedge.h"

#include "geometry/nosefit.h"
#include "geometry/pointvectors.h"
#include "geometry/sectionoutline.h"

#include <algorithm>
#include <cmath>

namespace {

using Points = std::vector<SectionPoint>;

using namespace pointvectors;
long double distance(SectionPoint a, SectionPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The root of f between a and b, where f(a) and f(b) differ in sign, to
// the last bit of long double.
template <typename F>
long double bisect(const F& f, long double a, long double b)
{
    const bool aLow = f(a) <= 0;
    for (int i = 0; i < 100; ++i) {
        const long double mid = a + (b - a) / 2;
        if (mid == a || mid == b)
            break;
        ((f(mid) <= 0) == aLow ? a : b) = mid;
    }
    return a + (b - a) / 2;
}

// The spline's farthest point from the trailing edge beside the farthest
// listed point: where (P - T) . P' turns from growing to shrinking, on the
// side of the listed point where the distance still grows.
long double farthestOnSpline(const OutlineSpline& spline, std::size_t nearest, SectionPoint trailingEdge)
{
    const auto& knots = spline.knots();
    const auto outward = [&](long double s) { return dot(spline.point(s) - trailingEdge, spline.tangent(s)); };
    const long double here = outward(knots[nearest]);
    if (here == 0)
        return knots[nearest];
    const long double lo = here > 0 ? knots[nearest] : knots[nearest - 1];
    const long double hi = here > 0 ? knots[nearest + 1] : knots[nearest];
    if ((outward(lo) > 0) == (outward(hi) > 0))
        return knots[nearest];
    return bisect(outward, lo, hi);
}

// Coordinates along the line from origin to the trailing edge, in its length.
struct Frame {
    SectionPoint origin;
    SectionPoint axis;
    long double lengthSquared = 0;

    SectionPoint local(SectionPoint p) const
    {
        return {dot(p - origin, axis) / lengthSquared, cross(axis, p - origin) / lengthSquared};
    }
};

// The slope at points[at] of the polynomial through points[from..to]
// (Lagrange's form, exact for the cubic mean lines of the NACA families
// through four points); absent unless x grows strictly along them.
std::optional<long double> slopeAt(const Points& points, std::size_t from, std::size_t to, std::size_t at)
{
    for (std::size_t j = from; j < to; ++j) {
        if (!(points[j + 1].x > points[j].x))
            return std::nullopt;
    }
    const long double x = points[at].x;
    long double slope = 0;
    for (std::size_t j = from; j <= to; ++j) {
        long double weight = 0;
        if (j == at) {
            for (std::size_t m = from; m <= to; ++m) {
                if (m != at)
                    weight += 1 / (x - points[m].x);
            }
        } else {
            weight = 1 / (points[j].x - points[at].x);
            for (std::size_t m = from; m <= to; ++m) {
                if (m != j && m != at)
                    weight *= (x - points[m].x) / (points[j].x - points[m].x);
            }
        }
        slope += weight * points[j].y;
    }
    return slope;
}

// How far, in chords, the pairs about turn miss being laid across one smooth
// mean line; absent when they do not run out along the chord in step.
std::optional<long double> pairingMismatch(const Points& outline, std::size_t turn, SectionPoint trailingEdge)
{
    const std::size_t pairs = std::min(turn, outline.size() - 1 - turn);
    const Frame frame{outline[turn], trailingEdge - outline[turn], dot(trailingEdge - outline[turn], trailingEdge - outline[turn])};
    if (pairs < 4 || !(frame.lengthSquared > 0))
        return std::nullopt;
    // Middle and half difference of each pair in the chord's frame.
    std::vector<SectionPoint> middles{{0, 0}};
    std::vector<SectionPoint> halves{{0, 0}};
    for (std::size_t k = 1; k <= pairs; ++k) {
        const SectionPoint a = frame.local(outline[turn - k]);
        const SectionPoint b = frame.local(outline[turn + k]);
        middles.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        halves.push_back({(a.x - b.x) / 2, (a.y - b.y) / 2});
    }
    if (middles.back().x < 0.9L)
        return std::nullopt;
    long double worst = 0;
    for (std::size_t k = 1; k < pairs; ++k) {
        const auto slope = slopeAt(middles, k - 1, std::min(k + 2, pairs), k);
        if (!slope)
            return std::nullopt;
        const SectionPoint half = halves[k];
        worst = std::max(worst, std::fabs(half.x + half.y * *slope) / std::sqrt(1 + *slope * *slope));
    }
    return worst;
}

// A list normalised from its own leading edge lists it at (0, 0), with its
// trailing edge at x = 1 (closed there, or open by a gap that need not be
// even about the x axis).
bool normalisedFrom(SectionPoint point, SectionPoint trailingEdge)
{
    constexpr long double exact = 1e-9L;
    return point.x == 0 && point.y == 0 && std::fabs(trailingEdge.x - 1) <= exact;
}

} // namespace

std::optional<std::size_t> meanLineEndIndex(const Points& outline, SectionPoint trailingEdge)
{
    // A paired list has as many points on either side of its turn, give or
    // take a point doubled at the trailing edge: the turn is a middle point.
    std::optional<std::size_t> best;
    long double bestMismatch = kPairedListTolerance;
    const std::size_t middle = outline.size() / 2;
    for (std::size_t turn = std::max<std::size_t>(middle, 2) - 1; turn <= middle + 1 && turn + 1 < outline.size(); ++turn) {
        if (const auto mismatch = pairingMismatch(outline, turn, trailingEdge); mismatch && *mismatch <= bestMismatch) {
            best = turn;
            bestMismatch = *mismatch;
        }
    }
    return best;
}

std::optional<LeadingEdge> LeadingEdge::find(const OutlineSpline& spline, const Points& outline,
                                             SectionPoint trailingEdge, bool noseResolved)
{
    const std::size_t farthest = farthestPointFrom(outline, trailingEdge);
    if (farthest == 0 || farthest + 1 >= outline.size())
        return std::nullopt;
    const auto& knots = spline.knots();
    if (const auto turn = meanLineEndIndex(outline, trailingEdge))
        return LeadingEdge(knots[*turn], Rule::MeanLineEnd);
    if (!noseResolved)
        return LeadingEdge(knots[farthest], Rule::Farthest);
    const long double onSpline = farthestOnSpline(spline, farthest, trailingEdge);
    const SectionPoint farthestPoint = spline.point(onSpline);
    const bool listed = distance(farthestPoint, outline[farthest])
            <= kListedLeadingEdgeTolerance * distance(farthestPoint, trailingEdge)
        || normalisedFrom(outline[farthest], trailingEdge);
    return LeadingEdge(listed ? knots[farthest] : onSpline, Rule::Farthest);
}

std::optional<long double> leadingEdgeParameter(const OutlineSpline& spline, const Points& outline)
{
    const SectionPoint trailingEdge = midpoint(outline.front(), outline.back());
    const std::size_t farthest = farthestPointFrom(outline, trailingEdge);
    if (farthest == 0 || farthest + 1 >= outline.size())
        return std::nullopt;
    const bool noseResolved = fitNose(spline, outline, spline.knots()[farthest], trailingEdge).has_value();
    const std::optional<LeadingEdge> leadingEdge = LeadingEdge::find(spline, outline, trailingEdge, noseResolved);
    if (!leadingEdge)
        return std::nullopt;
    return leadingEdge->parameter();
}

std::optional<SectionChord> sectionChord(const Points& points)
{
    const std::optional<Points> outline = outlineFromTrailingEdge(points);
    if (!outline)
        return std::nullopt;
    const OutlineSpline spline(*outline);
    const std::optional<long double> leadingEdge = leadingEdgeParameter(spline, *outline);
    if (!leadingEdge)
        return std::nullopt;
    return SectionChord{spline.point(*leadingEdge), midpoint(outline->front(), outline->back())};
}
