/*
 * Checks a forward search through two parallel lists, entry names and file names, that returns the
 * index of the first hit or -1. The table drives findEntry() with a key, one switch per list and a
 * start index; the tests after it pin down the two helpers, the key folding and the choice of the
 * start index. One row takes its start from findStartIndex(), so the two are also tried together.
 */
#include "library/findmatch.h"

#include <gtest/gtest.h>

namespace {

// A Normal-tab style catalogue: names beside file names.
const QStringList demoNames = {"NACA 0012", "DEMO 12", "Demo 12", "Clark Y", "Éppler 387", "éppler 387"};
// Index n here belongs to demoNames[n], and the table counts on these positions; a seventh entry
// would also stop start 6 from lying beyond the end.
const QStringList demoFiles = {"naca0012.dat", "demo12.dat", "demob.dat", "clarky.dat", "e387.dat", "e387b.dat"};

struct SearchCase {
    const char* name;
    QStringList names;
    QStringList files;
    FindRequest rec;
    // Only a start beyond the last entry wraps: with six entries, 6 begins again at 0 and finds
    // "naca" there, but 3 searches just 3 to 5 and gives -1.
    int start;
    int expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class FindEntryTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindEntryTest, FindsExpectedIndex)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(findEntry(c.names, c.files, c.rec, c.start), c.expected);
}

// In the accented rows "épp" folds to "éPP", which fits "éppler 387" at 5 but not "Éppler 387" at
// 4, because é and É stay distinct.
const SearchCase searchCases[] = {
    {"LowerCaseKeyFindsUpperCaseName", demoNames, demoFiles, {"demo", true, false}, 0, 1},
    {"LowerCaseKeyFindsMixedCaseName", demoNames, demoFiles, {"demo", true, false}, 2, 2},
    {"MixedCaseKeyFoldedToo", demoNames, demoFiles, {"cLaRk", true, true}, 0, 3},
    {"AccentedCapitalMatchesSameCaseOnly", demoNames, demoFiles, {"Épp", true, false}, 0, 4},
    {"AccentedSmallMatchesSameCaseOnly", demoNames, demoFiles, {"épp", true, false}, 0, 5},
    {"AccentedSmallDoesNotMatchCapital", {"ÉPPLER"}, {"x.dat"}, {"épp", true, true}, 0, -1},
    {"AccentedCapitalNotFoundAfterItsEntry", demoNames, demoFiles, {"Épp", true, false}, 5, -1},
    {"BothSwitchesOffFindsNothing", demoNames, demoFiles, {"demo", false, false}, 0, -1},
    {"DotDatInFileNamesFindsFirst", demoNames, demoFiles, {".dat", false, true}, 0, 0},
    {"DotDatNotInNames", demoNames, demoFiles, {".dat", true, false}, 0, -1},
    {"FileNameOnlyWhenNameOff", demoNames, demoFiles, {"demob", false, true}, 0, 2},
    {"NameCheckedBeforeFileAtSameIndex", {"alpha", "beta"}, {"beta.dat", "x.dat"}, {"beta", true, true}, 0, 0},
    {"NameSwitchOffSkipsNameHit", {"beta", "gamma"}, {"a.dat", "beta.dat"}, {"beta", false, true}, 0, 1},
    {"StartBeyondLastWrapsAndFindsSelectedAgain", demoNames, demoFiles, {"e387b", true, true}, 6, 5},
    {"StartBeyondLastWrapsToZero", demoNames, demoFiles, {"naca", true, true}, 6, 0},
    {"NoWrapFromMiddle", demoNames, demoFiles, {"naca", true, true}, 3, -1},
    {"MiddleStartFindsLaterEntry", demoNames, demoFiles, {"e387", true, true}, 3, 4},
    {"SelectionLessStartIsZero", demoNames, demoFiles, {"naca", true, true}, findStartIndex(SearchStart::AfterCurrent, -1), 0},
    {"EmptyListsFindNothing", {}, {}, {"a", true, true}, 0, -1},
    {"EmptyListsFindNothingAfterWrap", {}, {}, {"a", true, true}, 1, -1},
    {"TrailingBlankNeedsBlankAfterText", {"DEMO12", "DEMO 12"}, {"a.dat", "b.dat"}, {"demo ", true, true}, 0, 1},
    {"TrailingBlankMissingFindsNothing", {"DEMO12"}, {"demo.dat"}, {"demo ", true, true}, 0, -1},
    {"EmptyKeyNeverMatches", demoNames, demoFiles, {"", true, true}, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Search, FindEntryTest, ::testing::ValuesIn(searchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A full upper-casing would turn ß into SS and change the length; here everything outside a to z
// comes back as it was.
TEST(FoldFindKey, ChangesOnlyAsciiSmallLetters)
{
    EXPECT_EQ(foldFindKey(QStringLiteral("az AZ 09 _.-")), QStringLiteral("AZ AZ 09 _.-"));
    EXPECT_EQ(foldFindKey(QStringLiteral("éàüßø")), QStringLiteral("éàüßø"));
    EXPECT_EQ(foldFindKey(QStringLiteral("ÉÀÜ")), QStringLiteral("ÉÀÜ"));
}

TEST(FindStartIndex, FromFirstOrAfterSelection)
{
    EXPECT_EQ(findStartIndex(SearchStart::FromFirst, 4), 0);
    EXPECT_EQ(findStartIndex(SearchStart::FromFirst, -1), 0);
    // 4 gives 5, so the selected entry is not found again at once; -1 stands for no selection and
    // gives 0.
    EXPECT_EQ(findStartIndex(SearchStart::AfterCurrent, 4), 5);
    EXPECT_EQ(findStartIndex(SearchStart::AfterCurrent, -1), 0);
}

} // namespace
