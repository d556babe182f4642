#include "geometry/blend.h"

#include "geometry/chordframe.h"
#include "geometry/geometrytexts.h"
#include "geometry/shapingerror.h"
#include "geometry/simpleoutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Points = std::vector<SectionPoint>;

// Stations per surface at the least; more when either section lists more.
constexpr std::size_t kFewestStations = 41;

// Stations along the chord from the leading edge (0) to the trailing edge
// (1), closer together at both ends where the outline bends most.
std::vector<long double> cosineStations(std::size_t count)
{
    std::vector<long double> stations(count);
    for (std::size_t i = 0; i < count; ++i)
        stations[i] = (1 - std::cos(std::numbers::pi_v<long double> * i / (count - 1))) / 2;
    return stations;
}

// The section on its chord at the stations, upper surface from the trailing
// edge to the leading edge and the lower one back: the surfaces' end
// points at the trailing edge, the leading edge itself at station 0.
Points respaced(const ChordFrame& frame, const std::vector<long double>& stations)
{
    const OutlineSpline& spline = frame.spline();
    const long double leadingEdge = frame.leadingEdgeParameter();
    const long double end = spline.knots().back();
    const std::size_t last = stations.size() - 1;
    Points points;
    points.reserve(2 * last + 1);
    points.push_back(frame.outline().front());
    for (std::size_t i = last - 1; i > 0; --i)
        points.push_back(spline.point(parameterAtX(spline, leadingEdge, 0, stations[i])));
    points.push_back({0, 0});
    for (std::size_t i = 1; i < last; ++i)
        points.push_back(spline.point(parameterAtX(spline, leadingEdge, end, stations[i])));
    points.push_back(frame.outline().back());
    return points;
}

} // namespace

std::vector<SectionPoint> blendedSections(const std::vector<SectionPoint>& first,
                                          const std::vector<SectionPoint>& second, double ratioPercent)
{
    if (!(ratioPercent >= 0 && ratioPercent <= 100))
        throw ShapingError(GeometryTexts::tr("The blend ratio must be from 0 to 100 %, not %1 %.").arg(ratioPercent));
    const ChordFrame firstFrame(first);
    const ChordFrame secondFrame(second);
    const std::size_t stationCount
        = std::max({kFewestStations, firstFrame.outline().size() / 2 + 1, secondFrame.outline().size() / 2 + 1});
    const std::vector<long double> stations = cosineStations(stationCount);
    const Points from = respaced(firstFrame, stations);
    const Points to = respaced(secondFrame, stations);
    const long double ratio = static_cast<long double>(ratioPercent) / 100;
    Points blended;
    blended.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        blended.push_back({from[i].x + ratio * (to[i].x - from[i].x), from[i].y + ratio * (to[i].y - from[i].y)});
    if (!isSimpleClosedOutline(blended))
        throw ShapingError(
            GeometryTexts::tr("The blend of the two sections at %1 % crosses itself.").arg(ratioPercent));
    return firstFrame.toSection(blended);
}
