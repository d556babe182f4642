#include "output/skininset.h"

#include "output/clipperpaths.h"
#include "output/outputerror.h"
#include "output/outputtexts.h"

#include <cmath>

std::vector<Polygon> skinInset(const Polygon& outlineMm, double skinMm)
{
    if (!(skinMm > 0) || outlineMm.size() < 3)
        return {};
    ClipperLib::Paths areas;
    ClipperLib::SimplifyPolygon(toClipper(outlineMm), areas, ClipperLib::pftNonZero);

    // Round joins keep every inset point at the skin distance where the
    // outline bends outwards; the arcs are followed to 0.1 % of the skin.
    ClipperLib::ClipperOffset offset;
    offset.ArcTolerance = std::max(1.0, skinMm * clipperUnitsPerMm * 0.001);
    offset.AddPaths(areas, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths inset;
    offset.Execute(inset, -skinMm * clipperUnitsPerMm);

    std::vector<Polygon> pieces;
    pieces.reserve(inset.size());
    for (const ClipperLib::Path& path : inset)
        if (path.size() >= 3)
            pieces.push_back(fromClipper(path));
    return pieces;
}

double largestSkinInset(const Polygon& outlineMm)
{
    // No skin above half the outline's height leaves anything inside; the
    // bisection keeps a skin that leaves some (below) and one that does not.
    constexpr double stepMm = 0.01;
    double below = 0;
    double above = boundsOf({outlineMm}).height() / 2 + stepMm;
    while (above - below > stepMm / 10) {
        const double middle = (below + above) / 2;
        (skinInset(outlineMm, middle).empty() ? above : below) = middle;
    }
    return std::floor(below / stepMm) * stepMm;
}

std::vector<Polygon> checkedSkinInset(const Polygon& outlineMm, double skinMm, const QString& sectionName)
{
    std::vector<Polygon> inset = skinInset(outlineMm, skinMm);
    if (skinMm > 0 && inset.empty()) {
        const double largest = largestSkinInset(outlineMm);
        const QString allowed = largest > 0
            ? OutputTexts::tr("the largest inset it allows is %1 mm").arg(QString::number(largest, 'f', 2))
            : OutputTexts::tr("it allows no inset at all");
        throw OutputError(OutputTexts::tr("A skin inset of %1 mm leaves nothing inside '%2' at this chord; %3.")
                              .arg(QString::number(skinMm, 'g', 10), sectionName, allowed));
    }
    return inset;
}
