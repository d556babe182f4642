// The curvature of a section along its chord, against an ellipse's own.

#include "compare/nacasection.h"
#include "geometry/curvature.h"
#include "geometry/shapingerror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Points = std::vector<SectionPoint>;

// An ellipse of chord 1 and half thickness b, listed from (1, 0) over the
// upper side round to (1, 0) again at even steps of its angle.
Points ellipse(double b, int steps)
{
    Points points;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * std::numbers::pi * i / steps;
        points.push_back({0.5 + 0.5 * std::cos(t), b * std::sin(t)});
    }
    return points;
}

// The ellipse's curvature at x on the chord (the same on both sides).
double ellipseCurvature(double b, double x)
{
    const double a = 0.5;
    const double c = (x - 0.5) / a; // cos t
    const double s2 = 1 - c * c;
    return a * b / std::pow(a * a * s2 + b * b * c * c, 1.5);
}

Points transformed(const Points& points, double degrees, double scale, bool reversed)
{
    const double angle = degrees * std::numbers::pi / 180;
    Points result;
    for (const SectionPoint& p : points)
        result.push_back({3 + scale * (p.x * std::cos(angle) - p.y * std::sin(angle)),
                          -2 + scale * (p.x * std::sin(angle) + p.y * std::cos(angle))});
    if (reversed)
        std::reverse(result.begin(), result.end());
    return result;
}

double largestRelativeError(const std::vector<CurvatureSample>& samples, double b, double from, double to)
{
    double largest = 0;
    for (const CurvatureSample& sample : samples)
        if (sample.x >= from && sample.x <= to) {
            const double expected = ellipseCurvature(b, sample.x);
            largest = std::max(largest, std::abs(sample.curvature - expected) / expected);
        }
    return largest;
}

struct Placement {
    const char* name;
    double degrees;
    double scale;
    bool reversed;
};

class CurvatureTest : public ::testing::TestWithParam<Placement> {};

// However the section is placed, scaled or listed, each surface runs from the
// leading edge back, with the ellipse's curvature in 1 / chord.
TEST_P(CurvatureTest, MatchesTheEllipseOnEachSurface)
{
    const double b = 0.1;
    const Placement& p = GetParam();
    const SectionCurvature curvature = sectionCurvature(transformed(ellipse(b, 400), p.degrees, p.scale, p.reversed), 2);
    for (const auto* surface : {&curvature.upper, &curvature.lower}) {
        ASSERT_GT(surface->size(), 300u);
        EXPECT_NEAR(surface->front().x, 0, 1e-9);
        EXPECT_NEAR(surface->back().x, 1, 1e-9);
        EXPECT_TRUE(std::is_sorted(surface->begin(), surface->end(),
                                   [](const auto& a, const auto& b) { return a.x < b.x; }));
        // The natural spline's free ends bend the curve at the trailing edge; the rest follows the
        // ellipse as closely as a spline through 400 points by their distances can (0.2 % at the nose).
        EXPECT_LT(largestRelativeError(*surface, b, 0, 0.9), 4e-3);
    }
    EXPECT_NEAR(curvature.upper.front().curvature, 0.5 / (b * b), 0.5 / (b * b) * 4e-3);
}

INSTANTIATE_TEST_SUITE_P(Placements, CurvatureTest,
                         ::testing::Values(Placement{"AsListed", 0, 1, false}, Placement{"Reversed", 0, 1, true},
                                           Placement{"TurnedAndScaled", 20, 250, false},
                                           Placement{"TurnedScaledReversed", -35, 0.01, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The upper surface is the one above the chord: on a cambered section its
// curvature differs from the lower one's, and a bump shows as a change of sign.
TEST(CurvatureTest, TellsTheSurfacesApartAndShowsABump)
{
    Points section = Naca4{0.04, 0.4, 0.12}.points(120);
    const SectionCurvature smooth = sectionCurvature(section, 0);
    const auto turnsInwards = [](const std::vector<CurvatureSample>& samples) {
        return std::any_of(samples.begin(), samples.end(),
                           [](const CurvatureSample& s) { return s.x > 0.05 && s.x < 0.9 && s.curvature < 0; });
    };
    EXPECT_FALSE(turnsInwards(smooth.upper));
    EXPECT_TRUE(turnsInwards(smooth.lower)); // a 4 % cambered lower surface is concave behind the nose

    // A dent in the upper surface near mid-chord.
    for (SectionPoint& point : section)
        if (point.y > 0 && std::abs(point.x - 0.5) < 0.05)
            point.y -= 0.004 * std::cos((point.x - 0.5) / 0.05 * std::numbers::pi / 2);
    EXPECT_TRUE(turnsInwards(sectionCurvature(section, 0).upper));
}

TEST(CurvatureTest, NoChordIsRefused)
{
    EXPECT_THROW(sectionCurvature({{1, 0}, {1, 0}}), ShapingError);
}

} // namespace
