#pragma once

#include "geometry/outlinespline.h"

#include <optional>

// The rounded nose of a section, fitted on the points around it.
struct NoseFit {
    long double vertex = 0; // spline parameter of the nose's tip
    long double radius = 0; // of the osculating circle at the tip, in the points' units
};

// Fits x = D y + A y² + B |y|³ + C y⁴ to the points near the nose, in the
// frame of the nose's tangent (y) and normal (x, towards the trailing edge),
// and moves the frame to the fitted tip until the fit is symmetric about it.
// The |y|³ term follows the nose of sections whose thickness grows like the
// square root of the distance from the tip (the NACA forms and their kin),
// where the curvature peaks sharply at the tip and a spline through the
// points would flatten that peak. Absent when the points do not resolve a
// rounded nose (too few or too far apart, or no outward bulge).
std::optional<NoseFit> fitNose(const OutlineSpline& spline, const std::vector<SectionPoint>& points,
                               long double start, SectionPoint trailingEdge);
