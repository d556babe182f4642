#pragma once

#include "library/sectionfile.h"

#include <vector>

using PointRun = std::vector<SectionPoint>;

// Puts points read from another program's file into this program's outline
// order: from the trailing edge over the upper surface to the leading edge,
// the leading edge once, and back along the lower surface to the trailing edge.
//
// The runs are the groups of consecutive points as the file holds them (split
// by blank or text lines, or by a counts line). Two runs that each reach from
// the leading to the trailing edge are the two surfaces, in either direction
// and either order. Anything else is one outline, which may start anywhere
// and run either way round.
PointRun outlineInSectionOrder(const std::vector<PointRun>& runs);

// The outline of two surfaces known to be the two (a file that counts the
// points of each): whichever lies higher becomes the upper surface.
PointRun outlineFromSurfaces(PointRun first, PointRun second);
