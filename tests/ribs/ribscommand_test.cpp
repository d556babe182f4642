// `vendrel --ribs` as the command line reads it, and the command's files.

#include "app/commandline.h"
#include "ribfixtures.h"
#include "ribs/ribscommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Puts the program's name in front, as in argv, so that each case lists only the arguments a user
// types after it.
CommandLine parsed(QStringList arguments)
{
    arguments.prepend(QStringLiteral("vendrel"));
    return parseCommandLine(arguments);
}

TEST(RibsCommandLineTest, PanelOutputSheetAndPaperAreRead)
{
    CommandLine line = parsed({"--ribs", "wing.vpanel", "-o", "ribs.dxf", "--sheet", "800x300"});
    ASSERT_EQ(line.action, CommandLine::Action::Ribs) << line.message.toStdString();
    EXPECT_EQ(line.files, QStringList{"wing.vpanel"});
    EXPECT_EQ(line.outputPath, QStringLiteral("ribs.dxf"));
    EXPECT_EQ(line.sheetMm, QSizeF(800, 300));
    // Suffix and paper name are read whatever their case: ribs.PDF counts as a .pdf output, and a3
    // comes back as A3. An extra --library is accepted alongside them.
    line = parsed({"--ribs", "wing.vpanel", "-o", "ribs.PDF", "--paper", "a3", "--library", "."});
    ASSERT_EQ(line.action, CommandLine::Action::Ribs) << line.message.toStdString();
    EXPECT_EQ(line.paper, QStringLiteral("A3"));
    // No --sheet was given this time, so this is the default, 600 mm wide by 400 mm high.
    EXPECT_EQ(line.sheetMm, QSizeF(600, 400));
}

struct RefusedCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class RibsCommandLineRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RibsCommandLineRefusedTest, IsAnErrorNamingTheFault)
{
    const CommandLine line = parsed(GetParam().arguments);
    EXPECT_EQ(line.action, CommandLine::Action::Error);
    // The whole text is compared, not just its start, so rewording a message in the parser means
    // changing its case below too.
    EXPECT_EQ(line.message, QString::fromUtf8(GetParam().message));
}

// Each case's name becomes the end of its test's name. GoogleTest allows only letters, digits and
// underscores there, and no two cases may share a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RibsCommandLineRefusedTest,
    ::testing::Values(
        RefusedCase{"NoOutput", {"--ribs", "w.vpanel"}, "--ribs needs -o OUT.pdf, -o OUT.dxf or -o OUT.svg."},
        RefusedCase{"WrongSuffix",
                    {"--ribs", "w.vpanel", "-o", "r.png"},
                    "-o must name a file ending in .pdf, .dxf or .svg, not 'r.png'."},
        RefusedCase{"SheetForPdf",
                    {"--ribs", "w.vpanel", "-o", "r.pdf", "--sheet", "600x400"},
                    "--sheet goes only with a .dxf or .svg output; a .pdf takes --paper."},
        RefusedCase{"PaperForDxf",
                    {"--ribs", "w.vpanel", "-o", "r.dxf", "--paper", "A4"},
                    "--paper goes only with a .pdf output; a .dxf or .svg takes --sheet."},
        RefusedCase{"BadSheet",
                    {"--ribs", "w.vpanel", "-o", "r.svg", "--sheet", "600by400"},
                    "--sheet: A sheet size is WIDTHxHEIGHT in mm, such as 600x400, not '600by400'."},
        RefusedCase{"GivenTwice",
                    {"--ribs", "w.vpanel", "-o", "r.dxf", "--sheet", "600x400", "--sheet", "500x300"},
                    "--sheet is given more than once."},
        RefusedCase{"SheetWithoutRibs",
                    {"--outline", "a.dat", "-o", "a.dxf", "--sheet", "600x400"},
                    "--sheet goes only with --ribs."},
        RefusedCase{"TwoCommands",
                    {"--ribs", "w.vpanel", "--modify", "a.dat", "-o", "r.dxf"},
                    "Give only one of --modify or --ribs."},
        RefusedCase{"ExtraFile",
                    {"--ribs", "w.vpanel", "x.vpanel", "-o", "r.dxf"},
                    "--ribs takes one PANEL; 'x.vpanel' is one too many."}),
    [](const auto& info) { return std::string(info.param.name); });

class RibsCommandTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes into a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Runs the command in this process and returns its exit status. The output name is taken
    // relative to the temporary folder, while the panel path is used as given. Messages go to the
    // fixture's string, so they can still be read after the stream is gone. Sheet, paper and
    // library folders keep the defaults of the request.
    int run(const QString& panel, const QString& output)
    {
        RibsRequest request;
        request.panelFile = panel;
        request.outputPath = folder.filePath(output);
        QTextStream err(&errors);
        return writeRibsCommand(request, err);
    }

    QTemporaryDir folder;
    QString errors;
};

// The repository's example works as it is: pages, a DXF and an SVG.
TEST_F(RibsCommandTest, ExamplePanelWritesEveryFormat)
{
    // Each output is paired with bytes it must hold: the header of a PDF, or the label of the last
    // of twelve ribs, which shows that the drawing goes on to its end and keeps labels as readable
    // text.
    const std::pair<const char*, const char*> outputs[] = {
        {"ribs.pdf", "%PDF"}, {"ribs.dxf", "Rib 12 / 12"}, {"ribs.svg", "Rib 12 / 12"}};
    for (const auto& [output, holds] : outputs) {
        EXPECT_EQ(run(examplePanelFile(), output), 0) << errors.toStdString();
        QFile file(folder.filePath(output));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << output;
        EXPECT_TRUE(file.readAll().contains(holds)) << output;
    }
}

// A panel whose section cannot be found: one line naming it, and no file.
TEST_F(RibsCommandTest, MissingSectionIsOneLineAndNoFile)
{
    const QString panel = folder.filePath("wing.vpanel");
    QFile file(panel);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Chord, span and rib count are filled in so that the section is what the command stops at. No
    // file called nowhere.dat is created beside the panel.
    file.write("root_section = nowhere.dat\nroot_chord = 200\nspan = 500\nribs = 6\n");
    file.close();
    EXPECT_EQ(run(panel, "ribs.dxf"), 1);
    // Only the start is compared, because the rest depends on the folders of the run.
    EXPECT_TRUE(errors.startsWith("The section file 'nowhere.dat' is in none of:")) << errors.toStdString();
    EXPECT_EQ(errors.count('\n'), 1);
    // The failure must come before the output is created, or leave nothing of it behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("ribs.dxf")));
}

} // namespace
