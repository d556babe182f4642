#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// How a section's points are laid out anew along its outline.
struct RepanelOptions {
    int pointCount = 160;            // points of the result, trailing edge counted at both ends
    double leadingEdgeBunching = 1;  // 0: even by arc length; larger: points closer at the nose
    double trailingEdgeBunching = 1; // 0: even; larger: closer at the trailing edge
};

// The outline respaced along a parametric spline by arc length; the
// leading-edge point lies exactly on the outline's leading edge (the figures'
// rule), the trailing-edge points stay where they are. The points run the
// same way round as given. Throws ShapingError.
std::vector<SectionPoint> repanelled(const std::vector<SectionPoint>& points, const RepanelOptions& options);

class OutlineSpline;

