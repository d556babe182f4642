#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// The gap set (in % of chord) by opening or closing the outline over
// blendChordFraction of the chord from the trailing edge; ahead of it nothing changes.
// The two end points move apart (or together) about the middle of the
// trailing edge, along the line that joins them (across the chord where they
// meet); each surface follows its end point, eased in from the start of the
// blending distance with a step flat to the second derivative, so that the
// curvature gains no jump. The gap is the end points' distance in % of the
// chord the figures find on the result. gapPercent 0..20, blendChordFraction
// more than 0 and at most 1. Throws ShapingError for values out of range, a
// section without a chord, or a result whose surfaces would cross.
std::vector<SectionPoint> withTrailingEdgeGap(const std::vector<SectionPoint>& points, double gapPercent,
                                              double blendChordFraction);
