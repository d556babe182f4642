#pragma once

#include "geometry/outlinespline.h"

#include <optional>

// The rounded nose of a section, fitted on the points around it.
struct NoseFit {
    long double vertex = 0; // spline parameter of the nose's tip
    long double radius = 0; // of the osculating circle at the tip, in the points' units
    bool listed = false;    // the tip is one of the points
};

// Fits x = D y + A y² + E y³ + C y⁴ + B |y|³ to the points near the nose,
// in the frame of the outline's tangent (y) and normal (x, towards the
// trailing edge) at the nose's tip: the point about which the nose is
// symmetric, or the listed point right there.
// The |y|³ term follows the nose of sections whose thickness grows like the
// square root of the distance from the tip (the NACA forms and their kin),
// where the curvature peaks sharply at the tip and a spline through the
// points would flatten that peak. Absent when the points do not resolve a
// rounded nose (too few or too far apart, or no outward bulge).
std::optional<NoseFit> fitNose(const OutlineSpline& spline, const std::vector<SectionPoint>& points,
                               long double start, SectionPoint trailingEdge);

// The radius of the outline at parameter s, by the same fit in the frame
// there; absent where the points do not resolve it.
std::optional<long double> noseRadiusAt(const OutlineSpline& spline, const std::vector<SectionPoint>& points,
                                        long double s, SectionPoint trailingEdge);

// Section files nearly always list the leading edge itself. A place on the
// outline found geometrically (the nose's tip, the farthest point) can sit a
// little way from it: on a cambered section the surfaces stand off the
// bending mean line unevenly. The listed point there, when it lies much
// closer to the place than to its neighbours; absent otherwise (halfway
// between two points, as on a list without a point at the leading edge).
std::optional<long double> listedPointAt(const std::vector<long double>& knots, long double s, long double reach);
