#pragma once

#include "library/sectionfile.h"

#include <cmath>
#include <numbers>
#include <vector>

// A NACA four-digit section from its formulas: camber m at p (fractions of
// chord), thickness t, the thickness laid across the mean line.
struct Naca4 {
    double m = 0;
    double p = 0.4;
    double t = 0.12;

    double thickness(double x) const
    {
        return 5 * t * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
    }
    double camber(double x) const
    {
        if (m == 0)
            return 0;
        return x < p ? m / (p * p) * (2 * p * x - x * x) : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    }
    double camberSlope(double x) const
    {
        if (m == 0)
            return 0;
        return x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
    }
    // The surface point at mean-line position x; side +1 upper, -1 lower.
    SectionPoint surface(double x, int side) const
    {
        const double theta = std::atan(camberSlope(x));
        return {x - side * thickness(x) * std::sin(theta), camber(x) + side * thickness(x) * std::cos(theta)};
    }
    // The surface's height at chord position X: the mean-line position whose
    // surface point lies at X, found by halving (X grows with it on both sides).
    double heightAt(double X, int side) const
    {
        double lo = 0, hi = 1;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (double(surface(mid, side).x) < X ? lo : hi) = mid;
        }
        return double(surface((lo + hi) / 2, side).y);
    }
    // Trailing edge over the upper surface to the nose and back, perSide
    // cosine-spaced steps on each side.
    std::vector<SectionPoint> points(int perSide) const
    {
        std::vector<SectionPoint> listed;
        for (int i = perSide; i >= 0; --i)
            listed.push_back(surface((1 - std::cos(std::numbers::pi * i / perSide)) / 2, +1));
        for (int i = 1; i <= perSide; ++i)
            listed.push_back(surface((1 - std::cos(std::numbers::pi * i / perSide)) / 2, -1));
        return listed;
    }
};
