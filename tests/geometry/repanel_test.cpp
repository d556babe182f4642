#include "geometry/repanel.h"

#include "geometry/sectiondetails.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"
#include "nacaformula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Points = std::vector<SectionPoint>;

double distance(SectionPoint a, SectionPoint b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

double largestMove(const Points& a, const Points& b)
{
    EXPECT_EQ(a.size(), b.size());
    double largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, distance(a[i], b[i]));
    return largest;
}

// The index of the point farthest from the middle of the trailing edge.
std::size_t noseIndex(const Points& points)
{
    const SectionPoint trailingEdge{(points.front().x + points.back().x) / 2, (points.front().y + points.back().y) / 2};
    return farthestPointFrom(points, trailingEdge);
}

struct DenseCase {
    const char* name;
    NacaFormula formula;
};

class RepanelDense : public ::testing::TestWithParam<DenseCase> {};

// A dense list respaced to a usual count stays on the formula's outline,
// keeps its trailing-edge points and has one point on its leading edge.
TEST_P(RepanelDense, StaysOnTheFormulaOutline)
{
    const NacaFormula& formula = GetParam().formula;
    const Points dense = formula.points(500);
    const Points result = repanelled(dense, {});
    ASSERT_EQ(result.size(), 160u);
    EXPECT_LE(formula.largestDistance(result), 1e-5);
    EXPECT_EQ(result.front().x, dense.front().x);
    EXPECT_EQ(result.front().y, dense.front().y);
    EXPECT_EQ(result.back().x, dense.back().x);
    EXPECT_EQ(result.back().y, dense.back().y);
    // The formula's chord starts at (0, 0), the end of its mean line.
    const auto nose = std::find_if(result.begin(), result.end(), [](SectionPoint p) { return distance(p, {0, 0}) < 1e-12; });
    EXPECT_NE(nose, result.end());
}

INSTANTIATE_TEST_SUITE_P(Naca, RepanelDense,
                         ::testing::Values(DenseCase{"naca0012", NacaFormula::fourDigit(12)},
                                           DenseCase{"naca2412", NacaFormula::fourDigit(2412)},
                                           DenseCase{"naca23015", NacaFormula::twoThirty(15)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TwiceCase {
    const char* name;
    Points points;
};

class RepanelTwice : public ::testing::TestWithParam<TwiceCase> {};

// Respacing what was just respaced finds the points where they are. (A
// list paired across a steep mean line, such as the 230 family's, is taken
// from the end of its mean line; once respaced it is no longer paired, and
// the figures' rule then takes its farthest point instead.)
TEST_P(RepanelTwice, ChangesNothing)
{
    const Points once = repanelled(GetParam().points, {});
    const Points twice = repanelled(once, {});
    EXPECT_LE(largestMove(once, twice), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Naca, RepanelTwice,
                         ::testing::Values(TwiceCase{"naca0012", NacaFormula::fourDigit(12).points(500)},
                                           TwiceCase{"naca2412", NacaFormula::fourDigit(2412).points(500)},
                                           TwiceCase{"naca4415upright", NacaFormula::fourDigit(4415).uprightPoints(40)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The section moved, turned and scaled: the spacing goes by its own chord,
// so the result is the normalised result moved, turned and scaled alike,
// and it runs the same way round as given (either way).
TEST(Repanel, FollowsTheSectionsOwnChordAndDirection)
{
    const Points normal = NacaFormula::fourDigit(4412).points(100);
    const double turn = 7 * std::numbers::pi / 180;
    const auto placed = [&](SectionPoint p) {
        return SectionPoint{3 * (p.x * std::cos(turn) - p.y * std::sin(turn)) + 5,
                            3 * (p.x * std::sin(turn) + p.y * std::cos(turn)) - 2};
    };
    Points moved;
    for (const SectionPoint& p : normal)
        moved.push_back(placed(p));
    const RepanelOptions options{91, 2, 0.5};
    Points expected;
    for (const SectionPoint& p : repanelled(normal, options))
        expected.push_back(placed(p));
    EXPECT_LE(largestMove(repanelled(moved, options), expected), 1e-12 * 3);

    Points reversed(moved.rbegin(), moved.rend());
    Points expectedReversed(expected.rbegin(), expected.rend());
    const Points result = repanelled(reversed, options);
    // Reversed, the lower surface comes first and takes the extra interval.
    ASSERT_EQ(result.size(), 91u);
    EXPECT_LE(distance(result.front(), reversed.front()), 0);
    EXPECT_GT(result[noseIndex(result)].x, 0);
    EXPECT_LE(NacaFormula::fourDigit(4412).largestDistance([&] {
        Points back;
        for (const SectionPoint& p : result) {
            const double x = double(p.x) - 5, y = double(p.y) + 2;
            back.push_back({(x * std::cos(turn) + y * std::sin(turn)) / 3, (-x * std::sin(turn) + y * std::cos(turn)) / 3});
        }
        return back;
    }()), 1e-4);
}

// Bunching brings the points nearer the nose and the trailing edge; none
// spaces them evenly by arc length.
TEST(Repanel, BunchingSetsTheSpacingAtTheEnds)
{
    const Points dense = NacaFormula::fourDigit(12).points(400);
    const auto stepsAtEnds = [&](double nose, double tail) {
        const Points result = repanelled(dense, {121, nose, tail});
        const std::size_t le = noseIndex(result);
        return std::pair{distance(result[le], result[le + 1]), distance(result[0], result[1])};
    };
    const auto [evenNose, evenTail] = stepsAtEnds(0, 0);
    EXPECT_NEAR(evenNose / evenTail, 1, 0.05); // chords of arcs round the nose
    const auto [bunchedNose, bunchedTail] = stepsAtEnds(1, 1);
    EXPECT_LT(bunchedNose, evenNose / 3);
    EXPECT_LT(bunchedTail, evenTail / 1.5);
    const auto [moreNose, moreTail] = stepsAtEnds(3, 3);
    EXPECT_LT(moreNose, bunchedNose);
    EXPECT_LT(moreTail, bunchedTail);
}

// The figures of a real section stay as they were.
TEST(Repanel, KeepsTheFiguresOfARealSection)
{
    const Points sparse = NacaFormula::fourDigit(4415).uprightPoints(30);
    const SectionDetails before = computeSectionDetails(sparse);
    const SectionDetails after = computeSectionDetails(repanelled(sparse, {200, 1, 1}));
    ASSERT_TRUE(before.thicknessPercent && after.thicknessPercent && before.camberPercent && after.camberPercent);
    EXPECT_NEAR(*after.thicknessPercent, *before.thicknessPercent, 0.01);
    EXPECT_NEAR(*after.camberPercent, *before.camberPercent, 0.01);
}

struct BadCase {
    const char* name;
    Points points;
    RepanelOptions options;
};

class RepanelRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(RepanelRefuses, ThrowsAShapingError)
{
    EXPECT_THROW(repanelled(GetParam().points, GetParam().options), ShapingError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepanelRefuses,
    ::testing::Values(BadCase{"tooFewWanted", NacaFormula::fourDigit(12).points(20), {4, 1, 1}},
                      BadCase{"tooManyWanted", NacaFormula::fourDigit(12).points(20), {20000, 1, 1}},
                      BadCase{"negativeBunching", NacaFormula::fourDigit(12).points(20), {100, -1, 1}},
                      BadCase{"notANumber", NacaFormula::fourDigit(12).points(20), {100, 1, std::nan("")}},
                      BadCase{"twoPoints", Points{{1, 0}, {0, 0}}, {}},
                      BadCase{"infinite", Points{{1, 0}, {0, INFINITY}, {0, 0}, {1, 0}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
