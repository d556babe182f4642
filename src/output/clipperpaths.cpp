/*
 * Converts outlines between millimetres and Clipper's integers, point by point in the same order.
 */
#include "output/clipperpaths.h"

#include <cmath>

ClipperLib::Path toClipper(const Polygon& polygon)
{
    ClipperLib::Path path;
    path.reserve(polygon.size());
    // llround takes the nearest unit where a bare cast would cut off: 1.23456 mm becomes 12346,
    // and comes back as 1.2346.
    for (const QPointF& point : polygon)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(point.x() * clipperUnitsPerMm)),
                          static_cast<ClipperLib::cInt>(std::llround(point.y() * clipperUnitsPerMm)));
    return path;
}

Polygon fromClipper(const ClipperLib::Path& path)
{
    Polygon polygon;
    polygon.reserve(path.size());
    for (const ClipperLib::IntPoint& point : path)
        polygon.emplace_back(point.X / clipperUnitsPerMm, point.Y / clipperUnitsPerMm);
    return polygon;
}
