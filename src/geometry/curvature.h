#pragma once

#include "library/sectionfile.h"

#include <vector>

// The curvature of a section's outline along its chord, for the curvature
// plot of the Modify window: where a user sees bumps, and a nose listed too
// coarsely or unevenly.

struct CurvatureSample {
    double x = 0;         // along the chord, in chords (0 at the leading edge, 1 at the trailing edge)
    double curvature = 0; // 1 / radius, in 1 / chord; > 0 where the outline bulges outwards
};

struct SectionCurvature {
    std::vector<CurvatureSample> upper; // from the leading edge to the trailing edge
    std::vector<CurvatureSample> lower; // the same
};

// The curvature of the spline through the outline at each of its points and
// at samplesBetween evenly spaced places between neighbours, each surface
// from the leading edge (the figures' rule) back, upper the one on the left
// of the chord from leading to trailing edge. Throws ShapingError when the
// points give no chord.
SectionCurvature sectionCurvature(const std::vector<SectionPoint>& points, int samplesBetween = 3);
