/*
 * Checks undo and redo of edits and renames in the main window, and how they combine with the
 * unsaved mark, saving, loading and the question asked before changes are left behind. A test
 * opens the window on the files from SetUp, changes the section through the grid's editor or the
 * menu commands, then compares the point tables, lists, caption and files on disk. The mark
 * follows the distance from the state last loaded or saved, so undo can clear it and can also set
 * it again. Answers to prompts are queued before the command that asks for them.
 */
#include "app/mainwindow.h"
#include "support/mainwindowfixture.h"
#include "support/testfiles.h"
#include "view/pointtables.h"
#include "view/ui/plotimage.h"
#include "view/ui/pointgridview.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The second point has more decimals than a saved file keeps, so a value restored by undo can be
// told from one that went through the file.
const QByteArray First = crlf({"First", "1 0", "0.5 0.0123456789", "0.25 -0.02", "0 0"});
// Saving writes five decimals, so 0.0123456789 becomes 0.01235, and a minus sign takes the place
// of one of the two blanks between the columns.
const QByteArray FirstSaved = crlf({"First", "1.00000  0.00000", "0.50000  0.01235", "0.25000 -0.02000",
                                    "0.00000  0.00000"});

class MainWindowHistoryTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        // "first.dat" sorts before "second.dat", so open() shows First as row 0 and the tests
        // reach Second as row 1.
        folders.writeFile("Data/first.dat", First);
        folders.writeFile("Data/second.dat", crlf({"Second", "1 0", "0.5 -0.04", "0 0"}));
        folders.writeFile("Original/wing.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
    }

    // Rows are counted as the visible grid counts them, with the first point in row 1: editY(2,
    // ...) changes what hiddenY(1) returns.
    void editY(int row, const QString& text) { editYCell(*window, row, text); }

    void rename(const QString& name)
    {
        // The command asks for the name while trigger() is still running, so the answer has to be
        // waiting already.
        script->nameAnswers.push_back(name);
        action("Changeinfo1")->trigger();
    }

    // The unsaved state as the window shows it, with the history's commands.
    void expectState(bool modified, bool canUndo, bool canRedo)
    {
        // The window's own flag and the save command must agree, since either one going stale
        // would mislead the user or the guard.
        EXPECT_EQ(window->hasUnsavedChanges(), modified);
        EXPECT_EQ(action("Savechanged1")->isEnabled(), modified);
        EXPECT_EQ(action("Undo1")->isEnabled(), canUndo);
        EXPECT_EQ(action("Redo1")->isEnabled(), canRedo);
    }

    // The hidden table keeps the text at full precision and counts points from 0; the visible one
    // is rounded to five decimals, padded, and one row further down.
    QString hiddenY(int hiddenRow) const { return window->tables().hiddenText(1, hiddenRow); }
    QString visibleY(int row) const { return window->tables().visibleText(1, row); }
    QImage plot() const { return control<PlotImageWidget>("PlotImage")->surface().copy(); }
};

TEST_F(MainWindowHistoryTest, UndoAndRedoSitInTheSectionMenuAfterSaveChanged)
{
    open();
    auto* menu = control<QMenu>("Change1");
    QStringList names;
    for (QAction* entry : menu->actions())
        names << entry->objectName();
    const int save = names.indexOf("Savechanged1");
    // indexOf gives -1 for a missing entry, so this stops the test before mid() is given a bad
    // start.
    ASSERT_GE(save, 0);
    EXPECT_EQ(names.mid(save, 3), QStringList({"Savechanged1", "Undo1", "Redo1"}));
    EXPECT_EQ(action("Undo1")->text(), "&Undo");
    EXPECT_EQ(action("Redo1")->text(), "&Redo");
    expectState(false, false, false);
}

TEST_F(MainWindowHistoryTest, UndoRestoresTheFullPrecisionValueAndTheUnchangedState)
{
    open();
    const QImage loaded = plot();
    editY(2, "0.3");
    editY(3, "-0.0512345678");
    const QImage edited = plot();
    expectState(true, true, false);

    action("Undo1")->trigger();
    // Steps come back in reverse order: the edit of visible row 3 goes first, while the 0.3 in row
    // 2 still keeps the section changed.
    EXPECT_EQ(hiddenY(2), "-0.02");
    EXPECT_EQ(visibleY(3), "   -0.02000");
    expectState(true, true, true);

    action("Undo1")->trigger();
    // All digits are back, which a restore from the rounded visible text "0.01235" could not give.
    EXPECT_EQ(hiddenY(1), "0.0123456789");
    EXPECT_EQ(visibleY(2), "   0.01235");
    expectState(false, false, true);
    EXPECT_NE(plot(), edited);
    EXPECT_EQ(plot().size(), loaded.size());

    action("Redo1")->trigger();
    action("Redo1")->trigger();
    EXPECT_EQ(hiddenY(1), "0.3");
    EXPECT_EQ(hiddenY(2), "-0.0512345678");
    expectState(true, true, false);
    EXPECT_EQ(plot(), edited);
}

TEST_F(MainWindowHistoryTest, TheSavedStateIsWhereTheUnsavedMarkClears)
{
    open();
    editY(2, "0.3");
    action("Savechanged1")->trigger();
    const QByteArray savedOnce = folders.readFile("Data/first.dat");
    EXPECT_EQ(savedOnce, crlf({"First", "1.00000  0.00000", "0.50000  0.30000", "0.25000 -0.02000",
                               "0.00000  0.00000"}));
    // Saving clears the mark but keeps the history, so the saved edit can still be undone.
    expectState(false, true, false);

    editY(3, "0.1");
    action("Undo1")->trigger();
    expectState(false, true, true);        // back at the file's state

    action("Undo1")->trigger();            // before the save: changed again
    expectState(true, false, true);
    action("Savechanged1")->trigger();
    // This save moves the clean point to the start of the history, so the redo below leaves it and
    // the undo returns to it.
    EXPECT_EQ(folders.readFile("Data/first.dat"), FirstSaved);

    action("Redo1")->trigger();            // away from what was just saved
    expectState(true, true, true);
    action("Undo1")->trigger();
    expectState(false, false, true);
}

TEST_F(MainWindowHistoryTest, ANewStepAfterUndoLeavesTheSavedStateOutOfReach)
{
    open();
    editY(2, "0.3");
    action("Savechanged1")->trigger();
    action("Undo1")->trigger();
    editY(3, "0.1");                        // the saved step is dropped from the history
    action("Undo1")->trigger();
    EXPECT_EQ(hiddenY(1), "0.0123456789");
    // The values equal those first loaded, but the file now holds 0.30000. The mark therefore
    // stays set although nothing is left to undo.
    expectState(true, false, true);
    action("Savechanged1")->trigger();
    EXPECT_EQ(folders.readFile("Data/first.dat"), FirstSaved);
}

TEST_F(MainWindowHistoryTest, RenamesAreStepsForTheNameTheListAndTheCaption)
{
    MainWindow& w = open();
    rename("Renamed");
    editY(2, "0.3");
    rename("Again");
    action("Undo1")->trigger();
    EXPECT_EQ(w.sectionName(), "Renamed");
    EXPECT_EQ(rowText(list("ListBox1"), 0), "Renamed");
    EXPECT_EQ(w.windowTitle(), "Vendrel : Renamed");
    action("Undo1")->trigger();
    action("Undo1")->trigger();
    EXPECT_EQ(rowText(list("ListBox1"), 0), "First");
    EXPECT_EQ(w.windowTitle(), "Vendrel : First");
    expectState(false, false, true);

    // Back at the loaded state, another entry is shown without a question.
    chooseRow(list("ListBox1"), 1);
    // The renames and the edit are all undone, so leaving raises no question, and the file is
    // still byte for byte the one written by SetUp.
    EXPECT_EQ(log.confirmations, 0);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
    EXPECT_EQ(folders.readFile("Data/first.dat"), First);
    expectState(false, false, false);
}

TEST_F(MainWindowHistoryTest, TheGuardAsksWhileAStepAwayFromTheFile)
{
    MainWindow& w = open();
    editY(2, "0.3");
    action("Undo1")->trigger();
    action("Redo1")->trigger();
    script->saveAnswers.push_back(true);
    chooseRow(list("ListBox2"), 1);
    EXPECT_EQ(log.confirmations, 1);
    EXPECT_TRUE(folders.readFile("Data/first.dat").contains("0.50000  0.30000"));
    EXPECT_EQ(w.windowTitle(), "Vendrel : Second");
    expectState(false, false, false);
}

TEST_F(MainWindowHistoryTest, EveryLoadStartsANewHistory)
{
    open();
    editY(2, "0.3");
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    // No answer is queued for the save question, and the edit is not written: the value read back
    // below is the original one.
    expectState(false, false, false);
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    expectState(false, false, false);
    EXPECT_EQ(hiddenY(1), "0.0123456789");

    editY(2, "0.3");
    action("Undo1")->trigger();
    // The undone edit could still be redone at this point; reading the section again must drop
    // that step as well.
    window->showSection();                  // the same section read again
    expectState(false, false, false);
}

TEST_F(MainWindowHistoryTest, KeyboardShortcutsUndoAndRedo)
{
    const QKeySequence redoKeys[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
    for (const QKeySequence& redo : redoKeys) {
        SCOPED_TRACE(redo.toString().toStdString());
        // Each shortcut gets a fresh window, so the second round starts from the file's values and
        // an empty history.
        open();
        editY(2, "0.3");
        auto* grid = control<PointGridView>("StringGrid1");
        QTest::keySequence(grid, QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(hiddenY(1), "0.0123456789");
        QTest::keySequence(grid, redo);
        EXPECT_EQ(hiddenY(1), "0.3");
        closeWindow();
    }
}

TEST_F(MainWindowHistoryTest, UndoWithTheEditorOpenCommitsItFirst)
{
    open();
    editY(2, "0.3");
    control<PointGridView>("StringGrid1")->setCurrentCell(1, 3);
    QLineEdit* editor = pressEnterOnGrid(*window);
    ASSERT_NE(editor, nullptr);
    editor->setText("0.7");
    // The open text 0.7 becomes a step of its own and is the one undone. Were it dropped instead,
    // this undo would take back the 0.3 in the row above.
    window->undo();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(hiddenY(2), "-0.02");
    EXPECT_EQ(hiddenY(1), "0.3");
    window->undo();
    expectState(false, false, true);
}

TEST_F(MainWindowHistoryTest, AValueTypedIntoTheBlankRowOfAnEmptySectionStaysUnsaved)
{
    folders.writeFile("Data/aaa.dat", crlf({"Empty"}));
    MainWindow& w = open();
    ASSERT_EQ(w.sectionName(), "Empty");
    editY(1, "0.5");
    EXPECT_EQ(hiddenY(0), "0.5");
    // Filling the blank row marks the section as changed but is no step, so there is nothing to
    // undo; only the second value, 0.25, can be taken back.
    expectState(true, false, false);
    editY(1, "0.25");
    action("Undo1")->trigger();
    EXPECT_EQ(hiddenY(0), "0.5");
    expectState(true, false, true);
}

} // namespace
