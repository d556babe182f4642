#include "geometry/thicknesscamber.h"

#include "geometry/cubicspline.h"
#include "geometry/geometrytexts.h"
#include "geometry/leadingedge.h"
#include "geometry/outlinespline.h"
#include "geometry/pointvectors.h"
#include "geometry/repanel.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace pointvectors;

namespace {

using Points = std::vector<SectionPoint>;

constexpr double kThinnest = 0.1;  // % of chord
constexpr double kThickest = 60;
constexpr double kMostCamber = 25;
constexpr double kFirstPosition = 1; // % of chord, for both high points
constexpr double kLastPosition = 99;
// A mean line nearer the chord than this (in chords) has no camber to scale:
// setting a camber then lays the four-digit mean line with its high point at
// kPlainCamberAt.
constexpr long double kNoCamber = 1e-5L;
constexpr long double kPlainCamberAt = 0.4L;

void checkOptions(const ThicknessCamberOptions& options)
{
    const auto outside = [](const std::optional<double>& value, double low, double high) {
        return value && !(std::isfinite(*value) && *value >= low && *value <= high);
    };
    if (outside(options.thicknessPercent, kThinnest, kThickest))
        throw ShapingError(GeometryTexts::tr("The thickness must lie between %1 % and %2 % of the chord.")
                               .arg(kThinnest)
                               .arg(kThickest));
    if (outside(options.camberPercent, -kMostCamber, kMostCamber))
        throw ShapingError(GeometryTexts::tr("The camber must lie between %1 % and %2 % of the chord.")
                               .arg(-kMostCamber)
                               .arg(kMostCamber));
    if (outside(options.thicknessAtPercent, kFirstPosition, kLastPosition)
        || outside(options.camberAtPercent, kFirstPosition, kLastPosition))
        throw ShapingError(
            GeometryTexts::tr(
                "The position of the largest thickness or camber must lie between %1 % and %2 % of the chord.")
                .arg(kFirstPosition)
                .arg(kLastPosition));
}

// A smooth one-to-one mapping of [0, 1] onto itself that keeps both ends
// and takes from to to: x / (x + k (1 - x)), a Möbius map whose slope stays
// positive for any k > 0, so the order of the points is kept.
class PositionMap {
public:
    PositionMap() = default;
    PositionMap(long double from, long double to)
        : k_(from * (1 - to) / (to * (1 - from)))
    {
    }

    long double operator()(long double x) const { return x / (x + k_ * (1 - x)); }
    long double inverse(long double y) const { return k_ * y / (1 - y + k_ * y); }
    long double inverseSlope(long double y) const
    {
        const long double d = 1 - y + k_ * y;
        return k_ / (d * d);
    }

private:
    long double k_ = 1;
};

// A curve y(x) through samples taken in any order, as a spline over their x.
CubicSpline splineThrough(std::vector<SectionPoint> samples)
{
    std::sort(samples.begin(), samples.end(), [](SectionPoint a, SectionPoint b) { return a.x < b.x; });
    std::vector<long double> xs;
    std::vector<long double> ys;
    std::vector<int> counts;
    for (const SectionPoint& s : samples) {
        if (!xs.empty() && s.x - xs.back() <= 1e-7L) {
            ys.back() = (ys.back() * counts.back() + s.y) / (counts.back() + 1);
            ++counts.back();
            continue;
        }
        xs.push_back(s.x);
        ys.push_back(s.y);
        counts.push_back(1);
    }
    if (xs.size() < 2)
        throw ShapingError(GeometryTexts::tr("The section is too short along its chord to find its mean line."));
    return CubicSpline(std::move(xs), std::move(ys));
}

// Where f is largest on [0, 1] (a scan, then golden-section search about the
// best step), and its value there.
SectionPoint highPoint(const std::function<long double(long double)>& f)
{
    constexpr int steps = 2000;
    int best = 0;
    for (int i = 1; i <= steps; ++i) {
        if (f(static_cast<long double>(i) / steps) > f(static_cast<long double>(best) / steps))
            best = i;
    }
    long double low = std::max(0, best - 1) / static_cast<long double>(steps);
    long double high = std::min(steps, best + 1) / static_cast<long double>(steps);
    const long double golden = (std::sqrt(5.0L) - 1) / 2;
    for (int round = 0; round < 100; ++round) {
        const long double a = high - golden * (high - low);
        const long double b = low + golden * (high - low);
        if (f(a) > f(b))
            high = b;
        else
            low = a;
    }
    const long double x = (low + high) / 2;
    return {x, f(x)};
}

// A root of g between a and b where g changes sign, by the Illinois form of
// the false-position method (bracketed, so it cannot run away).
long double rootBetween(const std::function<long double(long double)>& g, long double a, long double b)
{
    long double ga = g(a);
    long double gb = g(b);
    int side = 0;
    for (int round = 0; round < 100 && b - a > 1e-14L * (1 + std::fabs(a)); ++round) {
        const long double c = (ga == gb) ? (a + b) / 2 : b - gb * (b - a) / (gb - ga);
        const long double gc = g(c);
        if (gc == 0)
            return c;
        if ((gc > 0) == (gb > 0)) {
            b = c;
            gb = gc;
            if (side == +1)
                ga /= 2;
            side = +1;
        } else {
            a = c;
            ga = gc;
            if (side == -1)
                gb /= 2;
            side = -1;
        }
    }
    return (a + b) / 2;
}

// The slope of a smooth curve fitted by least squares to samples y(x) on
// [0, 1]: a sum of Chebyshev polynomials in 2x - 1, as many as the samples
// can carry.
class SmoothSlope {
public:
    explicit SmoothSlope(const Points& samples)
    {
        constexpr Eigen::Index mostTerms = 13;
        const auto rows = static_cast<Eigen::Index>(samples.size());
        const Eigen::Index terms = std::min<Eigen::Index>(mostTerms, std::max<Eigen::Index>(rows / 3, 1));
        Eigen::MatrixXd basis(rows, terms);
        Eigen::VectorXd values(rows);
        for (Eigen::Index i = 0; i < rows; ++i) {
            const double t = 2 * static_cast<double>(std::clamp(samples[static_cast<std::size_t>(i)].x, 0.0L, 1.0L)) - 1;
            double previous = 1;
            double current = t;
            for (Eigen::Index k = 0; k < terms; ++k) {
                basis(i, k) = k == 0 ? 1 : current;
                if (k > 0) {
                    const double next = 2 * t * current - previous;
                    previous = current;
                    current = next;
                }
            }
            values(i) = static_cast<double>(samples[static_cast<std::size_t>(i)].y);
        }
        coefficients_ = basis.colPivHouseholderQr().solve(values);
    }

    // d/dx of the sum: T_k' = k U_(k-1), by the recurrence of U.
    long double at(long double x) const
    {
        const long double t = 2 * std::clamp(x, 0.0L, 1.0L) - 1;
        long double slope = 0;
        long double previous = 0; // U_(k-2)
        long double current = 1;  // U_(k-1)
        for (Eigen::Index k = 1; k < coefficients_.size(); ++k) {
            slope += k * coefficients_(k) * current;
            const long double next = 2 * t * current - previous;
            previous = current;
            current = next;
        }
        return 2 * slope;
    }

private:
    Eigen::VectorXd coefficients_;
};

// A section split into a mean line and a thickness laid at right angles to
// it (the way the NACA sections are drawn): each listed point is paired
// with the point of the other surface where the line between them crosses
// the mean line at right angles at their middle. The mean line is found by
// rounds: first the surfaces are paired straight across the chord, then
// across a smooth least-squares fit of the middles the round before found
// (the middles' own spline would feed the pairing's small errors back as
// slopes, and the rounds would not settle on a dense list).
class MeanLineSplit {
public:
    // nose: the leading edge's parameter on the spline of onChord, or its
    // index where it is a listed point.
    MeanLineSplit(const Points& onChord, long double nose, std::optional<std::size_t> noseIndex)
        : points_(onChord)
        , spline_(onChord)
        , nose_(noseIndex ? spline_.knots()[*noseIndex] : nose)
        , middles_(onChord.size())
    {
        constexpr int rounds = 5;
        for (int round = 0; round < rounds; ++round)
            slope_ = SmoothSlope(pairFirstSurface());
        const Points samples = pairFirstSurface();
        // The second surface's points pair back along the same pairs: the
        // first surface's parameter as a spline over the partners' ones.
        const auto& knots = spline_.knots();
        std::vector<SectionPoint> back;
        for (auto pair = partners_.rbegin(); pair != partners_.rend(); ++pair) {
            if (back.empty() || pair->y > back.back().x)
                back.push_back({pair->y, pair->x});
        }
        const CubicSpline firstOf = splineThrough(back);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (knots[i] > nose_)
                middles_[i] = midpoint(points_[i], spline_.point(firstOf.value(knots[i])));
        }
        middles_.back() = middles_.front();
        meanLine_ = splineThrough(samples);
    }

    const Points& middles() const { return middles_; }
    const CubicSpline& meanLine() const { return *meanLine_; }

private:
    SectionPoint meanTangent(long double x) const
    {
        const long double slope = slope_ ? slope_->at(x) : 0;
        const long double norm = std::hypot(1.0L, slope);
        return {1 / norm, slope / norm};
    }

    // The middles of the first surface's pairs (and the nose's), those that
    // found a partner across the current mean line: a point round a
    // cambered nose finds none while the mean line is still the chord.
    Points pairFirstSurface()
    {
        const auto& knots = spline_.knots();
        Points samples{midpoint(points_.front(), points_.back())};
        middles_.front() = samples.front();
        partners_ = {{knots.front(), knots.back()}};
        for (std::size_t i = 1; i < points_.size() && knots[i] <= nose_; ++i) {
            if (knots[i] == nose_) {
                middles_[i] = points_[i];
                samples.push_back(points_[i]);
                continue;
            }
            const auto [partner, crossing] = partnerOf(i);
            middles_[i] = midpoint(points_[i], spline_.point(partner));
            if (crossing) {
                samples.push_back(middles_[i]);
                partners_.push_back({knots[i], partner});
            }
        }
        samples.push_back(spline_.point(nose_));
        partners_.push_back({nose_, nose_});
        return samples;
    }

    // The point of the other surface that pairs with points_[i], and
    // whether the line between them crosses the mean line at right angles.
    std::pair<long double, bool> partnerOf(std::size_t i) const
    {
        const auto& knots = spline_.knots();
        const SectionPoint p = points_[i];
        const bool first = knots[i] < nose_;
        const long double from = first ? nose_ : 0;
        const long double to = first ? knots.back() : nose_;
        const auto missAt = [&](SectionPoint q) { return dot(p - q, meanTangent((p.x + q.x) / 2)); };
        const auto miss = [&](long double s) { return missAt(spline_.point(s)); };
        // The other surface's pieces, scanned for the change of sign nearest
        // along the chord to the point (at the listed points, where the
        // spline runs through them).
        std::vector<std::pair<long double, SectionPoint>> ends{{from, spline_.point(from)}};
        for (std::size_t j = 0; j < knots.size(); ++j) {
            if (knots[j] > from && knots[j] < to)
                ends.push_back({knots[j], points_[j]});
        }
        ends.push_back({to, spline_.point(to)});
        std::optional<std::pair<long double, long double>> bracket;
        long double nearest = 0;
        long double before = missAt(ends.front().second);
        for (std::size_t j = 1; j < ends.size(); ++j) {
            const long double after = missAt(ends[j].second);
            if ((before <= 0) != (after <= 0) || before == 0) {
                const long double away = std::fabs(ends[j].second.x - p.x);
                if (!bracket || away < nearest) {
                    bracket = std::pair{ends[j - 1].first, ends[j].first};
                    nearest = away;
                }
            }
            before = after;
        }
        // A point ahead of the other surface's reach pairs with the nearer end of it.
        if (!bracket)
            return {std::fabs(miss(from)) <= std::fabs(miss(to)) ? from : to, false};
        return {rootBetween(miss, bracket->first, bracket->second), true};
    }

    const Points& points_;
    OutlineSpline spline_;
    long double nose_;
    Points middles_;
    std::vector<SectionPoint> partners_; // (first, second surface) parameters of the pairs that cross
    std::optional<SmoothSlope> slope_;
    std::optional<CubicSpline> meanLine_;
};

// The camber line the result is built on: the section's own, scaled and
// with its high point moved, or the four-digit mean line where the section
// has none to scale.
class NewCamber {
public:
    NewCamber(const CubicSpline& own, const ThicknessCamberOptions& options)
        : own_(own)
    {
        const SectionPoint highest = highPoint([&](long double x) { return own.value(x); });
        const SectionPoint lowest = highPoint([&](long double x) { return -own.value(x); });
        const SectionPoint extreme = highest.y >= lowest.y ? highest : SectionPoint{lowest.x, -lowest.y};
        const long double size = std::fabs(extreme.y);
        plain_ = size < kNoCamber;
        const long double at = plain_ ? kPlainCamberAt : extreme.x;
        if (options.camberPercent)
            scale_ = plain_ ? options.camberPercent.value() / 100 : options.camberPercent.value() / 100 / size;
        else if (plain_)
            scale_ = 0;
        if (options.camberAtPercent)
            map_ = PositionMap(at, options.camberAtPercent.value() / 100);
        keep_ = !plain_ && !options.camberPercent && !options.camberAtPercent;
    }

    // Value and slope at x.
    std::pair<long double, long double> at(long double x) const
    {
        if (keep_)
            return {own_.value(x), own_.derivative(x)};
        const long double u = map_.inverse(x);
        const long double stretch = map_.inverseSlope(x);
        if (plain_) {
            const long double p = kPlainCamberAt;
            const bool ahead = u < p;
            const long double w = ahead ? 1 / (p * p) : 1 / ((1 - p) * (1 - p));
            const long double height = (ahead ? 0 : 1 - 2 * p) + 2 * p * u - u * u;
            return {scale_ * w * height, scale_ * w * 2 * (p - u) * stretch};
        }
        return {scale_ * own_.value(u), scale_ * own_.derivative(u) * stretch};
    }

private:
    const CubicSpline& own_;
    PositionMap map_;
    long double scale_ = 1;
    bool plain_ = false;
    bool keep_ = true;
};

SectionPoint turned(SectionPoint v, long double angle)
{
    const long double c = std::cos(angle);
    const long double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

std::vector<SectionPoint> withThicknessAndCamber(const std::vector<SectionPoint>& points,
                                                 const ThicknessCamberOptions& options)
{
    checkOptions(options);
    if (!options.thicknessPercent && !options.thicknessAtPercent && !options.camberPercent && !options.camberAtPercent)
        return points;
    const std::optional<Points> outline = outlineFromTrailingEdge(points);
    if (!outline)
        throw ShapingError(GeometryTexts::tr(
            "The section has too few points, or values that are not numbers, to change its thickness or camber."));
    const OutlineSpline spline(*outline);
    const std::optional<long double> nose = leadingEdgeParameter(spline, *outline);
    if (!nose)
        throw ShapingError(GeometryTexts::tr("The section has no leading edge apart from its trailing edge."));
    const ChordAxes frame(spline.point(*nose), midpoint(outline->front(), outline->back()));
    Points onChord;
    onChord.reserve(outline->size());
    for (const SectionPoint& p : *outline)
        onChord.push_back(frame.onChord(p));
    // The polyline lengths scale with the chord, and so does the nose's parameter.
    const long double scale = OutlineSpline(onChord).knots().back() / spline.knots().back();
    const auto& knots = spline.knots();
    const auto listedNose = std::find(knots.begin(), knots.end(), *nose);
    const MeanLineSplit split(onChord, *nose * scale,
                              listedNose == knots.end() ? std::nullopt
                                                        : std::optional<std::size_t>(listedNose - knots.begin()));
    const CubicSpline& meanLine = split.meanLine();

    std::vector<SectionPoint> halfThickness;
    for (std::size_t i = 0; i < onChord.size(); ++i)
        halfThickness.push_back({split.middles()[i].x, length(onChord[i] - split.middles()[i])});
    const CubicSpline thickness = splineThrough(halfThickness);
    const SectionPoint thickest = highPoint([&](long double x) { return thickness.value(x); });
    if (!(thickest.y > 0))
        throw ShapingError(GeometryTexts::tr("The section has no thickness to scale."));
    const long double thicknessScale = options.thicknessPercent ? options.thicknessPercent.value() / 200 / thickest.y : 1;
    const PositionMap thicknessMap = options.thicknessAtPercent
        ? PositionMap(thickest.x, options.thicknessAtPercent.value() / 100)
        : PositionMap();
    const NewCamber camber(meanLine, options);

    Points result;
    result.reserve(onChord.size());
    for (std::size_t i = 0; i < onChord.size(); ++i) {
        const SectionPoint middle = split.middles()[i];
        const long double x = thicknessMap(std::clamp(middle.x, 0.0L, 1.0L)) + (middle.x - std::clamp(middle.x, 0.0L, 1.0L));
        const auto [height, slope] = camber.at(std::clamp(x, 0.0L, 1.0L));
        const long double turn = std::atan(slope) - std::atan(meanLine.derivative(std::clamp(middle.x, 0.0L, 1.0L)));
        const SectionPoint offset = turned(onChord[i] - middle, turn);
        result.push_back(frame.asGiven({x + thicknessScale * offset.x, height + thicknessScale * offset.y}));
    }
    return result;
}
