#include "output/outlinegeometry.h"
#include "output/outputerror.h"
#include "outlinechecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double chordMm = 200;

// The same section listed in other units and another place: every point
// scaled, turned and moved.
struct ListingCase {
    std::string name;
    long double scale;
    double turnDegrees;
    SectionPoint shift; // in the listed units
};

std::vector<SectionPoint> listed(const std::vector<SectionPoint>& points, const ListingCase& c)
{
    const long double turn = c.turnDegrees * std::numbers::pi_v<long double> / 180;
    std::vector<SectionPoint> result;
    for (const SectionPoint& p : points)
        result.push_back({c.shift.x + c.scale * (p.x * std::cos(turn) - p.y * std::sin(turn)),
                          c.shift.y + c.scale * (p.x * std::sin(turn) + p.y * std::cos(turn))});
    return result;
}

class OutlineListingTest : public ::testing::TestWithParam<ListingCase> {};

// The chosen chord is the section's own chord: however the points are
// listed, the outline has its leading edge at 0, its trailing edge at the
// chord and the same shape as the section listed in chord units.
TEST_P(OutlineListingTest, ChosenChordIsTheSectionsOwn)
{
    const std::vector<SectionPoint> unit = readSectionFile(samplesDir() + "/Data/naca4412.dat").points;
    const Polygon expected = outlineAtChord(unit, chordMm, "NACA 4412");
    const Polygon outline = outlineAtChord(listed(unit, GetParam()), chordMm, "NACA 4412");
    ASSERT_EQ(outline.size(), expected.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(outline[i].x(), expected[i].x(), 1e-6) << "point " << i;
        EXPECT_NEAR(outline[i].y(), expected[i].y(), 1e-6) << "point " << i;
    }
    // The sample in chord units: leading edge (0, 0), trailing edge (1, 0).
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(outline[i].x(), double(unit[i].x) * chordMm, 1e-9) << "point " << i;
        EXPECT_NEAR(outline[i].y(), double(unit[i].y) * chordMm, 1e-9) << "point " << i;
    }
}

const ListingCase listingCases[] = {
    {"ChordUnits", 1, 0, {0, 0}},
    {"Millimetres", 175, 0, {0, 0}},
    {"Thousandths", 1e-3L, 0, {0, 0}},
    {"FarBeyondDouble", 1e300L, 0, {0, 0}},
    {"MovedAndTurned", 175, 7.5, {-40, 12}},
};

INSTANTIATE_TEST_SUITE_P(Listings, OutlineListingTest, ::testing::ValuesIn(listingCases),
                         [](const auto& info) { return info.param.name; });

struct RefusedCase {
    std::string name;
    std::function<std::vector<SectionPoint>()> points; // read when the test runs
    QString message;
};

class RefusedOutlineTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOutlineTest, NamesWhyItIsNoSection)
{
    try {
        outlineAtChord(GetParam().points(), chordMm, "Odd");
        ADD_FAILURE() << "no error";
    } catch (const OutputError& error) {
        EXPECT_TRUE(error.message().startsWith("'Odd' is not a section: ")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(GetParam().message)) << error.message().toStdString();
    }
}

// The NACA 4412 sample with what a hostile file adds, before the point at
// the given place (from the end when negative).
std::function<std::vector<SectionPoint>()> sampleWith(std::vector<SectionPoint> extra, int at)
{
    return [=] {
        std::vector<SectionPoint> points = readSectionFile(samplesDir() + "/Data/naca4412.dat").points;
        const auto place = at >= 0 ? points.begin() + at : points.end() + at + 1;
        points.insert(place, extra.begin(), extra.end());
        return points;
    };
}

const RefusedCase refusedCases[] = {
    // One huge value becomes the leading edge; the rest shrinks to nothing.
    {"HugeValueInTheMiddle", sampleWith({{1e300L, 0}}, 30), "flatter than 0.01 % of its chord"},
    // A stray point after the outline lies beyond every real section.
    {"HugeValueAtTheEnd", sampleWith({{0, 1e300L}}, -1), "no chord to measure"},
    {"StrayPointNineteenChordsOut", sampleWith({{0, 19}}, -1), "19 chords from its leading edge"},
    {"Infinite", sampleWith({{INFINITY, 0}}, 30), "not a finite number"},
    {"AllOnePoint", [] { return std::vector<SectionPoint>(3, {1e300L, 1e300L}); }, "no chord to measure"},
};

INSTANTIATE_TEST_SUITE_P(Refused, RefusedOutlineTest, ::testing::ValuesIn(refusedCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
