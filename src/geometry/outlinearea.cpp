/*
 * Sums the cross products of neighbouring points, closing edge included: a counter-clockwise unit
 * square gives 2.
 */
#include "geometry/outlinearea.h"

long double twiceSignedArea(const std::vector<SectionPoint>& points)
{
    long double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SectionPoint& a = points[i];
        const SectionPoint& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}
