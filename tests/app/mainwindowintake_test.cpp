/*
 * Checks how section files reach the library and how the window follows changes to the library
 * folders. Files are added through addSections, the menu command's file dialog or a drop, after
 * which the lists and the section on show are compared. Other tests create, rename or delete
 * library files behind the window's back and wait for the lists to catch up. An unchanged section
 * whose file vanishes is replaced, while one with unsaved changes stays until the user agrees to
 * write it again.
 */
#include "app/mainwindow.h"
#include "support/mainwindowfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"
#include "view/pointtables.h"
#include "view/ui/pointgridview.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Long enough for a folder change to be seen on a busy machine; the wait
// ends as soon as the condition holds.
constexpr int SeenWithinMs = 10000;

class MainWindowIntakeTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The libraries must be filled before open(), which shows Bravo, the first file by name;
        // Delta is then row 1. Original holds a single section, so one more file there makes two
        // rows.
        folders.makeLibraries();
        folders.writeFile("Data/bravo.dat", crlf({"Bravo", "1 0", "0.5 0.04", "0 0", "0.5 -0.04", "1 0"}));
        folders.writeFile("Data/delta.dat", crlf({"Delta", "1 0", "0.5 0.06", "0 0", "0.5 -0.06", "1 0"}));
        folders.writeFile("Original/base.epr", crlf({"Base", "1 0", "0.5 0.5", "0 0", "0.5 -0.5", "1 0"}));
        ASSERT_TRUE(outside.isValid());
    }

    // A file outside the library, as a user's download folder holds it.
    QString outsideFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = outside.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    void editY(int row, const QString& text) { editYCell(*window, row, text); }

    QStringList files() const { return rowTexts(list("ListBox2")); }
    QString selectedFile() const
    {
        // A negative row means that no entry is selected, which is what remains when the file of
        // the section on show has gone from the list.
        const int row = currentRow(list("ListBox2"));
        return row < 0 ? QString() : rowText(list("ListBox2"), row);
    }

    // Lives as long as the fixture object, so added files exist for the whole test, and the folder
    // is deleted with it.
    QTemporaryDir outside;
};

// Two-surface layout with a counts line, as the big public collections have it.
const QByteArray TwoSurfaces = crlf({"ALPHA SECTION", "3. 3.", "", "0 0", "0.5 0.05", "1 0", "", "0 0", "0.5 -0.03",
                                     "1 0"});

TEST_F(MainWindowIntakeTest, AddedSectionsAreListedAndTheFirstIsShownOnTheNormalTab)
{
    MainWindow& w = open();
    // Starting on the other tab shows that adding switches back to the Normal tab by itself.
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    const QStringList given{outsideFile("alpha.txt", TwoSurfaces), outsideFile("notes.txt", "just some words\n"),
                            outsideFile("echo.dat", crlf({"Echo", "1 0", "0.4 0.02", "0 0", "0.4 -0.02", "1 0"}))};
    QString summary;
    // addSections does not return while the report box is open, so the driver that reads and
    // closes it has to be in place first.
    ModalDriver report([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        summary = box->text();
        box->accept();
    });
    w.addSections(given);
    EXPECT_TRUE(report.done());
    // The three files given are two readable sections and one text without points; the refused
    // file in the middle does not stop "echo.dat" from being added.
    EXPECT_EQ(summary, "2 added, 0 replaced, 0 skipped, 1 refused.");

    EXPECT_EQ(files(), QStringList({"alpha.dat", "bravo.dat", "delta.dat", "echo.dat"}));
    EXPECT_EQ(control<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(selectedFile(), "alpha.dat");
    EXPECT_EQ(w.windowTitle(), "Vendrel : ALPHA SECTION");
    // Trailing edge, upper surface, leading edge, lower surface.
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.05000");
    // The upper surface is turned round and the shared leading edge kept once: (1, 0), (0.5,
    // 0.05), (0, 0), (0.5, -0.03), (1, 0). The lower point is therefore row 4; a doubled leading
    // edge would push it to row 5.
    EXPECT_EQ(w.tables().visibleText(1, 4), "   -0.03000");
}

TEST_F(MainWindowIntakeTest, TheGuardRunsBeforeTheAddedSectionIsShown)
{
    MainWindow& w = open();
    editY(2, "0.3");
    // Answers the question about the edited Bravo with yes, so 0.3 must be in its file before
    // Alpha takes its place.
    script->saveAnswers.push_back(true);
    w.addSections({outsideFile("alpha.txt", TwoSurfaces)});
    EXPECT_EQ(log.confirmations, 1);
    EXPECT_TRUE(folders.readFile("Data/bravo.dat").contains("0.50000  0.30000"));
    EXPECT_EQ(w.windowTitle(), "Vendrel : ALPHA SECTION");
    EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(MainWindowIntakeTest, TheMenuCommandAsksForFiles)
{
    MainWindow& w = open();
    EXPECT_EQ(action("Addsections1")->text(), "&Add sections…");
    EXPECT_EQ(action("Addsections1")->shortcut(), QKeySequence("Ctrl+O"));
    const QString path = outsideFile("alpha.txt", TwoSurfaces);
    ModalDriver chooser([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        // "fileNameEdit" is the object name of the name field in Qt's own widget dialog, so this
        // step relies on that dialog being used and not the platform's.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog::accept() is protected, but as a slot it can be called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    action("Addsections1")->trigger();
    EXPECT_TRUE(chooser.done());
    EXPECT_EQ(w.windowTitle(), "Vendrel : ALPHA SECTION");
}

TEST_F(MainWindowIntakeTest, DroppedFilesAreAdded)
{
    MainWindow& w = open();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(outsideFile("alpha.txt", TwoSurfaces))});
    const QPointF middle(w.width() / 2.0, w.height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The drop has to be accepted at once, but the section may appear later, so the caption is
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.windowTitle() == "Vendrel : ALPHA SECTION"; }, SeenWithinMs));
    EXPECT_TRUE(files().contains("alpha.dat"));

    QMimeData text;
    text.setText("no files here");
    QDragEnterEvent refused(middle.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as ignored, so an accepted state at the end could only come from its
    // handling.
    refused.ignore();
    QCoreApplication::sendEvent(&w, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(MainWindowIntakeTest, TheListsFollowTheirFoldersAndKeepTheEntryOnShow)
{
    MainWindow& w = open();
    // Puts an entry other than the first on show. Its row goes from 1 to 3 and back to 1 as files
    // come and go, so a selection kept by row number would land on another file.
    chooseRow(list("ListBox2"), 1);
    ASSERT_EQ(w.windowTitle(), "Vendrel : Delta");

    folders.writeFile("Data/charlie.dat", crlf({"Charlie", "1 0", "0 0"}));
    folders.writeFile("Data/alpha.dat", crlf({"Alpha", "1 0", "0 0"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files().size() == 4; }, SeenWithinMs)) << files().join(' ').toStdString();
    EXPECT_EQ(files(), QStringList({"alpha.dat", "bravo.dat", "charlie.dat", "delta.dat"}));
    EXPECT_EQ(rowText(list("ListBox1"), 2), "Charlie");
    EXPECT_EQ(selectedFile(), "delta.dat");

    ASSERT_TRUE(QFile::rename(folders.dataDir() + "/charlie.dat", folders.dataDir() + "/zulu.dat"));
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/bravo.dat"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files().contains("zulu.dat"); }, SeenWithinMs));
    EXPECT_EQ(files(), QStringList({"alpha.dat", "delta.dat", "zulu.dat"}));
    EXPECT_EQ(selectedFile(), "delta.dat");
    EXPECT_EQ(w.windowTitle(), "Vendrel : Delta");

    // The other library follows its own folder.
    folders.writeFile("Original/extra.epr", crlf({"Extra", "1 0", "0 0"}));
    // This list belongs to the tab that is not on show, so both folders are followed whichever tab
    // is in front.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowCount(list("ListBox4")) == 2; }, SeenWithinMs));
    EXPECT_TRUE(log.dataErrors.isEmpty());
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

TEST_F(MainWindowIntakeTest, AnUnchangedSectionWhoseFileVanishedGivesWayToTheFirstEntry)
{
    MainWindow& w = open();
    chooseRow(list("ListBox2"), 1);
    // Nothing was edited, so no user work is lost when the window drops Delta and shows the
    // remaining Bravo.
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/delta.dat"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return files().size() == 1; }, SeenWithinMs));
    EXPECT_EQ(w.windowTitle(), "Vendrel : Bravo");
    EXPECT_EQ(selectedFile(), "bravo.dat");
}

TEST_F(MainWindowIntakeTest, ChangesToAVanishedFileAreKeptUntilTheUserSavesThemAgain)
{
    MainWindow& w = open();
    // A rename and an edit are both pending when the file goes, so the checks cover the name as
    // well as the points.
    script->nameAnswers.push_back(QString("Bravo renamed"));
    action("Changeinfo1")->trigger();
    editY(2, "0.3");
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/bravo.dat"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files().size() == 1; }, SeenWithinMs));
    EXPECT_EQ(w.windowTitle(), "Vendrel : Bravo renamed");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.3");
    EXPECT_TRUE(w.hasUnsavedChanges());
    // The section stays on show without a list entry; selecting Delta here would pair the lists
    // with points that are not Delta's.
    EXPECT_EQ(selectedFile(), QString());

    // A click elsewhere asks to save; declining to write the file again keeps it on show.
    script->saveAnswers.push_back(true);
    // Two questions follow: whether to save, answered yes, and whether to write the vanished file
    // again. No answer is queued for the second, which counts as no, so the save fails and the
    // click must not load Delta.
    chooseRow(list("ListBox2"), 0);
    ASSERT_EQ(log.questions.size(), 1);
    EXPECT_TRUE(log.questions[0].contains("\"bravo.dat\" is no longer in the library")) << log.questions[0].toStdString();
    EXPECT_EQ(w.windowTitle(), "Vendrel : Bravo renamed");
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_FALSE(QFile::exists(folders.dataDir() + "/bravo.dat"));

    script->confirmAnswers.push_back(true);
    action("Savechanged1")->trigger();
    EXPECT_EQ(log.questions.size(), 2);
    // The new file carries both pending changes: the new name in its first line and 0.30000 in the
    // second point.
    EXPECT_EQ(folders.readFile("Data/bravo.dat"),
              crlf({"Bravo renamed", "1.00000  0.00000", "0.50000  0.30000", "0.00000  0.00000", "0.50000 -0.04000",
                    "1.00000  0.00000"}));
    EXPECT_FALSE(w.hasUnsavedChanges());
    // The file is listed again ahead of "delta.dat" and selected, so the lists and the section on
    // show match once more.
    EXPECT_EQ(selectedFile(), "bravo.dat");
    EXPECT_EQ(rowText(list("ListBox1"), 0), "Bravo renamed");
}

TEST_F(MainWindowIntakeTest, UndoingARenameOfAVanishedFileRenamesTheSectionOnly)
{
    MainWindow& w = open();
    script->nameAnswers.push_back(QString("Bravo renamed"));
    action("Changeinfo1")->trigger();
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/bravo.dat"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files().size() == 1; }, SeenWithinMs));
    action("Undo1")->trigger();
    EXPECT_EQ(w.windowTitle(), "Vendrel : Bravo");
    // Row 0 was Bravo's and is now Delta's, so an undo that wrote the old name into that row would
    // rename the wrong section.
    EXPECT_EQ(rowTexts(list("ListBox1")), QStringList({"Delta"}));
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

} // namespace
