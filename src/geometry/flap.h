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
// The turned side that closes is cut where it meets the fixed part (a
// little ahead of the hinge line for a hinge inside the section) or, where
// it stays inside the fixed part, at the hinge line; the arc on the side that
// opens runs about the hinge in steps of at most 2.5°. Works on the chord
// the figures find; the result is in the section's own frame and order.
// hingeXPercent strictly between 0 and 100, hinge height 0..100, angle
// -60..60° (0 returns the outline unchanged). Throws ShapingError for values
// out of range, a section without a chord, or a result that would cross itself.
std::vector<SectionPoint> withFlap(const std::vector<SectionPoint>& points, const FlapOptions& options);
