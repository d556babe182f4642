#include "geometry/thicknesscamber.h"

#include "geometry/sectiondetails.h"
#include "geometry/shapingerror.h"
#include "nacaformula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Points = std::vector<SectionPoint>;

struct OntoCase {
    const char* name;
    NacaFormula from;
    ThicknessCamberOptions options;
    NacaFormula onto;
    double tolerance; // in chords
};

class ThicknessCamberOnto : public ::testing::TestWithParam<OntoCase> {};

// A dense NACA section set to another's thickness or camber lies on that
// section's outline: the formula lays the thickness at right angles to the
// mean line, and so does the split of the section.
TEST_P(ThicknessCamberOnto, LiesOnTheOtherSection)
{
    const OntoCase& c = GetParam();
    const Points result = withThicknessAndCamber(c.from.points(500), c.options);
    const double largest = c.onto.largestDistance(result);
    RecordProperty("largestDistance", std::to_string(largest));
    EXPECT_LE(largest, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Naca, ThicknessCamberOnto,
    ::testing::Values(OntoCase{"naca0012to0015", NacaFormula::fourDigit(12), {15, {}, {}, {}}, NacaFormula::fourDigit(15), 1e-4},
                      OntoCase{"naca0012to0009", NacaFormula::fourDigit(12), {9, {}, {}, {}}, NacaFormula::fourDigit(9), 1e-4},
                      OntoCase{"naca2412to4412", NacaFormula::fourDigit(2412), {{}, {}, 4, {}}, NacaFormula::fourDigit(4412), 5e-4},
                      OntoCase{"naca4412to2415", NacaFormula::fourDigit(4412), {15, {}, 2, {}}, NacaFormula::fourDigit(2415), 5e-4},
                      OntoCase{"naca0015to3415", NacaFormula::fourDigit(15), {{}, {}, 3, {}}, NacaFormula::fourDigit(3415), 5e-4},
                      // The 230 mean line bends sharply at 20 % of the chord, which the
                      // smooth fit the pairing follows does not quite take.
                      OntoCase{"naca23012to0012", NacaFormula::twoThirty(12), {{}, {}, 0, {}}, NacaFormula::fourDigit(12), 3e-3}),
    [](const auto& info) { return std::string(info.param.name); });

struct FiguresCase {
    const char* name;
    NacaFormula from;
    ThicknessCamberOptions options;
    double thickness, thicknessAt, camber, camberAt; // the figures wanted, % of chord
};

class ThicknessCamberFigures : public ::testing::TestWithParam<FiguresCase> {};

// The figures of the result show the values set: the high points moved
// where asked, the rest kept.
TEST_P(ThicknessCamberFigures, ShowTheValuesSet)
{
    const FiguresCase& c = GetParam();
    const SectionDetails details = computeSectionDetails(withThicknessAndCamber(c.from.points(200), c.options));
    ASSERT_TRUE(details.thicknessPercent && details.thicknessPositionPercent && details.camberPercent
                && details.camberPositionPercent);
    EXPECT_NEAR(*details.thicknessPercent, c.thickness, 0.05);
    EXPECT_NEAR(*details.thicknessPositionPercent, c.thicknessAt, 0.5);
    EXPECT_NEAR(*details.camberPercent, c.camber, 0.05);
    EXPECT_NEAR(*details.camberPositionPercent, c.camberAt, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Naca, ThicknessCamberFigures,
    ::testing::Values(FiguresCase{"camberTo60", NacaFormula::fourDigit(2412), {{}, {}, {}, 60}, 12, 30, 2, 60},
                      FiguresCase{"thicknessTo40", NacaFormula::fourDigit(2412), {{}, 40, {}, {}}, 12, 40, 2, 40},
                      FiguresCase{"allFour", NacaFormula::fourDigit(2412), {10, 35, 3, 50}, 10, 35, 3, 50},
                      FiguresCase{"cambered", NacaFormula::fourDigit(15), {{}, {}, 3, {}}, 15, 30, 3, 40},
                      FiguresCase{"camberedAt30", NacaFormula::fourDigit(15), {{}, {}, 3, 30}, 15, 30, 3, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// The section may lie anywhere, turned, at any size and either way round:
// the result is the one on its own chord, placed alike. (Not to the last
// digit: a point round the nose may or may not find its partner across the
// mean line by a rounding, and the fitted mean line moves by some 1e-5 of
// the chord with it.)
TEST(ThicknessCamber, WorksInTheSectionsOwnFrame)
{
    const Points normal = NacaFormula::fourDigit(2412).points(200);
    const double turn = -7 * std::numbers::pi / 180;
    const auto placed = [&](SectionPoint p) {
        return SectionPoint{3 * (p.x * std::cos(turn) - p.y * std::sin(turn)) + 5,
                            3 * (p.x * std::sin(turn) + p.y * std::cos(turn)) - 2};
    };
    Points moved;
    for (const SectionPoint& p : normal)
        moved.push_back(placed(p));
    const ThicknessCamberOptions options{14, 33, 5, 45};
    const Points expected = withThicknessAndCamber(normal, options);
    const auto compare = [&](const Points& got, bool reversed) {
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const SectionPoint want = placed(expected[reversed ? expected.size() - 1 - i : i]);
            EXPECT_NEAR(double(got[i].x), double(want.x), 3 * 1e-4);
            EXPECT_NEAR(double(got[i].y), double(want.y), 3 * 1e-4);
        }
    };
    compare(withThicknessAndCamber(moved, options), false);
    compare(withThicknessAndCamber(Points(moved.rbegin(), moved.rend()), options), true);
}

// Setting the values the figures show keeps the figures, on a section whose
// surfaces were not drawn across a mean line (the figures measure the
// thickness straight across the chord, the split across the mean line, so
// the points themselves move a little).
TEST(ThicknessCamber, TheFiguresValuesKeepTheFigures)
{
    const Points upright = NacaFormula::fourDigit(4415).uprightPoints(40);
    const SectionDetails before = computeSectionDetails(upright);
    ASSERT_TRUE(before.thicknessPercent && before.camberPercent && before.thicknessPositionPercent
                && before.camberPositionPercent);
    const Points result = withThicknessAndCamber(upright, {*before.thicknessPercent, *before.thicknessPositionPercent,
                                                           *before.camberPercent, *before.camberPositionPercent});
    ASSERT_EQ(result.size(), upright.size());
    const SectionDetails after = computeSectionDetails(result);
    EXPECT_NEAR(*after.thicknessPercent, *before.thicknessPercent, 0.05);
    EXPECT_NEAR(*after.camberPercent, *before.camberPercent, 0.05);
    EXPECT_NEAR(*after.thicknessPositionPercent, *before.thicknessPositionPercent, 0.5);
    EXPECT_NEAR(*after.camberPositionPercent, *before.camberPositionPercent, 0.5);
    // Without a value to set, the points come back as they were.
    const Points unchanged = withThicknessAndCamber(upright, {});
    ASSERT_EQ(unchanged.size(), upright.size());
    EXPECT_TRUE(std::equal(unchanged.begin(), unchanged.end(), upright.begin(),
                           [](SectionPoint a, SectionPoint b) { return a.x == b.x && a.y == b.y; }));
}

struct BadCase {
    const char* name;
    ThicknessCamberOptions options;
};

class ThicknessCamberRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ThicknessCamberRefuses, ThrowsAShapingError)
{
    EXPECT_THROW(withThicknessAndCamber(NacaFormula::fourDigit(2412).points(30), GetParam().options), ShapingError);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThicknessCamberRefuses,
                         ::testing::Values(BadCase{"zeroThickness", {0, {}, {}, {}}},
                                           BadCase{"hugeThickness", {80, {}, {}, {}}},
                                           BadCase{"thicknessAtNose", {{}, 0, {}, {}}},
                                           BadCase{"camberAtTail", {{}, {}, {}, 100}},
                                           BadCase{"hugeCamber", {{}, {}, -30, {}}},
                                           BadCase{"notANumber", {std::nan(""), {}, {}, {}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThicknessCamber, RefusesAnOutlineWithoutLeadingEdge)
{
    EXPECT_THROW(withThicknessAndCamber(Points{{1, 0}, {0, 0}}, {12, {}, {}, {}}), ShapingError);
}

} // namespace
