// The Polars window over a stand-in XFOIL: the charts broken at the angle
// that did not converge, the figures and a failed job's reason in the table,
// the comparison's sections in their colours, the settings kept between runs,
// and nothing run without XFOIL.

#include "fakexfoil.h"
#include "geometry/nacaformula.h"

#include "compare/compareset.h"
#include "compare/ui/zoomplot.h"
#include "polars/polarlookup.h"
#include "polars/ui/polarswindow.h"
#include "settings/settingsstore.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives every test its own library folders and a settings store without a comparison. The helpers
// reach the window's widgets by object name, so renaming a widget breaks them at run time and not
// when compiling.
class PolarsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        SettingsStore store; // no comparison left from an earlier test
        // Saves an empty comparison over whatever the store holds. The window takes its compared
        // sections from there, and a leftover one would add rows to the study and upset the
        // counts.
        CompareSet(NativePath::fromText(folders.dataDir()), NativePath::fromText(folders.originalDir())).save(store);
    }

    // The window gets the fixture's scripted prompts through a callback that captures this, so it
    // must be gone before the fixture is. The tests hold it in a local variable, which sees to
    // that.
    std::unique_ptr<PolarsWindow> openWindow()
    {
        return std::make_unique<PolarsWindow>(NativePath::fromText(folders.dataDir()),
                                              NativePath::fromText(folders.originalDir()),
                                              [this]() -> Prompts& { return prompts; });
    }

    static void setLeanSettings(PolarsWindow& window)
    {
        window.findChild<QLineEdit*>(QStringLiteral("reynolds"))->setText(QStringLiteral("100000, 300000"));
        spin(window, "alphaFrom")->setValue(-2);
        spin(window, "alphaTo")->setValue(4);
        spin(window, "alphaStep")->setValue(1);
    }

    static QDoubleSpinBox* spin(const PolarsWindow& window, const char* name)
    {
        return window.findChild<QDoubleSpinBox*>(QLatin1String(name));
    }

    // run() only starts the jobs; waiting with qWaitFor keeps the event loop turning so that their
    // results can arrive. The rows are checked first because an empty study has nothing unfinished
    // and would pass the wait at once. A failed ASSERT leaves this helper but not the test that
    // called it.
    static void runToEnd(PolarsWindow& window)
    {
        window.run();
        ASSERT_FALSE(window.study().rows().empty()) << window.progressText().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.study().unfinishedCount() == 0; }, 60000));
    }

    // Finds the column by its heading, so the tests do not depend on the order of the columns. A
    // cell without an item reads as an empty string, while an unknown heading fails the test.
    static QString cell(const PolarsWindow& window, int row, const QString& heading)
    {
        const auto* table = window.findChild<QTableWidget*>(QStringLiteral("figures"));
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->horizontalHeaderItem(column)->text() == heading)
                return table->item(row, column) ? table->item(row, column)->text() : QString();
        }
        ADD_FAILURE() << "no column " << heading.toStdString();
        return {};
    }

    TestFolders folders;
    ScriptedPrompts::Log log;
    // Takes the address of log, which is why log is declared before it.
    ScriptedPrompts prompts{&log};
};

TEST_F(PolarsWindowTest, ShowsBrokenCurvesTheFiguresAndAFailedJobsReason)
{
    const FakeXfoil xfoil; // fails at Re 300000, misses 2° at Re 100000
    folders.writeFile(QStringLiteral("Data/naca2412.dat"),
                      sectionFileContent("NACA 2412", NacaFormula::fourDigit(2412).points(40)));
    {
        // The comparison is saved before the window is opened, so the window finds the section in
        // the store.
        CompareSet compared(NativePath::fromText(folders.dataDir()), NativePath::fromText(folders.originalDir()));
        compared.add(Library::Normal, "naca2412.dat", std::nullopt);
        SettingsStore store;
        compared.save(store);
    }
    auto window = openWindow();
    window->setSectionOnShow(QStringLiteral("E387"), NacaFormula::fourDigit(12).points(40));
    setLeanSettings(*window);
    runToEnd(*window);

    // The section on show comes first, then the compared one, each at 100000 and then 300000. Rows
    // 0 and 2 thus hold polars, and rows 1 and 3 the failed jobs.
    ASSERT_EQ(window->study().rows().size(), 4u); // two sections at two Reynolds numbers
    EXPECT_EQ(cell(*window, 0, QStringLiteral("Section")), QStringLiteral("E387 (on show)"));
    EXPECT_EQ(cell(*window, 0, QStringLiteral("State")), window->study().rows()[0].result->reason);
    EXPECT_TRUE(cell(*window, 0, QStringLiteral("State")).contains(QStringLiteral("2"))) << "the missing angle";
    EXPECT_EQ(cell(*window, 0, QStringLiteral("Cl max")), QStringLiteral("0.690 at 4\u00B0"));
    EXPECT_TRUE(
        cell(*window, 1, QStringLiteral("State")).startsWith(QStringLiteral("failed: XFOIL stopped with exit code 3")))
        << cell(*window, 1, QStringLiteral("State")).toStdString();
    // A failed job has no figures, and its cell stays empty instead of showing a zero.
    EXPECT_EQ(cell(*window, 1, QStringLiteral("Cl max")), QString());
    EXPECT_EQ(cell(*window, 2, QStringLiteral("Section")), QStringLiteral("NACA 2412"));
    // The first compared section takes the first palette colour; the section on show does not use
    // one up.
    EXPECT_EQ(window->study().rows()[2].colour, ComparePalette::colour(0));

    // One curve per polar that came back, each drawn as two lines either side of 2°.
    window->show();
    const ZoomPlot* lift = window->chartPlot(PolarChart::Lift);
    ASSERT_EQ(lift->curves().size(), 2u);
    for (const PlotCurve& curve : lift->curves())
        EXPECT_EQ(visiblePolylines(lift->view(), curve.points, curve.closed).size(), 2u) << curve.label.toStdString();
    // The two polars belong to different sections, so each brings an inviscid curve of its own: 2
    // × 2 = 4.
    EXPECT_EQ(window->chartPlot(PolarChart::Pressure)->curves().size(), 4u); // viscous and inviscid of each
}

TEST_F(PolarsWindowTest, KeepsItsSettingsBetweenRuns)
{
    {
        // The inner block destroys the first window before the second is made, so the values read
        // below can come from the store alone.
        auto window = openWindow();
        window->show();
        setLeanSettings(*window);
        spin(*window, "ncrit")->setValue(5);
        // A forced transition takes a ticked box and a value. The box for the bottom side is left
        // alone, which must come back as no value at all.
        window->findChild<QCheckBox*>(QStringLiteral("tripTopBox"))->setChecked(true);
        spin(*window, "tripTop")->setValue(0.3);
        window->findChild<QCheckBox*>(QStringLiteral("repanel"))->setChecked(false);
        window->close();
    }
    auto window = openWindow();
    window->show();
    const PolarSettings settings = window->settings();
    EXPECT_EQ(settings.reynoldsNumbers, (std::vector<double>{100000, 300000}));
    EXPECT_EQ(settings.ncrit, 5);
    EXPECT_EQ(settings.alphas(), (std::vector<double>{-2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(settings.forcedTransitionTop, 0.3);
    EXPECT_FALSE(settings.forcedTransitionBottom.has_value());
    EXPECT_FALSE(settings.repanel);
    // The figures search reads the same settings from the store.
    EXPECT_EQ(storedPolarSettings(SettingsStore()).keyText(1e5), librarySettings(settings).keyText(1e5));
}

// Once it has run, the window follows the section on show: the old
// section's job still running is cancelled, and a polar computed before
// comes from the cache.
TEST_F(PolarsWindowTest, RunsAgainWhenTheSectionOnShowChanges)
{
    const FakeXfoil xfoil("grep -q SLOW section.dat && sleep 100\n" + FakeXfoil::defaultBehaviour());
    auto window = openWindow();
    window->show();
    setLeanSettings(*window);
    window->findChild<QLineEdit*>(QStringLiteral("reynolds"))->setText(QStringLiteral("100000"));
    const std::vector<SectionPoint> e387 = NacaFormula::fourDigit(12).points(40);
    window->setSectionOnShow(QStringLiteral("E387"), e387);
    runToEnd(*window);
    std::vector<PolarResult> results;
    // Connected after the first run, so that results holds just the two later jobs: the cancelled
    // SLOW and the cached E387.
    QObject::connect(&window->engine(), &PolarEngine::jobFinished,
                     [&](const PolarResult& result) { results.push_back(result); });
    // A reference to the study's own rows, so the waits below see them change.
    const std::vector<StudyRow>& rows = window->study().rows();

    window->setSectionOnShow(QStringLiteral("SLOW"), NacaFormula::fourDigit(6409).points(41)); // not cached
    // Waits until the job is really running; switching back earlier could catch it still queued
    // and test a different path.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return rows.size() == 1 && rows[0].section == QStringLiteral("SLOW") &&
                rows[0].state == StudyRow::State::Running;
        },
        20000));
    window->setSectionOnShow(QStringLiteral("E387"), e387);
    // Both conditions are needed: the study may have nothing unfinished before the engine has
    // reported the cancelled job.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->study().unfinishedCount() == 0 && results.size() == 2; }, 20000));

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].section, QStringLiteral("E387"));
    EXPECT_TRUE(rows[0].result->fromCache);
    // Looked up by label, because the order in which the two jobs report is not part of the test.
    const auto slow = std::find_if(results.begin(), results.end(),
                                   [](const PolarResult& result) { return result.label == QStringLiteral("SLOW"); });
    ASSERT_NE(slow, results.end());
    EXPECT_EQ(slow->status, PolarResult::Status::Cancelled);
}

TEST_F(PolarsWindowTest, WithoutXfoilSaysHowToInstallItAndRunsNothing)
{
    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir empty;
    // With an empty folder as the whole PATH no xfoil can be found, even where it is installed. It
    // stays so while the window is made and run, and is put back before the checks.
    qputenv("PATH", QFile::encodeName(empty.path()));
    auto window = openWindow();
    window->setSectionOnShow(QStringLiteral("E387"), NacaFormula::fourDigit(12).points(40));
    window->run();
    qputenv("PATH", path);
    EXPECT_EQ(window->progressText(), PolarEngine::installHint());
    EXPECT_TRUE(window->study().rows().empty());
}

} // namespace
