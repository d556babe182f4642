// Blending two sections: both respaced to common stations and interpolated.

#include "geometry/blend.h"
#include "geometry/simpleoutline.h"
#include "geometry/chordframe.h"
#include "geometry/normalisation.h"
#include "geometry/shapingerror.h"
#include "shapingsections.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace shapingtest;

// The formula's outline, dense enough for its sides to stand for the curve.
Points denseOutline(const NacaFourDigit& section)
{
    return section.points(20001);
}

// Listed at different stations, so that at least one of them is
// interpolated between its points.
TEST(Blend, halfwayBetweenTwelveAndEighteenPercentIsFifteen)
{
    const Points blended = blendedSections(naca(0, 4, 12).points(401), naca(0, 4, 18).points(601), 50);
    EXPECT_LT(double(farthestFromOutline(blended, denseOutline(naca(0, 4, 15)))), 1e-4);
    EXPECT_TRUE(isSimpleClosedOutline(blended));
}

// At 0 and 100 % the result is the first or the second section, respaced
// to the same stations along the chord.
TEST(Blend, endsGiveTheInputsRespaced)
{
    const NacaFourDigit first = naca(2, 4, 12);
    const NacaFourDigit second = naca(4, 4, 15);
    const Points atFirst = blendedSections(first.points(301), second.points(401), 0);
    const Points atSecond = blendedSections(first.points(301), second.points(401), 100);
    EXPECT_LT(double(farthestFromOutline(atFirst, denseOutline(first))), 1e-6);
    EXPECT_LT(double(farthestFromOutline(atSecond, denseOutline(second))), 1e-6);
    ASSERT_EQ(atFirst.size(), atSecond.size());
    EXPECT_NE(atFirst.size(), first.points(301).size()); // respaced, not the list as given
    // Common stations: both surfaces of both results at the same x, the
    // trailing-edge ends apart (they are each section's own).
    for (std::size_t i = 1; i + 1 < atFirst.size(); ++i)
        EXPECT_NEAR(double(atFirst[i].x), double(atSecond[i].x), 1e-12) << "point " << i;
}

// Blending in any place, size and listing order: the result lies on the
// first section's chord and is listed its way round; the second section's
// place does not matter.
TEST(Blend, worksOnEachSectionsOwnChord)
{
    const Points first = naca(2, 4, 12).points(151);
    const Points second = corpusSection("e387.dat");
    const Points plain = blendedSections(first, second, 30);
    const Points secondElsewhere = blendedSections(first, placedElsewhere(second), 30);
    const Points firstElsewhere = blendedSections(placedElsewhere(first), second, 30);
    ASSERT_EQ(secondElsewhere.size(), plain.size());
    ASSERT_EQ(firstElsewhere.size(), plain.size());
    const Points expected = placedElsewhere(plain);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_LE(double(distance(secondElsewhere[i], plain[i])), 1e-12) << "point " << i;
        EXPECT_LE(double(distance(firstElsewhere[i], expected[i])), 3e-12) << "point " << i;
    }
    EXPECT_TRUE(isSimpleClosedOutline(plain));
}

// Halfway along the chord, a blend of two symmetric sections lies the
// given share of the way from the first section's thickness to the second's.
TEST(Blend, movesInProportionToTheRatio)
{
    const Points thin = naca(0, 4, 9).points(201);
    const Points thick = naca(0, 4, 21).points(201);
    for (const double ratio : {10.0, 30.0, 75.0}) {
        SCOPED_TRACE(ratio);
        const Points blended = blendedSections(thin, thick, ratio);
        const NacaFourDigit expected{0, 0.4L, 0.09L + 0.12L * static_cast<long double>(ratio) / 100};
        EXPECT_LT(double(farthestFromOutline(blended, denseOutline(expected))), 1e-5);
    }
}

TEST(Blend, outOfRangeRatiosAreRefused)
{
    const Points section = naca(0, 4, 12).points(61);
    for (const double ratio : {-1.0, 100.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(blendedSections(section, section, ratio), ShapingError) << ratio;
}

TEST(Blend, aSectionWithoutChordIsRefused)
{
    const Points section = naca(0, 4, 12).points(61);
    const Points twoPoints{{1, 0}, {0, 0}};
    EXPECT_THROW(blendedSections(section, twoPoints, 50), ShapingError);
    EXPECT_THROW(blendedSections(twoPoints, section, 50), ShapingError);
}

} // namespace
