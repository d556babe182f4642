// Setting the trailing-edge gap: the gap comes out as set, and the outline
// ahead of the blending distance stays exactly as it was.

#include "geometry/chordframe.h"
#include "geometry/simpleoutline.h"
#include "geometry/leadingedge.h"
#include "geometry/normalisation.h"
#include "geometry/shapingerror.h"
#include "geometry/trailingedgegap.h"
#include "shapingsections.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace shapingtest;

struct GapCase {
    const char* name;
    Points section;
    // In per cent of the chord, while the tests measure the gap as a fraction of it: 0.5 here is
    // expected as 0.005.
    double gapPercent;
    // As a fraction of the chord, counted forward from the trailing edge: 0.2 lets points change
    // from x = 0.8 back to x = 1.
    double blend;
};

class TrailingEdgeGap : public ::testing::TestWithParam<GapCase> {};

long double chordLength(const SectionChord& chord)
{
    return distance(chord.leadingEdge, chord.trailingEdge);
}

TEST_P(TrailingEdgeGap, comesOutAsSetAndLeavesTheOutlineAheadAsItWas)
{
    const GapCase& c = GetParam();
    const Points shaped = withTrailingEdgeGap(c.section, c.gapPercent, c.blend);
    const auto before = sectionChord(c.section);
    const auto after = sectionChord(shaped);
    // Both chords are dereferenced below, so a section without one has to end the test here.
    ASSERT_TRUE(before && after);
    const long double chord = chordLength(*before);
    EXPECT_NEAR(double(distance(after->trailingEdge, before->trailingEdge) / chord), 0, 1e-12);
    EXPECT_NEAR(double(distance(shaped.front(), shaped.back()) / chordLength(*after)), c.gapPercent / 100, 1e-12);

    // Positions along the chord come from a normalised copy, because a section placed elsewhere
    // does not have its own X running from 0 to 1.
    const Points onChord = *normalisedSection(c.section);
    ASSERT_EQ(shaped.size(), c.section.size());
    std::size_t ahead = 0;
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        if (onChord[i].x >= 1 - c.blend)
            continue;
        ++ahead;
        EXPECT_LE(double(distance(shaped[i], c.section[i]) / chord), 1e-12) << "point " << i;
    }
    // Without a least count the loop could compare nothing and still pass; with a blend of 0.9
    // only points ahead of x = 0.1 are compared.
    EXPECT_GE(ahead, 8u);
    EXPECT_TRUE(isSimpleClosedOutline(shaped));
}

// The change is eased in: just behind the start of the blending distance
// the points have hardly moved, not by a share of the change in gap that
// grows in proportion to the distance.
TEST_P(TrailingEdgeGap, easesTheChangeInFromTheBlendingStart)
{
    const GapCase& c = GetParam();
    const Points shaped = withTrailingEdgeGap(c.section, c.gapPercent, c.blend);
    const Points onChord = *normalisedSection(c.section);
    const long double chord = chordLength(*sectionChord(c.section));
    const long double oldGap = distance(c.section.front(), c.section.back()) / chord;
    // The absolute value is needed because a case may also close a gap, as the one going from 1.5
    // per cent to 0 does.
    const long double change = std::fabs(c.gapPercent / 100 - oldGap);
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        // Runs from 0 at the start of the blend to 1 at the trailing edge: with a blend of 0.2, x
        // = 0.81 gives 0.05.
        const long double intoBlend = (onChord[i].x - (1 - c.blend)) / c.blend;
        if (intoBlend > 0 && intoBlend < 0.1L) {
            // A change shared equally by both surfaces and growing in proportion would move a
            // point at 0.08 by 0.04 of the change, four times this limit.
            EXPECT_LE(double(distance(shaped[i], c.section[i]) / chord), double(change * 0.01L)) << "point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, TrailingEdgeGap,
    ::testing::Values(GapCase{"naca0012Opened", naca(0, 4, 12).points(501), 0.5, 0.2},
                      GapCase{"naca2412OpenedWide", naca(2, 4, 12).points(301), 2, 0.5},
                      GapCase{"naca2412PlacedElsewhere", placedElsewhere(naca(2, 4, 12).points(301)), 1, 0.3},
                      GapCase{"e387", corpusSection("e387.dat"), 0.5, 0.1},
                      GapCase{"e387NearlyWholeChord", corpusSection("e387.dat"), 0.8, 0.9},
                      GapCase{"openSectionClosed", withTrailingEdgeGap(naca(4, 4, 15).points(201), 1.5, 0.3), 0, 0.25},
                      GapCase{"e387PlacedElsewhere", placedElsewhere(corpusSection("e387.dat")), 0.2, 0.15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrailingEdgeGapValues, outOfRangeAreRefused)
{
    const Points section = naca(0, 4, 12).points(61);
    // The first pair is spelt out because the list's element type is deduced from it; the bare
    // braces after it give no type of their own.
    for (const auto& [gap, blend] : {std::pair{-0.1, 0.2}, {25.0, 0.2}, {std::numeric_limits<double>::quiet_NaN(), 0.2},
                                      {1.0, 0.0}, {1.0, 1.5}, {1.0, -0.2}}) {
        SCOPED_TRACE(testing::Message() << gap << " " << blend);
        EXPECT_THROW(withTrailingEdgeGap(section, gap, blend), ShapingError);
    }
}

} // namespace
