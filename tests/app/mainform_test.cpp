/*
 * Drives the main window over small libraries of section files and checks its lists, title, point
 * tables and logged errors. Files and stored settings are written before open(), because the
 * window reads them as it comes up; the steps after that go through the lists, tabs, menu and
 * thickness field. Files in Data fill ListBox1 and ListBox2, those in Original fill ListBox3 and
 * ListBox4, with the sections' names in the odd list of each pair and the file names in the even
 * one.
 */
#include "app/mainform.h"
#include "library/errors.h"
#include "settings/settingsstore.h"
#include "support/mainformfixture.h"
#include "support/testfiles.h"
#include "support/testfolders.h"
#include "view/pointtables.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MainFormTest : public MainFormFixture {
protected:
    void SetUp() override { folders.makeLibraries(); }

    // Written out of alphabetical order, so that the lists have to sort them. The spaces around
    // Beta 12 and the capital extension of c.DAT are there to be checked as well.
    void writeSampleLibrary()
    {
        folders.writeFile("Data/b.dat", crlf({"  Beta 12 ", "1.0 0.0", "0.5 0.06", "0.0 0.0", "0.5 -0.04"}));
        folders.writeFile("Data/A.dat", crlf({"Alpha", "1 0", "0 0"}));
        folders.writeFile("Data/c.DAT", crlf({"Gamma", "1 0", "0.5 0.0123456789", "0 0"}));
        folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
        folders.writeFile("Original/tail.epr", crlf({"Tail", "1 0", "0 0"}));
    }

    static QStringList texts(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

};

TEST_F(MainFormTest, ListsBothLibrariesInPairsAndShowsTheFirstSection)
{
    writeSampleLibrary();
    TMainForm& w = open();
    // The same row of both lists in a pair belongs to one file, which the selection tests rely on.
    EXPECT_EQ(texts(w.ListBox2), QStringList({"A.dat", "b.dat", "c.DAT"}));
    EXPECT_EQ(texts(w.ListBox1), QStringList({"Alpha", "Beta 12", "Gamma"}));
    EXPECT_EQ(texts(w.ListBox4), QStringList({"tail.epr", "wing12.epr"}));
    EXPECT_EQ(texts(w.ListBox3), QStringList({"Tail", "Wing"}));
    for (QListWidget* list : {w.ListBox1, w.ListBox2, w.ListBox3, w.ListBox4})
        EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(w.NormalFound);
    EXPECT_TRUE(w.OriginalFound);
    EXPECT_TRUE(w.Shown);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Alpha");
    EXPECT_TRUE(log.dataErrors.isEmpty());
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

TEST_F(MainFormTest, ClicksAndArrowKeysKeepEachPairOnOneEntry)
{
    writeSampleLibrary();
    TMainForm& w = open();
    w.ListBox2->setCurrentRow(1);
    EXPECT_EQ(w.ListBox1->currentRow(), 1);
    // The window title keeps the spaces of the file's first line, which the list cuts off.
    EXPECT_EQ(w.windowTitle(), "Vendrel :   Beta 12 ");
    // Beta 12 has four points: the visible table adds a header row to them, the hidden one does
    // not.
    EXPECT_EQ(w.tables().visibleRowCount(), 5);
    EXPECT_EQ(w.tables().hiddenRowCount(), 4);

    w.ListBox1->setFocus();
    QTest::keyClick(w.ListBox1, Qt::Key_Down);
    EXPECT_EQ(w.ListBox1->currentRow(), 2);
    EXPECT_EQ(w.ListBox2->currentRow(), 2);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Gamma");

    // Changing the page is enough to load the section selected there; no list is clicked.
    w.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Tail");
    w.ListBox4->setCurrentRow(1);
    EXPECT_EQ(w.ListBox3->currentRow(), 1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Wing");
    w.ListBox3->setFocus();
    QTest::keyClick(w.ListBox3, Qt::Key_Up);
    EXPECT_EQ(w.ListBox4->currentRow(), 0);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Tail");
}

TEST_F(MainFormTest, MissingNormalFolderLeavesItsListsEmptyAndSaysNothing)
{
    QDir(folders.dataDir()).removeRecursively();
    folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0 0"}));
    TMainForm& w = open();
    EXPECT_FALSE(w.NormalFound);
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_EQ(w.ListBox2->count(), 0);
    EXPECT_EQ(w.ListBox3->count(), 1);
    EXPECT_EQ(w.windowTitle(), "Vendrel");
    // Two rows are what the table counts with no section loaded, as after the vanished file below.
    EXPECT_EQ(w.tables().visibleRowCount(), 2);
    EXPECT_TRUE(log.dataErrors.isEmpty());
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

TEST_F(MainFormTest, MenuHasItsCaptionsShortcutsAndStates)
{
    TMainForm& w = open();
    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence keys;
        bool enabled;
    };
    // Filled after open(), since the actions belong to the window. An empty key sequence means no
    // shortcut.
    const Item items[] = {
        {w.Options1, "&Options", {}, true},
        {w.Printsetup1, "Print &setup", {}, false},
        {w.Print2, "&Print", QKeySequence("Ctrl+P"), true},
        {w.Find1, "&Find", QKeySequence("Ctrl+F"), true},
        {w.Findnext1, "Find &next", QKeySequence("F3"), true},
        {w.Changeinfo1, "&Change info", QKeySequence("Ctrl+I"), true},
        {w.Savechanged1, "&Save changed", QKeySequence("Ctrl+S"), false},
        {w.AboutItem, "&About", {}, true},
        {w.ExitItem, "E&xit", {}, true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut(), item.keys);
        EXPECT_EQ(item.action->isEnabled(), item.enabled);
    }
    // Comes last, because it closes the window whose actions are checked above.
    w.ExitItem->trigger();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainFormTest, BadStoredColourIsReportedAndTheLibrariesAreStillListed)
{
    writeSampleLibrary();
    {
        // The block ends the store's life before the window opens and reads the setting.
        SettingsStore store;
        store.writeText("Options", "ColorComboBox1_ColorValue", "12ab");
    }
    TMainForm& w = open();
    // Stops the test when nothing was logged, as first() needs a list that is not empty.
    ASSERT_FALSE(log.defaultErrors.isEmpty());
    EXPECT_EQ(log.defaultErrors.first(), "'12ab' is not a valid integer value.");
    EXPECT_EQ(w.ListBox2->count(), 3);
    EXPECT_EQ(w.ListBox4->count(), 2);
    // The load reads the same colour and reports it in its own box.
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data file."}));
}

TEST_F(MainFormTest, OriginalSectionIsScaledByTheThickness)
{
    writeSampleLibrary();
    TMainForm& w = open();
    w.PageControl1->setCurrentIndex(1);
    w.ListBox4->setCurrentRow(1);
    w.RxSpinEdit1->setText("12.5");
    // Y is multiplied by the thickness in percent: 0.08 * 12.5 / 100 = 0.01. The arguments are
    // column and row; row 2 is the second point here, below the header, and row 1 in the hidden
    // table. X stays as it is.
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.01000");
    EXPECT_EQ(w.tables().visibleText(0, 2), "   0.50000");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.01");

    // A thickness of 0 reloads nothing: the table keeps the last one shown.
    w.RxSpinEdit1->setText("0");
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.01000");
    // A list click then loads with every Y equal to 0.
    w.ListBox4->setCurrentRow(0);
    // Row 1 was current before, so the way over row 0 is needed: setting the current row again
    // signals no change and would load nothing.
    w.ListBox4->setCurrentRow(1);
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.00000");
}

TEST_F(MainFormTest, PointOutsideThePixelRangeEndsTheLoadWithABox)
{
    // The second point lies too far out, so the load stops there and the third is never read.
    folders.writeFile("Data/far.dat", crlf({"Far", "1 0", "10000000 0.1", "0 0"}));
    TMainForm& w = open();
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data file."}));
    EXPECT_EQ(w.tables().visibleRowCount(), 3); // header and the two points read
    EXPECT_EQ(w.tables().hiddenRowCount(), 3);  // the same points and the spare row
    EXPECT_EQ(w.tables().hiddenText(0, 2), "");
    EXPECT_EQ(w.windowTitle(), "Vendrel : Far");
}

TEST_F(MainFormTest, FileThatVanishedLoadsEmptyWithoutAMessage)
{
    writeSampleLibrary();
    TMainForm& w = open();
    QFile::remove(folders.dataDir() + "/b.dat");
    // The lists still hold the file's row, so selecting it starts a load that finds no file. The
    // title then ends after the colon, unlike the bare name shown when no section was ever chosen.
    w.ListBox1->setCurrentRow(1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : ");
    EXPECT_EQ(w.tables().visibleRowCount(), 2);
    EXPECT_TRUE(log.dataErrors.isEmpty());
}

} // namespace
