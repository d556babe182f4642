#include "compare/comparison.h"

#include "geometry/normalisation.h"

#include <QStringList>

#include <cmath>

namespace {

std::vector<QPointF> plotPoints(const std::vector<SectionPoint>& points)
{
    std::vector<QPointF> plotted;
    plotted.reserve(points.size());
    for (const SectionPoint& point : points)
        plotted.emplace_back(double(point.x), double(point.y));
    return plotted;
}

std::optional<SectionProfile> profileOf(const std::vector<SectionPoint>& points)
{
    const std::optional<std::vector<SectionPoint>> normalised = normalisedSection(points);
    if (!normalised)
        return std::nullopt;
    return SectionProfile::fromNormalised(*normalised);
}

} // namespace

std::vector<QPointF> laidOutPoints(const std::vector<SectionPoint>& points, CompareLayout layout)
{
    if (layout == CompareLayout::Normalised) {
        if (const std::optional<std::vector<SectionPoint>> normalised = normalisedSection(points))
            return plotPoints(*normalised);
    }
    return plotPoints(points);
}

Comparison makeComparison(const CompareSet& set, const std::optional<ShownSection>& onShow, CompareLayout layout,
                          const QLocale& locale)
{
    Comparison comparison;
    std::optional<SectionProfile> reference;
    if (onShow) {
        reference = profileOf(onShow->points);
        comparison.curves.push_back({onShow->name, onShow->colour, laidOutPoints(onShow->points, layout), true});
        CompareRow row;
        row.label = onShow->name;
        row.colour = onShow->colour;
        row.onShow = true;
        row.details = computeSectionDetails(onShow->points);
        comparison.rows.push_back(std::move(row));
    }
    for (const CompareEntry& entry : set.entries()) {
        const QString label = entry.label(locale);
        comparison.curves.push_back({label, entry.colour(), laidOutPoints(entry.points, layout), false});
        CompareRow row;
        row.label = label;
        row.colour = entry.colour();
        row.library = entry.library;
        row.file = decodeFileName(entry.file);
        row.fileBytes = entry.file;
        row.details = computeSectionDetails(entry.points);
        if (reference) {
            if (const std::optional<SectionProfile> profile = profileOf(entry.points))
                row.difference = sectionDifference(*profile, *reference);
        }
        comparison.rows.push_back(std::move(row));
    }
    return comparison;
}

QString readoutText(const std::vector<PlotCurve>& curves, double x, int decimals, const QLocale& locale)
{
    const auto number = [&](double chords) {
        const double percent = withoutNegativeZero(chords * 100, decimals);
        return (percent < 0 ? QStringLiteral("\u2212") : QString()) + locale.toString(std::fabs(percent), 'f', decimals);
    };
    QStringList parts{QStringLiteral("x %1 %").arg(number(x))};
    for (const PlotCurve& curve : curves) {
        const std::optional<std::pair<double, double>> heights = heightsAt(curve.points, x);
        parts << (heights ? QStringLiteral("%1 %2 / %3 %").arg(curve.label, number(heights->first), number(heights->second))
                          : QStringLiteral("%1 \u2014").arg(curve.label));
    }
    return parts.join(QStringLiteral("   "));
}
