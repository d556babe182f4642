// The commands a job feeds XFOIL, for the settings that change them.

#include "polars/xfoilscript.h"

#include <gtest/gtest.h>

namespace {

// One variation of the settings and the text its script must hold. A part with inner newlines also
// checks that nothing stands between those commands.
struct ScriptCase {
    const char* name;
    PolarSettings settings;
    std::vector<QByteArray> contained; // in this order
    std::vector<QByteArray> absent;
};

// Starts from the default settings, so a case states only what it changes. The parameter is a
// plain function pointer: the lambdas passed in cannot capture.
PolarSettings with(void (*change)(PolarSettings&))
{
    PolarSettings settings;
    change(settings);
    return settings;
}

class XfoilScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(XfoilScriptTest, HoldsTheCommandsInOrder)
{
    const XfoilScript script = xfoilScript(GetParam().settings, 200000);
    qsizetype from = 0;
    for (const QByteArray& part : GetParam().contained) {
        const qsizetype at = script.commands.indexOf(part, from);
        EXPECT_GE(at, 0) << part.toStdString() << " in\n" << script.commands.toStdString();
        // The search goes on from the start of the match, so neighbouring parts may overlap. After
        // a miss, max keeps the old position, since a start of -1 would count from the end.
        from = std::max(from, at);
    }
    for (const QByteArray& part : GetParam().absent)
        EXPECT_FALSE(script.commands.contains(part)) << part.toStdString();
    EXPECT_TRUE(script.commands.endsWith("\nQUIT\n"));
}

// The sweep runs away from zero: by default 0 up to 12, then INIT and 0 down to -4, while -4 to -1
// becomes one sweep from -1 down. Pressure files are numbered on through both passes, so two
// angles give v_0, v_1, i_2 and i_3.
const ScriptCase scriptCases[] = {
    {"defaults",
     {},
     {"LOAD section.dat\nPANE\nOPER\nVPAR\nN 9\nXTR 1 1\n\nVISC 200000\nITER 50\nMACH 0\nPACC\npolar.txt\n\n",
      "ASEQ 0 12 0.5\nINIT\nASEQ 0 -4 -0.5\nPACC\n"},
     {"CPWR"}},
    {"allBelowZero",
     with([](PolarSettings& s) {
         s.alphaFrom = -4;
         s.alphaTo = -1;
         s.alphaStep = 1;
     }),
     {"ASEQ -1 -4 -1\nPACC\n"},
     {"INIT", "ASEQ 0"}},
    {"oneAngle",
     with([](PolarSettings& s) {
         s.alphaFrom = 2;
         s.alphaTo = 2;
     }),
     {"ALFA 2\nPACC\n"},
     {"ASEQ"}},
    {"pointsAsTheyAreInviscid",
     with([](PolarSettings& s) {
         s.repanel = false;
         s.viscous = false;
         s.mach = 0.2;
     }),
     {"LOAD section.dat\nOPER\nMACH 0.2\n"},
     {"PANE", "VISC", "VPAR", "ITER", "INIT"}},
    {"forcedTransition",
     with([](PolarSettings& s) {
         s.forcedTransitionTop = 0.1;
         s.ncrit = 7;
         s.iterations = 80;
     }),
     {"N 7\nXTR 0.1 1\n", "ITER 80\n"},
     {}},
    {"pressures",
     with([](PolarSettings& s) {
         s.pressureAlphas = {4, -1.5};
     }),
     {"PACC\nALFA 4\nCPWR cp_v_0.txt\nALFA -1.5\nCPWR cp_v_1.txt\nVISC\nALFA 4\nCPWR cp_i_2.txt\nALFA -1.5\n"
      "CPWR cp_i_3.txt\n"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, XfoilScriptTest, ::testing::ValuesIn(scriptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XfoilScriptFilesTest, NamesThePressureFiles)
{
    PolarSettings settings;
    settings.pressureAlphas = {4};
    const XfoilScript viscous = xfoilScript(settings, 1e6);
    // One angle is solved twice, viscous first and then inviscid; with viscous off a single file
    // remains.
    ASSERT_EQ(viscous.pressureFiles.size(), 2u);
    EXPECT_TRUE(viscous.pressureFiles[0].viscous);
    EXPECT_FALSE(viscous.pressureFiles[1].viscous);
    settings.viscous = false;
    EXPECT_EQ(xfoilScript(settings, 1e6).pressureFiles.size(), 1u);
}

} // namespace
