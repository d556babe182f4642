#include "app/mainwindow.h"
#include "support/mainwindowfixture.h"
#include "support/testfiles.h"
#include "view/pointtables.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Long enough for a folder change to be seen on a busy machine; the wait
// ends as soon as the condition holds.
constexpr int SeenWithinMs = 10000;

const QByteArray Bravo = crlf({"Bravo", "1 0", "0.5 0.04", "0 0", "0.5 -0.04", "1 0"});
const QByteArray OtherBravo = crlf({"Bravo by another program", "1 0", "0.5 0.09", "0 0", "0.5 -0.09", "1 0"});

// Other programs change the library while a section is on show.
class MainWindowOutsideTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/bravo.dat", Bravo);
        folders.writeFile("Data/delta.dat", crlf({"Delta", "1 0", "0.5 0.06", "0 0", "0.5 -0.06", "1 0"}));
    }

    QStringList files() const { return rowTexts(list("ListBox2")); }

    // Another program writes a new version of bravo.dat and puts it in
    // place in one step, then adds a file, so that a test knows when the
    // window has listed the folder again.
    void replaceBravoFromOutside()
    {
        folders.writeFile("Data/bravo.new", OtherBravo);
        ASSERT_EQ(std::rename(QFile::encodeName(folders.dataDir() + "/bravo.new").constData(),
                              QFile::encodeName(folders.dataDir() + "/bravo.dat").constData()),
                  0);
        folders.writeFile("Data/zulu.dat", crlf({"Zulu", "1 0", "0 0"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return files().contains("zulu.dat"); }, SeenWithinMs));
    }
};

// A value still being typed when the file on show is deleted belongs to
// that section: it is kept, unsaved, and can be saved under the name again.
TEST_F(MainWindowOutsideTest, AValueBeingTypedSurvivesItsFileBeingDeleted)
{
    MainWindow& w = open();
    ASSERT_NE(typeIntoYCell(w, 2, "0.33"), nullptr);
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/bravo.dat"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files() == QStringList({"delta.dat"}); }, SeenWithinMs));
    EXPECT_EQ(w.windowTitle(), "Vendrel : Bravo");
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.33");

    script->confirmAnswers.push_back(true);
    action("Savechanged1")->trigger();
    EXPECT_TRUE(folders.readFile("Data/bravo.dat").startsWith(crlf({"Bravo", "1.00000  0.00000", "0.50000  0.33000"})));
    EXPECT_FALSE(w.hasUnsavedChanges());
}

// Saving over a file that another program changed since it was read asks
// first; No keeps the other program's version and the changes on show.
TEST_F(MainWindowOutsideTest, SavingOverAFileChangedElsewhereAsksAndNoKeepsTheOtherVersion)
{
    MainWindow& w = open();
    ASSERT_NE(typeIntoYCell(w, 2, "0.33"), nullptr);
    replaceBravoFromOutside();
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.33");

    action("Savechanged1")->trigger();
    ASSERT_EQ(log.questions.size(), 1);
    EXPECT_TRUE(log.questions[0].contains("\"bravo.dat\" was changed by another program")) << log.questions[0].toStdString();
    EXPECT_EQ(folders.readFile("Data/bravo.dat"), OtherBravo);
    EXPECT_TRUE(w.hasUnsavedChanges());

    script->confirmAnswers.push_back(true);
    action("Savechanged1")->trigger();
    EXPECT_TRUE(folders.readFile("Data/bravo.dat").startsWith(crlf({"Bravo", "1.00000  0.00000", "0.50000  0.33000"})));
    EXPECT_FALSE(w.hasUnsavedChanges());
}

// A section without changes follows its file: the other program's version
// is shown.
TEST_F(MainWindowOutsideTest, AnUnchangedSectionShowsTheNewVersionOfItsFile)
{
    MainWindow& w = open();
    replaceBravoFromOutside();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.windowTitle() == "Vendrel : Bravo by another program"; }, SeenWithinMs));
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.09");
    EXPECT_TRUE(log.questions.isEmpty());
}

// A file of the library given to the window (a file manager opening it) is
// shown where it is, never copied beside itself.
TEST_F(MainWindowOutsideTest, AFileOfTheLibraryIsShownNotAddedAgain)
{
    MainWindow& w = open();
    w.addSections({folders.dataDir() + "/delta.dat"});
    EXPECT_EQ(w.windowTitle(), "Vendrel : Delta");
    EXPECT_EQ(files(), QStringList({"bravo.dat", "delta.dat"}));
    EXPECT_EQ(currentRow(list("ListBox2")), 1);
    EXPECT_TRUE(log.questions.isEmpty());
}

} // namespace
