/*
 * Turns a normalised outline into an upper and a lower surface that can be asked for a height at
 * any x, and compares two sections by them. fromNormalised orders the outline from the trailing
 * edge, samples it, cuts it at the sample nearest the origin and builds a Surface from each half;
 * thickness and camber are then the difference and the mean of the two heights. sectionDifference
 * looks both sections up at the same stations and keeps the largest deviation of each figure,
 * which differenceText words. heightsAt works on a plain outline and needs no profile.
 */
#include "compare/sectionprofile.h"

#include "compare/comparetexts.h"
#include "geometry/outlinearea.h"
#include "geometry/outlinespline.h"
#include "geometry/sectiondetails.h"
#include "geometry/sectionoutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Samples of the spline between two neighbouring points: the straight line
// between samples then strays from the curve by a few millionths of a chord
// at a 200-point nose.
constexpr int kSamplesPerPiece = 8;
// Counts intervals, so 2001 stations are looked at, both ends included.
constexpr int kStations = 2000;
// The nose is left out of the differences: there the surfaces run nearly
// across the chord, and a height at a place along it says little about
// thickness or camber (a cambered nose reaches ahead of its leading edge on
// the upper side, so its upright thickness at 0 % is not 0).
constexpr double kFirstStation = 0.01;

// Samples each piece from its start up to, but not including, its end, so shared knots are not
// doubled: 200 knots give 199 * 8 + 1 = 1593 samples. An outline above kMostMeasuredPoints is
// copied as it is, without a spline. The outline must not be empty, as its last point is read.
std::vector<QPointF> sampledOutline(const std::vector<SectionPoint>& outline)
{
    std::vector<QPointF> samples;
    if (outline.size() > kMostMeasuredPoints) {
        samples.reserve(outline.size());
        for (const SectionPoint& point : outline)
            samples.emplace_back(double(point.x), double(point.y));
        return samples;
    }
    const OutlineSpline spline(outline);
    const auto& knots = spline.knots();
    samples.reserve(knots.size() * kSamplesPerPiece);
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        for (int k = 0; k < kSamplesPerPiece; ++k) {
            const SectionPoint p = spline.point(knots[i] + (knots[i + 1] - knots[i]) * k / kSamplesPerPiece);
            samples.emplace_back(double(p.x), double(p.y));
        }
    }
    // The loop stops at 7/8 of the last piece, so the end point is added here.
    samples.emplace_back(double(outline.back().x), double(outline.back().y));
    return samples;
}

std::size_t nearestToOrigin(const std::vector<QPointF>& points)
{
    const auto distance = [](const QPointF& p) { return p.x() * p.x() + p.y() * p.y(); };
    return std::size_t(std::min_element(points.begin(), points.end(),
                                        [&](const QPointF& a, const QPointF& b) { return distance(a) < distance(b); })
                       - points.begin());
}

// Cosine spacing: i = 0 gives 0.01, i = 1000 gives 0.505 and i = 2000 gives 1. Steps shrink from
// about 0.0008 in the middle to under 0.000001 at the ends.
double station(int i)
{
    return kFirstStation + (1 - kFirstStation) * (1 - std::cos(std::numbers::pi * i / kStations)) / 2;
}

template <typename Figure>
std::optional<LargestDifference> largestDifference(const Figure& compared, const Figure& reference)
{
    std::optional<LargestDifference> largest;
    for (int i = 0; i <= kStations; ++i) {
        const double x = station(i);
        const std::optional<double> a = compared(x);
        const std::optional<double> b = reference(x);
        // A station that either section does not reach is passed over, not counted as zero; if
        // none is left the result is absent.
        if (!a || !b)
            continue;
        const double difference = *a - *b;
        // valuePercent is brought back to chords before comparing. Only sizes are compared, so the
        // sign survives, and on a tie the station nearer the leading edge stays.
        if (!largest || std::fabs(difference) > std::fabs(largest->valuePercent / 100))
            largest = LargestDifference{difference * 100, x * 100};
    }
    return largest;
}

QString signedPercent(double value, const QLocale& locale)
{
    const double shown = withoutNegativeZero(value, 2);
    const QString digits = locale.toString(std::fabs(shown), 'f', 2);
    return (shown < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + digits + QStringLiteral(" %");
}

// The three texts go into one arg() call, so the percent sign inside the signed value cannot be
// mistaken for a placeholder.
QString differencePart(const QString& symbol, const std::optional<LargestDifference>& difference,
                       const QLocale& locale)
{
    if (!difference)
        return symbol + QStringLiteral(" \u2014");
    return CompareTexts::tr("%1 %2 at %3 %")
        .arg(symbol, signedPercent(difference->valuePercent, locale),
             locale.toString(difference->positionPercent, 'f', 1));
}

} // namespace

// Expects points from the nose outwards. xs may turn back, but reach is a running maximum and so
// stays sorted: xs of 0, 0.02, 0.01, 0.05 give reach 0, 0.02, 0.02, 0.05.
SectionProfile::Surface::Surface(std::vector<QPointF> points)
{
    xs.reserve(points.size());
    ys.reserve(points.size());
    reach.reserve(points.size());
    double farthest = -std::numeric_limits<double>::infinity();
    for (const QPointF& point : points) {
        xs.push_back(point.x());
        ys.push_back(point.y());
        farthest = std::max(farthest, point.x());
        reach.push_back(farthest);
    }
}

std::optional<double> SectionProfile::Surface::heightAt(double x) const
{
    if (xs.empty() || x < xs.front() || x > reach.back())
        return std::nullopt;
    // The binary search needs sorted values, hence reach and not xs. The first reach not below x
    // belongs to a point that set a new maximum, so xs[j] equals reach[j]. With the xs 0, 0.02,
    // 0.01, 0.05 and x = 0.03, j is 3 and the height lies halfway between points 2 and 3.
    const std::size_t j = std::size_t(std::lower_bound(reach.begin(), reach.end(), x) - reach.begin());
    if (j == 0 || xs[j] == x)
        return ys[j];
    // reach[j - 1] < x <= xs[j] here, and xs[j - 1] <= reach[j - 1].
    const double along = (x - xs[j - 1]) / (xs[j] - xs[j - 1]);
    return ys[j - 1] + along * (ys[j] - ys[j - 1]);
}

std::optional<SectionProfile> SectionProfile::fromNormalised(const std::vector<SectionPoint>& normalised)
{
    const std::optional<std::vector<SectionPoint>> outline = outlineFromTrailingEdge(normalised);
    if (!outline)
        return std::nullopt;
    const std::vector<QPointF> samples = sampledOutline(*outline);
    const std::size_t nose = nearestToOrigin(samples);
    // A nose at either end of the samples would leave one surface with a single point.
    if (nose == 0 || nose + 1 >= samples.size())
        return std::nullopt;
    // Running from the trailing edge over the first surface to the nose
    // anticlockwise means the first surface is the upper one.
    std::vector<QPointF> first(samples.rend() - std::ptrdiff_t(nose) - 1, samples.rend());
    // Both halves contain the nose sample, and the first is reversed so that both run outwards:
    // with nose = 3 of 8 samples they hold 3, 2, 1, 0 and 3 to 7.
    std::vector<QPointF> second(samples.begin() + std::ptrdiff_t(nose), samples.end());
    const bool anticlockwise = twiceSignedArea(*outline) > 0;
    SectionProfile profile;
    // The two choices are opposites, so each half is moved from once.
    profile.upper_ = Surface(anticlockwise ? std::move(first) : std::move(second));
    profile.lower_ = Surface(anticlockwise ? std::move(second) : std::move(first));
    return profile;
}

std::optional<double> SectionProfile::thicknessAt(double x) const
{
    const std::optional<double> top = upperAt(x);
    const std::optional<double> bottom = lowerAt(x);
    if (!top || !bottom)
        return std::nullopt;
    return *top - *bottom;
}

std::optional<double> SectionProfile::camberAt(double x) const
{
    const std::optional<double> top = upperAt(x);
    const std::optional<double> bottom = lowerAt(x);
    if (!top || !bottom)
        return std::nullopt;
    return (*top + *bottom) / 2;
}

SectionDifference sectionDifference(const SectionProfile& compared, const SectionProfile& reference)
{
    const auto thickness = [](const SectionProfile& profile) {
        return [&profile](double x) { return profile.thicknessAt(x); };
    };
    const auto camber = [](const SectionProfile& profile) {
        return [&profile](double x) { return profile.camberAt(x); };
    };
    return {largestDifference(thickness(compared), thickness(reference)),
            largestDifference(camber(compared), camber(reference))};
}

QString differenceText(const SectionDifference& difference, const QLocale& locale)
{
    return differencePart(QStringLiteral("\u0394t"), difference.thickness, locale) + QStringLiteral(", ")
           + differencePart(QStringLiteral("\u0394f"), difference.camber, locale);
}

std::optional<std::pair<double, double>> heightsAt(const std::vector<QPointF>& outline, double x)
{
    std::optional<std::pair<double, double>> heights;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count && count > 1; ++i) {
        const QPointF& a = outline[i];
        const QPointF& b = outline[(i + 1) % count];
        // Only edges wholly to one side are skipped; one that merely touches x with an end counts.
        if ((a.x() < x && b.x() < x) || (a.x() > x && b.x() > x))
            continue;
        // An upright edge would divide by zero, so its higher end serves as y and its lower end as
        // low. Otherwise the height is interpolated: from (0.2, 0.05) to (0.4, 0.09), x = 0.3
        // gives 0.07.
        const double y = a.x() == b.x() ? std::max(a.y(), b.y()) : a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
        const double low = a.x() == b.x() ? std::min(a.y(), b.y()) : y;
        if (!heights)
            heights = std::pair{y, low};
        heights->first = std::max(heights->first, y);
        heights->second = std::min(heights->second, low);
    }
    return heights;
}
