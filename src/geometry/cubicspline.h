#pragma once

#include <cstddef>
#include <vector>

// Natural cubic spline through (t[i], v[i]) over strictly increasing knots,
// in extended precision throughout (the point values are long double from
// reading to drawing, and the section figures keep that precision).
class CubicSpline {
public:
    // Needs at least two knots, strictly increasing; throws std::invalid_argument otherwise.
    CubicSpline(std::vector<long double> knots, std::vector<long double> values);

    long double value(long double t) const { return value(t, segmentOf(t)); }
    long double derivative(long double t) const { return derivative(t, segmentOf(t)); }
    long double secondDerivative(long double t) const;

    // The piece of the spline that holds t (the first or last piece beyond
    // the knots), and the values on a piece already looked up: splines over
    // the same knots share the lookup.
    std::size_t segmentOf(long double t) const;
    long double value(long double t, std::size_t segment) const;
    long double derivative(long double t, std::size_t segment) const;

    const std::vector<long double>& knots() const { return knots_; }

private:

    std::vector<long double> knots_;
    std::vector<long double> values_;
    std::vector<long double> curvatures_; // second derivative at each knot
};
