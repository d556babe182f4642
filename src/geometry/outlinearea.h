#pragma once

#include <cstddef>

// Twice the signed area of the closed outline through the points (the last
// point joined back to the first): positive when it runs counter-clockwise,
// which for a section is trailing edge, upper surface, leading edge, lower
// surface. Any sequence of points with x and y serves (read or imported).
template <typename Points>
long double twiceSignedArea(const Points& points)
{
    long double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}
