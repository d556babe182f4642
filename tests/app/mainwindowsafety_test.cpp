// The window never loses or misplaces what the user has: names that read
// back as typed, sections read only in part, a value still being typed,
// both lists after a failed save, file names that are not UTF-8, very long
// name lines and save targets that must be refused.

#include "library/catalogue.h"
#include "library/findrequest.h"
#include "library/sectionfile.h"
#include "support/mainwindowfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"
#include "view/pointtables.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

const QByteArray First = crlf({"First", "1 0", "0.5 0.04", "0 0"});
const QByteArray Second = crlf({"Second", "1 0", "0.5 -0.04", "0 0"});

// Files named by raw bytes, whatever their encoding.
void writeRaw(const QByteArray& path, const QByteArray& bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    ASSERT_TRUE(out.good()) << path.toStdString();
}

QByteArray readRaw(const QByteArray& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

class MainWindowSafetyTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/first.dat", First);
        folders.writeFile("Data/second.dat", Second);
        folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
    }

    QByteArray dataPath(const QByteArray& name) const { return QFile::encodeName(folders.dataDir()) + '/' + name; }

    QLineEdit* typeIntoY(int row, const QString& text) { return typeIntoYCell(*window, row, text); }

    void renameTo(const QString& answer)
    {
        script->nameAnswers.push_back(answer);
        action("Changeinfo1")->trigger();
    }
};

// What a pasted or typed name may hold that a name line cannot: each text,
// saved by "&Change info" and by "Save to normal", must read back as the
// window showed it and leave the points as they were.
TEST_F(MainWindowSafetyTest, EveryNameSavedReadsBackAsShownWithItsPoints)
{
    const QString long300 = QString(300, u'x');
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {"New\r\n0.5 0.5", "New0.5 0.5"},
        {"Cut\x1Ahere", "Cuthere"},
        {"\nLead and trail\r", "Lead and trail"},
        {QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 wing"), QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 wing")},
        {long300, long300},
    };
    MainWindow& w = open();
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString().substr(0, 40));
        control<QTabWidget>("PageControl1")->setCurrentIndex(0);
        chooseRow(list("ListBox2"), 0);
        renameTo(c.typed);
        EXPECT_EQ(w.sectionName(), c.kept);
        action("Savechanged1")->trigger();
        const SectionFile saved = readSectionFile(folders.dataDir() + "/first.dat");
        EXPECT_EQ(decodeSectionName(saved.name), c.kept);
        EXPECT_EQ(saved.points.size(), 3u);

        control<QTabWidget>("PageControl1")->setCurrentIndex(1);
        script->nameAnswers.push_back(c.typed);
        saveToNormalButton(w)->click();
        const SectionFile exported = readSectionFile(folders.dataDir() + "/wing1212_0.dat");
        EXPECT_EQ(decodeSectionName(exported.name), c.kept);
        EXPECT_EQ(exported.points.size(), 3u);
    }
    EXPECT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('|').toStdString();
}

// The real name box: a long name arrives whole, stays whole, and what is
// pasted into it loses its line ends and Ctrl+Z on the way in.
TEST_F(MainWindowSafetyTest, RealNameBoxTakesAnyLengthAndDropsLineBreaksWhenPasted)
{
    const QString longName = QString(300, u'n');
    folders.writeFile("Data/first.dat", crlf({longName.toLatin1().constData(), "1 0", "0 0"}));
    MainWindow& w = open();
    w.setPrompts(std::make_unique<DialogPrompts>());

    ModalDriver keep([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), longName);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    action("Changeinfo1")->trigger();
    ASSERT_TRUE(keep.done());
    EXPECT_EQ(w.sectionName(), longName);

    ModalDriver paste([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->insert(longName + "\r\n0.5 0.5\x1A!"); // replaces the selected text, as a paste does
        EXPECT_EQ(edit->text(), longName + "0.5 0.5!");
        edit->insert(QStringLiteral("\x1A?"));
        EXPECT_EQ(edit->text(), longName + "0.5 0.5!?");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    action("Changeinfo1")->trigger();
    ASSERT_TRUE(paste.done());
    action("Savechanged1")->trigger();
    const SectionFile saved = readSectionFile(folders.dataDir() + "/first.dat");
    EXPECT_EQ(QString::fromLatin1(saved.name), longName + "0.5 0.5!?");
    EXPECT_EQ(saved.points.size(), 2u);
}

// A file whose third point cannot be drawn loads its first points only: a
// save of it asks first, No (the default) keeps the file byte for byte and
// the changes, Yes writes the points shown. The guard and "Save to normal"
// ask the same way.
TEST_F(MainWindowSafetyTest, SectionReadOnlyInPartIsNotSavedOverItsFileUnasked)
{
    const QByteArray broken =
        crlf({"Broken", "1 0", "0.8 0.02", "1E7 0.04", "0.4 0.05", "0.2 0.04", "0.1 0.03", "0 0"});
    folders.writeFile("Data/first.dat", broken);
    folders.writeFile("Original/wing12.epr", broken);
    MainWindow& w = open();
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");
    ASSERT_EQ(log.dataErrors.size(), 2);
    EXPECT_EQ(log.dataErrors[0], "Error in data file.");
    ASSERT_EQ(w.tables().visibleRowCount(), 4); // header and the points up to the one that failed

    renameTo("Renamed");
    action("Savechanged1")->trigger();
    EXPECT_EQ(log.incompleteSaveQuestions, 1);
    EXPECT_EQ(folders.readFile("Data/first.dat"), broken);
    EXPECT_TRUE(w.hasUnsavedChanges());

    script->saveAnswers.push_back(true);          // "Save changed?" Yes, then No to the warning
    chooseRow(list("ListBox1"), 1);
    EXPECT_EQ(log.incompleteSaveQuestions, 2);
    EXPECT_EQ(folders.readFile("Data/first.dat"), broken);
    EXPECT_EQ(w.sectionName(), "Renamed");
    EXPECT_EQ(currentRow(list("ListBox1")), 0);
    EXPECT_EQ(currentRow(list("ListBox2")), 0);

    script->incompleteSaveAnswers.push_back(true);
    action("Savechanged1")->trigger();
    const SectionFile saved = readSectionFile(folders.dataDir() + "/first.dat");
    EXPECT_EQ(saved.name, "Renamed");
    EXPECT_EQ(saved.points.size(), 3u);
    EXPECT_FALSE(w.hasUnsavedChanges());

    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    script->nameAnswers.push_back("Wing");
    saveToNormalButton(w)->click();
    EXPECT_EQ(log.incompleteSaveQuestions, 4);
    EXPECT_FALSE(QFile::exists(folders.dataDir() + "/wing1212_0.dat"));
}

// A value typed but not committed belongs to the Normal section it was
// typed in: a tab change, a search or a resize stores it there first and
// never into the section loaded next.
TEST_F(MainWindowSafetyTest, PendingEditIsStoredInItsOwnSectionBeforeAnythingElseLoads)
{
    MainWindow& w = open();
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");

    QLineEdit* editor = typeIntoY(2, "0.25");
    ASSERT_NE(editor, nullptr);
    w.resize(w.width() + 40, w.height());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_EQ(w.sectionName(), "First");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.25");
    action("Savechanged1")->trigger();
    EXPECT_EQ(readSectionFile(folders.dataDir() + "/first.dat").points[1].y, 0.25L);

    typeIntoY(3, "0.75");
    w.find(FindRequest{QStringLiteral("Second"), true, false});
    EXPECT_EQ(w.sectionName(), "Second");
    EXPECT_EQ(w.tables().hiddenText(1, 0), "0");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "-0.04");
    EXPECT_EQ(w.tables().hiddenText(1, 2), "0");
    EXPECT_FALSE(w.hasUnsavedChanges());

    typeIntoY(2, "0.5");
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
    EXPECT_EQ(w.sectionName(), "Wing");
    EXPECT_EQ(w.tables().visibleText(1, 2), "   0.00960"); // 0.08 at 12 %
    script->nameAnswers.push_back("Wing");
    saveToNormalButton(w)->click();
    EXPECT_TRUE(folders.readFile("Data/wing1212_0.dat").contains("0.50000  0.00960\r\n"));
    EXPECT_EQ(folders.readFile("Data/second.dat"), Second);
}

// A real click on another name when the guard's save fails: both lists,
// the caption and the table stay on the section on show.
TEST_F(MainWindowSafetyTest, FailedSaveInTheGuardPutsBothListsBackOnTheSectionOnShow)
{
    MainWindow& w = open();
    renameTo("Changed");
    QFile::remove(folders.dataDir() + "/first.dat");
    QDir(folders.dataDir()).mkdir("first.dat");
    for (const char* clicked : {"ListBox1", "ListBox2"}) {
        SCOPED_TRACE(clicked);
        QListView* view = list(clicked);
        const QRect second = view->visualRect(view->model()->index(1, view->modelColumn()));
        script->saveAnswers.push_back(true);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
        QTest::qWait(20);
        for (const char* each : {"ListBox1", "ListBox2"}) {
            EXPECT_EQ(currentRow(list(each)), 0) << each;
            EXPECT_TRUE(list(each)->selectionModel()->isRowSelected(0)) << each;
            EXPECT_FALSE(list(each)->selectionModel()->isRowSelected(1)) << each;
        }
        EXPECT_EQ(w.windowTitle(), "Vendrel : Changed");
        EXPECT_EQ(w.tables().hiddenText(1, 1), "0.04");
    }
    EXPECT_EQ(log.defaultErrors.size(), 2);
}

// A file name that is not UTF-8 is listed decoded, read, and saved back
// under the very bytes the folder gave; an Original one exports under them.
TEST_F(MainWindowSafetyTest, FileNameThatIsNotUtf8IsListedLoadedAndSavedUnderItsBytes)
{
    QFile::remove(folders.dataDir() + "/first.dat");
    QFile::remove(folders.dataDir() + "/second.dat");
    QFile::remove(folders.originalDir() + "/wing12.epr");
    // The temporary folder cannot remove names its own text does not hold.
    struct RemoveRawFiles {
        QByteArrayList paths;
        ~RemoveRawFiles()
        {
            for (const QByteArray& path : paths)
                ::unlink(path.constData());
        }
    } cleanup{{dataPath("caf\xe9.dat"), dataPath("w\xe9" "12_0.dat"),
               QFile::encodeName(folders.originalDir()) + "/w\xe9.epr"}};
    writeRaw(dataPath("caf\xe9.dat"), First);
    writeRaw(QFile::encodeName(folders.originalDir()) + "/w\xe9.epr", crlf({"W", "1 0", "0.5 0.1", "0 0"}));
    MainWindow& w = open();
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");
    EXPECT_EQ(rowTexts(list("ListBox2")), QStringList({QString::fromLatin1("caf\xe9.dat")}));
    EXPECT_EQ(w.sectionName(), "First");
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.04");

    typeIntoY(2, "0.3");
    QTest::keyClick(cellEditor(w), Qt::Key_Return);
    action("Savechanged1")->trigger();
    EXPECT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('|').toStdString();
    EXPECT_EQ(readSectionFile(NativePath(dataPath("caf\xe9.dat"))).points[1].y, 0.3L);
    const std::vector<LibraryEntry> files = listLibraryFiles(NativePath(dataPath("")), ".dat");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].fileName, "caf\xe9.dat");

    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    script->nameAnswers.push_back("W");
    saveToNormalButton(w)->click();
    EXPECT_EQ(readSectionFile(NativePath(dataPath("w\xe9" "12_0.dat"))).points.size(), 3u);
}

// A name line of a megabyte is shown cut short in the caption and the list,
// offered whole for editing, and saved back whole when it was not changed.
TEST_F(MainWindowSafetyTest, HugeNameLineIsShownBoundedAndKeptWhole)
{
    const QByteArray name(1 << 20, 'N');
    folders.writeFile("Data/first.dat", name + "\r\n1 0\r\n0.5 0.04\r\n0 0\r\n");
    MainWindow& w = open();
    const QString shown = QString(kShownNameLength, u'N') + QChar(0x2026);
    EXPECT_EQ(w.windowTitle(), "Vendrel : " + shown);
    EXPECT_EQ(rowText(list("ListBox1"), 0), shown);

    renameTo(QString::fromLatin1(name) + "!");
    EXPECT_EQ(w.windowTitle(), "Vendrel : " + shown);
    EXPECT_EQ(rowText(list("ListBox1"), 0), shown);
    action("Savechanged1")->trigger();
    EXPECT_EQ(readSectionFile(folders.dataDir() + "/first.dat").name, name + "!");

    renameTo(QString::fromLatin1(name) + "!"); // the prompt offers the whole name
    EXPECT_EQ(log.namePrompts.last().size(), name.size() + 1);
}

// Save targets the window must refuse, each reported with nothing changed,
// and a name of 250 bytes that the library's short temporary name lets save.
TEST_F(MainWindowSafetyTest, SavesWriteOnlyRegularFilesInsideTheLibrary)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.dat");
    writeBytes(victim, Second);
    QFile::remove(folders.dataDir() + "/second.dat");
    ASSERT_TRUE(QFile::link(victim, folders.dataDir() + "/second.dat"));
    ASSERT_TRUE(QFile::link(victim, folders.dataDir() + "/wing1212_0.dat"));
    const QByteArray longName = QByteArray(246, 'L') + ".dat";
    folders.writeFile("Data/" + QString::fromLatin1(longName), First);
    MainWindow& w = open();
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");

    chooseRow(list("ListBox2"), int(rowTexts(list("ListBox2")).indexOf("second.dat")));
    ASSERT_EQ(w.sectionName(), "Second");
    renameTo("Away");
    action("Savechanged1")->trigger();
    ASSERT_EQ(log.defaultErrors.size(), 1);
    EXPECT_TRUE(log.defaultErrors[0].contains("second.dat")) << log.defaultErrors[0].toStdString();

    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    script->nameAnswers.push_back("Wing");
    saveToNormalButton(w)->click();
    EXPECT_EQ(log.defaultErrors.size(), 2);
    EXPECT_EQ(readRaw(QFile::encodeName(victim)), Second);
    EXPECT_TRUE(QFileInfo(folders.dataDir() + "/second.dat").isSymLink());
    EXPECT_TRUE(QFileInfo(folders.dataDir() + "/wing1212_0.dat").isSymLink());

    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    const int row = int(rowTexts(list("ListBox2")).indexOf(QString::fromLatin1(longName)));
    ASSERT_GE(row, 0);
    chooseRow(list("ListBox2"), row);
    renameTo("Long");
    action("Savechanged1")->trigger();
    EXPECT_EQ(log.defaultErrors.size(), 2) << log.defaultErrors.join('|').toStdString();
    EXPECT_EQ(readSectionFile(folders.dataDir() + "/" + QString::fromLatin1(longName)).name, "Long");
}

} // namespace
