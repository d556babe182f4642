/*
 * Checks the editing side of MainWindow: the cell editor, renaming, the question before unsaved
 * changes are left, saving, export to the Normal library and find. Tests act through actions,
 * lists and keys found by object name, then read the window's state, its point tables and the
 * files. Prompts are answered from queues in script that are filled beforehand, with log recording
 * what was asked or reported; the last two tests install DialogPrompts and work the real boxes. An
 * edit lives in the tables until a save succeeds, so many checks compare the tables with the file.
 */
#include "app/mainwindow.h"
#include "support/modaldriver.h"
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
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The 0.5 point has more decimals than the program shows or saves, so tests can tell the stored
// 0.0123456789 from the rounded 0.01235. Equal bytes in the file later mean that no save took
// place.
const QByteArray First = crlf({"First", "1 0", "0.5 0.0123456789", "0 0"});
const QByteArray Second = crlf({"Second", "1.0 0.0", "0.5 -0.04", "0 0"});

class MainWindowEditTest : public MainWindowFixture {
protected:
    // The window is not opened here, so a test can still change things such as the locale before
    // it calls open().
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/first.dat", First);
        folders.writeFile("Data/second.dat", Second);
        folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
    }

    // Opens the editor on the Y cell of a visible row by a double click path.
    void editY(int row, const QString& text, Qt::Key commitKey) { editYCell(*window, row, text, commitKey); }

};

TEST_F(MainWindowEditTest, EditorOpensOnlyOnYCellsOfTheNormalTab)
{
    MainWindow& w = open();
    EXPECT_EQ(control<PointGridView>("StringGrid1")->currentColumn(), 0);
    EXPECT_EQ(control<PointGridView>("StringGrid1")->currentRow(), 1);
    // The grid starts on an X cell, and no editor has been needed yet, so there is none to find.
    EXPECT_EQ(pressEnterOnGrid(w), nullptr);

    control<PointGridView>("StringGrid1")->setCurrentCell(1, 2);
    QLineEdit* first = pressEnterOnGrid(w);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Editing starts from the stored value with all its decimals, not from the rounded text in the
    // cell.
    EXPECT_EQ(first->text(), "0.0123456789");
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());

    EXPECT_EQ(pressEnterOnGrid(w), first); // one editor, reused
    EXPECT_TRUE(first->isVisible());

    QTest::keyClick(first, Qt::Key_Escape);
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    control<PointGridView>("StringGrid1")->setCurrentCell(1, 2);
    pressEnterOnGrid(w);
    // The editor exists by now, so the check is on its visibility and not on a null pointer.
    EXPECT_FALSE(first->isVisible());
}

TEST_F(MainWindowEditTest, CommitKeysStoreTheValueAndMarkTheSectionModified)
{
    // The window is opened and closed for each key, so every round starts unmodified and the flag
    // must come from that key.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down}) {
        SCOPED_TRACE(key);
        MainWindow& w = open();
        editY(2, "0.1234567", key);
        EXPECT_FALSE(cellEditor(w)->isVisible());
        // The same point is row 2 in the visible table and row 1 in the hidden one, which has no
        // header. 0.1234567 is shown rounded to 0.12346 but stored as typed.
        EXPECT_EQ(w.tables().visibleText(1, 2), "   0.12346");
        EXPECT_EQ(w.tables().hiddenText(1, 1), "0.1234567");
        EXPECT_TRUE(w.hasUnsavedChanges());
        EXPECT_TRUE(action("Savechanged1")->isEnabled());
        // The arrow keys end the edit without moving on to a neighbouring row.
        EXPECT_EQ(control<PointGridView>("StringGrid1")->currentRow(), 2);
        EXPECT_EQ(control<PointGridView>("StringGrid1")->currentColumn(), 1);
        closeWindow();
    }
}

TEST_F(MainWindowEditTest, EscapeWritesTheShownTextBackWithoutMarkingModified)
{
    MainWindow& w = open();
    editY(2, "0.9", Qt::Key_Escape);
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.01235");
    // Escape discards 0.9 but stores the cell's rounded text, so the hidden value goes from
    // 0.0123456789 to 0.01235. The section still counts as unmodified.
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.01235");
    EXPECT_FALSE(w.hasUnsavedChanges());
    EXPECT_FALSE(action("Savechanged1")->isEnabled());
    EXPECT_TRUE(log.dataErrors.isEmpty());
}

TEST_F(MainWindowEditTest, TextThatIsNotANumberChangesNothing)
{
    MainWindow& w = open();
    editY(2, "abc", Qt::Key_Return);
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data."}));
    EXPECT_FALSE(cellEditor(w)->isVisible());
    // The refused text leaves even the hidden decimals alone, unlike Escape, which rounds them.
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.0123456789");
    EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(MainWindowEditTest, RenameThenNoKeepsTheFileAndRestoresTheName)
{
    MainWindow& w = open();
    // Queued ahead of the trigger, since the name is asked for before trigger() returns.
    script->nameAnswers.push_back(QString("Renamed"));
    action("Changeinfo1")->trigger();
    EXPECT_EQ(w.windowTitle(), "Vendrel : Renamed");
    EXPECT_EQ(rowText(list("ListBox1"), 0), "Renamed");
    EXPECT_TRUE(w.hasUnsavedChanges());

    // This is the answer No. Choosing another row asks because of the rename, and after No the old
    // name returns to the list while the new section loads.
    script->saveAnswers.push_back(false);
    chooseRow(list("ListBox1"), 1);
    EXPECT_EQ(log.confirmations, 1);
    EXPECT_EQ(rowText(list("ListBox1"), 0), "First");
    EXPECT_EQ(folders.readFile("Data/first.dat"), First);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
}

TEST_F(MainWindowEditTest, RenameThenYesWritesTheOldSectionAndLoadsTheClickedOne)
{
    MainWindow& w = open();
    script->nameAnswers.push_back(QString(" New name "));
    QListView* names = list("ListBox1");
    // The double click goes to the viewport, where item positions are measured, and has to open
    // the same name prompt as the menu command.
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, names->visualRect(names->model()->index(0, 0)).center());
    ASSERT_EQ(log.namePrompts, QStringList({"First"}));
    EXPECT_EQ(rowText(names, 0), " New name ");
    script->saveAnswers.push_back(true);
    // Here the guard is reached from the list of files, after a rename made in the list of names.
    // The old section must be written before the clicked one takes its place in the tables.
    chooseRow(list("ListBox2"), 1);
    // The name keeps its outer spaces, and each point is rewritten with five decimals whether or
    // not it was edited.
    EXPECT_EQ(folders.readFile("Data/first.dat"),
              crlf({" New name ", "1.00000  0.00000", "0.50000  0.01235", "0.00000  0.00000"}));
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
    EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(MainWindowEditTest, SaveWritesFiveDecimalsWithAPointInACommaLocale)
{
    // This default holds for the whole process, so C is restored straight after the save and
    // before the file is compared.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow& w = open();
    // Read with a comma as the decimal mark, this is 0.25. The file format does not follow the
    // locale and keeps the point.
    editY(2, "0,25", Qt::Key_Return);
    action("Savechanged1")->trigger();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(folders.readFile("Data/first.dat"),
              crlf({"First", "1.00000  0.00000", "0.50000  0.25000", "0.00000  0.00000"}));
    EXPECT_FALSE(w.hasUnsavedChanges());
    EXPECT_FALSE(action("Savechanged1")->isEnabled());
}

TEST_F(MainWindowEditTest, FailedSaveIsReportedKeepsTheFileAndStaysModified)
{
    MainWindow& w = open();
    editY(2, "0.3", Qt::Key_Return);
    // A folder now stands where the file should be replaced.
    QFile::remove(folders.dataDir() + "/first.dat");
    // A folder with the file's own name blocks the path, so the save cannot put a file there.
    QDir(folders.dataDir()).mkdir("first.dat");
    action("Savechanged1")->trigger();
    // The next check calls first(), which needs a list that is not empty, so the test has to stop
    // here if nothing was reported.
    ASSERT_EQ(log.defaultErrors.size(), 1);
    EXPECT_TRUE(log.defaultErrors.first().contains("first.dat"));
    // A failed save must not clear the changed state, or the edit could be left behind without a
    // question.
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_TRUE(action("Savechanged1")->isEnabled());
    EXPECT_TRUE(QFileInfo(folders.dataDir() + "/first.dat").isDir());
}

TEST_F(MainWindowEditTest, FailedSaveInTheGuardKeepsTheSectionOnShow)
{
    MainWindow& w = open();
    editY(2, "0.3", Qt::Key_Return);
    QFile::remove(folders.dataDir() + "/first.dat");
    QDir(folders.dataDir()).mkdir("first.dat");
    // Yes leads to a save that fails, and the window must then stay where it is: both lists back
    // on row 0, the edit still in the tables.
    script->saveAnswers.push_back(true);
    chooseRow(list("ListBox1"), 1);
    // One error means one attempt; restoring the rows must not set off the guard again.
    EXPECT_EQ(log.defaultErrors.size(), 1);
    EXPECT_EQ(currentRow(list("ListBox1")), 0);
    EXPECT_EQ(currentRow(list("ListBox2")), 0);
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.3");
}

TEST_F(MainWindowEditTest, RenameAndSaveAreUnavailableOnTheOriginalTab)
{
    open();
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_FALSE(action("Changeinfo1")->isEnabled());
    EXPECT_FALSE(action("Savechanged1")->isEnabled());
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    // Rename depends on the tab alone here and comes back without a new section being chosen.
    EXPECT_TRUE(action("Changeinfo1")->isEnabled());
}

TEST_F(MainWindowEditTest, SaveToNormalWritesTheScaledSectionAndRelistsTheLibrary)
{
    MainWindow& w = open();
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    // The exported Y values are the Original ones times thickness / 100: 0.08 * 12.7 / 100 =
    // 0.01016, with X as it was.
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12.7");
    script->nameAnswers.push_back(QString("Wing at 12.7"));
    saveToNormalButton(w)->click();
    EXPECT_EQ(log.namePrompts, QStringList({"Wing"}));
    // The name is built from wing12 and 12_7, the thickness with an underscore in place of the
    // point. The typed title goes on the first line of the file.
    EXPECT_EQ(folders.readFile("Data/wing1212_7.dat"),
              crlf({"Wing at 12.7", "1.00000  0.00000", "0.50000  0.01016", "0.00000  0.00000"}));
    EXPECT_EQ(rowCount(list("ListBox2")), 3);
    EXPECT_EQ(rowText(list("ListBox2"), 2), "wing1212_7.dat");
    EXPECT_EQ(rowText(list("ListBox1"), 2), "Wing at 12.7");
    // The new file is listed but not selected, and the Original section stays on show.
    EXPECT_EQ(currentRow(list("ListBox2")), 0);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Wing");

    // The same export again replaces the file without asking.
    script->nameAnswers.push_back(QString("Again"));
    // Source and thickness are unchanged, so the file name is the same and the library does not
    // grow.
    saveToNormalButton(w)->click();
    EXPECT_TRUE(folders.readFile("Data/wing1212_7.dat").startsWith("Again\r\n"));
    EXPECT_EQ(rowCount(list("ListBox2")), 3);
}

// The thickness is refused before the user is asked for a name.
TEST_F(MainWindowEditTest, SaveToNormalAtThicknessZeroRefusesWithoutAskingForAName)
{
    MainWindow& w = open();
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("0");
    saveToNormalButton(w)->click();
    EXPECT_EQ(log.notices.size(), 1);
    EXPECT_TRUE(log.namePrompts.isEmpty());
    // Thickness 0 would have produced this name, from wing12 and 0_0.
    EXPECT_FALSE(QFile::exists(folders.dataDir() + "/wing120_0.dat"));
    EXPECT_EQ(rowCount(list("ListBox2")), 2);
}

TEST_F(MainWindowEditTest, FindSelectsAndLoadsTheHitOnTheActiveTab)
{
    MainWindow& w = open();
    FindRequest request;
    // A fragment is enough to find the second entry, which is then selected in both lists and
    // loaded.
    request.text = "sec";
    w.find(request);
    EXPECT_EQ(currentRow(list("ListBox1")), 1);
    EXPECT_EQ(currentRow(list("ListBox2")), 1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
    // From the last entry the search starts again at the top.
    action("Findnext1")->trigger();
    // The only hit is the current entry itself, so the search goes round once and ends where it
    // began.
    EXPECT_EQ(currentRow(list("ListBox1")), 1);
}

TEST_F(MainWindowEditTest, RealDialogsAskToSaveAndForTheName)
{
    MainWindow& w = open();
    w.setPrompts(std::make_unique<DialogPrompts>());
    // The handler is in place before the trigger, since the code below it waits while the modal
    // dialog is open.
    ModalDriver rename([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Kelfarn Name");
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "First");
        EXPECT_EQ(edit->selectedText(), "First");
        edit->setText("Typed");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    action("Changeinfo1")->trigger();
    // If no dialog had opened, the checks in the handler would prove nothing, so done() is checked
    // as well.
    EXPECT_TRUE(rename.done());
    EXPECT_EQ(w.sectionName(), "Typed");

    ModalDriver question([](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save changed?");
        EXPECT_EQ(box->windowTitle(), "Vendrel");
        // Return would therefore save, while Escape, pressed below, means No and leaves the file
        // as it was.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        EXPECT_NE(box->button(QMessageBox::No), nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    chooseRow(list("ListBox1"), 1);
    EXPECT_TRUE(question.done());
    EXPECT_EQ(folders.readFile("Data/first.dat"), First);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
}

TEST_F(MainWindowEditTest, RealDataErrorBoxHasOneYesButtonAndAnErrorIcon)
{
    MainWindow& w = open();
    w.setPrompts(std::make_unique<DialogPrompts>());
    ModalDriver box([](QWidget* dialog) {
        auto* message = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "Error in data.");
        EXPECT_EQ(message->icon(), QMessageBox::Critical);
        EXPECT_EQ(message->buttons().size(), 1);
        EXPECT_NE(message->button(QMessageBox::Yes), nullptr);
        // Closing the box lets the key press that started it return; the window can then be
        // checked.
        message->button(QMessageBox::Yes)->click();
    });
    // The refusal happens inside this call, so the driver must already be waiting.
    editY(2, "abc", Qt::Key_Return);
    EXPECT_TRUE(box.done());
    EXPECT_FALSE(cellEditor(w)->isVisible());
    EXPECT_FALSE(w.hasUnsavedChanges());
}

} // namespace
