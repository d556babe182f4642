#pragma once

#include "output/outlinegeometry.h"

#include <QString>
#include <vector>

// The outline of a rib under sheeting: every point of the section's outline
// moved inwards by the skin thickness, with Clipper's polygon offset. Where
// the section is thinner than twice the skin (towards a thin trailing edge)
// there is no inside left, so the inset ends there; a section with two such
// waists gives several pieces. A skin of 0 gives no inset; an outline that
// crosses itself is first resolved into the areas it encloses.
std::vector<Polygon> skinInset(const Polygon& outlineMm, double skinMm);

// The largest skin, in whole hundredths of a millimetre, that leaves some of
// the outline inside; 0 when not even 0.01 mm does.
double largestSkinInset(const Polygon& outlineMm);

// The inset for a skin the user chose. A skin above 0 that leaves nothing
// inside (thicker than half the section) throws OutputError naming the
// largest skin the section allows at this size, rather than giving a rib
// without its inset under a header that names the skin.
std::vector<Polygon> checkedSkinInset(const Polygon& outlineMm, double skinMm, const QString& sectionName);
