/*
 * Checks section normalisation and section differences against NACA sections computed by formula,
 * plus two sections read from corpus files. One group moves, turns and scales a section and
 * expects normalisation to undo it. The other turns two normalised sections into profiles, takes
 * their difference and compares it with a dense search over the formulas. Differences are compared
 * minus reference, in percent of chord.
 */
#include "compare/sectionprofile.h"
#include "geometry/normalisation.h"
#include "nacasection.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace {

using Points = std::vector<SectionPoint>;

// Runs while the parameter list below is built, before a test body starts. VENDREL_CORPUS_DIR has
// to be a string literal, since it is joined to "/" at compile time.
Points corpusSection(const char* file)
{
    return readSectionFile(NativePath(QStringLiteral(VENDREL_CORPUS_DIR "/") + QString::fromLatin1(file))).points;
}

// The points scaled by factor, turned by degrees about the origin and moved.
Points movedTurnedScaled(const Points& points, long double factor, long double degrees, SectionPoint offset)
{
    const long double angle = degrees * std::numbers::pi_v<long double> / 180;
    Points moved;
    // Scales and turns first and adds the offset last, so the offset is not scaled. With factor
    // 3.7, 20 degrees and offset (5, -2), the point (1, 0) lands at about (8.48, -0.73).
    for (const SectionPoint& p : points)
        moved.push_back({offset.x + factor * (p.x * std::cos(angle) - p.y * std::sin(angle)),
                         offset.y + factor * (p.x * std::sin(angle) + p.y * std::cos(angle))});
    return moved;
}

struct NormalisationCase {
    const char* name;
    Points section;
    long double factor;
    long double degrees;
    SectionPoint offset;
};

class Normalisation : public ::testing::TestWithParam<NormalisationCase> {};

// A section on its own chord, then moved, turned and scaled, comes back onto
// its chord: every point where it was, to 1e-9 of the chord.
TEST_P(Normalisation, LandsOnTheSectionOnItsChord)
{
    const NormalisationCase& c = GetParam();
    const std::optional<Points> onChord = normalisedSection(c.section);
    ASSERT_TRUE(onChord);
    // The reference is the normalised section, not the raw list, because a corpus file need not
    // list its points exactly on the chord.
    const std::optional<Points> back = normalisedSection(movedTurnedScaled(c.section, c.factor, c.degrees, c.offset));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), onChord->size());
    for (std::size_t i = 0; i < back->size(); ++i) {
        EXPECT_NEAR(double((*back)[i].x), double((*onChord)[i].x), 1e-9) << "point " << i;
        EXPECT_NEAR(double((*back)[i].y), double((*onChord)[i].y), 1e-9) << "point " << i;
    }
}

// The turns go past a right angle: Naca4415 at 170 degrees and factor 120 has its trailing edge
// near x = -78, left of the nose at 40, so the nose cannot be found as the leftmost point.
INSTANTIATE_TEST_SUITE_P(
    Sections, Normalisation,
    ::testing::Values(NormalisationCase{"Naca0012", Naca4{0, 0.4, 0.12}.points(80), 3.7L, 20, {5, -2}},
                      NormalisationCase{"Naca2412", Naca4{0.02, 0.4, 0.12}.points(80), 0.25L, -35, {-1, 0.3L}},
                      NormalisationCase{"Naca4415", Naca4{0.04, 0.4, 0.15}.points(100), 120, 170, {40, 25}},
                      NormalisationCase{"E387", corpusSection("e387.dat"), 2, 8, {0.1L, 0.1L}},
                      NormalisationCase{"N2414", corpusSection("n2414.dat"), 0.5L, -90, {3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The formula's sections are listed on their chord already: normalising
// leaves them where they are, leading edge at 0 and trailing edge at 1.
TEST(NormalisationOfAListOnItsChord, KeepsItsPoints)
{
    const Points naca = Naca4{0.02, 0.4, 0.12}.points(80);
    const std::optional<Points> onChord = normalisedSection(naca);
    ASSERT_TRUE(onChord);
    for (std::size_t i = 0; i < naca.size(); ++i) {
        EXPECT_NEAR(double((*onChord)[i].x), double(naca[i].x), 1e-9);
        EXPECT_NEAR(double((*onChord)[i].y), double(naca[i].y), 1e-9);
    }
}

TEST(NormalisationOfTooFewPoints, IsAbsent)
{
    // Two points enclose no area, and a chord whose ends coincide has no length to scale by; both
    // calls give an absent result.
    EXPECT_FALSE(normalisedSection({{1, 0}, {0, 0}}));
    EXPECT_FALSE(pointsOnChord({{1, 0}}, SectionChord{{0.5L, 0.5L}, {0.5L, 0.5L}}));
}

// ---------------------------------------------------------------- differences

struct DifferenceCase {
    const char* name;
    Naca4 compared;
    Naca4 reference;
};

class DifferenceAgainstFormula : public ::testing::TestWithParam<DifferenceCase> {};

struct Expected {
    double value = 0;
    double position = 0;
};

// The largest difference of the formulas' own surfaces, on a fine even grid
// from 1 % of chord (the nose is left out) to the trailing edge.
template <typename Figure>
Expected formulaDifference(const Figure& compared, const Figure& reference)
{
    Expected largest;
    // 19801 positions, 0.00005 of chord apart: i = 19800 gives 0.01 + 0.99 = 1. The strict
    // comparison keeps the first of equal differences, and the winner keeps its sign.
    for (int i = 0; i <= 19800; ++i) {
        const double x = 0.01 + i / 20000.0;
        const double difference = compared(x) - reference(x);
        if (std::fabs(difference) > std::fabs(largest.value))
            largest = {difference, x};
    }
    return {largest.value * 100, largest.position * 100};
}

TEST_P(DifferenceAgainstFormula, FindsTheLargestThicknessAndCamberDifference)
{
    const DifferenceCase& c = GetParam();
    const auto profile = [](const Naca4& section) {
        return SectionProfile::fromNormalised(*normalisedSection(section.points(100)));
    };
    const std::optional<SectionProfile> compared = profile(c.compared);
    const std::optional<SectionProfile> reference = profile(c.reference);
    ASSERT_TRUE(compared && reference);
    const SectionDifference difference = sectionDifference(*compared, *reference);
    ASSERT_TRUE(difference.thickness && difference.camber);

    // The inner lambda refers to the section instead of copying it, so the section must outlive
    // it; the test parameter does. Both surfaces are read at the same chord position.
    const auto thickness = [](const Naca4& s) { return [&s](double x) { return s.heightAt(x, 1) - s.heightAt(x, -1); }; };
    const auto camber = [](const Naca4& s) { return [&s](double x) { return (s.heightAt(x, 1) + s.heightAt(x, -1)) / 2; }; };
    const Expected dt = formulaDifference(thickness(c.compared), thickness(c.reference));
    const Expected df = formulaDifference(camber(c.compared), camber(c.reference));
    EXPECT_NEAR(difference.thickness->valuePercent, dt.value, 0.005);
    EXPECT_NEAR(difference.camber->valuePercent, df.value, 0.005);
    // A flat maximum moves with the smallest error; where the difference is
    // worth naming it stands out.
    if (std::fabs(dt.value) > 0.1) {
        EXPECT_NEAR(difference.thickness->positionPercent, dt.position, 1.0);
    }
    // Thicker compares two symmetric sections, so its camber difference is zero with no meaningful
    // position, and this check is skipped.
    if (std::fabs(df.value) > 0.1) {
        EXPECT_NEAR(difference.camber->positionPercent, df.position, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NacaPairs, DifferenceAgainstFormula,
    ::testing::Values(DifferenceCase{"Thicker", Naca4{0, 0.4, 0.15}, Naca4{0, 0.4, 0.12}},
                      DifferenceCase{"Cambered", Naca4{0.02, 0.4, 0.12}, Naca4{0, 0.4, 0.12}},
                      DifferenceCase{"LessCamberedAndThinner", Naca4{0.02, 0.3, 0.12}, Naca4{0.04, 0.4, 0.15}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DifferenceText, NamesBothFiguresWithSignsAndPlaces)
{
    const QLocale c(QLocale::C);
    EXPECT_EQ(differenceText({LargestDifference{0.8449, 35.04}, LargestDifference{-0.3, 50}}, c),
              QStringLiteral("\u0394t +0.84 % at 35.0 %, \u0394f \u22120.30 % at 50.0 %"));
    // -0.001 rounds to zero at two decimals and is then shown with a plus, not as a negative zero;
    // a missing figure becomes a dash without a place.
    EXPECT_EQ(differenceText({std::nullopt, LargestDifference{-0.001, 10}}, c),
              QStringLiteral("\u0394t \u2014, \u0394f +0.00 % at 10.0 %"));
}

} // namespace
