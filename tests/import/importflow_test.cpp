/*
 * Drives importSections from the dropped paths to the closing report, with a prompts object
 * standing where the user would answer. ScriptedPrompts gives answers queued beforehand and
 * records in the log what was asked and reported; DialogPrompts opens the real message boxes,
 * which a ModalDriver reads and closes. Answers and drivers have to be in place before the import
 * is called, because the call comes back only when the import is over. The tests then compare the
 * returned file name, the log and the files in the library.
 */
#include "import/ui/importflow.h"
#include "app/dialogprompts.h"
#include "library/sectionfile.h"
#include "support/modaldriver.h"
#include "support/scriptedprompts.h"
#include "support/testfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// The wing to be imported and the one already in the library carry different titles, so the name
// read back from wing.dat shows which of them is there.
const QByteArray kWing = "Wing 14\n1 0\n0.5 0.07\n0 0\n0.5 -0.03\n1 0\n";
const QByteArray kTail = "Tail;\n1;0\n0,5;0,04\n0;0\n0,5;-0,04\n1;0\n";
const QByteArray kOldWing = crlf({"Old wing", "1.00000  0.00000", "0.00000  0.00000", "1.00000  0.00000"});

// The collision questions asked, as "file / free name", with " / for all"
// when the answer for all was offered.
QStringList questionsAsked(const ScriptedPrompts::Log& log)
{
    QStringList questions;
    for (const ScriptedPrompts::Collision& asked : log.collisions)
        questions << asked.fileName + " / " + asked.freeName + (asked.offeredForAll ? " / for all" : "");
    return questions;
}

// A drop folder of mixed files and a library that already holds wing.dat.
class ImportFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkpath("Data");
        QDir(dir.path()).mkpath("drop");
        writeBytes(path("Data/wing.dat"), kOldWing);
        writeBytes(path("drop/wing.dat"), kWing);
        writeBytes(path("drop/tail.csv"), kTail);
        writeBytes(path("drop/fin.txt"), "Fin\n0 0\n0.5 0.03\n1 0\n0.5 -0.03\n");
        writeBytes(path("drop/notes.txt"), "Glider notes: fly at 12 m/s.\n");
        // The length is given because the bytes hold zeros: taken as a plain C string the array
        // would end after the first 8 of its 16 bytes.
        writeBytes(path("drop/photo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    // Runs after each test of the fixture, so every import is also checked for a wait cursor left
    // behind and for a queued answer that no question used up.
    void TearDown() override
    {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "cursor left set";
        EXPECT_TRUE(prompts.collisionAnswers.empty()) << "a scripted answer was never asked for";
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString library() const { return path("Data"); }
    QStringList libraryFiles() const { return QDir(library()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    // Declared ahead of prompts, which is given its address. CancellingPrompts is handed the same
    // log, so questionsAsked serves both.
    ScriptedPrompts::Log log;
    ScriptedPrompts prompts{&log};
    DialogPrompts realDialogs;
};

TEST_F(ImportFlow, DroppedFolderAddsTheSectionsAndNamesTheRefusedFiles)
{
    // One answer is enough: of the five files in the folder only wing.dat meets a file of its name
    // in the library.
    prompts.collisionAnswers.push_back({CollisionChoice::Replace, false});
    const QString first = importSections({path("drop")}, library(), prompts);

    EXPECT_EQ(first, "fin.dat"); // the first file written, in name order
    // The answer for all is not offered, since wing.dat comes last in name order and no file is
    // left for it to apply to.
    EXPECT_EQ(questionsAsked(log), QStringList{"wing.dat / wing (2).dat"});
    ASSERT_EQ(log.importReports.size(), 1u);
    // The five files are all counted: fin and tail added, wing replaced, notes and photo refused.
    EXPECT_EQ(log.importReports[0].text, "2 added, 1 replaced, 0 skipped, 2 refused.");
    EXPECT_EQ(log.importReports[0].refused,
              (QStringList{"notes.txt: no lines of X Y numbers", "photo.png: not a text file"}));
    EXPECT_EQ(libraryFiles(), (QStringList{"fin.dat", "tail.dat", "wing.dat"}));
    const SectionFile fin = readSectionFile(path("Data/fin.dat"));
    EXPECT_EQ(fin.name, "Fin");
    // The source has four points, starting at the leading edge. Begun again at the trailing edge,
    // the outline needs that point at both ends, which makes five.
    ASSERT_EQ(fin.points.size(), 5u);
    EXPECT_EQ(double(fin.points[0].x), 1.0); // started again at the trailing edge
    EXPECT_EQ(double(fin.points[1].y), 0.03);
    EXPECT_EQ(readSectionFile(path("Data/wing.dat")).name, "Wing 14");
}

// "Do the same for the other files" stops the questions for the rest of the
// import; the last file is never offered it.
TEST_F(ImportFlow, AnAnswerForAllIsNotAskedAgain)
{
    // With these two, all three imported files meet a name already taken, so a single question in
    // the log proves that the answer was carried over.
    writeBytes(path("Data/tail.dat"), kOldWing);
    writeBytes(path("Data/fin.dat"), kOldWing);
    prompts.collisionAnswers.push_back({CollisionChoice::KeepBoth, true});
    const QString first =
        importSections({path("drop/wing.dat"), path("drop/tail.csv"), path("drop/fin.txt")}, library(), prompts);

    // Here the files are taken in the order given, not by name, so the first one written comes
    // from wing.dat.
    EXPECT_EQ(first, "wing (2).dat");
    EXPECT_EQ(questionsAsked(log), QStringList{"wing.dat / wing (2).dat / for all"});
    EXPECT_EQ(libraryFiles(),
              (QStringList{"fin (2).dat", "fin.dat", "tail (2).dat", "tail.dat", "wing (2).dat", "wing.dat"}));
    ASSERT_EQ(log.importReports.size(), 1u);
    EXPECT_EQ(log.importReports[0].text, "3 added, 0 replaced, 0 skipped, 0 refused.");
}

TEST_F(ImportFlow, OneFileAloneGetsNoSummary)
{
    EXPECT_EQ(importSections({path("drop/tail.csv")}, library(), prompts), "tail.dat");
    EXPECT_TRUE(log.importReports.empty());

    prompts.collisionAnswers.push_back({CollisionChoice::Skip, false});
    // Nothing was written, so there is no file name to return; a skipped file alone is not
    // reported either.
    EXPECT_EQ(importSections({path("drop/wing.dat")}, library(), prompts), "");
    EXPECT_EQ(questionsAsked(log), QStringList{"wing.dat / wing (2).dat"});
    EXPECT_TRUE(log.importReports.empty());
    EXPECT_EQ(readSectionFile(path("Data/wing.dat")).name, "Old wing");
}

TEST_F(ImportFlow, OneRefusedFileIsReportedWithItsReason)
{
    EXPECT_EQ(importSections({path("drop/notes.txt")}, library(), prompts), "");
    // A refusal gets a report even for a single file, unlike an added or skipped one, as nothing
    // else would give the reason.
    ASSERT_EQ(log.importReports.size(), 1u);
    EXPECT_EQ(log.importReports[0].text, "The file was not added.");
    EXPECT_EQ(log.importReports[0].refused, QStringList{"notes.txt: no lines of X Y numbers"});
    EXPECT_EQ(libraryFiles(), QStringList{"wing.dat"});
}

// Answers collisions with "Skip" after running a step of its own: the first
// question keeps the window's events going past the progress dialog's delay,
// the second cancels the import through the dialog then on the screen.
class CancellingPrompts : public ScriptedPrompts {
public:
    using ScriptedPrompts::ScriptedPrompts;
    CollisionAnswer askCollision(const QString& fileName, const QString& freeName, bool offerForAll) override
    {
        // Called for its record in the log, and called first: the count tested next is 1 during
        // the first question only because that question is already in it. The answer it returns is
        // dropped.
        ScriptedPrompts::askCollision(fileName, freeName, offerForAll);
        if (log->collisions.size() == 1) {
            QTest::qWait(600);
        } else {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible()) {
                    progressTitle = progress->windowTitle();
                    // The button is found by its text, so a changed label leaves the import
                    // running and the test fails on its counts.
                    for (QPushButton* button : progress->findChildren<QPushButton*>())
                        if (button->text() == "Cancel")
                            button->click();
                }
        }
        return {CollisionChoice::Skip, false};
    }
    QString progressTitle;
};

// The files are read beside the window: a long import shows its progress,
// and cancelling it stops before the next file, keeping what was done.
TEST_F(ImportFlow, CancelledImportStopsBeforeTheNextFile)
{
    // The second file needs a collision too, because the cancelling is done from inside its
    // question. The third has none: had the import gone on, fin.dat would be in the library.
    writeBytes(path("Data/tail.dat"), kOldWing);
    CancellingPrompts cancelling(&log);
    const QString first =
        importSections({path("drop/wing.dat"), path("drop/tail.csv"), path("drop/fin.txt")}, library(), cancelling);

    EXPECT_EQ(first, "");
    EXPECT_EQ(cancelling.progressTitle, "Add sections");
    EXPECT_EQ(questionsAsked(log), (QStringList{"wing.dat / wing (2).dat / for all", "tail.dat / tail (2).dat / for all"}));
    ASSERT_EQ(log.importReports.size(), 1u);
    // The file whose question was open when the import was cancelled is still finished with its
    // answer: 2 skipped and 1 not read make up the 3.
    EXPECT_EQ(log.importReports[0].text,
              "0 added, 0 replaced, 2 skipped, 0 refused. Cancelled: 1 of 3 files were not read.");
    EXPECT_EQ(libraryFiles(), (QStringList{"tail.dat", "wing.dat"}));
}

// Returns null when no button has that text, so callers have to test the result before clicking.
QAbstractButton* buttonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Through the real boxes: the collision question with its three buttons,
// answered "Keep both".
TEST_F(ImportFlow, RealCollisionBoxKeepsBoth)
{
    QStringList buttons;
    // Starts as true, the opposite of what is expected, so the check below cannot pass if the box
    // was never looked at.
    bool hadCheckBox = true;
    // Set up before the import, as importSections does not return while its box is open. A failed
    // ASSERT in here leaves only this function, not the test.
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Add sections");
        EXPECT_EQ(box->text(), "The library already holds \"wing.dat\".");
        EXPECT_TRUE(box->informativeText().contains("\"wing (2).dat\""));
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        hadCheckBox = box->checkBox() != nullptr;
        // The box is closed in either case; left open, it would keep the import from returning and
        // the test from ending.
        if (QAbstractButton* keepBoth = buttonNamed(box, "Keep both"))
            keepBoth->click();
        else
            box->reject();
    });
    const QString first = importSections({path("drop/wing.dat")}, library(), realDialogs);
    EXPECT_TRUE(driver.done());
    // The order of a message box's buttons depends on the platform's style, so the texts are
    // compared sorted.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Keep both", "Replace", "Skip"}));
    // With one file there are no others to do the same for, hence no check box.
    EXPECT_FALSE(hadCheckBox);
    EXPECT_EQ(first, "wing (2).dat");
    EXPECT_EQ(readSectionFile(path("Data/wing.dat")).name, "Old wing");
}

// The real closing box of a batch: the counts, and the refused files by name.
TEST_F(ImportFlow, RealSummaryBoxListsTheRefusedFiles)
{
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // Copied out here because the box belongs to the import and may be gone by the time the
        // checks run.
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        box->accept();
    });
    importSections({path("drop/notes.txt"), path("drop/photo.png"), path("drop/tail.csv")}, library(), realDialogs);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(text, "1 added, 0 replaced, 0 skipped, 2 refused.");
    EXPECT_EQ(informative, "Not added:\nnotes.txt: no lines of X Y numbers\nphoto.png: not a text file");
}

} // namespace
