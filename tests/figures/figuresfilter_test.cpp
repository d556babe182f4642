// Finding sections by ranges of their figures: both ends of a range belong
// to it, an empty end is open, a figure is compared as it is printed, and
// a query that cannot be read says what is wrong with it.

#include "figures/figuresfilter.h"
#include "figures/figuresfiltermodel.h"
#include "figures/figuresmodel.h"
#include "figureslibrary.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a plausible section with fixed defaults and then overrides the one figure under test, so
// a query on another field still has values to meet. The camber position, nose radius and trailing
// edge gap are not set here and keep what SectionFigures starts with.
LibraryFigure entryWith(Figure figure, std::optional<double> value, const QByteArray& name = "Section",
                        const QByteArray& fileName = "section.dat")
{
    LibraryFigure entry;
    entry.fileName = fileName;
    entry.measured.nameLine = name;
    SectionFigures& f = entry.measured.figures;
    f.pointCount = 61;
    f.thickness = 12;
    f.thicknessAt = 30;
    f.camber = 0;
    // Runs after the defaults, so the passed value wins and std::nullopt makes a default figure
    // such as the thickness absent.
    switch (figure) {
    case Figure::Thickness: f.thickness = value; break;
    case Figure::ThicknessAt: f.thicknessAt = value; break;
    case Figure::Camber: f.camber = value; break;
    case Figure::CamberAt: f.camberAt = value; break;
    case Figure::LeRadius: f.leRadius = value; break;
    case Figure::TeGap: f.teGap = value; break;
    // The point count is a plain number and cannot be absent, so std::nullopt becomes 0 here.
    case Figure::Points: f.pointCount = std::size_t(value.value_or(0)); break;
    }
    return entry;
}

struct RangeCase {
    // Used as the suffix of the generated test's name, which googletest limits to letters, digits
    // and underscores and which must be unique within the table.
    const char* name;
    const char* query;
    Figure figure;
    // std::nullopt stands for a section that lacks this figure.
    std::optional<double> value;
    bool matches;
};

const RangeCase rangeCases[] = {
    {"fromIsInside", "thickness=9..11", Figure::Thickness, 9.0, true},
    {"toIsInside", "thickness=9..11", Figure::Thickness, 11.0, true},
    {"justBelowFrom", "thickness=9..11", Figure::Thickness, 8.9999, false},
    {"justAboveTo", "thickness=9..11", Figure::Thickness, 11.0001, false},
    {"printedAsTheEnd", "thickness=9..11", Figure::Thickness, 11.00004, true},
    {"printedPastTheEnd", "thickness=9..11", Figure::Thickness, 11.00006, false},
    {"positionPrintedAsTheEnd", "thickness_at=..30", Figure::ThicknessAt, 30.0004, true},
    {"emptyFromTakesAnythingBelow", "camber=..4", Figure::Camber, -3.0, true},
    {"emptyToTakesAnythingAbove", "camber_at=30..", Figure::CamberAt, 95.0, true},
    {"emptyToStillHasItsFrom", "camber_at=30..", Figure::CamberAt, 29.0, false},
    {"negativeRange", "camber=-2..-1", Figure::Camber, -1.5, true},
    {"oneValue", "points=61", Figure::Points, 61.0, true},
    {"notThatValue", "points=61", Figure::Points, 62.0, false},
    {"absentFigureInNoRange", "le_radius=0..", Figure::LeRadius, std::nullopt, false},
    {"absentFigureWithoutRange", "thickness=..20", Figure::TeGap, std::nullopt, true},
};

class FigureRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FigureRanges, matchAsPrinted)
{
    const RangeCase& c = GetParam();
    // A query that cannot be read throws here, which fails the case instead of counting as no
    // match.
    const FiguresFilter filter = parseFiguresQuery(QString::fromLatin1(c.query));
    EXPECT_EQ(filter.matches(entryWith(c.figure, c.value)), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureRanges, ::testing::ValuesIn(rangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FiguresFilter, everyTermMustMatchAndNameLooksAtNameAndFile)
{
    // The extra blanks check that terms may be set apart by more than one space, and the capitals
    // that name ignores case. Of the entries below, the first matches by its name line and the
    // second only by its file name. The third has the text in neither, and the fourth has the name
    // but its 15 lies outside 10..14.
    const FiguresFilter filter = parseFiguresQuery(QStringLiteral("  thickness=10..14   name=CLARK "));
    EXPECT_TRUE(filter.matches(entryWith(Figure::Thickness, 12, "Clark Y", "cy.dat")));
    EXPECT_TRUE(filter.matches(entryWith(Figure::Thickness, 12, "Smoothed", "clarky.dat")));
    EXPECT_FALSE(filter.matches(entryWith(Figure::Thickness, 12, "Smoothed", "cy.dat")));
    EXPECT_FALSE(filter.matches(entryWith(Figure::Thickness, 15, "Clark Y", "cy.dat")));
}

struct BadQuery {
    const char* name;
    const char* query;
    // Only a fragment of the message is compared, so the wording around it may change as long as
    // the offending field or value is still named.
    const char* told;  // what the message must name
};

// Each query breaks one rule. The three-ended one shows that a range is split at its first "..":
// 1..2..3 gives 1 and the rest '2..3', which is then refused as a number. The comma case keeps 9,5
// from being read as a decimal in any locale.
const BadQuery badQueries[] = {
    {"empty", "   ", "empty"},
    {"noEquals", "thickness", "FIELD=FROM..TO"},
    {"unknownField", "thick=9..11", "Unknown field 'thick'"},
    {"notANumber", "thickness=9..abc", "'abc'"},
    {"commaDecimal", "thickness=9,5..11", "'9,5'"},
    {"bothEndsEmpty", "camber=..", "neither end"},
    {"noValue", "camber=", "no value"},
    {"startAboveEnd", "thickness=11..9", "starts above its end"},
    {"repeated", "camber=1.. camber=..3", "more than once"},
    {"threeEnds", "points=1..2..3", "'2..3'"},
    {"emptyName", "name=", "needs a text"},
};

class BadQueries : public ::testing::TestWithParam<BadQuery> {};

TEST_P(BadQueries, sayWhatIsWrong)
{
    try {
        parseFiguresQuery(QString::fromLatin1(GetParam().query));
        // Reached only when the query was accepted. An exception of another type passes the
        // handler below and is reported by googletest as a failure too.
        FAIL() << "accepted";
    } catch (const FiguresQueryError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String(GetParam().told))) << error.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadQueries, ::testing::ValuesIn(badQueries),
                         [](const auto& info) { return std::string(info.param.name); });

// The filter model over a measured library: rows that match, none when
// nothing does, and absent figures sorted after every value.
class FiguresFilterModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.writeNormal("thin.dat", "Thin", 8);
        library.writeNormal("mid.dat", "Mid", 10, 3);
        library.writeNormal("thick.dat", "Thick", 14, 2);
        // A single point spans no thickness, which gives the sort tests an entry with that figure
        // absent.
        writeSectionFile(library.dataFile("dot.dat"), "Dot", {{0, 0}});
        library.writeBase("base.epr", "Base", 100);  // 10 % at the default thickness
        model = std::make_unique<FiguresModel>(library.root(), 10.0, library.cacheFile());
        // The spy is attached after the model is built, so this relies on the first run reporting
        // its end through the event loop that wait() spins. A timeout ends SetUp before proxy
        // exists, and googletest then skips the test body.
        QSignalSpy finished(model.get(), &FiguresModel::measuringFinished);
        ASSERT_TRUE(finished.wait(20000));
        proxy = std::make_unique<FiguresFilterModel>(model.get());
    }

    // Lists the files in the proxy's current row order, so tests that do not set a sort order sort
    // the result before comparing it.
    QStringList files() const
    {
        QStringList names;
        for (int row = 0; row < proxy->rowCount(); ++row)
            names.append(proxy->index(row, FiguresModel::FileColumn).data().toString());
        return names;
    }

    // Members are destroyed in reverse order: the proxy goes before the model it was built on, and
    // the temporary folders go last.
    FiguresLibrary library;
    std::unique_ptr<FiguresModel> model;
    std::unique_ptr<FiguresFilterModel> proxy;
};

TEST_F(FiguresFilterModelTest, showsTheMatchingEntriesOfBothFolders)
{
    EXPECT_EQ(model->rowCount(), 5);
    // Measured figures come close to the nominal ones but need not equal them, hence a band around
    // 10 instead of the single value. The base section gets there as 100 · 10 / 100.
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=9.9..10.1")));
    QStringList found = files();
    found.sort();
    EXPECT_EQ(found, QStringList({"base.epr", "mid.dat"}));
    // The base section is written without camber, so the second term leaves only mid.dat with its
    // 3 %.
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=9.9..10.1 camber=1..")));
    EXPECT_EQ(files(), QStringList({"mid.dat"}));
    EXPECT_EQ(proxy->entry(0).library, Library::Normal);
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=30..")));
    EXPECT_EQ(proxy->rowCount(), 0);
}

// Sorted by thickness either way: thin (8 %), then mid and base (10 %), then
// thick (14 %) — reversed when descending — and the dot, which has no
// thickness, always last.
class FiguresFilterModelSort : public FiguresFilterModelTest, public ::testing::WithParamInterface<Qt::SortOrder> {};

TEST_P(FiguresFilterModelSort, sortsByValueWithAbsentFiguresLast)
{
    proxy->sort(FiguresModel::columnOf(Figure::Thickness), GetParam());
    const QStringList sorted = files();
    ASSERT_EQ(sorted.size(), 5);
    const bool ascending = GetParam() == Qt::AscendingOrder;
    EXPECT_EQ(sorted.first(), ascending ? "thin.dat" : "thick.dat");
    // Index 3 is the last place before the dot. The order of mid and base between the ends is left
    // unchecked, as both are about 10 % thick.
    EXPECT_EQ(sorted[3], ascending ? "thick.dat" : "thin.dat");
    EXPECT_EQ(sorted.last(), "dot.dat");
}

INSTANTIATE_TEST_SUITE_P(Orders, FiguresFilterModelSort,
                         ::testing::Values(Qt::AscendingOrder, Qt::DescendingOrder),
                         [](const auto& info) { return info.param == Qt::AscendingOrder ? "ascending" : "descending"; });

TEST_F(FiguresFilterModelTest, measuresOriginalEntriesAgainAtANewThickness)
{
    QSignalSpy finished(model.get(), &FiguresModel::measuringFinished);
    model->setOriginalThickness(16);
    ASSERT_TRUE(finished.wait(20000));
    // The base section is now 100 · 16 / 100 = 16 % thick, while the Normal files keep theirs, the
    // thickest being 14 %.
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=15.9..16.1")));
    EXPECT_EQ(files(), QStringList({"base.epr"}));
}

TEST_F(FiguresFilterModelTest, followsTheFolderWhenRefreshed)
{
    QSignalSpy finished(model.get(), &FiguresModel::measuringFinished);
    QSignalSpy progress(model.get(), &FiguresModel::measuringProgress);
    library.writeNormal("new.dat", "New", 21);
    ASSERT_TRUE(QFile::remove(library.dataFile("thin.dat").text()));
    model->refresh();
    ASSERT_TRUE(finished.wait(20000));
    // One file came and one went, so the count alone proves nothing; the progress and the filter
    // below tell the two states apart.
    EXPECT_EQ(model->rowCount(), 5);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toInt(), 1);  // only the new file was measured
    EXPECT_EQ(progress.last().at(1).toInt(), 1);
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=20..")));
    EXPECT_EQ(files(), QStringList({"new.dat"}));
}

TEST_F(FiguresFilterModelTest, changesWhileMeasuringEndInOneRunOfTheLatestState)
{
    QSignalSpy finished(model.get(), &FiguresModel::measuringFinished);
    // The test does not return to the event loop between these changes, so they all reach the
    // model before it can report a finished run.
    model->setOriginalThickness(12);   // starts a run
    EXPECT_TRUE(model->isMeasuring());
    model->setOriginalThickness(16);   // the run is still going: it is cancelled and run again
    library.writeNormal("late.dat", "Late", 30);
    model->refresh();
    ASSERT_TRUE(finished.wait(20000));
    // Gives a surplus second run time to report its end; without the pause the count below could
    // be checked too early.
    QTest::qWait(100);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(model->isMeasuring());
    // A result left over from the cancelled run would show the base section at 12 % and miss this
    // range.
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=15.9..16.1")));
    EXPECT_EQ(files(), QStringList({"base.epr"}));
    proxy->setFilter(parseFiguresQuery(QStringLiteral("thickness=29..")));
    EXPECT_EQ(files(), QStringList({"late.dat"}));
}

} // namespace
