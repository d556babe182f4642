#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// The gap set (in % of chord) by opening or closing the outline over
// blendChordFraction of the chord from the trailing edge; ahead of it nothing changes.
// Each surface moves across the chord by half the change of the gap, eased in
// smoothly from the start of the blending distance to the trailing edge.
// Throws ShapingError for values out of range or a section without a chord.
std::vector<SectionPoint> withTrailingEdgeGap(const std::vector<SectionPoint>& points, double gapPercent,
                                              double blendChordFraction);
