// A flap: everything ahead of the hinge as it was, the flap behind it turned
// rigidly by the angle, and an outline that never crosses itself.

#include "geometry/chordframe.h"
#include "geometry/simpleoutline.h"
#include "geometry/flap.h"
#include "geometry/leadingedge.h"
#include "geometry/normalisation.h"
#include "geometry/shapingerror.h"
#include "shapingsections.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace shapingtest;

struct FlapSection {
    const char* name;
    Points points;
};

const std::vector<FlapSection>& flapSections()
{
    static const std::vector<FlapSection> sections{
        {"naca0012", naca(0, 4, 12).points(161)},
        {"naca2412PlacedElsewhere", placedElsewhere(naca(2, 4, 12).points(161))},
        {"e387", corpusSection("e387.dat")},
        {"naca6409", naca(6, 4, 9).points(101)},
    };
    return sections;
}

// Section, angle in degrees, hinge height in % of the thickness, hinge at % of the chord.
using FlapCase = std::tuple<std::size_t, double, double, double>;

class Flap : public ::testing::TestWithParam<FlapCase> {
protected:
    const Points& section() const { return flapSections()[std::get<0>(GetParam())].points; }
    FlapOptions options() const
    {
        return {std::get<3>(GetParam()), std::get<2>(GetParam()), std::get<1>(GetParam())};
    }
};

// The side that closes is trimmed where the turned surface meets the
// fixed one: up to the thickness at the hinge (12 % of the chord at most
// for these sections) times the tangent of half the angle either side of
// the hinge line.
long double trimReach(double angleDegrees)
{
    return 0.12L * std::tan(std::fabs(angleDegrees) * std::numbers::pi_v<long double> / 360) + 0.005L;
}

// How many points at each end of the list lie behind x.
std::pair<std::size_t, std::size_t> pointsBehind(const Points& onChord, long double hingeX)
{
    std::size_t first = 0;
    while (onChord[first].x > hingeX)
        ++first;
    std::size_t last = 0;
    while (onChord[onChord.size() - 1 - last].x > hingeX)
        ++last;
    return {first, last};
}

TEST_P(Flap, leavesTheOutlineAheadOfTheHingeAsItWas)
{
    const Points shaped = withFlap(section(), options());
    const SectionChord chord = *sectionChord(section());
    const Points before = *pointsOnChord(section(), chord);
    const Points after = *pointsOnChord(shaped, chord);
    const long double wellAhead = options().hingeXPercent / 100 - trimReach(options().angleDegrees);
    const auto listedIn = [](SectionPoint p, const Points& points) {
        return std::any_of(points.begin(), points.end(), [&](SectionPoint q) { return distance(p, q) <= 1e-12L; });
    };
    std::size_t ahead = 0;
    for (const SectionPoint& p : before) {
        if (p.x < wellAhead) {
            ++ahead;
            EXPECT_TRUE(listedIn(p, after)) << "lost (" << double(p.x) << ", " << double(p.y) << ")";
        }
    }
    for (const SectionPoint& p : after) {
        if (p.x < wellAhead) {
            EXPECT_TRUE(listedIn(p, before)) << "new (" << double(p.x) << ", " << double(p.y) << ")";
        }
    }
    EXPECT_GT(ahead, before.size() / 3);
}

TEST_P(Flap, turnsThePartBehindTheHingeByTheAngle)
{
    const Points shaped = withFlap(section(), options());
    const Points onChord = *normalisedSection(section());
    const auto [first, last] = pointsBehind(onChord, options().hingeXPercent / 100 + trimReach(options().angleDegrees));
    ASSERT_GT(first, 2u);
    ASSERT_GT(last, 2u);
    const long double turn = -options().angleDegrees * std::numbers::pi_v<long double> / 180; // down is clockwise
    const long double chord = distance(sectionChord(section())->leadingEdge, sectionChord(section())->trailingEdge);
    // Each end's flap points keep their place relative to the end point,
    // turned by the angle: the flap turns as one rigid piece.
    const auto expectTurned = [&](std::size_t original, std::size_t result, std::size_t originalEnd,
                                  std::size_t resultEnd) {
        const SectionPoint was{section()[original].x - section()[originalEnd].x,
                               section()[original].y - section()[originalEnd].y};
        const SectionPoint is{shaped[result].x - shaped[resultEnd].x, shaped[result].y - shaped[resultEnd].y};
        const SectionPoint expected{was.x * std::cos(turn) - was.y * std::sin(turn),
                                    was.x * std::sin(turn) + was.y * std::cos(turn)};
        EXPECT_LE(double(distance(is, expected) / chord), 1e-12) << "point " << original;
    };
    for (std::size_t k = 1; k < first; ++k)
        expectTurned(k, k, 0, 0);
    for (std::size_t k = 1; k < last; ++k)
        expectTurned(section().size() - 1 - k, shaped.size() - 1 - k, section().size() - 1, shaped.size() - 1);
    // The flap's chord line, from a point near the hinge to the trailing edge, turned by the angle.
    const auto angleOf = [](SectionPoint from, SectionPoint to) { return std::atan2(to.y - from.y, to.x - from.x); };
    const long double turned = angleOf(shaped[first - 1], shaped[0]) - angleOf(section()[first - 1], section()[0]);
    EXPECT_NEAR(double(std::remainder(turned - turn, 2 * std::numbers::pi_v<long double>) * 180
                       / std::numbers::pi_v<long double>),
                0, 0.01);
}

TEST_P(Flap, keepsTheOutlineSimple)
{
    const Points shaped = withFlap(section(), options());
    EXPECT_TRUE(isSimpleClosedOutline(shaped));
    for (const SectionPoint& p : shaped)
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

std::string flapCaseName(const ::testing::TestParamInfo<FlapCase>& info)
{
    const auto& [section, angle, height, hinge] = info.param;
    std::string name = std::string(flapSections()[section].name) + "_angle" + std::to_string(int(angle * 10))
        + "_height" + std::to_string(int(height)) + "_at" + std::to_string(int(hinge));
    std::replace(name.begin(), name.end(), '-', 'm');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Angles, Flap,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 4),
                                            ::testing::Values(-30.0, -17.5, -4.0, 0.5, 12.0, 30.0),
                                            ::testing::Values(0.0, 50.0, 100.0), ::testing::Values(75.0, 40.0)),
                         flapCaseName);

// The side that opens is filled with an arc about the hinge, the upper one
// for a flap turned down, the lower one for a flap turned up.
TEST(FlapArc, fillsTheSideThatOpens)
{
    const NacaFourDigit section = naca(0, 4, 12);
    const long double radius = section.halfThickness(0.75L);
    const SectionPoint hinge{0.75L, 0};
    for (const double angle : {20.0, -20.0}) {
        SCOPED_TRACE(angle);
        const Points shaped = withFlap(section.points(201), {75, 50, angle});
        std::size_t onArc = 0;
        for (const SectionPoint& p : shaped) {
            const bool opening = angle > 0 ? p.y > 0 : p.y < 0;
            if (opening && std::fabs(distance(p, hinge) - radius) < 1e-7L && std::fabs(p.x - 0.75L) > 1e-6L)
                ++onArc;
        }
        // 20° in steps of at most 2.5°, besides the break point and its turned image.
        EXPECT_GE(onArc, 7u + 1u);
    }
}

TEST(FlapValues, noAngleLeavesTheSectionAsItWas)
{
    const Points section = corpusSection("e387.dat");
    const Points shaped = withFlap(section, {70, 30, 0});
    ASSERT_EQ(shaped.size(), section.size());
    for (std::size_t i = 0; i < section.size(); ++i)
        EXPECT_LE(double(distance(shaped[i], section[i])), 1e-15);
}

TEST(FlapValues, outOfRangeAreRefused)
{
    const Points section = naca(0, 4, 12).points(61);
    for (const FlapOptions& options : {FlapOptions{0, 50, 10}, FlapOptions{100, 50, 10}, FlapOptions{75, -1, 10},
                                       FlapOptions{75, 101, 10}, FlapOptions{75, 50, 75}, FlapOptions{75, 50, -61}}) {
        SCOPED_TRACE(testing::Message() << options.hingeXPercent << " " << options.hingeYPercentOfThickness << " "
                                        << options.angleDegrees);
        EXPECT_THROW(withFlap(section, options), ShapingError);
    }
}

} // namespace
