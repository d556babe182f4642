#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// The leading-edge radius scaled by factor, blended over blendChordFraction from the nose.
// The thickness near the nose is scaled by the square root of factor (the
// radius goes with the square of the thickness there), eased back to the
// section's own thickness at the end of the blending distance.
// Throws ShapingError for values out of range or a section without a chord.
std::vector<SectionPoint> withNoseRadiusScaled(const std::vector<SectionPoint>& points, double factor,
                                               double blendChordFraction);
