#include "geometry/repanel.h"

#include "geometry/geometrytexts.h"
#include "geometry/leadingedge.h"
#include "geometry/outlinespline.h"
#include "geometry/pointvectors.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace pointvectors;

namespace {

using Points = std::vector<SectionPoint>;

constexpr int kFewestPoints = 5;
constexpr int kMostPoints = 10000;
constexpr double kMostBunching = 20;

// Point density along the outline, per chord of arc: one everywhere, raised
// near the nose and near the trailing edge. Its decay lengths are fractions
// of the chord, so a section is laid out alike whatever its units.
constexpr long double kNoseDensity = 4;       // extra density at the nose per unit of bunching
constexpr long double kNoseReach = 0.05L;     // its decay length
constexpr long double kTrailingDensity = 1;   // extra density at the trailing edge per unit of bunching
constexpr long double kTrailingReach = 0.1L;

// Five-point Gauss-Legendre rule on [-1, 1].
constexpr std::array<long double, 5> kGaussNodes{-0.9061798459386639927976269L, -0.5384693101056830910363144L, 0.0L,
                                                 0.5384693101056830910363144L, 0.9061798459386639927976269L};
constexpr std::array<long double, 5> kGaussWeights{0.2369268850561890875142640L, 0.4786286704993664680412915L,
                                                   0.5688888888888888888888889L, 0.4786286704993664680412915L,
                                                   0.2369268850561890875142640L};

// Arc length along an outline spline, and the spline parameter at a given
// arc length: the spline is parametrised by the polyline's length, which
// differs from the curve's own length where the points are sparse.
class ArcLength {
public:
    explicit ArcLength(const OutlineSpline& spline)
        : spline_(spline)
        , knots_(spline.knots())
    {
        atKnots_.push_back(0);
        for (std::size_t i = 0; i + 1 < knots_.size(); ++i)
            atKnots_.push_back(atKnots_.back() + lengthBetween(knots_[i], knots_[i + 1]));
    }

    long double total() const { return atKnots_.back(); }

    long double at(long double s) const
    {
        const std::size_t i = pieceOf(s);
        return atKnots_[i] + lengthBetween(knots_[i], s);
    }

    // Newton's method on the piece that holds the arc length, kept inside it.
    long double parameterAt(long double arc) const
    {
        const auto above = std::upper_bound(atKnots_.begin(), atKnots_.end(), arc);
        const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(above - atKnots_.begin()), 1,
                                                      knots_.size() - 1) - 1;
        long double low = knots_[i];
        long double high = knots_[i + 1];
        long double s = low + (high - low) * (arc - atKnots_[i]) / (atKnots_[i + 1] - atKnots_[i]);
        for (int step = 0; step < 50; ++step) {
            const long double miss = atKnots_[i] + lengthBetween(knots_[i], s) - arc;
            (miss > 0 ? high : low) = s;
            const long double next = s - miss / speed(s);
            const long double bounded = next > low && next < high ? next : (low + high) / 2;
            if (std::fabs(bounded - s) <= 1e-17L * (1 + std::fabs(s)))
                return bounded;
            s = bounded;
        }
        return s;
    }

private:
    long double speed(long double s) const { return length(spline_.tangent(s)); }

    long double lengthBetween(long double from, long double to) const
    {
        const long double half = (to - from) / 2;
        const long double middle = (to + from) / 2;
        long double sum = 0;
        for (std::size_t k = 0; k < kGaussNodes.size(); ++k)
            sum += kGaussWeights[k] * speed(middle + half * kGaussNodes[k]);
        return sum * half;
    }

    std::size_t pieceOf(long double s) const
    {
        const auto above = std::upper_bound(knots_.begin(), knots_.end(), s);
        return std::clamp<std::size_t>(static_cast<std::size_t>(above - knots_.begin()), 1, knots_.size() - 1) - 1;
    }

    const OutlineSpline& spline_;
    const std::vector<long double>& knots_;
    std::vector<long double> atKnots_;
};

// The density integrated along one surface, from the nose (0) to its
// trailing edge (length), all in chords.
class SurfaceDensity {
public:
    SurfaceDensity(long double length, const RepanelOptions& options)
        : length_(length)
        , nose_(kNoseDensity * options.leadingEdgeBunching)
        , trailing_(kTrailingDensity * options.trailingEdgeBunching)
    {
    }

    long double density(long double d) const
    {
        return 1 + nose_ * std::exp(-d / kNoseReach) + trailing_ * std::exp(-(length_ - d) / kTrailingReach);
    }

    long double integral(long double d) const
    {
        return d + nose_ * kNoseReach * -std::expm1(-d / kNoseReach)
            + trailing_ * kTrailingReach * (std::exp(-(length_ - d) / kTrailingReach) - std::exp(-length_ / kTrailingReach));
    }

    long double total() const { return integral(length_); }

    // The distance from the nose where the integral reaches value (the
    // density is at least one, so Newton's method is kept to a bracket).
    long double distanceAt(long double value) const
    {
        long double low = 0;
        long double high = length_;
        long double d = length_ * value / total();
        for (int step = 0; step < 100; ++step) {
            const long double miss = integral(d) - value;
            (miss > 0 ? high : low) = d;
            const long double next = d - miss / density(d);
            const long double bounded = next > low && next < high ? next : (low + high) / 2;
            if (std::fabs(bounded - d) <= 1e-18L * (1 + length_))
                return bounded;
            d = bounded;
        }
        return d;
    }

private:
    long double length_;
    long double nose_;
    long double trailing_;
};

void checkOptions(const RepanelOptions& options)
{
    if (options.pointCount < kFewestPoints || options.pointCount > kMostPoints)
        throw ShapingError(
            GeometryTexts::tr("The number of points must lie between %1 and %2.").arg(kFewestPoints).arg(kMostPoints));
    const auto bunchingFits = [](double bunching) { return std::isfinite(bunching) && bunching >= 0 && bunching <= kMostBunching; };
    if (!bunchingFits(options.leadingEdgeBunching) || !bunchingFits(options.trailingEdgeBunching))
        throw ShapingError(
            GeometryTexts::tr("The bunching of the points must lie between 0 and %1.").arg(kMostBunching));
}

// How many of the intervals fall on the first surface: in proportion to its
// share of the density, an even split going to the first surface.
int firstSurfaceIntervals(int intervals, long double firstShare)
{
    const auto rounded = static_cast<int>(std::floor(intervals * firstShare + 0.5L + 1e-6L));
    return std::clamp(rounded, 1, intervals - 1);
}

} // namespace

namespace {

// Where the points go along one outline, as arc lengths from its first
// point: the first surface's intervals from the trailing edge to the nose,
// then the second surface's from the nose back to the trailing edge.
std::vector<long double> arcStations(long double noseArc, long double totalArc, long double chord, int firstIntervals,
                                     int intervals, const RepanelOptions& options)
{
    const SurfaceDensity first(noseArc / chord, options);
    const SurfaceDensity second((totalArc - noseArc) / chord, options);
    const int secondIntervals = intervals - firstIntervals;
    std::vector<long double> stations{0};
    for (int i = firstIntervals - 1; i >= 1; --i)
        stations.push_back(noseArc - first.distanceAt(first.total() * i / firstIntervals) * chord);
    stations.push_back(noseArc);
    for (int i = 1; i < secondIntervals; ++i)
        stations.push_back(noseArc + second.distanceAt(second.total() * i / secondIntervals) * chord);
    stations.push_back(totalArc);
    return stations;
}

} // namespace

std::vector<SectionPoint> repanelled(const std::vector<SectionPoint>& points, const RepanelOptions& options)
{
    checkOptions(options);
    const std::optional<Points> outline = outlineFromTrailingEdge(points);
    if (!outline)
        throw ShapingError(
            GeometryTexts::tr("The section has too few points, or values that are not numbers, to respace."));
    const OutlineSpline spline(*outline);
    const std::optional<long double> nose = leadingEdgeParameter(spline, *outline);
    const long double chord = length(spline.point(nose.value_or(0)) - midpoint(outline->front(), outline->back()));
    if (!nose || !(chord > 0))
        throw ShapingError(GeometryTexts::tr(
            "The section has no leading edge apart from its trailing edge, so it cannot be respaced."));

    const ArcLength arc(spline);
    const long double noseArc = arc.at(*nose);
    const int intervals = options.pointCount - 1;
    const SurfaceDensity first(noseArc / chord, options);
    const SurfaceDensity second((arc.total() - noseArc) / chord, options);
    const int firstIntervals = firstSurfaceIntervals(intervals, first.total() / (first.total() + second.total()));
    std::vector<long double> stations = arcStations(noseArc, arc.total(), chord, firstIntervals, intervals, options);

    const auto pointsAt = [&](const std::vector<long double>& along) {
        Points placed;
        placed.reserve(along.size());
        for (const long double a : along)
            placed.push_back(spline.point(arc.parameterAt(a)));
        placed.front() = outline->front();
        placed[static_cast<std::size_t>(firstIntervals)] = spline.point(*nose);
        placed.back() = outline->back();
        return placed;
    };
    Points result = pointsAt(stations);
    // The spline through the new points runs a little apart from the one
    // through the old, so its arc lengths differ slightly: the stations are
    // corrected until the new points lie where the spacing puts them on
    // their own spline, so that respacing the result leaves it as it is.
    constexpr int corrections = 4;
    for (int round = 0; round < corrections; ++round) {
        const OutlineSpline own(result);
        const ArcLength ownArc(own);
        const long double ownNose = ownArc.at(own.knots()[static_cast<std::size_t>(firstIntervals)]);
        const std::vector<long double> wanted =
            arcStations(ownNose, ownArc.total(), chord, firstIntervals, intervals, options);
        long double largestMiss = 0;
        for (std::size_t i = 1; i + 1 < stations.size(); ++i) {
            const long double miss = wanted[i] - ownArc.at(own.knots()[i]);
            stations[i] += miss;
            largestMiss = std::max(largestMiss, std::fabs(miss));
        }
        result = pointsAt(stations);
        if (largestMiss <= 1e-15L * chord)
            break;
    }
    return result;
}
