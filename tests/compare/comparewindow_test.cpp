/*
 * Drives the comparison window through its public calls and its buttons, and reads the outcome
 * from its table, plot, notes and exported files. The window keeps its list in the settings, so a
 * test restarts it by destroying one window and calling openWindow() again. Child widgets are
 * found by object name, which makes names such as figures, plot and notes part of what the tests
 * rely on. Questions to the user go to the scripted prompts, which take queued answers and record
 * what was asked in log.
 */
#include "compare/ui/comparewindow.h"
#include "compare/ui/zoomplot.h"
#include "nacasection.h"
#include "settings/settingsstore.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class CompareWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/naca2412.dat", sectionFileContent("NACA 2412", Naca4{0.02, 0.4, 0.12}.points(40)));
        folders.writeFile("Data/naca4415.dat", sectionFileContent("NACA 4415", Naca4{0.04, 0.4, 0.15}.points(40)));
        folders.writeFile("Original/e387.epr", sectionFileContent("E387", Naca4{0.03, 0.4, 1.0}.points(40)));
    }

    // The window gets a function that returns the fixture's prompts by reference, so it must not
    // outlive the fixture; the tests hold it in a local variable.
    std::unique_ptr<CompareWindow> openWindow()
    {
        return std::make_unique<CompareWindow>(NativePath::fromText(folders.dataDir()),
                                               NativePath::fromText(folders.originalDir()),
                                               [this]() -> Prompts& { return prompts; });
    }

    static QTableWidget* table(const CompareWindow& window)
    {
        return window.findChild<QTableWidget*>(QStringLiteral("figures"));
    }

    // Reads column 0 from top to bottom, so the tests check the names and their order together.
    static QStringList sectionColumn(const CompareWindow& window)
    {
        QStringList names;
        for (int row = 0; row < table(window)->rowCount(); ++row)
            names << table(window)->item(row, 0)->text();
        return names;
    }

    TestFolders folders;
    ScriptedPrompts::Log log;
    // Keeps a pointer to log, which is therefore declared first and destroyed last of the two.
    ScriptedPrompts prompts{&log};
};

TEST_F(CompareWindowTest, TableShowsEverySectionAndItsRemoveButtonTakesItOut)
{
    auto window = openWindow();
    window->setSectionOnShow(QStringLiteral("NACA 0012"), Naca4{0, 0.4, 0.12}.points(40));
    window->addSection(Library::Normal, "naca2412.dat", std::nullopt);
    window->addSection(Library::Original, "e387.epr", 12.5);
    window->addSection(Library::Normal, "naca4415.dat", std::nullopt);
    window->show();

    EXPECT_EQ(sectionColumn(*window), (QStringList{QStringLiteral("NACA 0012 (on show)"), QStringLiteral("NACA 2412"),
                                                   QStringLiteral("E387 base @ 12.5 %"), QStringLiteral("NACA 4415")}));
    QTableWidget* figures = table(*window);
    const int differenceColumn = 7;
    // The section on show is the reference for the differences and has none of its own.
    EXPECT_TRUE(figures->item(0, differenceColumn)->text().isEmpty());
    // The expected text uses the window's own locale, so the check does not depend on the decimal
    // sign of the machine.
    EXPECT_EQ(figures->item(1, differenceColumn)->text(),
              differenceText(*window->comparison().rows[1].difference, window->locale()));
    EXPECT_TRUE(figures->item(1, differenceColumn)->text().startsWith(QStringLiteral("\u0394t ")));
    EXPECT_EQ(figures->item(2, 6)->text(), QStringLiteral("Original/e387.epr"));
    EXPECT_EQ(window->findChild<ZoomPlot*>(QStringLiteral("plot"))->curves().size(), 4u);

    // The section on show has no remove button; each entry has one.
    EXPECT_EQ(figures->cellWidget(0, 8), nullptr);
    // Row 0 is the section on show, so table rows run one ahead of the entries: row 2 is entry 1,
    // the E387 base.
    auto* remove = qobject_cast<QPushButton*>(figures->cellWidget(2, 8));
    ASSERT_NE(remove, nullptr);
    // Taken before the click, while naca4415.dat is still entry 2; afterwards it is entry 1 and
    // must have the same colour.
    const int colourOf4415 = window->compareSet().entries()[2].colourIndex;
    QTest::mouseClick(remove, Qt::LeftButton);
    // Polls while events are handled, since the row may go after the click has returned.
    QTRY_COMPARE(figures->rowCount(), 3);
    EXPECT_EQ(sectionColumn(*window), (QStringList{QStringLiteral("NACA 0012 (on show)"), QStringLiteral("NACA 2412"),
                                                   QStringLiteral("NACA 4415")}));
    EXPECT_EQ(window->compareSet().entries()[1].colourIndex, colourOf4415);
    EXPECT_EQ(window->findChild<ZoomPlot*>(QStringLiteral("plot"))->curves().size(), 3u);

    // What is left is what the next window starts with.
    window.reset();
    auto next = openWindow();
    // The section on show is not part of the stored list, so the new window begins with the two
    // entries alone.
    EXPECT_EQ(sectionColumn(*next), (QStringList{QStringLiteral("NACA 2412"), QStringLiteral("NACA 4415")}));
    EXPECT_TRUE(next->notes().isEmpty());
}

TEST_F(CompareWindowTest, TellsOfAnEntryWhoseFileIsGone)
{
    {
        // This window ends with its scope, before the file is removed, so the list it leaves
        // behind still names both files.
        auto window = openWindow();
        window->addSection(Library::Normal, "naca2412.dat", std::nullopt);
        window->addSection(Library::Normal, "naca4415.dat", std::nullopt);
    }
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/naca4415.dat"));
    auto window = openWindow();
    window->show();
    EXPECT_EQ(sectionColumn(*window), QStringList{QStringLiteral("NACA 2412")});
    auto* notes = window->findChild<QLabel*>(QStringLiteral("notes"));
    ASSERT_NE(notes, nullptr);
    // A child counts as visible only while its window is shown, hence the show() above.
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(notes->text().contains(QStringLiteral("naca4415.dat"))) << notes->text().toStdString();
}

TEST_F(CompareWindowTest, NormalisedLayoutPutsEverySectionOnItsChord)
{
    // A section listed turned, moved and at twice the size.
    std::vector<SectionPoint> turned;
    // Turns by an angle with cosine 0.8 and sine 0.6, doubles the size and moves by 0.3 and -0.1.
    // The point (0, 0) lands on (0.3, -0.1) and (1, 0) on (1.9, 1.1), so the listed section is
    // about 1.6 wide.
    for (const SectionPoint& p : Naca4{0.02, 0.4, 0.12}.points(40))
        turned.push_back({0.3L + 2 * (p.x * 0.8L - p.y * 0.6L), -0.1L + 2 * (p.x * 0.6L + p.y * 0.8L)});
    folders.writeFile("Data/turned.dat", sectionFileContent("Turned", turned));
    auto window = openWindow();
    window->addSection(Library::Normal, "turned.dat", std::nullopt);
    // Asks the plot for its curves at each call, so the same expression serves before and after
    // the change of layout.
    const auto bounds = [&] { return curvesBounds(window->findChild<ZoomPlot*>(QStringLiteral("plot"))->curves()); };
    EXPECT_GT(bounds().width(), 1.5);
    window->setLayoutMode(CompareLayout::Normalised);
    EXPECT_NEAR(bounds().left(), 0, 1e-3);
    EXPECT_NEAR(bounds().right(), 1, 1e-3);
    // With the turn undone, a section 12 % thick stays well below 0.2 in height; one still tilted
    // would not.
    EXPECT_LT(bounds().height(), 0.2);
}

TEST_F(CompareWindowTest, ExportsWhatItShows)
{
    auto window = openWindow();
    window->addSection(Library::Normal, "naca2412.dat", std::nullopt);
    window->resize(900, 500);
    window->show();
    window->exportTable(folders.programDir() + "/table.csv");
    const QList<QByteArray> lines = folders.readFile("table.csv").trimmed().split('\n');
    // The heading and one entry; no section was put on show here.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("NACA 2412,Normal,naca2412.dat,"));
    window->exportPicture(folders.programDir() + "/plot.png");
    const QImage image = QImage::fromData(folders.readFile("plot.png"), "PNG");
    // The picture has the size of the plot widget, not the 900 x 500 of the window around it.
    EXPECT_EQ(image.size(), window->findChild<ZoomPlot*>(QStringLiteral("plot"))->size());
}

} // namespace

// The export buttons ask through the prompts: the file, then whether an
// existing file may be replaced; a No keeps it as it was.
TEST_F(CompareWindowTest, ExportButtonAsksForTheFileAndBeforeReplacingOne)
{
    auto window = openWindow();
    window->addSection(Library::Normal, "naca2412.dat", std::nullopt);
    const QString target = folders.programDir() + "/table.csv";
    auto* button = window->findChild<QPushButton*>(QStringLiteral("exportTable"));
    ASSERT_NE(button, nullptr);

    // Answers are queued before the click, because the button asks for them while it is being
    // handled.
    prompts.saveFileAnswers.push_back(target);
    button->click();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("NACA 2412"));
    written.close();
    EXPECT_TRUE(log.replaceQuestions.isEmpty());

    // Different content makes a file that was left alone distinguishable from one exported again.
    ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write("kept");
    written.close();
    prompts.saveFileAnswers.push_back(target);
    prompts.replaceAnswers.push_back(false);
    button->click();
    EXPECT_EQ(log.replaceQuestions, QStringList{target});
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "kept");
    // Both clicks asked for a file, but only the second met an existing one and asked about
    // replacing it.
    EXPECT_EQ(log.saveFileQuestions.size(), 2u);
}
