#include "geometry/sectiondetails.h"

#include "geometry/geometrytexts.h"
#include "geometry/leadingedge.h"
#include "geometry/nosefit.h"
#include "geometry/outlinearea.h"
#include "geometry/outlinespline.h"
#include "geometry/pointvectors.h"
#include "geometry/sectionoutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Points = std::vector<SectionPoint>;

using namespace pointvectors;

// Enough stations along the chord to find the largest thickness and camber
// of any real section before the local refinement; more only cost time.
constexpr std::size_t maxStations = 2000;
// Below this (in chord units) the middle line counts as lying on the chord:
// it shows as 0.00 %, and a position would only name rounding noise.
constexpr long double flatCamber = 0.00005L;
// The nose radius is given only where the points next to the leading edge
// lie within this many radii of it along the outline; coarser points leave
// the nose's shape to guesswork.
constexpr long double noseResolution = 1.5L;
// The largest thickness and camber are located to this fraction of the
// chord: far finer than any figure shows, and the value at a maximum changes
// only with the square of a shift.
constexpr long double positionTolerance = 1e-10L;



// The root of f between a and b (f(a) and f(b) of opposite signs or zero),
// where valueAndSlope(s) gives f(s) and f'(s): Newton steps from the guess
// while they stay inside the bracket, halving otherwise. A smooth segment of
// a spline takes a handful of steps where halving takes 64.
template <typename ValueAndSlope>
long double newtonInBracket(const ValueAndSlope& valueAndSlope, long double a, long double b, long double guess)
{
    const bool aLow = valueAndSlope(a).first <= 0;
    long double s = guess;
    long double previousWidth = std::fabs(b - a);
    for (int i = 0; i < 100; ++i) {
        const auto [value, slope] = valueAndSlope(s);
        if (value == 0)
            return s;
        if ((value <= 0) == aLow)
            a = s;
        else
            b = s;
        const long double width = std::fabs(b - a);
        const long double tolerance = 4 * std::numeric_limits<long double>::epsilon() * std::fabs(s);
        if (width <= tolerance)
            break;
        const long double newton = slope != 0 ? s - value / slope : s;
        const bool inside = (newton - a) * (newton - b) <= 0;
        const long double next = inside && width < previousWidth ? newton : a + (b - a) / 2;
        previousWidth = width;
        if (std::fabs(next - s) <= tolerance)
            return next;
        s = next;
    }
    return a + (b - a) / 2;
}

// One surface, from the leading edge out to its end point, looked up by xi.
class Surface {
public:
    Surface(const OutlineSpline& spline, const ChordAxes& frame, std::vector<long double> parameters)
        : spline_(spline)
        , frame_(frame)
        , parameters_(std::move(parameters))
    {
        long double reach = 0;
        xis_.reserve(parameters_.size());
        reachBefore_.reserve(parameters_.size());
        for (long double s : parameters_) {
            xis_.push_back(xiAt(s));
            reach = std::max(reach, xis_.back());
            reachBefore_.push_back(reach);
        }
    }

    // How far along the chord the surface runs, without turning back.
    long double reach() const { return reachBefore_.back(); }
    std::size_t pointCount() const { return parameters_.size(); }
    long double pointXi(std::size_t i) const { return xis_[i]; }

    // Eta where the surface, followed from the leading edge, first reaches xi.
    std::optional<long double> etaAt(long double xi) const
    {
        if (xi < 0 || xi > reach())
            return std::nullopt;
        const auto end = std::lower_bound(reachBefore_.begin(), reachBefore_.end(), xi);
        const std::size_t j = static_cast<std::size_t>(end - reachBefore_.begin());
        if (j == 0 || xis_[j] == xi)
            return frame_.y(spline_.point(parameters_[j]));
        const auto offsetAndSlope = [&](long double s) {
            const auto [point, tangent] = spline_.pointAndTangent(s);
            return std::pair{frame_.x(point) - xi, frame_.xSlope(tangent)};
        };
        // The first guess by xi along the straight line between the points.
        const long double a = parameters_[j - 1];
        const long double b = parameters_[j];
        const long double along = (xi - xis_[j - 1]) / (xis_[j] - xis_[j - 1]);
        const long double guess = along > 0 && along < 1 ? a + along * (b - a) : a + (b - a) / 2;
        const long double s = newtonInBracket(offsetAndSlope, a, b, guess);
        return frame_.y(spline_.point(s));
    }

private:
    long double xiAt(long double s) const { return frame_.x(spline_.point(s)); }

    const OutlineSpline& spline_;
    const ChordAxes& frame_;
    std::vector<long double> parameters_; // from the leading edge outwards
    std::vector<long double> xis_;         // xi of each point
    std::vector<long double> reachBefore_; // largest xi up to each point
};

// Stations along the chord: the points of both surfaces, thinned out for
// very long sections, within the stretch both surfaces cover.
std::vector<long double> stations(const Surface& upper, const Surface& lower)
{
    const long double reach = std::min(upper.reach(), lower.reach());
    std::vector<long double> all;
    for (const Surface* surface : {&upper, &lower}) {
        const std::size_t step = std::max<std::size_t>(1, 2 * surface->pointCount() / maxStations);
        for (std::size_t i = 0; i < surface->pointCount(); i += step) {
            const long double xi = surface->pointXi(i);
            if (xi > 0 && xi < reach)
                all.push_back(xi);
        }
    }
    all.push_back(0);
    all.push_back(reach);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

struct Extreme {
    long double position = 0;
    long double value = 0;
};

// The largest value of a profile along the chord: the best of its values at
// the stations (absent where a surface does not reach), then a golden-section
// search of the profile between that station's neighbours.
template <typename Profile>
std::optional<Extreme> largest(const Profile& profile, const std::vector<long double>& at,
                               const std::vector<std::optional<long double>>& atStations)
{
    const auto valueAt = [&](long double xi) {
        return profile(xi).value_or(-std::numeric_limits<long double>::infinity());
    };
    std::optional<std::size_t> best;
    long double bestValue = -std::numeric_limits<long double>::infinity();
    for (std::size_t i = 0; i < at.size(); ++i) {
        const long double value = atStations[i].value_or(-std::numeric_limits<long double>::infinity());
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    if (!best)
        return std::nullopt;
    long double lo = at[*best > 0 ? *best - 1 : 0];
    long double hi = at[std::min(*best + 1, at.size() - 1)];
    const long double ratio = (std::sqrt(5.0L) - 1) / 2;
    long double a = hi - ratio * (hi - lo);
    long double b = lo + ratio * (hi - lo);
    long double fa = valueAt(a);
    long double fb = valueAt(b);
    for (int i = 0; i < 90 && hi - lo > positionTolerance; ++i) {
        if (fa >= fb) {
            hi = b;
            b = a;
            fb = fa;
            a = hi - ratio * (hi - lo);
            fa = valueAt(a);
        } else {
            lo = a;
            a = b;
            fa = fb;
            b = lo + ratio * (hi - lo);
            fb = valueAt(b);
        }
    }
    const long double position = (lo + hi) / 2;
    const long double value = valueAt(position);
    if (value >= bestValue)
        return Extreme{position, value};
    return Extreme{at[*best], bestValue};
}

std::vector<long double> parametersBetween(const std::vector<long double>& knots, long double from, bool outwardUp)
{
    std::vector<long double> parameters{from};
    if (outwardUp) {
        for (long double s : knots) {
            if (s > from)
                parameters.push_back(s);
        }
    } else {
        for (auto it = knots.rbegin(); it != knots.rend(); ++it) {
            if (*it < from)
                parameters.push_back(*it);
        }
    }
    return parameters;
}

// The nose radius: the radius at the nose's tip, its sharpest point, when
// the points next to the tip lie close enough to it along the outline to
// show the nose's shape.
std::optional<long double> leadingEdgeRadius(const OutlineSpline& spline, const std::optional<NoseFit>& nose,
                                             long double chord)
{
    if (!nose)
        return std::nullopt;
    const auto& knots = spline.knots();
    const auto before = std::lower_bound(knots.begin(), knots.end(), nose->vertex);
    const auto after = std::upper_bound(knots.begin(), knots.end(), nose->vertex);
    if (before == knots.begin() || after == knots.end())
        return std::nullopt;
    const long double span = std::max(nose->vertex - *(before - 1), *after - nose->vertex);
    if (span > noseResolution * nose->radius)
        return std::nullopt;
    return nose->radius / chord;
}

std::optional<double> percent(std::optional<long double> fraction)
{
    if (!fraction || !std::isfinite(*fraction))
        return std::nullopt;
    return static_cast<double>(*fraction * 100);
}

// A profile's values at the stations, from both surfaces' heights there.
template <typename Combine>
std::vector<std::optional<long double>> profileAtStations(const std::vector<std::optional<long double>>& tops,
                                                          const std::vector<std::optional<long double>>& bottoms,
                                                          Combine combine)
{
    std::vector<std::optional<long double>> values(tops.size());
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (tops[i] && bottoms[i])
            values[i] = combine(*tops[i], *bottoms[i]);
    }
    return values;
}

void measureSurfaces(SectionDetails& details, const Surface& upper, const Surface& lower)
{
    const std::vector<long double> at = stations(upper, lower);
    // Each surface's height at every station, found once for all three profiles.
    std::vector<std::optional<long double>> tops;
    std::vector<std::optional<long double>> bottoms;
    tops.reserve(at.size());
    bottoms.reserve(at.size());
    for (long double xi : at) {
        tops.push_back(upper.etaAt(xi));
        bottoms.push_back(lower.etaAt(xi));
    }
    const auto measured = [&](auto combine) {
        const auto profile = [&](long double xi) -> std::optional<long double> {
            const auto top = upper.etaAt(xi);
            const auto bottom = lower.etaAt(xi);
            if (!top || !bottom)
                return std::nullopt;
            return combine(*top, *bottom);
        };
        return largest(profile, at, profileAtStations(tops, bottoms, combine));
    };

    if (const auto widest = measured([](long double t, long double b) { return t - b; })) {
        details.thicknessPercent = percent(widest->value);
        details.thicknessPositionPercent = percent(widest->position);
    }
    const auto up = measured([](long double t, long double b) { return (t + b) / 2; });
    const auto down = measured([](long double t, long double b) { return -(t + b) / 2; });
    if (!up || !down)
        return;
    const Extreme camberExtreme = up->value >= down->value ? *up : Extreme{down->position, -down->value};
    details.camberPercent = percent(camberExtreme.value);
    if (std::fabs(camberExtreme.value) >= flatCamber)
        details.camberPositionPercent = percent(camberExtreme.position);
}

} // namespace

namespace {

SectionDetails measureOutline(const Points& points);

} // namespace

SectionDetails computeSectionDetails(const std::vector<SectionPoint>& points)
{
    const auto forEach = [&points](auto&& f) {
        for (const SectionPoint& point : points)
            f(point.x, point.y);
    };
    SectionDetails details = points.size() > kMostMeasuredPoints
        ? measureOutline(measuredPoints(points.size(), points.front(), points.back(), forEach))
        : measureOutline(points);
    details.pointCount = points.size();
    return details;
}

namespace {

SectionDetails measureOutline(const Points& points)
{
    SectionDetails details;
    const std::optional<Points> outline = outlineFromTrailingEdge(points);
    if (!outline)
        return details;

    const SectionPoint trailingEdge = midpoint(outline->front(), outline->back());
    const std::size_t nearest = farthestPointFrom(*outline, trailingEdge);
    if (nearest == 0 || nearest + 1 >= outline->size())
        return details;
    const OutlineSpline spline(*outline);
    const std::optional<NoseFit> nose = fitNose(spline, *outline, spline.knots()[nearest], trailingEdge);
    const std::optional<LeadingEdge> leadingEdge = LeadingEdge::find(spline, *outline, trailingEdge, nose.has_value());
    if (!leadingEdge)
        return details;
    const long double noseParameter = leadingEdge->parameter();
    const ChordAxes frame(spline.point(noseParameter), trailingEdge);
    if (!(frame.chord() > 0) || !std::isfinite(frame.chord()))
        return details;

    const long double signedArea = twiceSignedArea(*outline) / 2;
    details.chord = static_cast<double>(frame.chord());
    details.leadingEdge = frame.leadingEdge();
    details.trailingEdge = frame.trailingEdge();
    details.area = static_cast<double>(std::fabs(signedArea) / (frame.chord() * frame.chord()));
    details.trailingEdgeGapPercent = percent(length(outline->front() - outline->back()) / frame.chord());

    // Running from the trailing edge over the first surface to the leading
    // edge and back anticlockwise means the first surface is the upper one.
    const long double orientation = signedArea < 0 ? -1 : 1;
    const Surface first(spline, frame, parametersBetween(spline.knots(), noseParameter, false));
    const Surface second(spline, frame, parametersBetween(spline.knots(), noseParameter, true));
    measureSurfaces(details, orientation > 0 ? first : second, orientation > 0 ? second : first);
    details.leadingEdgeRadiusPercent = percent(leadingEdgeRadius(spline, nose, frame.chord()));
    return details;
}

} // namespace

double withoutNegativeZero(double value, int decimals)
{
    return std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
}

QString detailsStatusText(const SectionDetails& details, const QLocale& locale)
{
    const QString none = QStringLiteral("\u2014");
    const auto figure = [&](std::optional<double> value, int decimals) {
        return value ? locale.toString(withoutNegativeZero(*value, decimals), 'f', decimals) + QStringLiteral(" %")
                     : none;
    };
    const QString points = details.pointCount == 1
        ? GeometryTexts::tr("1 point")
        : GeometryTexts::tr("%1 points").arg(locale.toString(static_cast<qulonglong>(details.pointCount)));
    return GeometryTexts::tr("t %1 at %2   f %3 at %4   r %5   TE %6   %7")
        .arg(figure(details.thicknessPercent, 2), figure(details.thicknessPositionPercent, 1),
             figure(details.camberPercent, 2), figure(details.camberPositionPercent, 1),
             figure(details.leadingEdgeRadiusPercent, 2), figure(details.trailingEdgeGapPercent, 2), points);
}
