/*
 * Drives TMainForm's editing commands from the widget down to the disk: typing a Y value into the
 * grid, renaming, saving, exporting a scaled Original section and finding an entry. A test opens
 * the form on the files written by SetUp, acts through widgets and actions, then compares the
 * form's state, the text tables and the bytes of the files. Answers to prompts wait in queues in
 * script and must be there before the action that asks; log collects what the user would have been
 * told. The last two tests swap these scripted prompts for DialogPrompts and answer the real modal
 * boxes through ModalDriver.
 */
#include "app/mainform.h"
#include "support/modaldriver.h"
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
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The middle Y has ten decimals so that stored and shown values differ: the hidden table keeps
// 0.0123456789 while the visible one shows 0.01235. Tests also compare the file with these exact
// bytes to prove that nothing was written.
const QByteArray First = crlf({"First", "1 0", "0.5 0.0123456789", "0 0"});
const QByteArray Second = crlf({"Second", "1.0 0.0", "0.5 -0.04", "0 0"});

class MainFormEditTest : public MainFormFixture {
protected:
    // Runs before a test calls open(), so the form finds two Normal sections, first.dat on row 0
    // and second.dat on row 1, and one Original section.
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/first.dat", First);
        folders.writeFile("Data/second.dat", Second);
        folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
    }

    // Opens the editor on the Y cell of a visible row by a double click path.
    void editY(int row, const QString& text, Qt::Key commitKey)
    {
        // The column comes first, and column 1 is Y. Row 0 is the header, so row 2 is the second
        // point, the one at X 0.5.
        form->StringGrid1->setCurrentCell(1, row);
        form->BeginCellEdit();
        // A failed ASSERT returns from this helper only; the calling test then carries on with its
        // own checks.
        ASSERT_NE(form->CellEditor, nullptr);
        ASSERT_TRUE(form->CellEditor->isVisible());
        form->CellEditor->setText(text);
        QTest::keyClick(form->CellEditor, commitKey);
    }

};

TEST_F(MainFormEditTest, EditorOpensOnlyOnYCellsOfTheNormalTab)
{
    TMainForm& w = open();
    // Opening leaves the grid on the X cell of the first point, so the edit request below must
    // have no effect.
    EXPECT_EQ(w.StringGrid1->currentColumn(), 0);
    EXPECT_EQ(w.StringGrid1->currentRow(), 1);
    w.BeginCellEdit();
    // The editor may not exist before its first use, so a null pointer and a hidden widget both
    // count as closed.
    EXPECT_TRUE(w.CellEditor == nullptr || !w.CellEditor->isVisible());

    w.StringGrid1->setCurrentCell(1, 2);
    w.BeginCellEdit();
    ASSERT_NE(w.CellEditor, nullptr);
    EXPECT_TRUE(w.CellEditor->isVisible());
    // The editor starts from the hidden table's full value; the visible cell would have given only
    // 0.01235.
    EXPECT_EQ(w.CellEditor->text(), "0.0123456789");
    QLineEdit* first = w.CellEditor;
    QTest::keyClick(w.CellEditor, Qt::Key_Escape);
    EXPECT_FALSE(w.CellEditor->isVisible());

    w.BeginCellEdit();
    EXPECT_EQ(w.CellEditor, first); // one editor, reused

    QTest::keyClick(w.CellEditor, Qt::Key_Escape);
    // The cell is the same as before, so only the change of tab can keep the editor hidden.
    w.PageControl1->setCurrentIndex(1);
    w.StringGrid1->setCurrentCell(1, 2);
    w.BeginCellEdit();
    EXPECT_FALSE(w.CellEditor->isVisible());
}

TEST_F(MainFormEditTest, CommitKeysStoreTheValueAndMarkTheSectionModified)
{
    // Each key gets a newly opened form, so a Modified flag set by the previous key cannot satisfy
    // the checks for the next.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down}) {
        SCOPED_TRACE(key);
        TMainForm& w = open();
        editY(2, "0.1234567", key);
        EXPECT_FALSE(w.CellEditor->isVisible());
        // Visible row 2 and hidden row 1 are the same point, because only the visible table has a
        // header row. The visible text is rounded to five decimals and padded to ten characters;
        // the hidden text stays as typed.
        EXPECT_EQ(w.tables().visibleText(1, 2), "   0.12346");
        EXPECT_EQ(w.tables().hiddenText(1, 1), "0.1234567");
        EXPECT_TRUE(w.Modified);
        EXPECT_TRUE(w.Savechanged1->isEnabled());
        // Up and Down commit like Return here and must not also move the grid to another row.
        EXPECT_EQ(w.StringGrid1->currentRow(), 2);
        EXPECT_EQ(w.StringGrid1->currentColumn(), 1);
        closeForm();
    }
}

// Escape drops the typed 0.9, yet the hidden value does change: the rounded text of the cell is
// stored over it, so 0.0123456789 becomes 0.01235. This does not count as an edit, and
// Savechanged1 stays disabled.
TEST_F(MainFormEditTest, EscapeWritesTheShownTextBackWithoutMarkingModified)
{
    TMainForm& w = open();
    editY(2, "0.9", Qt::Key_Escape);
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.01235");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.01235");
    EXPECT_FALSE(w.Modified);
    EXPECT_FALSE(w.Savechanged1->isEnabled());
    EXPECT_TRUE(log.dataErrors.isEmpty());
}

TEST_F(MainFormEditTest, TextThatIsNotANumberChangesNothing)
{
    TMainForm& w = open();
    editY(2, "abc", Qt::Key_Return);
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data."}));
    EXPECT_FALSE(w.CellEditor->isVisible());
    // All ten decimals are still there, which tells this path from Escape, where the hidden text
    // would now be 0.01235.
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.0123456789");
    EXPECT_FALSE(w.Modified);
}

TEST_F(MainFormEditTest, RenameThenNoKeepsTheFileAndRestoresTheName)
{
    TMainForm& w = open();
    // The answer is queued first because the action asks for the name while trigger() is still
    // running.
    script->nameAnswers.push_back(QString("Renamed"));
    w.Changeinfo1->trigger();
    EXPECT_EQ(w.windowTitle(), "Vendrel : Renamed");
    EXPECT_EQ(w.ListBox1->item(0)->text(), "Renamed");
    EXPECT_TRUE(w.Modified);

    // False stands for No. The click on row 1 raises the question because the section is modified;
    // the switch then goes on, and row 0 gets its old name back.
    script->saveAnswers.push_back(false);
    w.ListBox1->setCurrentRow(1);
    EXPECT_EQ(log.confirmations, 1);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "First");
    // Comparing bytes also catches a save of unchanged points, since saving would turn "1 0" into
    // five decimals.
    EXPECT_EQ(folders.readFile("Data/first.dat"), First);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
}

TEST_F(MainFormEditTest, RenameThenYesWritesTheOldSectionAndLoadsTheClickedOne)
{
    TMainForm& w = open();
    // The spaces around the name must reach the file untrimmed.
    script->nameAnswers.push_back(QString(" New name "));
    w.ListBox1DblClick();
    script->saveAnswers.push_back(true);
    // The rename went through the list of names and the switch goes through the list of files, so
    // the guard has to work from either list of the pair.
    w.ListBox2->setCurrentRow(1);
    // Saving reformats all points, not just edited ones: "1 0" becomes "1.00000  0.00000" and
    // 0.0123456789 is rounded to 0.01235.
    EXPECT_EQ(folders.readFile("Data/first.dat"),
              crlf({" New name ", "1.00000  0.00000", "0.50000  0.01235", "0.00000  0.00000"}));
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
    EXPECT_FALSE(w.Modified);
}

TEST_F(MainFormEditTest, SaveWritesFiveDecimalsWithAPointInACommaLocale)
{
    // The default locale belongs to the whole process. It is set before the form opens and put
    // back to C before the checks, so that later tests read numbers with a point again.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TMainForm& w = open();
    // With the German locale the comma is the decimal mark, so this is 0.25, which the file must
    // still show with a point.
    editY(2, "0,25", Qt::Key_Return);
    w.Savechanged1->trigger();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(folders.readFile("Data/first.dat"),
              crlf({"First", "1.00000  0.00000", "0.50000  0.25000", "0.00000  0.00000"}));
    EXPECT_FALSE(w.Modified);
    EXPECT_FALSE(w.Savechanged1->isEnabled());
}

TEST_F(MainFormEditTest, FailedSaveIsReportedKeepsTheFileAndStaysModified)
{
    TMainForm& w = open();
    editY(2, "0.3", Qt::Key_Return);
    // A folder now stands where the file should be replaced.
    QFile::remove(folders.dataDir() + "/first.dat");
    // The folder takes the very path that the save needs for its file, so the save has to fail.
    QDir(folders.dataDir()).mkdir("first.dat");
    w.Savechanged1->trigger();
    // This has to be an ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(log.defaultErrors.size(), 1);
    EXPECT_TRUE(log.defaultErrors.first().contains("first.dat"));
    // The edit exists only in memory after the failure, so the form must still offer to save it.
    EXPECT_TRUE(w.Modified);
    EXPECT_TRUE(w.Savechanged1->isEnabled());
    EXPECT_TRUE(QFileInfo(folders.dataDir() + "/first.dat").isDir());
}

TEST_F(MainFormEditTest, FailedSaveInTheGuardKeepsTheSectionOnShow)
{
    TMainForm& w = open();
    editY(2, "0.3", Qt::Key_Return);
    QFile::remove(folders.dataDir() + "/first.dat");
    QDir(folders.dataDir()).mkdir("first.dat");
    // The user says Yes but the save fails, so the guard must call off the switch. Both lists
    // return to row 0 and the typed 0.3 survives in the hidden table.
    script->saveAnswers.push_back(true);
    w.ListBox1->setCurrentRow(1);
    // A single error also shows that putting the selection back does not start a second save.
    EXPECT_EQ(log.defaultErrors.size(), 1);
    EXPECT_EQ(w.ListBox1->currentRow(), 0);
    EXPECT_EQ(w.ListBox2->currentRow(), 0);
    EXPECT_TRUE(w.Modified);
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.3");
}

TEST_F(MainFormEditTest, RenameAndSaveAreUnavailableOnTheOriginalTab)
{
    TMainForm& w = open();
    w.PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(w.Changeinfo1->isEnabled());
    EXPECT_FALSE(w.Savechanged1->isEnabled());
    w.PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(w.Changeinfo1->isEnabled());
}

TEST_F(MainFormEditTest, SaveToNormalWritesTheScaledSectionAndRelistsTheLibrary)
{
    TMainForm& w = open();
    w.PageControl1->setCurrentIndex(1);
    // An Original section has its Y values multiplied by thickness / 100, here 0.08 * 12.7 / 100 =
    // 0.01016. X is not scaled.
    w.RxSpinEdit1->setText("12.7");
    script->nameAnswers.push_back(QString("Wing at 12.7"));
    w.BitBtn1->click();
    EXPECT_EQ(log.namePrompts, QStringList({"Wing"}));
    // The file name joins the source's base name and the thickness, with an underscore for the
    // decimal point: wing12 and 12_7 give wing1212_7.dat.
    EXPECT_EQ(folders.readFile("Data/wing1212_7.dat"),
              crlf({"Wing at 12.7", "1.00000  0.00000", "0.50000  0.01016", "0.00000  0.00000"}));
    EXPECT_EQ(w.ListBox2->count(), 3);
    EXPECT_EQ(w.ListBox2->item(2)->text(), "wing1212_7.dat");
    EXPECT_EQ(w.ListBox1->item(2)->text(), "Wing at 12.7");
    // Relisting the Normal library must not disturb its current row or the Original section on
    // show.
    EXPECT_EQ(w.ListBox2->currentRow(), 0);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Wing");

    // The same export again replaces the file without asking.
    script->nameAnswers.push_back(QString("Again"));
    w.BitBtn1->click();
    EXPECT_TRUE(folders.readFile("Data/wing1212_7.dat").startsWith("Again\r\n"));
    EXPECT_EQ(w.ListBox2->count(), 3);
}

TEST_F(MainFormEditTest, SaveToNormalAtThicknessZeroWritesNothing)
{
    TMainForm& w = open();
    w.PageControl1->setCurrentIndex(1);
    w.RxSpinEdit1->setText("0");
    script->nameAnswers.push_back(QString("Zero"));
    w.BitBtn1->click();
    EXPECT_EQ(log.notices.size(), 1);
    // This is the name the export would have had: wing12 followed by 0_0.
    EXPECT_FALSE(QFile::exists(folders.dataDir() + "/wing120_0.dat"));
    EXPECT_EQ(w.ListBox2->count(), 2);
}

TEST_F(MainFormEditTest, FindSelectsAndLoadsTheHitOnTheActiveTab)
{
    TMainForm& w = open();
    // Part of an entry is enough for a hit, and the hit must be loaded as well as selected in both
    // lists.
    w.FindRec.Text = "sec";
    w.FindFoil(true);
    EXPECT_EQ(w.ListBox1->currentRow(), 1);
    EXPECT_EQ(w.ListBox2->currentRow(), 1);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
    // From the last entry the search starts again at the top.
    w.Findnext1->trigger();
    EXPECT_EQ(w.ListBox1->currentRow(), 1);
    // This hit lies above the current row, so a search running from there to the end of the list
    // would miss it.
    w.FindRec.Text = "first";
    w.FindFoil(false);
    EXPECT_EQ(w.ListBox1->currentRow(), 0);
}

TEST_F(MainFormEditTest, RealDialogsAskToSaveAndForTheName)
{
    TMainForm& w = open();
    w.setPrompts(std::make_unique<DialogPrompts>());
    // The driver must be set up before the trigger, because the modal dialog holds up the calling
    // code until the handler closes it.
    ModalDriver rename([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Kelfarn Name");
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "First");
        // The old name is fully selected, so typing replaces it.
        EXPECT_EQ(edit->selectedText(), "First");
        EXPECT_EQ(edit->maxLength(), 255);
        edit->setText("Typed");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    w.Changeinfo1->trigger();
    // The expectations in the handler count only if a dialog appeared, which is what done()
    // confirms.
    EXPECT_TRUE(rename.done());
    EXPECT_EQ(w.FoilName, "Typed");

    ModalDriver question([](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save changed?");
        EXPECT_EQ(box->windowTitle(), "Vendrel");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        EXPECT_NE(box->button(QMessageBox::No), nullptr);
        // With Yes and No as the buttons, Escape answers No: the file keeps its bytes and the
        // switch to Second goes ahead.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    w.ListBox1->setCurrentRow(1);
    EXPECT_TRUE(question.done());
    EXPECT_EQ(folders.readFile("Data/first.dat"), First);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
}

TEST_F(MainFormEditTest, RealDataErrorBoxHasOneYesButtonAndAnErrorIcon)
{
    TMainForm& w = open();
    w.setPrompts(std::make_unique<DialogPrompts>());
    ModalDriver box([](QWidget* dialog) {
        auto* message = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "Error in data.");
        EXPECT_EQ(message->icon(), QMessageBox::Critical);
        EXPECT_EQ(message->buttons().size(), 1);
        EXPECT_NE(message->button(QMessageBox::Yes), nullptr);
        // The click closes the box; until then the key press inside editY does not return.
        message->button(QMessageBox::Yes)->click();
    });
    editY(2, "abc", Qt::Key_Return);
    EXPECT_TRUE(box.done());
    EXPECT_FALSE(w.CellEditor->isVisible());
    EXPECT_FALSE(w.Modified);
}

} // namespace
