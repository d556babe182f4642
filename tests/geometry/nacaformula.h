#pragma once

#include "library/sectionfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// The NACA four- and five-digit sections from the formulas the sample
// library is made with (scripts/make_samples.py): the closed-trailing-edge
// thickness form laid at right angles to the mean line, in chords, leading
// edge at (0, 0) and trailing edge at (1, 0).
struct NacaFormula {
    double t = 0.12;        // thickness
    double m = 0;           // four-digit camber and its position
    double p = 0.4;
    bool fiveDigit = false; // the non-reflexed five-digit mean line (r, k1) instead
    double r = 0.2025;
    double k1 = 15.957;

    static NacaFormula fourDigit(int code)
    {
        return {(code % 100) / 100.0, (code / 1000) / 100.0, ((code / 100) % 10) / 10.0};
    }
    static NacaFormula twoThirty(int thickness) { return {thickness / 100.0, 0, 0.4, true}; }

    double thickness(double x) const
    {
        return 5 * t * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
    }
    double camber(double x) const
    {
        if (fiveDigit)
            return x < r ? k1 / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x) : k1 * r * r * r / 6 * (1 - x);
        if (m == 0)
            return 0;
        return x < p ? m / (p * p) * (2 * p * x - x * x) : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    }
    double camberSlope(double x) const
    {
        if (fiveDigit)
            return x < r ? k1 / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r)) : -k1 * r * r * r / 6;
        if (m == 0)
            return 0;
        return x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
    }

    // The surface point at mean-line position x; side +1 upper, -1 lower.
    SectionPoint surface(double x, int side) const
    {
        const double theta = std::atan(camberSlope(x));
        const double half = std::max(0.0, thickness(x));
        return {x - side * half * std::sin(theta), camber(x) + side * half * std::cos(theta)};
    }

    // Trailing edge over the upper surface to the nose and back, perSide
    // cosine-spaced steps on each side (2 perSide + 1 points).
    std::vector<SectionPoint> points(int perSide) const
    {
        std::vector<SectionPoint> listed;
        for (int i = perSide; i >= 0; --i)
            listed.push_back(surface(station(i, perSide), +1));
        for (int i = 1; i <= perSide; ++i)
            listed.push_back(surface(station(i, perSide), -1));
        return listed;
    }

    // The same stations with the thickness added straight up and down
    // instead of across the mean line, as many drawn sections are made: a
    // list that the leading-edge rule does not take for a paired one.
    std::vector<SectionPoint> uprightPoints(int perSide) const
    {
        std::vector<SectionPoint> listed;
        for (int i = perSide; i >= -perSide; --i) {
            const double x = station(std::abs(i), perSide);
            listed.push_back({x, camber(x) + (i >= 0 ? 1 : -1) * std::max(0.0, thickness(x))});
        }
        return listed;
    }

    // The distance from a point to the nearest point of the outline: the
    // nearest of a dense sampling of both surfaces (in u, x = u², which
    // resolves the nose), refined by golden-section search around it.
    double distanceTo(SectionPoint point) const
    {
        constexpr int samples = 4000;
        double best = 1e300;
        for (int side : {+1, -1}) {
            const auto distanceAt = [&](double u) {
                const SectionPoint on = surface(u * u, side);
                return std::hypot(double(on.x - point.x), double(on.y - point.y));
            };
            int nearest = 0;
            double nearestDistance = distanceAt(0);
            for (int i = 1; i <= samples; ++i) {
                if (const double d = distanceAt(double(i) / samples); d < nearestDistance) {
                    nearest = i;
                    nearestDistance = d;
                }
            }
            double low = std::max(0.0, (nearest - 1.0) / samples);
            double high = std::min(1.0, (nearest + 1.0) / samples);
            const double golden = (std::sqrt(5.0) - 1) / 2;
            for (int step = 0; step < 80; ++step) {
                const double a = high - golden * (high - low);
                const double b = low + golden * (high - low);
                if (distanceAt(a) < distanceAt(b))
                    high = b;
                else
                    low = a;
            }
            best = std::min({best, distanceAt(low), distanceAt(high)});
        }
        return best;
    }

    // The largest distance of any of the points from the outline.
    double largestDistance(const std::vector<SectionPoint>& listed) const
    {
        double largest = 0;
        for (const SectionPoint& point : listed)
            largest = std::max(largest, distanceTo(point));
        return largest;
    }

private:
    static double station(int i, int perSide) { return (1 - std::cos(std::numbers::pi * i / perSide)) / 2; }
};
