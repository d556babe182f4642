#include "compare/comparison.h"

#include "geometry/normalisation.h"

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
        row.library = CompareSet::libraryName(entry.library);
        row.file = decodeFileName(entry.file);
        row.details = computeSectionDetails(entry.points);
        if (reference) {
            if (const std::optional<SectionProfile> profile = profileOf(entry.points))
                row.difference = sectionDifference(*profile, *reference);
        }
        comparison.rows.push_back(std::move(row));
    }
    return comparison;
}
