#pragma once

#include "library/sectionfile.h"

#include <vector>

// Twice the signed area of the closed outline through the points (the last
// point joined back to the first): positive when it runs counter-clockwise,
// which for a section is trailing edge, upper surface, leading edge, lower
// surface.
long double twiceSignedArea(const std::vector<SectionPoint>& points);
