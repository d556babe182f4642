#include "library/ui/librarypanel.h"

#include "library/ui/folderwatcher.h"
#include "support/testfiles.h"
#include "support/testfolders.h"
#include "support/windowcontrols.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class LibraryPanelTest : public ::testing::Test {
protected:
    void SetUp() override { folders.makeLibraries(); }

    LibraryPanel& make()
    {
        return make(NativePath::fromText(folders.dataDir() + "/"));
    }

    LibraryPanel& make(const NativePath& folder)
    {
        panel = std::make_unique<LibraryPanel>(
            folder, ".dat", LibraryPanel::ListNames{"Panel2", "Panel7", "Label1", "ListBox1"},
            LibraryPanel::ListNames{"Panel6", "Panel8", "Label2", "ListBox2"});
        panel->resize(520, 180);
        return *panel;
    }

    QListView* names() const { return findControl<QListView>(*panel, "ListBox1"); }
    QListView* files() const { return findControl<QListView>(*panel, "ListBox2"); }

    TestFolders folders;
    std::unique_ptr<LibraryPanel> panel;
};

TEST_F(LibraryPanelTest, ScanListsNameAndFileOfEachEntryAndSelectsTheFirst)
{
    folders.writeFile("Data/b.dat", crlf({" \tBeta ", "1 0"}));
    folders.writeFile("Data/A.DAT", crlf({"Alpha", "1 0"}));
    folders.writeFile("Data/c.txt", crlf({"Not listed"}));
    LibraryPanel& library = make();
    EXPECT_TRUE(library.scan(LibraryPanel::Pacing::KeepResponsive));
    EXPECT_EQ(rowTexts(files()), QStringList({"A.DAT", "b.dat"}));
    EXPECT_EQ(rowTexts(names()), QStringList({"Alpha", "Beta"}));
    EXPECT_EQ(currentRow(names()), 0);
    EXPECT_EQ(currentRow(files()), 0);
    EXPECT_EQ(library.file(library.currentRow()), "A.DAT");

    QDir(folders.dataDir()).removeRecursively();
    EXPECT_FALSE(library.scan(LibraryPanel::Pacing::Straight));
    EXPECT_FALSE(library.found());
    EXPECT_EQ(rowCount(names()), 0);
    EXPECT_EQ(currentRow(files()), -1);
    EXPECT_THROW(library.fileBytes(library.currentRow()), std::exception);
}

// A click reports the row; the pair moves together only when the window
// follows it, and that move reports nothing.
TEST_F(LibraryPanelTest, ChoiceIsReportedAndSelectMovesBothListsSilently)
{
    for (const char* file : {"a.dat", "b.dat", "c.dat"})
        folders.writeFile(QString("Data/") + file, crlf({file, "1 0"}));
    LibraryPanel& library = make();
    library.scan(LibraryPanel::Pacing::Straight);
    QSignalSpy nameChoices(&library, &LibraryPanel::nameRowChosen);
    QSignalSpy fileChoices(&library, &LibraryPanel::fileRowChosen);

    chooseRow(files(), 2);
    ASSERT_EQ(fileChoices.size(), 1);
    EXPECT_EQ(fileChoices.first().first().toInt(), 2);
    EXPECT_EQ(currentRow(names()), 0);

    library.select(1);
    EXPECT_EQ(currentRow(names()), 1);
    EXPECT_EQ(currentRow(files()), 1);
    EXPECT_EQ(nameChoices.size(), 0);
    EXPECT_EQ(fileChoices.size(), 1);

    chooseRow(names(), 0);
    ASSERT_EQ(nameChoices.size(), 1);
    EXPECT_EQ(nameChoices.first().first().toInt(), 0);
}

// Rows all have the size of the widest entry, wherever it stands, so the
// list scrolls sideways far enough to show it whole instead of cutting it short.
TEST_F(LibraryPanelTest, LongEntryAnywhereInTheListGetsAHorizontalScrollRange)
{
    const QString longName = "NASA/AMES 63A108 MOD (with a name far too long for the list) " + QString(40, 'W');
    for (int longRow : {0, 2, 4}) {
        SCOPED_TRACE(longRow);
        for (int row = 0; row < 5; ++row)
            folders.writeFile(QString("Data/%1.dat").arg(row),
                              (row == longRow ? longName.toLatin1() : "Short " + QByteArray::number(row)) + "\r\n1 0\r\n");
        LibraryPanel& library = make();
        library.scan(LibraryPanel::Pacing::Straight);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        ASSERT_EQ(rowText(names(), longRow), longName);

        QScrollBar* sideways = names()->horizontalScrollBar();
        ASSERT_GT(sideways->maximum(), 0);
        sideways->setValue(sideways->maximum());
        QCoreApplication::processEvents();
        const QRect row = names()->visualRect(names()->model()->index(longRow, 0));
        const int textEnd = row.left() + names()->fontMetrics().horizontalAdvance(longName);
        EXPECT_LE(textEnd, names()->viewport()->width());
        EXPECT_LE(textEnd, row.right() + 1);
        EXPECT_EQ(files()->horizontalScrollBar()->maximum(), 0);

        // Once the long entry is gone, the range goes with it.
        folders.writeFile(QString("Data/%1.dat").arg(longRow), crlf({"Middle", "1 0"}));
        library.scan(LibraryPanel::Pacing::Straight);
        QCoreApplication::processEvents();
        EXPECT_EQ(names()->horizontalScrollBar()->maximum(), 0);
        panel->close();
    }
}

// Clicks that would leave a list without a selected entry change nothing, so
// both lists of the pair keep showing the same entry.
TEST_F(LibraryPanelTest, ClicksOffTheEntriesKeepTheSelectionOfBothLists)
{
    for (const char* file : {"a.dat", "b.dat", "c.dat"})
        folders.writeFile(QString("Data/") + file, crlf({file, "1 0"}));
    LibraryPanel& library = make();
    library.scan(LibraryPanel::Pacing::Straight);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    QSignalSpy choices(&library, &LibraryPanel::nameRowChosen);
    QSignalSpy fileChoices(&library, &LibraryPanel::fileRowChosen);

    const struct {
        const char* what;
        QListView* list;
        Qt::KeyboardModifiers keys;
        bool belowEntries;
    } cases[] = {{"click below the names", names(), Qt::NoModifier, true},
                 {"click below the files", files(), Qt::NoModifier, true},
                 {"Ctrl+click on the selected name", names(), Qt::ControlModifier, false},
                 {"Ctrl+click on the selected file", files(), Qt::ControlModifier, false},
                 {"Ctrl+click below the names", names(), Qt::ControlModifier, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        library.select(1);
        const QPoint point = c.belowEntries ? QPoint(10, c.list->viewport()->height() - 3)
                                            : c.list->visualRect(c.list->model()->index(1, 0)).center();
        ASSERT_EQ(c.list->indexAt(point).isValid(), !c.belowEntries);
        QTest::mouseClick(c.list->viewport(), Qt::LeftButton, c.keys, point);
        for (QListView* list : {names(), files()}) {
            EXPECT_EQ(currentRow(list), 1);
            EXPECT_EQ(list->selectionModel()->selectedRows(), QModelIndexList({list->model()->index(1, 0)}));
        }
    }
    EXPECT_EQ(choices.size(), 0);
    EXPECT_EQ(fileChoices.size(), 0);
    panel->close();
}

// Each row keeps a file's name, shown name and bytes together: a relist
// finds the kept file by its bytes wherever it moved (a name that is not
// valid UTF-8 included), and falls back to the first entry when it is gone.
TEST_F(LibraryPanelTest, RelistKeepsTheFileByItsBytes)
{
    const QByteArray odd("m\xe9lange.dat");   // Latin-1, not valid UTF-8
    folders.writeFile("Data/b.dat", crlf({"Beta", "1 0"}));
    const QByteArray oddPath = QFile::encodeName(folders.dataDir()) + '/' + odd;
    std::FILE* file = std::fopen(oddPath.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("Melange\r\n1 0\r\n", file);
    std::fclose(file);
    LibraryPanel& library = make();
    library.scan(LibraryPanel::Pacing::Straight);
    const int oddRow = library.rowOfFile(odd);
    ASSERT_GE(oddRow, 0);
    EXPECT_EQ(library.name(oddRow), "Melange");
    EXPECT_EQ(library.file(oddRow), QString::fromLatin1(odd));
    EXPECT_EQ(library.filePath(oddRow).bytes(), oddPath);
    EXPECT_EQ(library.rowOfFile("absent.dat"), -1);

    folders.writeFile("Data/a.dat", crlf({"Alpha", "1 0"}));   // sorts first, moving the others down
    EXPECT_EQ(library.relist(odd), oddRow + 1);
    EXPECT_EQ(library.currentRow(), oddRow + 1);
    EXPECT_EQ(currentRow(names()), oddRow + 1);
    EXPECT_EQ(library.name(library.currentRow()), "Melange");

    ASSERT_EQ(std::remove(oddPath.constData()), 0);
    EXPECT_EQ(library.relist(odd), -1);
    EXPECT_EQ(library.currentRow(), 0);
    EXPECT_EQ(rowTexts(files()), QStringList({"a.dat", "b.dat"}));
    EXPECT_EQ(rowTexts(names()), QStringList({"Alpha", "Beta"}));
}

// A name set on a row is shown bounded, as the names read from the files are.
TEST_F(LibraryPanelTest, ANameSetOnARowIsShownBounded)
{
    folders.writeFile("Data/a.dat", crlf({"Alpha", "1 0"}));
    LibraryPanel& library = make();
    library.scan(LibraryPanel::Pacing::Straight);
    const QString huge = "Huge " + QString(5'000'000, 'x');
    library.setName(0, huge);
    EXPECT_LT(rowText(names(), 0).size(), 1000);
    EXPECT_TRUE(rowText(names(), 0).startsWith("Huge xxx"));
    EXPECT_EQ(rowText(files(), 0), "a.dat");
    EXPECT_THROW(library.setName(1, "None"), std::exception);
}

// The search moves both lists to the hit, from the first entry or from the
// one after the selected one; without a hit the selection stays.
TEST_F(LibraryPanelTest, SelectMatchMovesThePairToTheHit)
{
    folders.writeFile("Data/a.dat", crlf({"Clark Y", "1 0"}));
    folders.writeFile("Data/b.dat", crlf({"NACA 0012", "1 0"}));
    folders.writeFile("Data/c.dat", crlf({"NACA 2412", "1 0"}));
    LibraryPanel& library = make();
    library.scan(LibraryPanel::Pacing::Straight);
    const struct {
        const char* text;
        SearchStart start;
        int selectedBefore;
        bool found;
        int selectedAfter;
    } cases[] = {{"naca", SearchStart::FromFirst, 2, true, 1},
                 {"naca", SearchStart::AfterCurrent, 1, true, 2},
                 {"naca", SearchStart::AfterCurrent, 2, true, 1},   // after the last: from the first again
                 {"clark", SearchStart::AfterCurrent, 0, false, 0},
                 {"c.DAT", SearchStart::FromFirst, 0, true, 2},
                 {"missing", SearchStart::FromFirst, 1, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        library.select(c.selectedBefore);
        EXPECT_EQ(library.selectMatch({c.text, true, true}, c.start), c.found);
        EXPECT_EQ(currentRow(names()), c.selectedAfter);
        EXPECT_EQ(currentRow(files()), c.selectedAfter);
    }
}

// The lists follow their folder as the window wires them: under a program
// folder whose name is not valid UTF-8, a file copied in is listed, a folder
// moved away and made again lists the new folder's entries (none), and a file
// copied into the new folder is listed.
TEST_F(LibraryPanelTest, ListsFollowTheirFolderUnderANameThatIsNotText)
{
    const QByteArray program = QFile::encodeName(folders.programDir()) + "/Pr\xf6gram";
    const NativePath data(program + "/Data");
    ASSERT_EQ(::mkdir(program.constData(), 0755), 0);
    ASSERT_EQ(::mkdir(data.bytes().constData(), 0755), 0);
    const auto copyIn = [&data](const char* file, const char* name) {
        std::FILE* out = std::fopen(data.child(file).bytes().constData(), "wb");
        ASSERT_NE(out, nullptr);
        std::fprintf(out, "%s\r\n1 0\r\n", name);
        std::fclose(out);
    };
    copyIn("a.dat", "Alpha");
    LibraryPanel& library = make(data);
    ASSERT_TRUE(library.scan(LibraryPanel::Pacing::Straight));
    FolderWatcher watcher(data, 50);
    ASSERT_TRUE(watcher.isWatching());
    QObject::connect(&watcher, &FolderWatcher::changed, &library, [&library] { library.relist({}); });
    const auto listedWithin = [&](const QStringList& expected) {
        return QTest::qWaitFor([&] { return rowTexts(names()) == expected; }, 10000);
    };

    copyIn("b.dat", "Beta");
    EXPECT_TRUE(listedWithin({"Alpha", "Beta"}));
    ASSERT_EQ(::rename(data.bytes().constData(), (program + "/Data.old").constData()), 0);
    ASSERT_EQ(::mkdir(data.bytes().constData(), 0755), 0);
    EXPECT_TRUE(listedWithin({}));
    copyIn("c.dat", "Gamma");
    EXPECT_TRUE(listedWithin({"Gamma"}));
}

} // namespace
