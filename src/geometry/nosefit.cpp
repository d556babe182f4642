/*
 * Measures the radius of a section's nose by fitting a curve to the listed points around the tip;
 * the spline's own curvature serves only as a first estimate of the size. fitNose starts from that
 * estimate, searches for the tip, prefers a listed point close to it and fits there, while
 * noseRadiusAt fits at the parameter it is given. Both end in fittedRadius, which works in a frame
 * laid on the tangent and scaled by a window. The points must be those the spline runs through, in
 * the same order as its knots.
 */
#include "geometry/nosefit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// x = D y + A y² + E y³ + C y⁴ + B |y|³ in the tip frame (y along the
// tangent, x inwards, both divided by the window).
constexpr int terms = 5;
using Row = std::array<long double, terms>;
using Coefficients = std::array<long double, terms>;

struct LocalPoint {
    long double y = 0;
    long double x = 0;
};

// There is no constant term, so the fitted curve is held to the frame's origin. The |y|³ term
// beside y³ lets the two sides of the nose open at different rates.
Row termsAt(long double y)
{
    return {y, y * y, y * y * y, y * y * y * y, std::fabs(y) * y * y};
}

// Least squares by the normal equations, Gaussian elimination with partial
// pivoting; absent when the system is singular.
std::optional<Coefficients> leastSquares(const std::vector<LocalPoint>& points)
{
    // Each row carries its right-hand side in the extra last column, so row swaps and eliminations
    // keep both together.
    std::array<std::array<long double, terms + 1>, terms> system{};
    for (const LocalPoint& point : points) {
        const Row row = termsAt(point.y);
        for (int i = 0; i < terms; ++i) {
            for (int j = 0; j < terms; ++j)
                system[i][j] += row[i] * row[j];
            system[i][terms] += row[i] * point.x;
        }
    }
    for (int col = 0; col < terms; ++col) {
        int pivot = col;
        for (int r = col + 1; r < terms; ++r) {
            if (std::fabs(system[r][col]) > std::fabs(system[pivot][col]))
                pivot = r;
        }
        // A NaN pivot fails this test too, so values that are not finite end as an absent fit.
        if (!(std::fabs(system[pivot][col]) > 1e-30L))
            return std::nullopt;
        std::swap(system[col], system[pivot]);
        // The column is cleared above the pivot as well as below it, which leaves a diagonal
        // system and needs no back substitution.
        for (int r = 0; r < terms; ++r) {
            if (r == col)
                continue;
            const long double factor = system[r][col] / system[col][col];
            for (int c = col; c <= terms; ++c)
                system[r][c] -= factor * system[col][c];
        }
    }
    Coefficients solution{};
    for (int i = 0; i < terms; ++i)
        solution[i] = system[i][terms] / system[i][i];
    return solution;
}

struct NoseFrame {
    SectionPoint origin;
    SectionPoint along;  // unit tangent, the way the parameter runs
    SectionPoint inward; // unit normal, towards the trailing edge
    long double scale = 1;

    // Dividing by the scale keeps coordinates near one in size; otherwise the powers up to the
    // eighth in the normal equations would differ enormously.
    LocalPoint local(SectionPoint p) const
    {
        const long double dx = p.x - origin.x;
        const long double dy = p.y - origin.y;
        return {(dx * along.x + dy * along.y) / scale, (dx * inward.x + dy * inward.y) / scale};
    }
};

std::optional<NoseFrame> frameAt(const OutlineSpline& spline, long double s, SectionPoint trailingEdge, long double scale)
{
    const SectionPoint origin = spline.point(s);
    SectionPoint along = spline.tangent(s);
    const long double speed = std::hypot(along.x, along.y);
    if (!(speed > 0))
        return std::nullopt;
    along = {along.x / speed, along.y / speed};
    SectionPoint inward{-along.y, along.x};
    // With the normal pointing to the trailing edge, a rounded nose bends towards positive x,
    // which the sign test in fittedRadius relies on.
    if ((trailingEdge.x - origin.x) * inward.x + (trailingEdge.y - origin.y) * inward.y < 0)
        inward = {-inward.x, -inward.y};
    return NoseFrame{origin, along, inward, scale};
}

// The window: the radius the spline suggests, widened to take in at least
// three points on each side of the tip.
long double windowAt(const std::vector<long double>& knots, long double s, long double roughRadius)
{
    // A knot exactly at s counts for neither side. With knots 0 to 6 and s = 3, below is 3 and
    // above is 4, so three knots remain on each side. The 0 returned when there are fewer is
    // refused by fittedRadius.
    const auto below = std::lower_bound(knots.begin(), knots.end(), s) - knots.begin();
    const auto above = std::upper_bound(knots.begin(), knots.end(), s) - knots.begin();
    if (below < 3 || above + 3 > static_cast<std::ptrdiff_t>(knots.size()))
        return 0;
    const long double third = std::max(s - knots[static_cast<std::size_t>(below - 3)],
                                       knots[static_cast<std::size_t>(above + 2)] - s);
    // The small excess keeps rounding from dropping the third point at the window's edge.
    return std::max(roughRadius, third * 1.0001L);
}

// The tip of the nose: the point whose normal is the nose's axis of
// symmetry, so that points the same distance either way along the outline
// have their midpoint on that normal. Searched within a rough radius of the
// start; the start itself when no such point shows.
long double noseTip(const OutlineSpline& spline, long double start, long double reach)
{
    const auto& knots = spline.knots();
    // The search moves up to one reach from the start and samples another reach beyond that, hence
    // the room of two.
    if (start - 2 * reach < knots.front() || start + 2 * reach > knots.back())
        return start;
    // Twice the distance, along the unit tangent, from the point at s to the midpoint of its two
    // neighbours one reach away; zero where they balance.
    const auto imbalance = [&](long double s) {
        const SectionPoint here = spline.point(s);
        const SectionPoint ahead = spline.point(s + reach);
        const SectionPoint behind = spline.point(s - reach);
        const SectionPoint along = spline.tangent(s);
        return ((ahead.x + behind.x - 2 * here.x) * along.x + (ahead.y + behind.y - 2 * here.y) * along.y)
            / std::hypot(along.x, along.y);
    };
    constexpr int steps = 16;
    const long double step = reach / steps;
    // Steps go outwards on both sides in turn, so a sign change near the start is taken before one
    // farther off.
    for (int k = 0; k < steps; ++k) {
        for (const long double direction : {1.0L, -1.0L}) {
            long double lo = start + direction * k * step;
            long double hi = lo + direction * step;
            if ((imbalance(lo) <= 0) == (imbalance(hi) <= 0))
                continue;
            // For the backward direction hi is smaller than lo; the bisection still holds because
            // it tracks the sign at lo, not the order of the ends.
            const bool loLow = imbalance(lo) <= 0;
            for (int i = 0; i < 100; ++i) {
                const long double mid = lo + (hi - lo) / 2;
                if (mid == lo || mid == hi)
                    break;
                ((imbalance(mid) <= 0) == loLow ? lo : hi) = mid;
            }
            return lo + (hi - lo) / 2;
        }
    }
    return start;
}


} // namespace

// Snaps tip to the nearest inner knot when it lies within reach times the smaller neighbouring
// gap. With knots 0, 0.1, 0.3 and reach 0.25 the limit is 0.025: a tip at 0.12 gives 0.1, one at
// 0.13 gives nothing.
std::optional<long double> listedPointAt(const std::vector<long double>& knots, long double tip, long double reach)
{
    const auto next = std::lower_bound(knots.begin(), knots.end(), tip);
    std::size_t nearest = static_cast<std::size_t>(next - knots.begin());
    if (nearest == knots.size() || (nearest > 0 && tip - knots[nearest - 1] < knots[nearest] - tip))
        nearest = nearest == 0 ? 0 : nearest - 1;
    if (nearest == 0 || nearest + 1 >= knots.size())
        return std::nullopt;
    const long double spacing = std::min(knots[nearest] - knots[nearest - 1], knots[nearest + 1] - knots[nearest]);
    if (std::fabs(tip - knots[nearest]) <= reach * spacing)
        return knots[nearest];
    return std::nullopt;
}

namespace {

// The radius of the nose curve fitted in the frame at parameter tip.
std::optional<long double> fittedRadius(const OutlineSpline& spline, const std::vector<SectionPoint>& points,
                                        long double tip, long double roughRadius, SectionPoint trailingEdge)
{
    const auto& knots = spline.knots();
    const long double window = windowAt(knots, tip, roughRadius);
    if (!(window > 0))
        return std::nullopt;
    const std::optional<NoseFrame> frame = frameAt(spline, tip, trailingEdge, window);
    if (!frame)
        return std::nullopt;

    std::vector<LocalPoint> local;
    int before = 0;
    int after = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::fabs(knots[i] - tip) > window)
            continue;
        local.push_back(frame->local(points[i]));
        before += knots[i] < tip;
        after += knots[i] > tip;
    }
    // Three points on each side make at least six for the five coefficients, and keep one side
    // from deciding the fit alone.
    if (before < 3 || after < 3)
        return std::nullopt;
    const std::optional<Coefficients> fit = leastSquares(local);
    if (!fit)
        return std::nullopt;
    const Coefficients& c = *fit;
    // The second derivative at the tip, with the window's scaling undone; the terms above y² add
    // nothing there. A fitted A of 0.5 in a window of 0.02 gives a bend of 50, so a radius of 0.02
    // when the slope D is zero.
    const long double bend = 2 * c[1] / window;
    if (!(bend > 0))
        return std::nullopt;
    // The slope needs no rescaling, since both coordinates were divided by the same window.
    return std::pow(1 + c[0] * c[0], 1.5L) / bend;
}

std::optional<long double> roughRadiusAt(const OutlineSpline& spline, long double s)
{
    // A straight spot has no finite radius and so offers neither a search reach nor a window.
    const long double curvature = std::fabs(spline.signedCurvature(s));
    if (!(curvature > 0) || !std::isfinite(curvature))
        return std::nullopt;
    return 1 / curvature;
}

} // namespace

std::optional<NoseFit> fitNose(const OutlineSpline& spline, const std::vector<SectionPoint>& points,
                               long double start, SectionPoint trailingEdge)
{
    const std::optional<long double> roughRadius = roughRadiusAt(spline, start);
    if (!roughRadius)
        return std::nullopt;
    const long double foundTip = noseTip(spline, start, *roughRadius);
    const std::optional<long double> listedTip = listedPointAt(spline.knots(), foundTip, 0.25L);
    // The radius is fitted at the tip finally chosen, but the rough radius still comes from the
    // start.
    const long double tip = listedTip.value_or(foundTip);
    const std::optional<long double> radius = fittedRadius(spline, points, tip, *roughRadius, trailingEdge);
    if (!radius)
        return std::nullopt;
    return NoseFit{tip, *radius, listedTip.has_value()};
}

// No tip search or snapping takes place here: both the rough radius and the frame belong to s
// itself.
std::optional<long double> noseRadiusAt(const OutlineSpline& spline, const std::vector<SectionPoint>& points,
                                        long double s, SectionPoint trailingEdge)
{
    const std::optional<long double> roughRadius = roughRadiusAt(spline, s);
    if (!roughRadius)
        return std::nullopt;
    return fittedRadius(spline, points, s, *roughRadius, trailingEdge);
}
