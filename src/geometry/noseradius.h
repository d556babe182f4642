#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// The leading-edge radius scaled by factor, blended over blendChordFraction from the nose.
// Across the nose's own axis (at right angles to the outline at the leading
// edge), each point's distance from the middle of the two surfaces is
// scaled by the square root of factor at the nose (the radius goes with the
// square of the thickness there), eased back to 1 at blendChordFraction of
// the chord from the leading edge; points beyond stay exactly as they were.
// factor 0.1..10, blendChordFraction more than 0 and at most 1. Throws
// ShapingError for values out of range, a section without a chord, or a
// result whose surfaces would cross.
std::vector<SectionPoint> withNoseRadiusScaled(const std::vector<SectionPoint>& points, double factor,
                                               double blendChordFraction);
