/*
 * Turns a section file into the figures it is searched and listed by, and describes those figures
 * in one fixed table. Measuring reads the file, scales Y when a thickness is given, computes the
 * details and keeps a subset of them; the reverse conversion fills a details record again for
 * printing. A figure added to the Figure enum needs a row in the table and a case in the switch.
 * Absent values stay empty optionals on the whole way and do not turn into zero.
 */
#include "figures/sectionfigures.h"
#include "figures/figurestexts.h"

#include "library/sectionfile.h"

namespace {

// Rows stand in the order of the Figure enum because figureInfo uses the enum value as index:
// Camber has the value 2 and is the third row.
const std::array<FigureInfo, kFigureCount> infos{{
    {Figure::Thickness, "thickness", QT_TRANSLATE_NOOP("Figures", "Thickness %"), 4},
    {Figure::ThicknessAt, "thickness_at", QT_TRANSLATE_NOOP("Figures", "at %"), 3},
    {Figure::Camber, "camber", QT_TRANSLATE_NOOP("Figures", "Camber %"), 4},
    {Figure::CamberAt, "camber_at", QT_TRANSLATE_NOOP("Figures", "at %"), 3},
    {Figure::LeRadius, "le_radius", QT_TRANSLATE_NOOP("Figures", "Nose radius %"), 4},
    {Figure::TeGap, "te_gap", QT_TRANSLATE_NOOP("Figures", "TE gap %"), 4},
    {Figure::Points, "points", QT_TRANSLATE_NOOP("Figures", "Points"), 0},
}};

// Y as the Original tab scales it: (T · Y) · 0.01, the product taken first.
void scaleToThickness(std::vector<SectionPoint>& points, long double thickness)
{
    // With T = 12 a Y of 0.5 becomes 6, then 0.06. Grouping the factors otherwise can change the
    // last bits of the result.
    for (SectionPoint& point : points)
        point.y = (thickness * point.y) * 0.01L;
}

} // namespace

const std::array<FigureInfo, kFigureCount>& figureInfos()
{
    return infos;
}

const FigureInfo& figureInfo(Figure figure)
{
    return infos[std::size_t(figure)];
}

SectionFigures figuresOf(const SectionDetails& details)
{
    SectionFigures figures;
    figures.pointCount = details.pointCount;
    figures.chord = details.chord;
    figures.thickness = details.thicknessPercent;
    figures.thicknessAt = details.thicknessPositionPercent;
    figures.camber = details.camberPercent;
    figures.camberAt = details.camberPositionPercent;
    figures.leRadius = details.leadingEdgeRadiusPercent;
    figures.teGap = details.trailingEdgeGapPercent;
    figures.area = details.area;
    return figures;
}

std::optional<double> figureValue(const SectionFigures& figures, Figure figure)
{
    switch (figure) {
    case Figure::Thickness: return figures.thickness;
    case Figure::ThicknessAt: return figures.thicknessAt;
    case Figure::Camber: return figures.camber;
    case Figure::CamberAt: return figures.camberAt;
    case Figure::LeRadius: return figures.leRadius;
    case Figure::TeGap: return figures.teGap;
    // The count is a plain number, so this figure is present even for a section without points.
    case Figure::Points: return double(figures.pointCount);
    }
    return std::nullopt;
}

SectionDetails detailsOf(const SectionFigures& figures)
{
    SectionDetails details;
    details.pointCount = figures.pointCount;
    details.chord = figures.chord;
    details.thicknessPercent = figures.thickness;
    details.thicknessPositionPercent = figures.thicknessAt;
    details.camberPercent = figures.camber;
    details.camberPositionPercent = figures.camberAt;
    details.leadingEdgeRadiusPercent = figures.leRadius;
    details.trailingEdgeGapPercent = figures.teGap;
    details.area = figures.area;
    return details;
}

MeasuredSection measureSectionFile(const NativePath& path, std::optional<long double> thicknessPercent)
{
    SectionFile section = readSectionFile(path);
    // The scaling comes before the measuring, so the figures are those of the scaled section.
    if (thicknessPercent)
        scaleToThickness(section.points, *thicknessPercent);
    MeasuredSection measured;
    measured.nameLine = section.name.left(kNameLineReadLimit);
    measured.figures = figuresOf(computeSectionDetails(section.points));
    return measured;
}
