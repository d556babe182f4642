// The Rib set window: opened from the menu, its plan following the numbers,
// no output while the numbers do not fit together, the panel kept between
// runs and in panel files, and the same files as `--ribs` writes.

#include "ribfixtures.h"
#include "ribs/panelfile.h"
#include "ribs/ribscommand.h"
#include "ribs/ui/panelplanview.h"
#include "ribs/ui/ribsetwindow.h"
#include "support/mainwindowfixture.h"
#include "support/modaldriver.h"
#include "support/scriptedprompts.h"
#include "support/testfiles.h"
#include "support/testfolders.h"
#include "support/windowcontrols.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// An unreadable file gives the same empty result as an empty one, so a test that compares two
// files must also check that one of them has content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// E387 and NACA 2412 in the Normal library of a test's program folder.
void writeLibrary(const TestFolders& folders)
{
    folders.makeLibraries();
    folders.writeFile(QStringLiteral("Data/e387.dat"), fileBytes(panelsDir() + QStringLiteral("/e387.dat")));
    folders.writeFile(QStringLiteral("Data/naca2412.dat"),
                      fileBytes(QDir::cleanPath(samplesDir() + QStringLiteral("/Data/naca2412.dat"))));
}

// The panel of a real build, its sections named in the library.
WingPanel libraryPanel()
{
    // The section names start at the program folder, with Data/ as part of the name. The command
    // line therefore needs that folder as its library root to find the same files.
    WingPanel panel = builtPanel();
    panel.rootSection = QStringLiteral("Data/e387.dat");
    panel.tipSection = QStringLiteral("Data/naca2412.dat");
    return panel;
}

class RibSetMenuTest : public MainWindowFixture {};

TEST_F(RibSetMenuTest, OpensFromTheMenuAndItsPlanFollowsTheNumbers)
{
    // The library files are written before the main window opens, so they are there from its
    // start.
    writeLibrary(folders);
    open();
    action("Ribset1")->trigger();
    // The window is found among the main window's children, yet it must be a top-level window of
    // its own. It must not be modal either, so the main window stays usable beside it.
    auto* ribs = window->findChild<RibSetWindow*>();
    ASSERT_NE(ribs, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ribs));
    EXPECT_TRUE(ribs->isWindow());
    EXPECT_FALSE(ribs->isModal());

    findControl<QDoubleSpinBox>(*ribs, "span")->setValue(600);
    findControl<QDoubleSpinBox>(*ribs, "rootChord")->setValue(250);
    findControl<QDoubleSpinBox>(*ribs, "tipChord")->setValue(150);
    findControl<QDoubleSpinBox>(*ribs, "sweep")->setValue(20);
    findControl<QSpinBox>(*ribs, "ribCount")->setValue(12);
    findControl<QPushButton>(*ribs, "addSpar")->click();
    auto* spars = findControl<QTableWidget>(*ribs, "spars");
    // Column 1 holds the spar's place at the tip in % of chord. Its place at the root is left as
    // the new row offers it, which the plan below shows to be 30 %.
    static_cast<QDoubleSpinBox*>(spars->cellWidget(0, 1))->setValue(40); // at the tip

    std::optional<PanelPlan> plan = ribs->planView().plan();
    ASSERT_TRUE(plan.has_value()) << ribs->problem().toStdString();
    // In the plan x runs along the span and y back from the root's leading edge. The tip starts at
    // the sweep of 20 and ends at 20 + 150 = 170.
    EXPECT_EQ(plan->leadingEdge, QLineF(0, 0, 600, 20));
    EXPECT_EQ(plan->trailingEdge, QLineF(0, 250, 600, 170));
    ASSERT_EQ(plan->ribs.size(), 12u);
    EXPECT_NEAR(plan->ribs[11].x1(), 600, 1e-9);
    // Twelve ribs leave eleven equal bays, so the second rib stands at 600 / 11, about 54.5 mm.
    EXPECT_NEAR(plan->ribs[1].x1(), 600.0 / 11, 1e-9);
    ASSERT_EQ(plan->spars.size(), 1u);
    EXPECT_NEAR(plan->spars[0].y1(), 0.3 * 250, 1e-9);
    // The tip place is counted from the swept leading edge: 20 + 40 % of 150 = 80. At the root it
    // is 30 % of 250 = 75.
    EXPECT_NEAR(plan->spars[0].y2(), 20 + 0.4 * 150, 1e-9);

    // The view draws it to scale, the whole plan inside the widget.
    const QTransform toView = ribs->planView().boardToWidget();
    // A positive scale, the same on both axes, means the plan is neither mirrored nor stretched.
    EXPECT_GT(toView.m11(), 0);
    EXPECT_DOUBLE_EQ(toView.m11(), toView.m22());
    EXPECT_TRUE(QRectF(ribs->planView().rect()).contains(toView.mapRect(plan->bounds)));

    // Listed stations take precedence over the rib count: the count was set to 12, but three
    // stations give three ribs.
    findControl<QLineEdit>(*ribs, "stations")->setText(QStringLiteral("0, 100, 600"));
    plan = ribs->planView().plan();
    ASSERT_TRUE(plan.has_value());
    ASSERT_EQ(plan->ribs.size(), 3u);
    EXPECT_EQ(plan->ribs[1].x1(), 100);
}

class RibSetWindowTest : public ::testing::Test {
protected:
    void SetUp() override { writeLibrary(folders); }

    // The window gets its prompts through a callback into this fixture, so it must be gone before
    // the fixture is. Tests hold it in a local variable, which sees to that.
    std::unique_ptr<RibSetWindow> openWindow()
    {
        auto window = std::make_unique<RibSetWindow>(NativePath::fromText(folders.dataDir()),
                                                     NativePath::fromText(folders.originalDir()),
                                                     [this]() -> Prompts& { return prompts; });
        window->show();
        // GoogleTest's ASSERT macros work only in functions returning void, so this one has to be
        // an EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QString outputPath(const QString& name) const { return output.filePath(name); }

    TestFolders folders;
    ScriptedPrompts::Log log;
    // Holds a pointer to the log, which is therefore declared first and outlives the prompts.
    ScriptedPrompts prompts{&log};
    QTemporaryDir output;
};

struct InvalidCase {
    const char* name;
    std::function<void(RibSetWindow&)> change;
    const char* problem; // how the reason starts
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RibSetInvalidTest : public RibSetWindowTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(RibSetInvalidTest, ShowsTheReasonAndOffersNoOutput)
{
    const auto window = openWindow();
    window->setPanel(libraryPanel());
    // The outputs are checked before the change as well. Otherwise buttons that were disabled from
    // the start would pass the test.
    const std::vector<const char*> outputs{"print", "savePdf", "saveDxf", "saveSvg", "savePanel"};
    ASSERT_EQ(window->problem(), "");
    for (const char* name : outputs)
        EXPECT_TRUE(findControl<QPushButton>(*window, name)->isEnabled()) << name;

    GetParam().change(*window);
    EXPECT_TRUE(window->problem().startsWith(GetParam().problem)) << window->problem().toStdString();
    const auto* shown = findControl<QLabel>(*window, "problem");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), window->problem());
    for (const char* name : outputs)
        EXPECT_FALSE(findControl<QPushButton>(*window, name)->isEnabled()) << name;
    // Opening another panel stays possible, since it is a way out of a panel that does not fit
    // together.
    EXPECT_TRUE(findControl<QPushButton>(*window, "openPanel")->isEnabled());

    // Setting a good panel must also replace the text the user typed, such as the stations "0,
    // ten", or the problem would remain.
    window->setPanel(libraryPanel());
    EXPECT_EQ(window->problem(), "");
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(findControl<QPushButton>(*window, "saveDxf")->isEnabled());
}

// The controls take values outside the panel's limits, such as a tip chord of 5 where 10 is the
// least, so that the reason can be shown instead of the number being changed silently. Ribs and
// spars are counted from 1 in the messages: the third station, 700, belongs to rib 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, RibSetInvalidTest,
    ::testing::Values(
        InvalidCase{"TipChord", [](RibSetWindow& w) { findControl<QDoubleSpinBox>(w, "tipChord")->setValue(5); },
                    "The tip chord (mm) must be from 10 to 2000, not 5."},
        InvalidCase{"Stations", [](RibSetWindow& w) { findControl<QLineEdit>(w, "stations")->setText("0, 100, 700"); },
                    "The station of rib 3 must be from 0 to 600, not 700."},
        InvalidCase{"StationsText", [](RibSetWindow& w) { findControl<QLineEdit>(w, "stations")->setText("0, ten"); },
                    "The stations must be numbers in mm, separated by commas."},
        InvalidCase{
            "SparWidth",
            [](RibSetWindow& w) {
                // Row 1 is the second spar and column 2 its width, hence "spar 2 width" in the
                // message.
                static_cast<QDoubleSpinBox*>(findControl<QTableWidget>(w, "spars")->cellWidget(1, 2))->setValue(80);
            },
            "The spar 2 width (mm) must be above 0 and at most 75, not 80."},
        InvalidCase{"Section",
                    [](RibSetWindow& w) {
                        WingPanel panel = libraryPanel();
                        // Only the tip section is changed, so the message must come from looking
                        // up that file, not from the numbers.
                        panel.tipSection = "nowhere.dat";
                        w.setPanel(panel);
                    },
                    "The section file 'nowhere.dat' is in none of: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibSetWindowTest, ThePanelIsKeptForTheNextWindow)
{
    WingPanel panel = libraryPanel();
    panel.stationsMm = {0, 50, 200, 600};
    // Agrees with the four stations above, because the panels are compared whole, rib count
    // included.
    panel.ribCount = 4;
    panel.holes = {{55, 40}};
    panel.trailingEdge = {TrailingEdgeStock::Cut::Depth, 4};
    {
        // The inner block closes and destroys the first window before the next one is made, so the
        // panel can reach the second only through what was stored.
        const auto first = openWindow();
        first->setPanel(panel);
        findControl<QDoubleSpinBox>(*first, "sheetWidth")->setValue(500);
        first->close();
    }
    const auto next = openWindow();
    EXPECT_EQ(next->panel(), panel);
    // The width was changed to 500 and the height left alone, so both the stored value and the
    // untouched 400 are checked.
    EXPECT_EQ(next->sheetSize(), QSizeF(500, 400));
}

TEST_F(RibSetWindowTest, SavePanelAndOpenPanelGiveThePanelBack)
{
    // A root section beside the panel file, a tip section from the library.
    const QString wingDir = outputPath("wing");
    // The folder must exist before the copy, as QFile::copy does not create it.
    QDir().mkpath(wingDir);
    QFile::copy(panelsDir() + "/e387.dat", wingDir + "/e387.dat");
    WingPanel panel = libraryPanel();
    panel.rootSection = QStringLiteral("e387.dat");
    panel.sweepMm = 15;
    panel.holes = {{50, 45}};
    writePanelFile(wingDir + "/wing.vpanel", panel);

    const auto first = openWindow();
    ASSERT_TRUE(first->openPanelFile(wingDir + "/wing.vpanel"));
    // Opening a file keeps the section names as written. The plain e387.dat is found beside the
    // panel file, without a path being put in its place.
    EXPECT_EQ(first->panel(), panel);
    EXPECT_EQ(first->problem(), "");

    // Saved elsewhere, the root section is named from the new file's folder.
    const QString savedFile = outputPath("elsewhere.vpanel");
    // The answer is queued before the call that asks for a file name.
    prompts.saveFileAnswers.push_back(savedFile);
    first->savePanel();
    ASSERT_TRUE(log.warnings.isEmpty()) << log.warnings.join('\n').toStdString();
    const WingPanel saved = readPanelFile(savedFile);
    EXPECT_EQ(saved.rootSection, QStringLiteral("wing/e387.dat"));
    EXPECT_EQ(saved.tipSection, panel.tipSection);
    // The expected panel differs from the opened one in the root section alone, so the comparison
    // also shows that saving altered nothing else.
    WingPanel moved = panel;
    moved.rootSection = saved.rootSection;
    EXPECT_EQ(saved, moved);

    const auto second = openWindow();
    ASSERT_TRUE(second->openPanelFile(savedFile));
    EXPECT_EQ(second->panel(), moved);
    EXPECT_EQ(second->problem(), "");

    // A file that does not read is named with its reason; the panel stays.
    const QString badFile = outputPath("bad.vpanel");
    writeBytes(badFile, "span = wide\n");
    EXPECT_FALSE(second->openPanelFile(badFile));
    // Both windows share one log, which was empty after the save, so the single warning belongs to
    // the bad file.
    ASSERT_EQ(log.warnings.size(), 1);
    EXPECT_TRUE(log.warnings[0].contains(QDir::toNativeSeparators(badFile))) << log.warnings[0].toStdString();
    EXPECT_TRUE(log.warnings[0].contains("wide")) << log.warnings[0].toStdString();
    EXPECT_EQ(second->panel(), moved);
}

// The window's drawings are those `--ribs` writes for the panel it saved.
TEST_F(RibSetWindowTest, SavedDrawingsAreThoseOfTheCommandLine)
{
    const auto window = openWindow();
    window->setPanel(libraryPanel());
    const QString panelFile = outputPath("wing.vpanel");
    ASSERT_TRUE(window->savePanelFile(panelFile));
    // The request below leaves the sheet at its default, so the files can match only if the window
    // uses that size too.
    EXPECT_EQ(window->sheetSize(), QSizeF(600, 400)); // the command's sheet too
    for (const QString suffix : {"dxf", "svg"}) {
        SCOPED_TRACE(suffix.toStdString());
        const QString saved = outputPath("window." + suffix);
        // Each pass queues its own answer, because saveRibs asks for a file name every time.
        prompts.saveFileAnswers.push_back(saved);
        window->saveRibs(suffix);
        ASSERT_TRUE(log.warnings.isEmpty()) << log.warnings.join('\n').toStdString();

        RibsRequest request;
        request.panelFile = panelFile;
        request.outputPath = outputPath("command." + suffix);
        // The library names begin with Data/, so the root is the program folder and not the Data
        // folder itself.
        request.libraryRoots = {folders.programDir()};
        QString errors;
        QTextStream err(&errors);
        ASSERT_EQ(writeRibsCommand(request, err), 0) << errors.toStdString();
        const QByteArray written = fileBytes(saved);
        // Two files that could not be read would both be empty and compare equal, so this rules
        // that out.
        EXPECT_FALSE(written.isEmpty());
        // Compared inside EXPECT_TRUE so that a mismatch does not print both drawings in full.
        EXPECT_TRUE(written == fileBytes(request.outputPath));
    }

    // A section gone by the time the ribs are written: the file and the reason are told.
    QFile::remove(folders.dataDir() + "/naca2412.dat");
    const QString pdf = outputPath("ribs.pdf");
    prompts.saveFileAnswers.push_back(pdf);
    // The window has not been told that the file is gone. The output is still offered, and the
    // failure shows only when the section is read again for writing.
    window->saveRibs("pdf");
    ASSERT_EQ(log.warnings.size(), 1);
    EXPECT_TRUE(log.warnings[0].contains(QDir::toNativeSeparators(pdf))) << log.warnings[0].toStdString();
    EXPECT_TRUE(log.warnings[0].contains("naca2412.dat")) << log.warnings[0].toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// The printer gets the pages of the PDF file: as many, of the same size.
TEST_F(RibSetWindowTest, PrintsThePagesOfThePdf)
{
    const auto window = openWindow();
    window->setPanel(libraryPanel());
    const QString saved = outputPath("saved.pdf");
    // Writes straight to the given path without asking, so no prompt answer is queued.
    window->writeRibs(saved);
    const QString printed = outputPath("printed.pdf");
    // Set up before print() is called, since that call does not return until the modal dialog is
    // closed.
    ModalDriver printer([&](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        // This line edit belongs to Qt's own print dialog and is looked up by the object name Qt
        // gives it.
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")); // printing to a PDF file
        EXPECT_NE(file, nullptr);
        if (file) {
            file->setText(printed);
            static_cast<QDialog*>(dialog)->accept(); // takes the dialog's choices over into the printer
        } else {
            // Closes the dialog even when the field is not found; otherwise print() would wait for
            // an answer that never comes.
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    window->print();
    ASSERT_TRUE(printer.done());
    EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.join('\n').toStdString();
    const auto pages = [](const QString& file) {
        // The word boundary keeps /Type /Pages, the node of the page tree, from being counted as a
        // page.
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
        const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
        // Latin-1 turns every byte into one character, so binary streams in the PDF do not upset
        // the search.
        const QString text = QString::fromLatin1(fileBytes(file));
        // Gives the number of pages and the size from the first media box found, with its spacing
        // evened out so that only the numbers matter.
        return std::pair(text.count(page), mediaBox.match(text).captured(1).simplified());
    };
    // More than one page makes the comparison of counts worth something, and it also rules out a
    // saved file that could not be read, which would count as 0.
    EXPECT_GT(pages(saved).first, 1);
    EXPECT_EQ(pages(printed), pages(saved));
}

} // namespace
