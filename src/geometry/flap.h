#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

struct FlapOptions {
    double hingeXPercent = 75;           // % of chord
    double hingeYPercentOfThickness = 0; // % of the local thickness, from the lower surface
    double angleDegrees = 0;             // positive down
};

// Surfaces behind the hinge turned about it; the opening side filled with an
// arc, the closing side trimmed, so that the outline never crosses itself.
// Throws ShapingError for values out of range or a section without a chord.
std::vector<SectionPoint> withFlap(const std::vector<SectionPoint>& points, const FlapOptions& options);
