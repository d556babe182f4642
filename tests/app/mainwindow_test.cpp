/*
 * Tests what MainWindow shows for the files it finds: the paired lists, the window title, the
 * point tables, the menu states and the messages for bad input. A test writes its files, and if
 * needed a setting, before open(), then changes rows, tab or thickness and reads the result back.
 * Controls are reached by object name through the fixture, and log tells errors in the data from
 * other errors, so a silent case can be checked as well as a reported one.
 */
#include "app/mainwindow.h"
#include "base/errors.h"
#include "settings/settingsstore.h"
#include "support/mainwindowfixture.h"
#include "support/testfiles.h"
#include "support/testfolders.h"
#include "view/pointtables.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public MainWindowFixture {
protected:
    void SetUp() override { folders.makeLibraries(); }

    // The files are not written in list order. They include an upper-case extension, a title with
    // spaces around it and a section whose X value 0.5 occurs twice.
    void writeSampleLibrary()
    {
        folders.writeFile("Data/b.dat", crlf({"  Beta 12 ", "1.0 0.0", "0.5 0.06", "0.0 0.0", "0.5 -0.04"}));
        folders.writeFile("Data/A.dat", crlf({"Alpha", "1 0", "0 0"}));
        folders.writeFile("Data/c.DAT", crlf({"Gamma", "1 0", "0.5 0.0123456789", "0 0"}));
        folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
        folders.writeFile("Original/tail.epr", crlf({"Tail", "1 0", "0 0"}));
    }


};

TEST_F(MainWindowTest, ListsBothLibrariesInPairsAndShowsTheFirstSection)
{
    writeSampleLibrary();
    MainWindow& w = open();
    EXPECT_EQ(rowTexts(list("ListBox2")), QStringList({"A.dat", "b.dat", "c.DAT"}));
    // Row numbers match across a pair, so "Beta 12" stands beside b.dat. The list trims the title,
    // while the window title shows the spaces as they are in the file.
    EXPECT_EQ(rowTexts(list("ListBox1")), QStringList({"Alpha", "Beta 12", "Gamma"}));
    EXPECT_EQ(rowTexts(list("ListBox4")), QStringList({"tail.epr", "wing12.epr"}));
    EXPECT_EQ(rowTexts(list("ListBox3")), QStringList({"Tail", "Wing"}));
    for (QListView* list : {list("ListBox1"), list("ListBox2"), list("ListBox3"), list("ListBox4")})
        EXPECT_EQ(currentRow(list), 0);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Alpha");
    EXPECT_TRUE(log.dataErrors.isEmpty());
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

TEST_F(MainWindowTest, ClicksAndArrowKeysKeepEachPairOnOneEntry)
{
    writeSampleLibrary();
    MainWindow& w = open();
    chooseRow(list("ListBox2"), 1);
    EXPECT_EQ(currentRow(list("ListBox1")), 1);
    EXPECT_EQ(w.windowTitle(), "Vendrel :   Beta 12 ");
    // Four points and the header make five visible rows; the hidden table has no header and holds
    // four.
    EXPECT_EQ(w.tables().visibleRowCount(), 5);
    EXPECT_EQ(w.tables().hiddenRowCount(), 4);

    // The arrow keys must move both lists and load the section, just as a click does.
    list("ListBox1")->setFocus();
    QTest::keyClick(list("ListBox1"), Qt::Key_Down);
    EXPECT_EQ(currentRow(list("ListBox1")), 2);
    EXPECT_EQ(currentRow(list("ListBox2")), 2);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Gamma");

    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Tail");
    chooseRow(list("ListBox4"), 1);
    EXPECT_EQ(currentRow(list("ListBox3")), 1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Wing");
    list("ListBox3")->setFocus();
    QTest::keyClick(list("ListBox3"), Qt::Key_Up);
    EXPECT_EQ(currentRow(list("ListBox4")), 0);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Tail");
}

TEST_F(MainWindowTest, MissingNormalFolderLeavesItsListsEmptyAndSaysNothing)
{
    // SetUp has made the library folders, so this one has to be taken away before the window
    // opens.
    QDir(folders.dataDir()).removeRecursively();
    folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0 0"}));
    MainWindow& w = open();
    EXPECT_EQ(rowCount(list("ListBox1")), 0);
    EXPECT_EQ(rowCount(list("ListBox2")), 0);
    EXPECT_EQ(rowCount(list("ListBox3")), 1);
    // With no entry to load, the title has no colon and no name, unlike after loading a file that
    // has vanished.
    EXPECT_EQ(w.windowTitle(), "Vendrel");
    EXPECT_EQ(w.tables().visibleRowCount(), 2);
    EXPECT_TRUE(log.dataErrors.isEmpty());
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

TEST_F(MainWindowTest, MenuHasItsCaptionsShortcutsAndStates)
{
    MainWindow& w = open();
    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence keys;
        // The state expected right after opening with both libraries empty: rename is already
        // enabled, while save waits for a change.
        bool enabled;
    };
    const Item items[] = {
        {action("Options1"), "&Options", {}, true},
        {action("Printsetup1"), "Print &setup", {}, false},
        {action("Print2"), "&Print", QKeySequence("Ctrl+P"), true},
        {action("Find1"), "&Find", QKeySequence("Ctrl+F"), true},
        {action("Findnext1"), "Find &next", QKeySequence("F3"), true},
        {action("Changeinfo1"), "&Change info", QKeySequence("Ctrl+I"), true},
        {action("Savechanged1"), "&Save changed", QKeySequence("Ctrl+S"), false},
        {action("AboutItem"), "&About", {}, true},
        {action("ExitItem"), "E&xit", {}, true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut(), item.keys);
        EXPECT_EQ(item.action->isEnabled(), item.enabled);
    }
    action("ExitItem")->trigger();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, BadStoredColourIsReportedAndTheLibrariesAreStillListed)
{
    writeSampleLibrary();
    {
        // The inner scope destroys the store before open() reads the settings.
        SettingsStore store;
        // The text starts with digits but is not an integer as a whole, so it must be refused and
        // not read as 12.
        store.writeText("Options", "ColorComboBox1_ColorValue", "12ab");
    }
    open();
    ASSERT_FALSE(log.defaultErrors.isEmpty());
    EXPECT_EQ(log.defaultErrors.first(), "'12ab' is not a valid integer value.");
    EXPECT_EQ(rowCount(list("ListBox2")), 3);
    EXPECT_EQ(rowCount(list("ListBox4")), 2);
    // The load reads the same colour and reports it in its own box.
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data file."}));
}

TEST_F(MainWindowTest, OriginalSectionIsScaledByTheThickness)
{
    writeSampleLibrary();
    MainWindow& w = open();
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    chooseRow(list("ListBox4"), 1);
    // Y is multiplied by thickness / 100, so 0.08 * 12.5 / 100 gives 0.01. The visible table pads
    // this to five decimals; the hidden one keeps the short form.
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12.5");
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.01000");
    EXPECT_EQ(w.tables().visibleText(0, 2), "   0.50000");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.01");

    // A thickness of 0 reloads nothing: the table keeps the last one shown.
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("0");
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.01000");
    // A list click then loads with every Y equal to 0.
    chooseRow(list("ListBox4"), 0);
    // Row 1 was already current, so the test goes to row 0 and back to have it loaded again, now
    // as 0.08 * 0 / 100 = 0.
    chooseRow(list("ListBox4"), 1);
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.00000");
}

TEST_F(MainWindowTest, PointOutsideThePixelRangeEndsTheLoadWithABox)
{
    // The large X is a valid number and enters both tables before the load stops at it, so the
    // last point, "0 0", is never added.
    folders.writeFile("Data/far.dat", crlf({"Far", "1 0", "10000000 0.1", "0 0"}));
    MainWindow& w = open();
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data file."}));
    EXPECT_EQ(w.tables().visibleRowCount(), 3); // header and the two points read
    EXPECT_EQ(w.tables().hiddenRowCount(), 3);  // the same points and the spare row
    // Hidden row 2 is the spare row; had the load gone on, the third point would stand there.
    EXPECT_EQ(w.tables().hiddenText(0, 2), "");
    EXPECT_EQ(w.windowTitle(), "Vendrel : Far");
}

TEST_F(MainWindowTest, FileThatVanishedLoadsEmptyWithoutAMessage)
{
    writeSampleLibrary();
    MainWindow& w = open();
    // The lists were filled at opening, so row 1 can still be chosen after its file is gone.
    QFile::remove(folders.dataDir() + "/b.dat");
    chooseRow(list("ListBox1"), 1);
    // The name is empty but the colon stays, because an entry was chosen.
    EXPECT_EQ(w.windowTitle(), "Vendrel : ");
    EXPECT_EQ(w.tables().visibleRowCount(), 2);
    EXPECT_TRUE(log.dataErrors.isEmpty());
}

} // namespace
