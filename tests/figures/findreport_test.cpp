// `vendrel --find`: its lines are those of --details for the matching
// entries, in the order asked; its result tells whether any matched; a bad
// query or --sort field is a usage error of the command line.

#include "app/commandline.h"
#include "figures/figurescache.h"
#include "figures/findreport.h"
#include "geometry/detailsreport.h"
#include "figureslibrary.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the search over a small library written to disk before each test, and compares its text
// with what `printSectionDetails` gives for the files expected. The two are compared whole, so a
// change of columns needs no change here, while a wrong match or order fails. Runs within one test
// share the library's cache file, so a later `find` may draw on figures an earlier one stored. The
// tests further down need no library: they pass argument lists to `parseCommandLine` and check the
// action, message and values it returns.
class FindReport : public ::testing::Test {
protected:
    // The figures are spaced so that a range can pick out single files: thicknesses of 8, 10, 10.5
    // and 14 %, cambers of 3, 5 and 2 % where one is given. Changing one can alter which entries
    // the queries below match.
    void SetUp() override
    {
        library.writeNormal("thin.dat", "Thin\tone", 8);
        library.writeNormal("mid.dat", "Mid", 10, 3);
        library.writeNormal("camber.dat", "Cambered", 10.5, 5);
        library.writeNormal("thick.dat", "Thick", 14, 2);
        library.writeBase("base.epr", "Base", 80);  // 8 % at the default thickness, 12 % at 15
    }

    // Both texts are emptied first, so a test that calls this several times checks the last run
    // alone.
    int find(const QString& query, const QString& sort = {}, double thickness = 10)
    {
        FiguresSearch search{library.root(), parseFiguresQuery(query), sort, thickness, library.cacheFile()};
        outText.clear();
        errText.clear();
        QTextStream out(&outText);
        QTextStream err(&errText);
        return printFoundSections(search, out, err);
    }

    // What --details prints for these files, header included.
    QString details(const QStringList& files, double thickness = 10)
    {
        QString text;
        QString errors;
        QTextStream out(&text);
        QTextStream err(&errors);
        // The reference run must succeed itself, or the comparison would be against an incomplete
        // table.
        EXPECT_EQ(printSectionDetails(files, thickness, out, err), 0);
        return text;
    }

    QString data(const char* name) const { return library.dataFile(name).text(); }

    FiguresLibrary library;
    QString outText;
    QString errText;
};

TEST_F(FindReport, printsTheDetailsLinesOfTheMatchesInTheOrderAsked)
{
    // The lower bound drops thin.dat and the base section, both 8 % here; the cambers 5, 3 and 2
    // then give the descending order.
    EXPECT_EQ(find(QStringLiteral("thickness=9.5..15 camber=1.."), QStringLiteral("-camber")), 0);
    EXPECT_EQ(outText, details({data("camber.dat"), data("mid.dat"), data("thick.dat")}));
    EXPECT_TRUE(errText.isEmpty()) << errText.toStdString();

    // Without --sort: Normal entries by file name, then Original ones.
    EXPECT_EQ(find(QStringLiteral("thickness=..8.1")), 0);
    EXPECT_EQ(outText, details({data("thin.dat"), library.originalFile("base.epr").text()}));
}

// At 15 % the base section measures 80 * 15 / 100 = 12 and is the only one within 11.9 to 12.1. At
// the default 10 % it would be 8 and nothing would match.
TEST_F(FindReport, measuresBaseSectionsAtTheThicknessGiven)
{
    EXPECT_EQ(find(QStringLiteral("thickness=11.9..12.1"), {}, 15), 0);
    EXPECT_EQ(outText, details({library.originalFile("base.epr").text()}, 15));
}

TEST_F(FindReport, findingNothingPrintsTheHeaderAndGivesOne)
{
    EXPECT_EQ(find(QStringLiteral("thickness=30..")), 1);
    // `section` returns the first line without its line break, so that is added back.
    EXPECT_EQ(outText, details({data("thin.dat")}).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n'));
}

TEST_F(FindReport, fillsTheCacheAndTrustsItUntilTheFileChanges)
{
    ASSERT_EQ(find(QStringLiteral("name=mid")), 0);
    FiguresCache cache;
    ASSERT_EQ(cache.load(library.cacheFile()), FiguresCache::LoadState::Loaded);
    // One entry matched, yet all five files were measured and stored.
    ASSERT_EQ(cache.fileCount(), 5u);
    // A name only the cache knows: the next run must print it, so it read
    // the figures from the cache and did not measure the file again.
    for (const QByteArray& folder : cache.folders()) {
        // This is a copy: the new name reaches the cache only through `setFolder`, and the next
        // run only through `save`.
        std::vector<CachedFigures> files = cache.files(folder);
        for (CachedFigures& file : files) {
            if (file.fileName == "mid.dat")
                file.measured.nameLine = "Mid from the cache";
        }
        cache.setFolder(folder, files);
    }
    cache.save(library.cacheFile());
    ASSERT_EQ(find(QStringLiteral("name=mid")), 0);
    EXPECT_TRUE(outText.contains(QStringLiteral("\tMid from the cache\t"))) << outText.toStdString();

    // Once the file is written again, its figures are measured anew.
    library.writeNormal("mid.dat", "Mid", 10, 3);
    ASSERT_EQ(find(QStringLiteral("name=mid")), 0);
    // The file was rewritten with the figures from `SetUp`, so the planted name must be gone from
    // the output.
    EXPECT_EQ(outText, details({data("mid.dat")}));
}

TEST_F(FindReport, aLibraryThatCannotBeListedGivesOneAndSaysWhy)
{
    ASSERT_TRUE(QDir(library.originalFile("").folder().text()).removeRecursively());
    // An ordinary file takes the folder's place, so listing it fails even for a user whom
    // permissions would not stop.
    QFile blocker(library.root().text() + QStringLiteral("/Original"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(find(QStringLiteral("thickness=1..")), 1);
    // Not even the header is printed, which sets this apart from a search that finds nothing and
    // also gives 1.
    EXPECT_TRUE(outText.isEmpty());
    EXPECT_TRUE(errText.contains(QStringLiteral("Cannot list"))) << errText.toStdString();
}

struct FindLine {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    QStringList arguments;
    CommandLine::Action action;
    const char* told;  // words of the error message, or the query kept
};

const FindLine findLines[] = {
    {"query", {"vendrel", "--find", "thickness=9..11 camber=2..4"}, CommandLine::Action::Find,
     "thickness=9..11 camber=2..4"},
    {"withSortLibraryThickness",
     {"vendrel", "--find", "camber=2..", "--sort", "-thickness", "--library", "/tmp", "--thickness", "12"},
     CommandLine::Action::Find, "camber=2.."},
    {"badField", {"vendrel", "--find", "thick=9..11"}, CommandLine::Action::Error, "--find: Unknown field 'thick'"},
    {"badRange", {"vendrel", "--find", "thickness=11..9"}, CommandLine::Action::Error, "starts above its end"},
    {"emptyQuery", {"vendrel", "--find", ""}, CommandLine::Action::Error, "empty"},
    {"unquotedQuery", {"vendrel", "--find", "thickness=9..11", "camber=2..4"}, CommandLine::Action::Error,
     "quote the query"},
    {"badSort", {"vendrel", "--find", "camber=2..", "--sort", "width"}, CommandLine::Action::Error,
     "--sort takes one of"},
    {"sortWithoutFind", {"vendrel", "--sort", "camber"}, CommandLine::Action::Error, "--sort goes only with --find"},
    {"findWithDetails", {"vendrel", "--find", "camber=2..", "--details", "a.dat"}, CommandLine::Action::Error,
     "Give only one of"},
};

class FindCommandLine : public ::testing::TestWithParam<FindLine> {};

TEST_P(FindCommandLine, isReadOrRefused)
{
    const FindLine& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    // Stops here on a wrong action, since `told` is compared with a different member for each kind
    // of action.
    ASSERT_EQ(line.action, c.action) << line.message.toStdString();
    if (c.action == CommandLine::Action::Error)
        EXPECT_TRUE(line.message.contains(QLatin1String(c.told))) << line.message.toStdString();
    else
        EXPECT_EQ(line.findQuery, QLatin1String(c.told));
}

INSTANTIATE_TEST_SUITE_P(Cases, FindCommandLine, ::testing::ValuesIn(findLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The table row with the same arguments checks only the query; the other values are checked here.
TEST(FindCommandLineValues, keepsSortLibraryAndThickness)
{
    const CommandLine line = parseCommandLine(
        {"vendrel", "--find", "camber=2..", "--sort", "-thickness", "--library", "/tmp", "--thickness", "12"});
    EXPECT_EQ(line.sortField, "-thickness");
    EXPECT_EQ(line.libraryDir, "/tmp");
    EXPECT_EQ(line.thicknessPercent, 12.0);
}

TEST(FindHelp, namesEveryQueryAndSortField)
{
    // The help text comes back in `message`, the member that holds the error text for a refused
    // line.
    const QString help = parseCommandLine({"vendrel", "--help"}).message;
    for (const char* field : {"thickness_at", "camber_at", "le_radius", "te_gap", "points", "--sort", "--find"})
        EXPECT_TRUE(help.contains(QLatin1String(field))) << field;
}

} // namespace
