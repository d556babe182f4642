// Stand-ins for the shaping operations still being written on their own
// branches; removed when those branches are merged in.
#include "geometry/blend.h"
#include "geometry/flap.h"
#include "geometry/noseradius.h"
#include "geometry/repanel.h"
#include "geometry/shapingerror.h"
#include "geometry/thicknesscamber.h"
#include "geometry/trailingedgegap.h"

namespace {
[[noreturn]] void notYet() { throw ShapingError(QStringLiteral("not yet")); }
} // namespace

std::vector<SectionPoint> repanelled(const std::vector<SectionPoint>&, const RepanelOptions&) { notYet(); }
std::vector<SectionPoint> withThicknessAndCamber(const std::vector<SectionPoint>&, const ThicknessCamberOptions&) { notYet(); }
std::vector<SectionPoint> withTrailingEdgeGap(const std::vector<SectionPoint>&, double, double) { notYet(); }
std::vector<SectionPoint> withNoseRadiusScaled(const std::vector<SectionPoint>&, double, double) { notYet(); }
std::vector<SectionPoint> withFlap(const std::vector<SectionPoint>&, const FlapOptions&) { notYet(); }
std::vector<SectionPoint> blendedSections(const std::vector<SectionPoint>&, const std::vector<SectionPoint>&, double) { notYet(); }
