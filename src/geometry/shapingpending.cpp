// Stand-in for the thickness and camber operation still being written on its
// own branch; removed when that branch is merged in.
#include "geometry/shapingerror.h"
#include "geometry/thicknesscamber.h"

std::vector<SectionPoint> withThicknessAndCamber(const std::vector<SectionPoint>&, const ThicknessCamberOptions&)
{
    throw ShapingError(QStringLiteral("Setting the thickness and camber is not available yet."));
}
