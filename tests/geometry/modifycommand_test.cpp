// `vendrel --modify` as main() runs it: the file read, shaped, written whole
// or not at all.

#include "compare/nacasection.h"
#include "geometry/modifycommand.h"
#include "geometry/normalisation.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Points = std::vector<SectionPoint>;

// Each test gets a fresh temporary folder with one input file in it. run() calls the command on a
// request and gathers its messages in errors_, and the tests then judge it by the exit code, that
// text and the output file read back.
class ModifyCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Moved and scaled, so that normalising changes every point.
        Points moved;
        for (const SectionPoint& p : Naca4{0.02, 0.4, 0.12}.points(60))
            moved.push_back({2 * p.x + 0.5L, 2 * p.y - 0.25L});
        // The blanks around the name are deliberate: the written file must carry "NACA 2412 mod"
        // without them.
        writeSectionFile(NativePath::fromText(input()), "  NACA 2412 ", moved);
        // Read back rather than copied from moved, because the file holds rounded coordinates:
        // expected values must start from the same numbers the command reads.
        section_ = readSectionFile(NativePath::fromText(input())).points;
    }

    QString input() const { return folder_.filePath(QStringLiteral("naca2412.dat")); }
    QString output() const { return folder_.filePath(QStringLiteral("out.dat")); }

    // The stream ends with this call, so errors_ is complete when the caller looks at it. Nothing
    // clears errors_ between calls, so a second run in one test adds to the text of the first.
    int run(const ModifyRequest& request)
    {
        QTextStream err(&errors_);
        return modifyCommand(request, err);
    }

    // The braces fill the request by position: section file, options, blend file, output path.
    // Adding or reordering members of ModifyRequest has to be followed here and in the requests
    // built by hand below.
    ModifyRequest normalising() const
    {
        ModifyRequest request{input(), {}, {}, output()};
        request.options.normalise = true;
        return request;
    }

    QTemporaryDir folder_;
    Points section_;
    QString errors_;
};

TEST_F(ModifyCommandTest, WritesTheShapedSectionUnderTheNameWithMod)
{
    ASSERT_EQ(run(normalising()), kModifyDone) << errors_.toStdString();
    EXPECT_TRUE(errors_.isEmpty());
    const SectionFile written = readSectionFile(NativePath::fromText(output()));
    EXPECT_EQ(written.name, QByteArray("NACA 2412 mod"));
    // The expectation comes from normalisedSection itself, so this test covers reading, naming and
    // writing around the shaping, not whether the normalising is right.
    const Points expected = *normalisedSection(section_);
    ASSERT_EQ(written.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Rounding to five decimals moves a value by up to 0.5e-5; the tolerance leaves a little
        // room above that.
        EXPECT_NEAR(double(written.points[i].x), double(expected[i].x), 0.6e-5); // five decimals in the file
        EXPECT_NEAR(double(written.points[i].y), double(expected[i].y), 0.6e-5);
    }
}

// A base section holds its shape at 100 % thickness; like every other
// command, --modify takes it at the default thickness, as a section and as
// the second section of a blend.
TEST_F(ModifyCommandTest, BaseSectionsAreTakenAtTheDefaultThickness)
{
    const QString base = folder_.filePath(QStringLiteral("naca00.epr"));
    Points upright;
    for (const SectionPoint& p : Naca4{0, 0, 1}.points(60))
        upright.push_back(p);
    writeSectionFile(NativePath::fromText(base), "NACA 00", upright);
    ModifyRequest request{base, {}, {}, output()};
    request.options.normalise = true;
    ASSERT_EQ(run(request), kModifyDone) << errors_.toStdString();
    // Gives the highest y, which on a symmetric section of chord 1 is half the thickness: 0.05
    // stands for 10 %, whereas the base section's own 100 % would give about 0.5.
    const auto thickest = [](const Points& points) {
        long double high = 0;
        for (const SectionPoint& p : points)
            high = std::max(high, p.y);
        return double(high);
    };
    EXPECT_NEAR(thickest(readSectionFile(NativePath::fromText(output())).points), 0.05, 1e-4);

    ModifyRequest blend{input(), {}, base, output()};
    blend.options.normalise = true; // the blend lies on the first section's chord
    blend.options.blendRatioPercent = 100;
    // Both runs write the same output file, and the first already left a section peaking at 0.05.
    // Without this assertion a failed blend would leave that file in place and the check below
    // would pass on it.
    ASSERT_EQ(run(blend), kModifyDone) << errors_.toStdString();
    EXPECT_NEAR(thickest(readSectionFile(NativePath::fromText(output())).points), 0.05, 1e-3);
}

// A line of only blanks and tabs counts as empty, and the file name is then taken without folder
// and suffix. The second case shows that the carriage return of a CRLF line does not end up before
// " mod".
TEST_F(ModifyCommandTest, AnEmptyNameLineTakesTheFileName)
{
    EXPECT_EQ(modifiedSectionName(" \t", QStringLiteral("/a/b/e387.dat")), QByteArray("e387 mod"));
    EXPECT_EQ(modifiedSectionName("E387 (Eppler)\r", QStringLiteral("x.dat")), QByteArray("E387 (Eppler) mod"));
}

// Each failure leaves an earlier output file byte for byte as it was and
// says why on one line, with the code that tells a script what went wrong.
struct FailureCase {
    const char* name;
    // Turns a request that would succeed into one that fails; it may also create files in the
    // test's folder.
    std::function<void(ModifyRequest&, const QString& folder)> spoil;
    int code;
    const char* named;
};

// The fixture is inherited and the parameter interface added beside it, so SetUp runs anew for
// each case and no case sees files left by another.
class ModifyCommandFailureTest : public ModifyCommandTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ModifyCommandFailureTest, WritesNothingAndSaysWhy)
{
    QFile old(output());
    // Opened without text mode, here and for the reading below, so that the CRLF is compared as
    // bytes.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content\r\n");
    old.close();

    ModifyRequest request = normalising();
    // Spoiled only after the old file is written. The check at the end reads out.dat even where
    // the case has pointed the request at another output.
    GetParam().spoil(request, folder_.path());
    EXPECT_EQ(run(request), GetParam().code);
    EXPECT_TRUE(errors_.contains(QString::fromUtf8(GetParam().named), Qt::CaseInsensitive)) << errors_.toStdString();
    EXPECT_EQ(errors_.count(u'\n'), 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old content\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ModifyCommandFailureTest,
    ::testing::Values(
        FailureCase{"MissingInput",
                    [](ModifyRequest& r, const QString& f) { r.sectionFile = f + QStringLiteral("/none.dat"); },
                    kModifyFileFailed, "cannot read"},
        FailureCase{"ValueOutOfRange", [](ModifyRequest& r, const QString&) { r.options.flap = FlapOptions{75, 0, 60}; },
                    kModifyNotApplied, "flap angle"},
        FailureCase{"MissingBlendFile",
                    [](ModifyRequest& r, const QString& f) {
                        // The ratio is set too, so that the absent file is the only thing wrong
                        // with the blend.
                        r.options.blendRatioPercent = 50;
                        r.blendFile = f + QStringLiteral("/other.dat");
                    },
                    kModifyFileFailed, "other.dat"},
        FailureCase{"NoOutline",
                    [](ModifyRequest& r, const QString& f) {
                        r.sectionFile = f + QStringLiteral("/line.dat");
                        // The file can be read, but two points enclose no area; this too is
                        // reported with the file error code.
                        writeSectionFile(NativePath::fromText(r.sectionFile), "line", {{1, 0}, {0, 0}});
                    },
                    kModifyFileFailed, "no section outline"},
        FailureCase{"OutputIsAFolder",
                    [](ModifyRequest& r, const QString& f) {
                        // A folder already stands at the output path, so reading and shaping
                        // succeed and only the writing fails.
                        QDir(f).mkdir(QStringLiteral("sub"));
                        r.outputPath = f + QStringLiteral("/sub");
                    },
                    kModifyFileFailed, "sub"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
