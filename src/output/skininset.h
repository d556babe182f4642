#pragma once

#include "output/outlinegeometry.h"

#include <vector>

// The outline of a rib under sheeting: every point of the section's outline
// moved inwards by the skin thickness, with Clipper's polygon offset. Where
// the section is thinner than twice the skin (towards a thin trailing edge)
// there is no inside left, so the inset ends there; a section with two such
// waists gives several pieces. A skin of 0 gives no inset; an outline that
// crosses itself is first resolved into the areas it encloses.
std::vector<Polygon> skinInset(const Polygon& outlineMm, double skinMm);
