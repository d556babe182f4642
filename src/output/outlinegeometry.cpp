/*
 * Brings a section's points to a chord length in millimetres and refuses what cannot be drawn as
 * an outline. The tests in outlineAtChord follow an order in which the earlier ones make the later
 * steps meaningful: finite values and the point count, then the measured chord, then the turn into
 * the chord's frame, then reach, extent and depth, and last the repeats. It does not check the
 * chord length itself, so makeOutlineDrawing and makeSectionTemplate call checkChord first.
 */
#include "output/outlinegeometry.h"

#include "geometry/sectiondetails.h"
#include "output/outputerror.h"
#include "output/outputtexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A section far flatter than any real one: what a stray far point leaves
// of the outline once the chord runs out to it.
constexpr double minimumDepthChords = 1e-4;

// Ten significant digits hide binary rounding noise in messages: 100 * 1e-4 reads as "0.01".
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

void checkChord(double chordMm)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too; the
    // two checks below do the same.
    if (!(chordMm >= minimumChordMm && chordMm <= maximumChordMm))
        throw OutputError(OutputTexts::tr("The chord must be between %1 and %2 mm, not %3.")
                              .arg(number(minimumChordMm), number(maximumChordMm), number(chordMm)));
}

void checkSkin(double skinMm)
{
    if (!(skinMm >= 0 && skinMm <= maximumChordMm))
        throw OutputError(OutputTexts::tr("The skin inset must be from 0 to %1 mm, not %2.")
                              .arg(number(maximumChordMm), number(skinMm)));
}

void checkThickness(double percent)
{
    if (!(percent > 0 && percent <= 999))
        throw OutputError(
            OutputTexts::tr("The thickness must be above 0 and at most 999 %, not %1.").arg(number(percent)));
}

namespace {

// The points in the frame of the chord, in millimetres: the leading edge at
// (0, 0), the trailing edge at (chordMm, 0). Long double until the end, so
// that points listed far beyond double's range still come out right.
Polygon inChordFrame(const std::vector<SectionPoint>& points, SectionPoint leadingEdge, SectionPoint trailingEdge,
                     double chordMm)
{
    // alongX and alongY form the unit vector of the chord. The dot product with it gives x, the
    // cross product gives y, so the points are turned but not mirrored. With the leading edge at
    // (0, 0), the trailing edge at (0, 2) and a chord of 200 mm the scale is 100, and the point
    // (-0.2, 1) lands at (100, 20). Equal edge points would divide zero by zero, and the NaN is
    // caught by the second finite test in outlineAtChord.
    const long double chord = std::hypot(trailingEdge.x - leadingEdge.x, trailingEdge.y - leadingEdge.y);
    const long double alongX = (trailingEdge.x - leadingEdge.x) / chord;
    const long double alongY = (trailingEdge.y - leadingEdge.y) / chord;
    const long double scale = chordMm / chord;
    Polygon turned;
    turned.reserve(points.size());
    for (const SectionPoint& point : points) {
        const long double dx = point.x - leadingEdge.x;
        const long double dy = point.y - leadingEdge.y;
        turned.emplace_back(static_cast<double>((dx * alongX + dy * alongY) * scale),
                            static_cast<double>((alongX * dy - alongY * dx) * scale));
    }
    return turned;
}

// The distance from (0, 0), which is the leading edge in the chord's frame. std::max would pass
// over a NaN here, so the points must have been tested as finite before.
double farthestReach(const Polygon& polygon)
{
    double reach = 0;
    for (const QPointF& point : polygon)
        reach = std::max(reach, std::hypot(point.x(), point.y()));
    return reach;
}

// Without repeated neighbours and without a closing repeat of the first point.
Polygon withoutRepeats(const Polygon& polygon)
{
    Polygon distinct;
    distinct.reserve(polygon.size());
    // Compares with the last point kept. QPointF compares approximately, so neighbours that differ
    // only by rounding count as repeats too.
    for (const QPointF& point : polygon)
        if (distinct.empty() || distinct.back() != point)
            distinct.push_back(point);
    // A loop, as several points at the end may equal the first: A, B, C, A, A leaves A, B, C. One
    // point is kept in any case.
    while (distinct.size() > 1 && distinct.back() == distinct.front())
        distinct.pop_back();
    return distinct;
}

} // namespace

Polygon outlineAtChord(const std::vector<SectionPoint>& points, double chordMm, const QString& sectionName)
{
    const auto notASection = [&](const QString& why) {
        return OutputError(OutputTexts::tr("'%1' is not a section: %2.").arg(sectionName, why));
    };
    const auto finite = [](const SectionPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (!std::all_of(points.begin(), points.end(), finite))
        throw notASection(OutputTexts::tr("a point is not a finite number"));
    if (points.size() < 3)
        throw notASection(OutputTexts::tr("it has fewer than three points"));
    const SectionDetails details = computeSectionDetails(points);
    if (!details.chord || !details.leadingEdge || !details.trailingEdge)
        throw notASection(OutputTexts::tr("it has no chord to measure"));

    const Polygon turned = inChordFrame(points, *details.leadingEdge, *details.trailingEdge, chordMm);
    // Tested again, since finite input can still overflow when it is scaled and narrowed to
    // double.
    const auto finiteMm = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    if (!std::all_of(turned.begin(), turned.end(), finiteMm))
        throw notASection(OutputTexts::tr("a point is not a finite number"));
    // At a chord of 200 mm the limit is 2000 mm; a point 2500 mm away is reported as 12.5 chords.
    const double reach = farthestReach(turned);
    if (reach > maximumReachChords * chordMm)
        throw notASection(OutputTexts::tr("a point lies %1 chords from its leading edge (at most %2)")
                              .arg(QString::number(reach / chordMm, 'g', 3), number(maximumReachChords)));
    const QRectF bounds = boundsOf({turned});
    if (!(bounds.width() > 0) || !(bounds.height() > 0))
        throw notASection(OutputTexts::tr("its points enclose no area"));
    // At a chord of 200 mm this asks for a depth above 0.02 mm.
    if (!(bounds.height() > minimumDepthChords * chordMm))
        throw notASection(
            OutputTexts::tr("it is flatter than %1 % of its chord").arg(number(100 * minimumDepthChords)));

    Polygon outline = withoutRepeats(turned);
    // Counted again, because the first count included the repeats.
    if (outline.size() < 3)
        throw notASection(OutputTexts::tr("it has fewer than three points"));
    return outline;
}

QRectF boundsOf(const std::vector<Polygon>& polygons)
{
    // The limits start inside out, so the first point sets all four, and left stays above right
    // only when there was no point at all.
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double low = left;
    double high = -left;
    for (const Polygon& polygon : polygons) {
        for (const QPointF& point : polygon) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    if (left > right)
        return {};
    return QRectF(QPointF(left, low), QPointF(right, high));
}
