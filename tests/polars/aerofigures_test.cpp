// The figures search by aerodynamic figures: the polars a library run left
// in the cache fill the columns at the chosen Reynolds number, a section not
// analysed shows none, and a filter asks for the best Cl/Cd among sections
// of a thickness.

#include "fakexfoil.h"
#include "figures/figureslibrary.h"

#include "figures/figuresfiltermodel.h"
#include "figures/figuresmodel.h"
#include "figures/ui/figuresfinder.h"
#include "polars/libraryrun.h"
#include "polars/polarlookup.h"
#include "support/testfolders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct AeroRangeCase {
    const char* name;
    AeroFigure figure;
    FigureRange range;
    bool analysedMatches;
};

class AeroRangeTest : public ::testing::TestWithParam<AeroRangeCase> {};

// A range of an aerodynamic figure takes the analysed entry as its column
// rounds it, and never an entry without a polar.
TEST_P(AeroRangeTest, MatchesAnalysedEntriesOnly)
{
    LibraryFigure analysed;
    analysed.aero = PolarFigures{};
    analysed.aero->clMax = 1.2345;
    analysed.aero->glideMax = 90.04;
    analysed.aero->alphaZeroLift = -2.0;
    FiguresFilter filter;
    filter.range(GetParam().figure) = GetParam().range;
    EXPECT_EQ(filter.matches(analysed), GetParam().analysedMatches);
    EXPECT_FALSE(filter.matches(LibraryFigure{}));
}

const AeroRangeCase aeroRangeCases[] = {
    {"glideFrom", AeroFigure::GlideMax, {90.0, std::nullopt}, true},
    {"glideRounded", AeroFigure::GlideMax, {std::nullopt, 90.0}, true}, // 90.04 shows as 90.0
    {"glideAbove", AeroFigure::GlideMax, {91.0, std::nullopt}, false},
    {"clMax", AeroFigure::ClMax, {1.2, 1.3}, true},
    {"zeroLift", AeroFigure::AlphaZeroLift, {-1.0, 1.0}, false},
    {"cdMinAbsent", AeroFigure::CdMin, {0.0, 1.0}, false},
};

INSTANTIATE_TEST_SUITE_P(Ranges, AeroRangeTest, ::testing::ValuesIn(aeroRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AeroFiguresSearchTest, FindsTheBestGlideAmongSectionsOfAThickness)
{
    const FakeXfoil xfoil;
    FiguresLibrary library;
    library.writeNormal("thin.dat", "Thin", 8);
    library.writeNormal("mid.dat", "Mid", 9.5, 3);
    library.writeNormal("thick.dat", "Thick", 14, 2);
    library.writeNormal("other.dat", "Other", 9); // not analysed
    const QTemporaryDir polarCache;
    PolarSettings settings;
    settings.reynoldsNumbers = {150000};
    settings.alphaFrom = -2;
    settings.alphaTo = 4;
    settings.alphaStep = 1;
    settings = librarySettings(settings);
    {
        PolarEngine engine(NativePath::fromText(polarCache.path()), nullptr);
        LibraryRun run(engine);
        std::vector<LibraryRunEntry> entries = libraryRunEntries(library.root().child("Data"), ".dat");
        std::erase_if(entries, [](const LibraryRunEntry& entry) { return entry.label == QStringLiteral("other.dat"); });
        run.start(entries, settings);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !run.isRunning(); }, 60000));
        ASSERT_EQ(run.finished(), 3);
    }

    FiguresModel model(library.root(), 10.0, library.cacheFile());
    QSignalSpy measured(&model, &FiguresModel::measuringFinished);
    ASSERT_TRUE(measured.wait(20000));
    QSignalSpy found(&model, &FiguresModel::aeroFiguresFound);
    model.lookUpAeroFigures(settings, NativePath::fromText(polarCache.path()));
    ASSERT_TRUE(found.wait(20000));
    EXPECT_EQ(found.first().first().toInt(), 3);

    FiguresFilterModel results(&model);
    FiguresFilter filter;
    filter.range(Figure::Thickness) = {8.0, 10.0};
    filter.range(AeroFigure::GlideMax) = {90.0, std::nullopt};
    results.setFilter(filter);
    QStringList files;
    for (int row = 0; row < results.rowCount(); ++row)
        files << results.index(row, FiguresModel::FileColumn).data().toString();
    files.sort();
    EXPECT_EQ(files, QStringList({QStringLiteral("mid.dat"), QStringLiteral("thin.dat")}));

    // Sorted by (Cl/Cd) max, the section not analysed comes last and shows nothing.
    results.setFilter({});
    results.sort(FiguresModel::columnOf(AeroFigure::GlideMax), Qt::DescendingOrder);
    const int last = results.rowCount() - 1;
    EXPECT_EQ(results.index(last, FiguresModel::FileColumn).data().toString(), QStringLiteral("other.dat"));
    EXPECT_EQ(results.index(last, FiguresModel::columnOf(AeroFigure::GlideMax)).data().toString(), QString());
    EXPECT_EQ(results.index(0, FiguresModel::columnOf(AeroFigure::GlideMax)).data().toString(), QStringLiteral("90.8"));
}

// "Analyse these…" asks for the polars of the Normal sections the finder lists.
TEST(AeroFiguresSearchTest, AsksToAnalyseTheNormalSectionsListed)
{
    FiguresLibrary library;
    library.writeNormal("thin.dat", "Thin", 8);
    library.writeNormal("thick.dat", "Thick", 14);
    library.writeBase("base.epr", "Base", 100);
    FiguresModel model(library.root(), 10.0, library.cacheFile());
    QSignalSpy measured(&model, &FiguresModel::measuringFinished);
    ASSERT_TRUE(measured.wait(20000));
    FiguresFinder finder(&model);
    finder.findChild<QLineEdit*>(QStringLiteral("to_thickness"))->setText(QStringLiteral("12"));
    QSignalSpy wanted(&finder, &FiguresFinder::analyseWanted);
    finder.findChild<QPushButton*>(QStringLiteral("analyseButton"))->click();
    ASSERT_EQ(wanted.count(), 1);
    EXPECT_EQ(wanted.first().first().value<QList<QByteArray>>(), QList<QByteArray>{"thin.dat"});
}

// The Reynolds number typed in is kept for the next time, and its polars
// are looked up again as the window shows.
TEST(AeroFiguresSearchTest, KeepsTheReynoldsNumberForTheNextTime)
{
    const TestFolders settingsHome;
    FiguresLibrary library;
    library.writeNormal("thin.dat", "Thin", 8);
    FiguresModel model(library.root(), 10.0, library.cacheFile());
    QSignalSpy measured(&model, &FiguresModel::measuringFinished);
    ASSERT_TRUE(measured.wait(20000));
    QSignalSpy found(&model, &FiguresModel::aeroFiguresFound);
    {
        FiguresFinder finder(&model);
        finder.show();
        auto* field = finder.findChild<QLineEdit*>(QStringLiteral("aeroReynolds"));
        field->setText(QStringLiteral("150 000"));
        emit field->editingFinished();
        ASSERT_TRUE(found.wait(20000));
        ASSERT_TRUE(finder.close());
    }
    found.clear();
    FiguresFinder again(&model);
    again.show();
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("aeroReynolds"))->text(), QStringLiteral("150 000"));
    EXPECT_TRUE(found.wait(20000));
}

} // namespace
