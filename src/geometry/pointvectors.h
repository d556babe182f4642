#pragma once

#include "library/sectionfile.h"

#include <cmath>

// Points of a section taken as plane vectors, for the geometry of outlines.
namespace pointvectors {

inline SectionPoint operator-(SectionPoint a, SectionPoint b) { return {a.x - b.x, a.y - b.y}; }
inline long double dot(SectionPoint a, SectionPoint b) { return a.x * b.x + a.y * b.y; }
inline long double cross(SectionPoint a, SectionPoint b) { return a.x * b.y - a.y * b.x; }
inline long double length(SectionPoint a) { return std::hypot(a.x, a.y); }
inline SectionPoint midpoint(SectionPoint a, SectionPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

} // namespace pointvectors
