// Scaling the leading-edge radius: the radius the figures measure scaled by
// the factor, and the outline beyond the blending distance as it was.

#include "geometry/chordframe.h"
#include "geometry/simpleoutline.h"
#include "geometry/leadingedge.h"
#include "geometry/normalisation.h"
#include "geometry/noseradius.h"
#include "geometry/sectiondetails.h"
#include "geometry/shapingerror.h"
#include "shapingsections.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace shapingtest;

// One input of the suites below. The factor multiplies the leading-edge radius, and the blend is a
// distance along the section's own chord, in chords, so it means the same wherever and however
// large the section is drawn.
struct NoseCase {
    const char* name;
    Points section;
    double factor;
    double blend;
};

// Tests written for this fixture are not run for the one derived from it, so each is instantiated
// on its own.
class NoseRadius : public ::testing::TestWithParam<NoseCase> {};
// Sections listed densely enough round the nose for the figures to resolve
// its radius (a real file lists a handful of points there).
class NoseRadiusFigure : public NoseRadius {};

TEST_P(NoseRadiusFigure, scalesTheRadiusTheFiguresMeasure)
{
    const NoseCase& c = GetParam();
    const SectionDetails before = computeSectionDetails(c.section);
    const SectionDetails after = computeSectionDetails(withNoseRadiusScaled(c.section, c.factor, c.blend));
    ASSERT_TRUE(before.leadingEdgeRadiusPercent && after.leadingEdgeRadiusPercent);
    // The tolerance is relative to the factor: halving the radius may give a ratio from 0.485 to
    // 0.515, doubling it 1.94 to 2.06.
    EXPECT_NEAR(*after.leadingEdgeRadiusPercent / *before.leadingEdgeRadiusPercent, c.factor, 0.03 * c.factor);
}

TEST_P(NoseRadius, leavesTheOutlineBeyondTheBlendingDistanceAsItWas)
{
    const NoseCase& c = GetParam();
    const Points shaped = withNoseRadiusScaled(c.section, c.factor, c.blend);
    // Points are sorted by their chord position here, as a section placed elsewhere has raw x
    // values that cannot be compared with the blend. The index i must mean the same point in all
    // three lists.
    const Points onChord = *normalisedSection(c.section);
    const auto chord = sectionChord(c.section);
    const long double chordLength = distance(chord->leadingEdge, chord->trailingEdge);
    ASSERT_EQ(shaped.size(), c.section.size());
    std::size_t beyond = 0;
    std::size_t moved = 0;
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        // In chords, so one tolerance serves every size.
        const long double shift = distance(shaped[i], c.section[i]) / chordLength;
        if (onChord[i].x >= c.blend) {
            ++beyond;
            EXPECT_LE(double(shift), 1e-12) << "point " << i;
        } else if (shift > 1e-9L) {
            ++moved;
        }
    }
    // Without these counts the test would pass with no point beyond the blend, or with a shaping
    // that moved nothing.
    EXPECT_GT(beyond, c.section.size() / 4);
    EXPECT_GT(moved, 4u);
    EXPECT_TRUE(isSimpleClosedOutline(shaped));
}

const NoseCase kFormulaCases[] = {
    {"naca0012Doubled", naca(0, 4, 12).points(301), 2, 0.2},
    {"naca0012Halved", naca(0, 4, 12).points(301), 0.5, 0.2},
    {"naca2412Larger", naca(2, 4, 12).points(301), 1.5, 0.3},
    {"naca4415PlacedElsewhere", placedElsewhere(naca(4, 4, 15).points(301)), 0.7, 0.25},
};
const NoseCase kRealCases[] = {
    {"e387Sharper", corpusSection("e387.dat"), 0.6, 0.15},
    {"e387Blunter", corpusSection("e387.dat"), 1.8, 0.3},
};

// GoogleTest takes only letters, digits and underscores here, and each name once per
// instantiation.
std::string noseCaseName(const ::testing::TestParamInfo<NoseCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Formula, NoseRadius, ::testing::ValuesIn(kFormulaCases), noseCaseName);
INSTANTIATE_TEST_SUITE_P(Real, NoseRadius, ::testing::ValuesIn(kRealCases), noseCaseName);
// The real sections are left out, being too sparse at the nose for this check.
INSTANTIATE_TEST_SUITE_P(Formula, NoseRadiusFigure, ::testing::ValuesIn(kFormulaCases), noseCaseName);

// A factor of 1 changes nothing, even where the blending covers the chord.
TEST(NoseRadiusValues, aFactorOfOneLeavesTheSectionAsItWas)
{
    const Points section = corpusSection("e387.dat");
    const Points shaped = withNoseRadiusScaled(section, 1, 1);
    ASSERT_EQ(shaped.size(), section.size());
    for (std::size_t i = 0; i < section.size(); ++i)
        EXPECT_LE(double(distance(shaped[i], section[i])), 1e-15) << "point " << i;
}

TEST(NoseRadiusValues, outOfRangeAreRefused)
{
    const Points section = naca(0, 4, 12).points(61);
    // Only the first pair names its type, from which the list's is deduced. Each case spoils one
    // argument and keeps the other usable; a blend of 1 is still accepted above, 1.2 is not.
    for (const auto& [factor, blend] : {std::pair{0.0, 0.2}, {-1.0, 0.2}, {11.0, 0.2},
                                         {std::numeric_limits<double>::quiet_NaN(), 0.2}, {2.0, 0.0}, {2.0, 1.2}}) {
        SCOPED_TRACE(testing::Message() << factor << " " << blend);
        EXPECT_THROW(withNoseRadiusScaled(section, factor, blend), ShapingError);
    }
}

} // namespace
