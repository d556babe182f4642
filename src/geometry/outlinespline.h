#pragma once

#include "geometry/cubicspline.h"
#include "library/sectionfile.h"

#include <utility>
#include <vector>

// A section outline as one smooth curve through its points, parametrised by
// the length of the polyline from the first point (so that the curve runs
// evenly round the nose, where X alone turns back on itself).
class OutlineSpline {
public:
    // Needs at least two points, no two neighbours equal.
    explicit OutlineSpline(const std::vector<SectionPoint>& points);

    SectionPoint point(long double s) const;
    SectionPoint tangent(long double s) const;   // dP/ds
    // Both at once, looking the piece of the curve up once.
    std::pair<SectionPoint, SectionPoint> pointAndTangent(long double s) const;
    long double signedCurvature(long double s) const; // > 0 where the curve turns left

    // The parameter of each point, first 0, last the polyline's length.
    const std::vector<long double>& knots() const { return x_.knots(); }

private:
    CubicSpline x_;
    CubicSpline y_;
};
