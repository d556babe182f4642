// `vendrel --modify` as the command line reads it: each value into its
// operation, and every value out of range refused before anything is read.

#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

// Puts a program name first, as in the argument list of a real run, so the tests list only what
// follows it. The list is taken by value, so the caller's copy stays unchanged.
CommandLine parsed(QStringList arguments)
{
    arguments.prepend(QStringLiteral("vendrel"));
    return parseCommandLine(arguments);
}

// Gives the operations together on one line, so a value landing in the wrong operation, or one
// option swallowing the next, shows up.
TEST(ModifyCommandLineTest, EveryOptionGoesIntoItsOperation)
{
    const CommandLine line = parsed({"--modify", "e387.dat", "--normalize", "--repanel", "160", "--thickness", "9.5",
                                     "--camber-at", "45", "--te-gap", "0.5", "--te-blend", "0.4", "--nose-factor",
                                     "1.2", "--flap", "75,30,-12.5", "--blend", "dir,x/n2412.dat,30", "-o", "out.dat"});
    ASSERT_EQ(line.action, CommandLine::Action::Modify) << line.message.toStdString();
    EXPECT_EQ(line.files, QStringList{"e387.dat"});
    EXPECT_EQ(line.outputPath, QStringLiteral("out.dat"));
    const ModifyOptions& o = line.modifyOptions;
    EXPECT_TRUE(o.normalise);
    ASSERT_TRUE(o.repanel);
    EXPECT_EQ(o.repanel->pointCount, 160);
    ASSERT_TRUE(o.thicknessCamber);
    EXPECT_EQ(o.thicknessCamber->thicknessPercent, 9.5);
    // Thickness, camber and their positions share one operation. Only --thickness and --camber-at
    // were given, so the other two must stay unset rather than become 0, which would read as a
    // requested value.
    EXPECT_FALSE(o.thicknessCamber->thicknessAtPercent);
    EXPECT_FALSE(o.thicknessCamber->camberPercent);
    EXPECT_EQ(o.thicknessCamber->camberAtPercent, 45);
    ASSERT_TRUE(o.trailingEdgeGap);
    EXPECT_EQ(o.trailingEdgeGap->gapPercent, 0.5);
    EXPECT_EQ(o.trailingEdgeGap->blendChordFraction, 0.4);
    ASSERT_TRUE(o.noseRadius);
    EXPECT_EQ(o.noseRadius->factor, 1.2);
    ASSERT_TRUE(o.flap);
    EXPECT_EQ(o.flap->hingeXPercent, 75);
    EXPECT_EQ(o.flap->hingeYPercentOfThickness, 30);
    EXPECT_EQ(o.flap->angleDegrees, -12.5);
    EXPECT_EQ(line.blendFile, QStringLiteral("dir,x/n2412.dat")); // the ratio follows the last comma
    EXPECT_EQ(o.blendRatioPercent, 30);
    // The range check used for refusals must also find nothing to object to in these values.
    EXPECT_FALSE(modifyOptionsProblem(o));
}

TEST(ModifyCommandLineTest, OperationsNotAskedForStayOff)
{
    const CommandLine line = parsed({"--modify", "a.dat", "--te-gap", "1", "-o", "b.dat"});
    ASSERT_EQ(line.action, CommandLine::Action::Modify);
    const ModifyOptions& o = line.modifyOptions;
    EXPECT_FALSE(o.normalise || o.repanel || o.thicknessCamber || o.noseRadius || o.flap || o.blendRatioPercent);
    ASSERT_TRUE(o.trailingEdgeGap);
    // Compared with a default-constructed value instead of a number, so the test still holds when
    // the default changes. It shows that --te-gap alone does not need --te-blend.
    EXPECT_EQ(o.trailingEdgeGap->blendChordFraction, TrailingEdgeGapOptions{}.blendChordFraction);
}

struct RefusedCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    QStringList arguments; // after --modify a.dat
    const char* named;     // what the message must name
};

class ModifyCommandLineRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// The message is searched with case respected, since options and value patterns must appear as the
// user would type them. No test here creates a.dat, so the refusal has to come from the arguments
// alone.
TEST_P(ModifyCommandLineRefusalTest, IsAUsageError)
{
    QStringList arguments{"--modify", "a.dat"};
    arguments << GetParam().arguments;
    const CommandLine line = parsed(arguments);
    EXPECT_EQ(line.action, CommandLine::Action::Error);
    EXPECT_TRUE(line.message.contains(QString::fromUtf8(GetParam().named))) << line.message.toStdString();
}

// Except for NoOutput, each case carries an -o, so a missing output cannot be what gets it
// refused. Keep to one mistake per case: 160.5 points fail only for the fraction, as 160 is
// accepted above. BlendDistanceAlone expects the name of the option that is absent, --te-gap, not
// of the one given. BlendWithoutRatio has no comma, so there is nothing to split the ratio from.
INSTANTIATE_TEST_SUITE_P(
    Refused, ModifyCommandLineRefusalTest,
    ::testing::Values(
        RefusedCase{"NoOutput", {"--normalize"}, "-o OUT.dat"},
        RefusedCase{"TooFewPoints", {"--repanel", "10", "-o", "b.dat"}, "--repanel"},
        RefusedCase{"PointsNotWhole", {"--repanel", "160.5", "-o", "b.dat"}, "whole number"},
        RefusedCase{"ThicknessTooLarge", {"--thickness", "60", "-o", "b.dat"}, "--thickness"},
        RefusedCase{"CamberNotANumber", {"--camber", "two", "-o", "b.dat"}, "--camber"},
        RefusedCase{"GapNegative", {"--te-gap", "-1", "-o", "b.dat"}, "--te-gap"},
        RefusedCase{"BlendDistanceAlone", {"--te-blend", "0.3", "-o", "b.dat"}, "--te-gap"},
        RefusedCase{"NoseFactorZero", {"--nose-factor", "0", "-o", "b.dat"}, "--nose-factor"},
        RefusedCase{"FlapAngleTooLarge", {"--flap", "75,0,31", "-o", "b.dat"}, "angle of --flap"},
        RefusedCase{"FlapMissingAValue", {"--flap", "75,15", "-o", "b.dat"}, "X,Y,ANGLE"},
        RefusedCase{"BlendWithoutRatio", {"--blend", "n2412.dat", "-o", "b.dat"}, "FILE2,RATIO"},
        RefusedCase{"BlendRatioTooLarge", {"--blend", "n2412.dat,120", "-o", "b.dat"}, "ratio of --blend"},
        RefusedCase{"ASecondFile", {"b.dat", "-o", "c.dat"}, "one too many"},
        RefusedCase{"AnOptionOfAnotherCommand", {"--chord", "100", "-o", "b.dat"}, "--chord"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of AnOptionOfAnotherCommand: here the flap option meets --details. Its value is
// well formed, so the refusal can only be about the command, and the message must point to
// --modify.
TEST(ModifyCommandLineTest, ModifyOptionsBelongToModifyOnly)
{
    const CommandLine line = parsed({"--details", "a.dat", "--flap", "75,0,10"});
    EXPECT_EQ(line.action, CommandLine::Action::Error);
    EXPECT_TRUE(line.message.contains(QStringLiteral("--modify"))) << line.message.toStdString();
}

} // namespace
