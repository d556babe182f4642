// The frame the shaping operations work in.

#include "geometry/chordframe.h"
#include "geometry/shapingerror.h"
#include "shapingsections.h"

#include <gtest/gtest.h>

namespace {

using namespace shapingtest;

// A section is laid on its chord upper surface first and put back where it
// was and the way round it was listed.
TEST(ChordFrame, laysTheSectionOnItsChordAndPutsItBack)
{
    const Points section = naca(2, 4, 12).points(81);
    const Points placed = placedElsewhere(section);
    const ChordFrame frame(placed);
    ASSERT_EQ(frame.outline().size(), section.size());
    for (std::size_t i = 0; i < section.size(); ++i)
        EXPECT_LE(double(distance(frame.outline()[i], section[i])), 1e-15) << "point " << i;
    EXPECT_LE(double(distance(frame.outline()[frame.leadingEdgeIndex()], {0, 0})), 1e-15);
    EXPECT_LE(double(distance(frame.spline().point(frame.leadingEdgeParameter()), {0, 0})), 1e-15);
    const Points back = frame.toSection(frame.outline());
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_LE(double(distance(back[i], placed[i])), 1e-14) << "point " << i;
}

TEST(ChordFrame, aSectionWithoutChordIsRefused)
{
    EXPECT_THROW(ChordFrame(Points{{1, 0}, {0, 0}}), ShapingError);
    EXPECT_THROW(ChordFrame(Points{{1, 0}, {std::numeric_limits<long double>::quiet_NaN(), 0}, {1, 0.1L}, {0, 0}}),
                 ShapingError);
}

// A section listed without a point at its leading edge: the leading edge
// lies on the spline between two points.
TEST(ChordFrame, findsALeadingEdgeBetweenListedPoints)
{
    const ChordFrame frame(corpusSection("e387.dat"));
    EXPECT_LE(double(distance(frame.spline().point(frame.leadingEdgeParameter()), {0, 0})), 1e-12);
    EXPECT_GT(double(distance(frame.outline()[frame.leadingEdgeIndex()], {0, 0})), 1e-4);
}

TEST(SmoothStep, runsFromZeroToOneFlatAtBothEnds)
{
    EXPECT_EQ(smoothStep(-0.5L), 0);
    EXPECT_EQ(smoothStep(1.5L), 1);
    EXPECT_NEAR(double(smoothStep(0.5L)), 0.5, 1e-18);
    // Flat to the second derivative: a hundredth in, a millionth of the way up at most.
    EXPECT_LT(double(smoothStep(0.01L)), 1e-5);
    EXPECT_GT(double(smoothStep(0.99L)), 1 - 1e-5);
}

} // namespace
