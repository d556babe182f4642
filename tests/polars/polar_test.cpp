// The polar's own arithmetic: runs broken at missing angles, the figures of
// a polar, the words for what did not converge, the CSV.

#include "polars/polar.h"
#include "polars/polarsettings.h"

#include <gtest/gtest.h>

namespace {

// A polar file as XFOIL 6.99 writes it (rows in the order the sweeps ran).
const QByteArray polarText = R"(
       XFOIL         Version 6.99

 Calculated polar for: test

 1 1 Reynolds number fixed          Mach number fixed

 xtrf =   1.000 (top)        1.000 (bottom)
 Mach =   0.000     Re =     1.000 e 6     Ncrit =   9.000  9.000

   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr  Top_Itr  Bot_Itr
  ------ -------- --------- --------- -------- -------- -------- -------- --------
   0.000   0.2500   0.00600   0.00100  -0.0500   0.6000   0.7000  21.2840 139.7160
   1.000   0.3600   0.00620   0.00110  -0.0510   0.5000   0.8000  21.2840 139.7160
   3.000   0.5800   0.00700   0.00150  -0.0530   0.3000   0.9000  21.2840 139.7160
   0.000   0.2501   0.00601   0.00101  -0.0501   0.6001   0.7001  21.2840 139.7160
  -1.000   0.1400   0.00610   0.00105  -0.0490   0.7000   0.6000  21.2840 139.7160
  -2.000   0.0300   0.00640   0.00120  -0.0480   0.8000   0.5000  21.2840 139.7160
  -3.000  -0.0800   0.00680   0.00140  -0.0470   0.9000   0.4000  21.2840 139.7160
)";

// Asks for the nine angles from -3 to 5 while the text holds rows for six of them, so 2, 4 and 5
// count as missing: one gap inside the polar and two angles past its end. The tests below take
// their expected values from this one polar.
Polar testPolar()
{
    PolarSettings settings;
    settings.alphaFrom = -3;
    settings.alphaTo = 5;
    settings.alphaStep = 1;
    return parsePolarFile(polarText, settings.alphas()).value();
}

TEST(PolarTest, ReadsRowsSortedWithTheirPrintedTexts)
{
    const Polar polar = testPolar();
    ASSERT_EQ(polar.points.size(), 6u);
    EXPECT_EQ(polar.points.front().texts[PolarPoint::Alpha], "-3.000");
    EXPECT_EQ(polar.points[3].texts[PolarPoint::Cl], "0.2500"); // the first row of an angle given twice
    EXPECT_EQ(polar.points.back().texts[PolarPoint::Cd], "0.00700");
    // Sorted by angle, index 2 is -1°, although its row comes fifth in the text.
    EXPECT_DOUBLE_EQ(polar.points[2].cm(), -0.049);
    EXPECT_EQ(polar.missingAlphas(), (std::vector<double>{2, 4, 5}));
}

TEST(PolarTest, BreaksRunsAtMissingAngles)
{
    const auto runs = testPolar().unbrokenRuns();
    // Only the gap at 2° splits the polar; the missing 4 and 5 lie past the last point and add no
    // empty run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size(), 5u); // -3 .. 1
    EXPECT_EQ(runs[1].front().alpha(), 3);
}

TEST(PolarTest, FiguresOfAPolar)
{
    const PolarFigures f = polarFigures(testPolar());
    EXPECT_DOUBLE_EQ(*f.clMax, 0.58);
    EXPECT_DOUBLE_EQ(*f.alphaAtClMax, 3);
    // The minimum is at 0°, where the first of the two rows counts; the repeated row would give
    // 0.00601 and a Cl of 0.2501.
    EXPECT_DOUBLE_EQ(*f.cdMin, 0.006);
    EXPECT_DOUBLE_EQ(*f.clAtCdMin, 0.25);
    // The ratio is taken point by point: 0.58 / 0.007 is about 82.9 at 3°, against 0.36 / 0.0062,
    // about 58.1, at 1°.
    EXPECT_DOUBLE_EQ(*f.glideMax, 0.58 / 0.007);
    EXPECT_DOUBLE_EQ(*f.alphaAtGlideMax, 3);
    // Cl crosses zero between -3 (-0.08) and -2 (0.03): at -3 + 0.08/0.11.
    EXPECT_NEAR(*f.alphaZeroLift, -3 + 0.08 / 0.11, 1e-12);
    // Cm is interpolated at the same fraction of the step as the angle, 0.08 / 0.11, from -0.047
    // at -3° towards -0.048 at -2°.
    EXPECT_NEAR(*f.cmZeroLift, -0.047 - 0.001 * 0.08 / 0.11, 1e-12);
}

TEST(PolarTest, NoZeroLiftAngleWithoutASignChange)
{
    Polar polar = testPolar();
    // The lowest Cl left is 0.03 at -2°; the zero is not extrapolated from there.
    polar.points.erase(polar.points.begin()); // the only negative Cl
    EXPECT_FALSE(polarFigures(polar).alphaZeroLift);
    EXPECT_FALSE(polarFigures(Polar{}).clMax);
}

TEST(PolarTest, SaysWhatDidNotConverge)
{
    Polar polar = testPolar();
    // 4 and 5 lie past the last converged angle and are reported as a limit, while 2 has converged
    // neighbours on both sides and is named by itself.
    EXPECT_EQ(convergenceProblem(polar), QStringLiteral("did not converge beyond α = 3°; did not converge at α = 2°"));
    polar.requestedAlphas = {-4, -3, -2, -1, 0, 1, 3};
    EXPECT_EQ(convergenceProblem(polar), QStringLiteral("did not converge below α = -3°"));
    // 2° still has no point, but an angle that was not requested is no problem.
    polar.requestedAlphas = {-3, -2, -1, 0, 1, 3};
    EXPECT_EQ(convergenceProblem(polar), QString());
    EXPECT_EQ(convergenceProblem(Polar{{0.5}, {}}), QStringLiteral("no angle converged"));
}

TEST(PolarTest, CsvHoldsTheColumnsAsPrinted)
{
    // Trimming drops the final line break, which would otherwise split off an empty last line; the
    // header and six points make seven.
    const QList<QByteArray> lines = polarCsv(testPolar()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "alpha,Cl,Cd,Cdp,Cm,Top_Xtr,Bot_Xtr");
    EXPECT_EQ(lines[1], "-3.000,-0.0800,0.00680,0.00140,-0.0470,0.9000,0.4000");
}

TEST(PolarTest, ReadsAPressureFile)
{
    const auto points = parsePressureFile("#      x          Cp  \n     1.00000    0.20931\n     0.99164   -0.18862\n");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1][1], -0.18862);
    EXPECT_FALSE(parsePolarFile("no polar here", {}));
}

TEST(PolarSettingsTest, AnglesKeyAndProblems)
{
    PolarSettings settings;
    // Both ends count: 16 / 0.5 steps and one more angle give 33.
    EXPECT_EQ(settings.alphas().size(), 33u); // -4 to 12 by 0.5
    EXPECT_TRUE(settings.problems().isEmpty());
    const QString key = settings.keyText(2e5);
    settings.ncrit = 7;
    EXPECT_NE(settings.keyText(2e5), key);
    EXPECT_NE(PolarSettings{}.keyText(3e5), key);
    settings.timeLimitSeconds = 5; // how long a job may run does not change what it gives
    // Back to the default, so the time limit is the only setting that still differs from the one
    // the first key was made with.
    settings.ncrit = 9;
    EXPECT_EQ(settings.keyText(2e5), key);
    settings.alphaStep = 0;
    settings.reynoldsNumbers = {10};
    // Both bad values are reported in one call, not just the first one met.
    EXPECT_EQ(settings.problems().size(), 2);
}

} // namespace
