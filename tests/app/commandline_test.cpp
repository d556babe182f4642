/*
 * Checks how lists of arguments are turned into a CommandLine, without running the program. Most
 * cases are rows of one table, each with its arguments and the result they must give; a
 * parameterized test compares the two field by field, or looks for a part of the message when an
 * error is due. The tests after it cover the help and version texts and languageArgument(), which
 * looks for the language in the same kind of list.
 */
#include "app/commandline.h"
#include "app/language.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// One row of the table. A field that a row leaves out of expected keeps the default of
// CommandLine, and it is compared all the same. OutlineToSvgLongOption, for one, passes --inset 0
// but names no insetMm, so it holds only while the default inset is 0.
struct ParseCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    QStringList arguments;  // after the program's own name
    CommandLine expected;   // for an error, message is a part the error line must hold
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failure would show the row as raw bytes.
void PrintTo(const ParseCase& parseCase, std::ostream* out) { *out << parseCase.name; }

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, GivesTheCommandAndItsValues)
{
    const ParseCase& c = GetParam();
    // The program's own name comes first, as in QCoreApplication::arguments(); the rows hold just
    // what follows it.
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("vendrel")} + c.arguments);
    const CommandLine& want = c.expected;
    // Stops here on a wrong action, since the fields below would then fail for no reason of their
    // own. The message tells why a row was refused against expectation.
    ASSERT_EQ(line.action, want.action) << line.message.toStdString();
    // For an error only the message counts: what the parser leaves in the other fields is not
    // checked. The message is matched in part, so the words around that part may change without
    // touching the table.
    if (want.action == Action::Error) {
        EXPECT_TRUE(line.message.contains(want.message)) << line.message.toStdString();
        EXPECT_FALSE(line.message.contains(u'\n')) << "an error is one line";
        return;
    }
    EXPECT_EQ(line.files, want.files);
    EXPECT_EQ(line.libraryDir, want.libraryDir);
    // The sizes went through text, so a difference of a few units in the last place is let pass.
    EXPECT_DOUBLE_EQ(line.chordMm, want.chordMm);
    EXPECT_DOUBLE_EQ(line.insetMm, want.insetMm);
    EXPECT_EQ(line.thicknessPercent, want.thicknessPercent);
    EXPECT_EQ(line.outputPath, want.outputPath);
    // The name comes back in the spelling of the paper, not of the user: the row with "letter"
    // expects "Letter".
    EXPECT_EQ(line.paper, want.paper);
    EXPECT_EQ(line.landscape, want.landscape);
    EXPECT_EQ(line.replace, want.replace);
}

// Makes the expected result of an error row. The part is often the refused value in its quotes, so
// that the row also proves that the message names what was wrong.
CommandLine error(const char* part) { return {.action = Action::Error, .message = QString::fromUtf8(part)}; }

// Limits are tried from both sides: chords of 10 and 2000 pass, 9.99 and 2000.01 do not; a
// thickness of 999 passes, 0 does not. A chord takes a decimal point, so 150,5 is refused. The
// extension picks the outline's format in either case of letters: OUT.DXF passes, while a bare svg
// has no extension and fails. The last two rows need a real folder with naca0012.dat in it, and
// VENDREL_CORPUS_DIR must be a string literal, as it is joined to the file's name.
const ParseCase parseCases[] = {
    // Opening the window, with the files the desktop passes.
    {"NothingOpensTheWindow", {}, {}},
    {"FilesAreOpened", {"a.dat", "/tmp/b c.dat"}, {.files = {"a.dat", "/tmp/b c.dat"}}},
    {"LibraryForTheWindow", {"--library", "/libs", "a.dat"}, {.libraryDir = "/libs", .files = {"a.dat"}}},
    {"LibraryWithEquals", {"--library=/libs"}, {.libraryDir = "/libs"}},
    {"DashDashEndsOptions", {"--", "--odd.dat"}, {.files = {"--odd.dat"}}},
    {"EmptyLibrary", {"--library", ""}, error("--library needs")},

    // --details and --import take every file named.
    {"DetailsOfFiles", {"--details", "a.dat", "b.dat"}, {.action = Action::Details, .files = {"a.dat", "b.dat"}}},
    {"DetailsAfterItsFile", {"a.dat", "--details"}, {.action = Action::Details, .files = {"a.dat"}}},
    {"DetailsWithoutFile", {"--details"}, error("--details needs at least one FILE")},
    {"ImportReplacingIntoLibrary",
     {"--import", "--replace", "a.dat", "--library", "/libs", "b.dat"},
     {.action = Action::Import, .libraryDir = "/libs", .files = {"a.dat", "b.dat"}, .replace = true}},
    {"ImportKeepsByDefault", {"--import", "a.dat"}, {.action = Action::Import, .files = {"a.dat"}}},
    {"ImportWithoutFile", {"--import", "--replace"}, error("--import needs at least one FILE")},

    // --template and --outline: one file, sizes, and their output.
    {"TemplateWithEverything",
     {"--template", "w.dat", "--chord", "150.5", "--inset", "1.5", "--thickness", "12", "--pdf", "rib.pdf",
      "--paper", "letter", "--landscape"},
     {.action = Action::Template, .files = {"w.dat"}, .chordMm = 150.5, .insetMm = 1.5, .thicknessPercent = 12,
      .outputPath = "rib.pdf", .paper = "Letter", .landscape = true}},
    {"TemplateDefaults", {"--template", "w.dat", "--pdf", "rib.pdf"},
     {.action = Action::Template, .files = {"w.dat"}, .outputPath = "rib.pdf"}},
    {"ShortestAndLongestChord", {"--template=w.dat", "--chord=10", "--pdf=r.pdf", "--thickness", "999"},
     {.action = Action::Template, .files = {"w.dat"}, .chordMm = 10, .thicknessPercent = 999, .outputPath = "r.pdf"}},
    {"OutlineToDxf", {"--outline", "w.dat", "--chord", "2000", "-o", "OUT.DXF"},
     {.action = Action::Outline, .files = {"w.dat"}, .chordMm = 2000, .outputPath = "OUT.DXF"}},
    {"OutlineToSvgLongOption", {"--outline", "w.dat", "--output", "rib.svg", "--inset", "0"},
     {.action = Action::Outline, .files = {"w.dat"}, .outputPath = "rib.svg"}},
    {"TemplateWithoutPdf", {"--template", "w.dat", "--chord", "100"}, error("--template needs --pdf")},
    {"TemplateEmptyPdf", {"--template", "w.dat", "--pdf", ""}, error("--pdf needs a file name")},
    {"OutlineWithoutOutput", {"--outline", "w.dat"}, error("--outline needs -o")},
    {"OutlineToPng", {"--outline", "w.dat", "-o", "rib.png"}, error("'rib.png'")},
    {"OutlineToSvgFolderName", {"--outline", "w.dat", "-o", "svg"}, error("'svg'")},
    {"TemplateOfTwoFiles", {"--template", "w.dat", "x.dat", "--pdf", "r.pdf"}, error("'x.dat' is one too many")},
    {"TemplateMissingFile", {"--template"}, error("Missing value after '--template'")},
    {"ChordTooShort", {"--template", "w.dat", "--chord", "9.99", "--pdf", "r.pdf"}, error("'9.99'")},
    {"ChordTooLong", {"--outline", "w.dat", "--chord", "2000.01", "-o", "r.svg"}, error("'2000.01'")},
    {"ChordNotANumber", {"--outline", "w.dat", "--chord", "200mm", "-o", "r.svg"}, error("'200mm'")},
    {"ChordWithComma", {"--outline", "w.dat", "--chord", "150,5", "-o", "r.svg"}, error("'150,5'")},
    {"ChordNotFinite", {"--outline", "w.dat", "--chord", "inf", "-o", "r.svg"}, error("'inf'")},
    {"ChordNaN", {"--outline", "w.dat", "--chord", "nan", "-o", "r.svg"}, error("'nan'")},
    {"NegativeInset", {"--outline", "w.dat", "--inset", "-1", "-o", "r.svg"}, error("'-1'")},
    {"ZeroThickness", {"--template", "w.dat", "--thickness", "0", "--pdf", "r.pdf"}, error("--thickness")},
    {"UnknownPaper", {"--template", "w.dat", "--pdf", "r.pdf", "--paper", "B99"}, error("'B99'")},

    // Options that would be silently ignored are refused.
    {"UnknownOption", {"--frob"}, error("'frob'")},
    {"TwoCommands", {"--details", "a.dat", "--import"}, error("--details or --import")},
    {"ChordWithoutCommand", {"--chord", "100"}, error("--chord goes only with --template or --outline")},
    {"ReplaceWithoutImport", {"--replace", "a.dat"}, error("--replace goes only with --import")},
    {"PdfWithOutline", {"--outline", "w.dat", "-o", "r.svg", "--pdf", "r.pdf"}, error("--pdf goes only with --template")},
    {"PaperWithOutline", {"--outline", "w.dat", "-o", "r.svg", "--paper", "A3"}, error("--paper")},
    {"OutputWithTemplate", {"--template", "w.dat", "--pdf", "r.pdf", "-o", "r.svg"}, error("--output goes only with --outline")},
    {"LibraryWithDetails", {"--details", "a.dat", "--library", "/libs"}, error("--library goes only with")},

    // An option given twice is a slip, not a choice of the last value.
    {"OutlineTwice", {"--outline", "a.dat", "--outline", "b.dat", "-o", "r.svg"}, error("--outline is given more than once")},
    {"ChordTwice", {"--template", "w.dat", "--chord", "100", "--chord", "200", "--pdf", "r.pdf"},
     error("--chord is given more than once")},
    {"OutputShortAndLong", {"--outline", "w.dat", "-o", "a.svg", "--output", "b.svg"}, error("--output is given more than once")},
    {"LandscapeTwice", {"--template", "w.dat", "--pdf", "r.pdf", "--landscape", "--landscape"},
     error("--landscape is given more than once")},

    // --lang goes with every command; only the program's languages are taken.
    {"LangWithTheWindow", {"--lang", "de", "a.dat"}, {.files = {"a.dat"}}},
    {"LangWithACommand", {"--details", "--lang=fr", "a.dat"}, {.action = Action::Details, .files = {"a.dat"}}},
    {"LangUnknown", {"--lang", "it"}, error("--lang takes de, fr or en, not 'it'")},
    {"LangTwice", {"--lang", "de", "--lang", "fr"}, error("--lang is given more than once")},

    // --library names a folder; a file there is called what it is.
    {"LibraryExistingFolder", {"--library", VENDREL_CORPUS_DIR}, {.libraryDir = VENDREL_CORPUS_DIR}},
    {"LibraryIsAFile", {"--library", VENDREL_CORPUS_DIR "/naca0012.dat"}, error("naca0012.dat' is not a folder")},
};

// Makes a separate test of each row, named after it, so that one can be run alone:
// Cases/ParseCommandLineTest.GivesTheCommandAndItsValues/ChordTwice.
INSTANTIATE_TEST_SUITE_P(Cases, ParseCommandLineTest, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Help and version are results like the others, with the text to print in message rather than an
// error.
TEST(CommandLineHelpTest, HelpAndVersionWinOverACommand)
{
    for (const char* option : {"--help", "-h"}) {
        // The option stands last, behind a complete --details command, and still decides the
        // action.
        const CommandLine line = parseCommandLine({"vendrel", "--details", "a.dat", option});
        EXPECT_EQ(line.action, Action::Help) << option;
        EXPECT_TRUE(line.message.startsWith("Usage: vendrel ")) << line.message.toStdString();
    }
    for (const char* option : {"--version", "-v"}) {
        // Started by its full path, the program still gives its plain name in the text.
        const CommandLine line = parseCommandLine({"/usr/bin/vendrel", option});
        EXPECT_EQ(line.action, Action::Version) << option;
        // Asks for a number of the form 1.3 and no certain one, so that a new version needs no
        // change here.
        EXPECT_TRUE(QRegularExpression("^Vendrel \\d+\\.\\d+").match(line.message).hasMatch())
            << line.message.toStdString();
    }
}

// The language is found before the command line is read for good, so that
// its messages are translated already; what --lang names is checked there.
TEST(CommandLineHelpTest, LanguageIsFoundBeforeTheCommandLineIsRead)
{
    // An empty language means that none was found. Both spellings count, with a space or with an
    // equals sign, and before or after a file. Behind a bare -- the word is a file name, and a
    // --lang at the very end has no value to give.
    const struct {
        QStringList arguments;
        const char* language;
    } cases[] = {
        {{"vendrel", "--lang", "de"}, "de"},
        {{"vendrel", "a.dat", "--lang=fr"}, "fr"},
        {{"vendrel", "--details", "a.dat"}, ""},
        {{"vendrel", "--", "--lang", "de"}, ""}, // a file named --lang
        {{"vendrel", "--lang"}, ""},
    };
    // Qt compares a null string equal to an empty one, so either will do for none found.
    for (const auto& c : cases)
        EXPECT_EQ(languageArgument(c.arguments), QString::fromUtf8(c.language)) << c.arguments.join(' ').toStdString();
}

TEST(CommandLineHelpTest, HelpListsEveryOption)
{
    const QString help = parseCommandLine({"vendrel", "--help"}).message;
    // The list is kept by hand: an option new to the parser is not checked until it is added here.
    // The names of the values belong to the match, so renaming <DIR> or dropping the short -o
    // fails the test too.
    for (const char* option : {"--help", "--version", "--library <DIR>", "--details", "--template <FILE>",
                               "--outline <FILE>", "--import", "--chord <MM>", "--inset <MM>", "--thickness <T>",
                               "--pdf <OUT.pdf>", "-o, --output <OUT>", "--paper <NAME>", "--landscape",
                               "--replace", "[FILE...]"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
}

} // namespace
