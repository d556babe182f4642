// Every write of the program meeting a fault: the settings store, "Save to
// normal" and "Save changed". In every case the old file stays byte for byte
// as it was, nothing half-written is left behind, the user is told what
// failed, and the program goes on.

#include "app/mainwindow.h"
#include "base/errors.h"
#include "robustness/ordinaryuser.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "settings/ui/optionsdialog.h"
#include "support/modaldriver.h"
#include "support/mainwindowfixture.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"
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

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Ends each line with CRLF, the last one too: crlf({"First", "1 0"}) gives "First\r\n1 0\r\n".
QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

// The marker text keeps a file that cannot be opened apart from one that is empty, so a comparison
// with the old bytes shows which of the two happened.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden entries count too, so a temporary or lock file left with a leading dot also shows up.
// Sorting by name lets two listings be compared directly. A missing folder gives an empty list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}


// ASSERT_EQ returns only from this helper: a failed chmod marks the test as failed, but the
// calling test runs on.
void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// While alive, files grow to at most `bytes`; a write beyond fails as on a
// full disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    // The signal is ignored in the initialiser, before the body lowers the limit, so no write can
    // meet the limit while SIGXFSZ would still end the process. Writes past the limit then fail
    // with EFBIG.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Only the soft limit goes down. The hard limit stays as it was, so the destructor can
        // raise the soft one again without any privilege. The limit holds for the whole process,
        // so keep the object's life to the one write under test.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The reverse order of the constructor: the limit goes up first, while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int);
};

// ---------------------------------------------------------------- settings store

enum class StoreFault { FolderInItsPlace, ReadOnlyFile, ReadOnlyFolder, FileSizeLimit };

// The fault decides how the file and folder are prepared, and the section decides which step of
// the write fails. "Options" is in the old file already, while "Main" would have to be created.
struct StoreFaultCase {
    const char* name;
    StoreFault fault;
    const char* section;  // written into
    const char* message;  // of the SettingsError
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const StoreFaultCase& c, std::ostream* os) { *os << c.name; }

class StoreWriteFault : public ::testing::TestWithParam<StoreFaultCase> {
protected:
    // Longer than the lock file the store writes beside it, so that the file
    // size limit stops the data itself.
    const QByteArray old = "[Options]\nComboBox1_Text=Cross\nComboBox3_Text=Dash\nColorComboBox1_ColorValue=255\n"
                           "ColorComboBox2_ColorValue=8388608\nColorComboBox3_ColorValue=16777215\n"
                           "ColorComboBox4_ColorValue=0\nPageControl_ActivePage=ColorSheet\n";
    // The order of these members matters: file is initialised from folders, and folder from file.
    TestFolders folders;
    QString file = folders.settingsFile();
    QString folder = QFileInfo(file).absolutePath();

    // Gives the owner write access again after the read-only case, so that the temporary folder
    // can be emptied and removed. It also runs after a skipped test.
    void TearDown() override { setMode(folder, 0700); }
};

// The fault is prepared with the rights the tests started with, the write runs inside the inner
// block under that fault, and the checks come after the block, when limit and identity are back to
// normal.
TEST_P(StoreWriteFault, ThrowsTheStoreErrorAndLeavesTheFileAsItWas)
{
    const StoreFaultCase& c = GetParam();
    if (c.fault == StoreFault::FolderInItsPlace) {
        // The entry inside makes the folder non-empty, so the later check can tell whether the
        // store removed or replaced it.
        ASSERT_TRUE(QDir().mkpath(file + "/inside"));
    } else {
        // The file closes at the end of this branch, which flushes the old text to disk before the
        // modes change and the size limit applies.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(old);
    }
    setMode(folder, c.fault == StoreFault::ReadOnlyFolder ? 0555 : 0755);
    if (c.fault == StoreFault::ReadOnlyFile)
        setMode(file, 0444);
    if (c.fault == StoreFault::ReadOnlyFolder)
        setMode(file, 0666); // the file itself could be written; its folder cannot

    QString message = "no SettingsError";
    {
        // Empty unless the fault rests on permissions; the other faults stop root as well. On a
        // skip the destructor takes root back before TearDown runs.
        std::optional<OrdinaryUser> user;
        if (c.fault == StoreFault::ReadOnlyFile || c.fault == StoreFault::ReadOnlyFolder) {
            user.emplace();
            if (!user->active())
                GTEST_SKIP() << "cannot act as an ordinary user here";
        }
        // The old size is just enough for the old text. The new entry adds at least the 55
        // characters of "ComboBox2_Text=" and forty x, so the grown file cannot fit.
        const auto limit = c.fault == StoreFault::FileSizeLimit ? std::make_unique<FileSizeLimit>(old.size())
                                                                : nullptr;
        SettingsStore store(file);
        try {
            // Long enough that the new file outgrows the old one.
            store.writeText(c.section, "ComboBox2_Text", QString(40, QLatin1Char('x')));
        } catch (const SettingsError& error) {
            message = error.message();
        }
        // The failed value must not live on in the store's memory either: reading it back gives
        // the fallback "none".
        EXPECT_EQ(store.readText(c.section, "ComboBox2_Text", "none"), "none");
    }
    EXPECT_EQ(message, c.message);
    if (c.fault == StoreFault::FolderInItsPlace) {
        EXPECT_TRUE(QFileInfo(file).isDir());
        EXPECT_EQ(entries(file), QStringList{"inside"});
    } else {
        EXPECT_EQ(readBytes(file), old);
    }
    // The one match is the settings file itself, or the folder in its place. A leftover lock or
    // temporary file carrying its name would make it two.
    EXPECT_EQ(entries(folder).filter(QStringLiteral("Dovrain")).size(), 1) << entries(folder).join(' ').toStdString();
}

// The read-only file appears twice because the message depends on the section: in an existing one
// setting the value fails, while a new one already fails at its creation.
INSTANTIATE_TEST_SUITE_P(
    Faults, StoreWriteFault,
    ::testing::Values(
        StoreFaultCase{"FolderInItsPlace", StoreFault::FolderInItsPlace, "Options", "Failed to create key Options"},
        StoreFaultCase{"ReadOnlyFileNewValue", StoreFault::ReadOnlyFile, "Options", "Failed to set data for 'ComboBox2_Text'"},
        StoreFaultCase{"ReadOnlyFileNewSection", StoreFault::ReadOnlyFile, "Main", "Failed to create key Main"},
        StoreFaultCase{"ReadOnlyFolder", StoreFault::ReadOnlyFolder, "Options", "Failed to set data for 'ComboBox2_Text'"},
        StoreFaultCase{"FileSizeLimit", StoreFault::FileSizeLimit, "Options", "Failed to set data for 'ComboBox2_Text'"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the main window

class MainWindowWriteFault : public MainWindowFixture {
protected:
    // Deliberately not in the form the program writes ("1 0" would become "1.00000  0.00000"), so
    // even a rewrite of unchanged points would show in the byte comparison.
    const QByteArray first = crlf({"First", "1 0", "0.5 0.0123456789", "0 0"});
    // Lies where the export of wing12 at thickness 12.7 goes, so "Save to normal" has an old file
    // to overwrite.
    const QByteArray wingExport = crlf({"Old export", "1.00000  0.00000", "0.00000  0.00000"});

    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/first.dat", first);
        folders.writeFile("Data/wing1212_7.dat", wingExport);
        folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
        // The reporter captures this fixture, so TearDown has to unset it before the fixture goes
        // away.
        FormStorage::setDefaultReporter([this](const QString& message) { log.defaultErrors << message; });
    }

    void TearDown() override
    {
        // Runs before the window closes, since closing writes the settings. Some cases remove the
        // Data folder or put a file in its place, hence the checks for existence and for the kind
        // of entry. It uses plain chmod, so a failure here does not fail the test.
        for (const QString& path : {folders.programDir(), folders.dataDir(), folders.dataDir() + "/first.dat",
                                    folders.dataDir() + "/wing1212_7.dat", configFolder()})
            if (QFileInfo::exists(path))
                chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0700 : 0600);
        closeWindow();
        // Only after closeWindow(), because the close may still report an error through it.
        FormStorage::setDefaultReporter(nullptr);
    }

    QString configFolder() const { return QFileInfo(folders.settingsFile()).absolutePath(); }

    // The whole store as the program would leave it after a first run.
    void writeFullStore() const
    {
        SettingsStore store;
        seedAppearanceDefaults(store);
        for (const char* name : {"Flags", "ShowCmd", "NormPos", "PageControl1_ActivePage", "RxSpinEdit1_Value"})
            store.writeText("Main", name, name == QByteArray("PageControl1_ActivePage") ? "TabSheet1" : "0");
    }

};

// The store cannot be written at all: start-up, the Options dialog and the
// close each say so, and the program works on with its libraries.
TEST_F(MainWindowWriteFault, StoreThatCannotBeWrittenIsReportedAtEveryWrite)
{
    // An empty folder where the settings file belongs makes both reading and writing fail, for
    // root as well.
    ASSERT_TRUE(QDir().mkpath(folders.settingsFile()));
    MainWindow& w = open();
    // Two messages in this order: first the failed read, then the failed attempt to write the
    // defaults.
    EXPECT_EQ(log.defaultErrors,
              QStringList({"The settings file \"" + folders.settingsFile()
                               + "\" could not be read; the default settings are used.",
                           "Failed to create key Options."}));
    EXPECT_EQ(rowTexts(list("ListBox2")), QStringList({"first.dat", "wing1212_7.dat"}));
    EXPECT_EQ(w.windowTitle(), "Vendrel : First");
    EXPECT_EQ(w.tables().visibleRowCount(), 4);
    log.defaultErrors.clear();

    // Has to exist before the action is triggered: the modal dialog keeps trigger() from returning
    // until something closes it.
    ModalDriver ok([](QWidget* dialog) {
        auto* button = dialog->findChild<QPushButton*>("bOk");
        ASSERT_NE(button, nullptr);
        button->click();
    });
    action("Options1")->trigger();
    EXPECT_TRUE(ok.done());
    EXPECT_EQ(log.defaultErrors, QStringList({"Failed to create key Options"}));
    EXPECT_EQ(w.windowTitle(), "Vendrel : First"); // reloaded after the dialog

    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    // The log still holds the dialog's message, so only the last entry is looked at.
    EXPECT_EQ(log.defaultErrors.last(), "Failed to create key Main.");
    EXPECT_TRUE(QFileInfo(folders.settingsFile()).isDir());
    EXPECT_TRUE(entries(folders.settingsFile()).isEmpty());
}

// A store file that the user may read but not write: start-up is silent,
// the close says which value could not be set and leaves the file alone.
TEST_F(MainWindowWriteFault, ReadOnlyStoreIsReportedWhenTheWindowCloses)
{
    // With every value already stored, start-up has nothing to add and so nothing to report.
    writeFullStore();
    const QByteArray stored = readBytes(folders.settingsFile());
    setMode(configFolder(), 0755);
    setMode(folders.settingsFile(), 0444);
    MainWindow& w = open();
    EXPECT_TRUE(log.defaultErrors.isEmpty());
    {
        // Only the close runs as "nobody"; root would write to the file in spite of its mode 0444.
        OrdinaryUser user;
        if (!user.active())
            GTEST_SKIP() << "cannot act as an ordinary user here";
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(log.defaultErrors, QStringList({"Failed to set data for 'Flags'"})); // no full stop after a quote
    EXPECT_EQ(readBytes(folders.settingsFile()), stored);
    EXPECT_EQ(entries(configFolder()), QStringList({"Dovrain.ini"}));
}

// "Save to normal" into a Normal folder that cannot take the file.
enum class FolderFault { Missing, ReadOnly, FileInItsPlace, FileSizeLimit };

// The reason is the system's own error text, without the full stop that the message adds.
struct ExportFaultCase {
    const char* name;
    FolderFault fault;
    const char* reason; // after "Cannot save "<path>": "
};

void PrintTo(const ExportFaultCase& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class SaveToNormalFault : public MainWindowWriteFault, public ::testing::WithParamInterface<ExportFaultCase> {};

TEST_P(SaveToNormalFault, IsReportedWritesNothingAndKeepsTheNormalLists)
{
    const ExportFaultCase& c = GetParam();
    // These two faults exist before the window opens, so it starts with no Normal folder to list.
    // The other two come after start-up, when the lists are already filled.
    if (c.fault == FolderFault::Missing || c.fault == FolderFault::FileInItsPlace) {
        ASSERT_TRUE(QDir(folders.dataDir()).removeRecursively());
        if (c.fault == FolderFault::FileInItsPlace)
            folders.writeFile("Data", "not a folder");
    }
    MainWindow& w = open();
    const QStringList names = rowTexts(list("ListBox1"));
    const QStringList files = rowTexts(list("ListBox2"));
    // Empty when Data is missing or a file, so the later comparison also proves that the save did
    // not create the folder.
    const QStringList before = entries(folders.dataDir());
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12.7");
    script->nameAnswers.push_back(QString("Wing at 12.7"));
    log.defaultErrors.clear();

    // Lets "nobody" pass through the program folder, so that a refusal comes from Data itself.
    setMode(folders.programDir(), 0755);
    if (c.fault == FolderFault::ReadOnly) { // only the folder stops the write
        setMode(folders.dataDir() + "/wing1212_7.dat", 0666);
        setMode(folders.dataDir(), 0555);
    }
    {
        std::optional<OrdinaryUser> user;
        if (c.fault == FolderFault::ReadOnly) {
            user.emplace();
            if (!user->active())
                GTEST_SKIP() << "cannot act as an ordinary user here";
        }
        // A written point line such as "1.00000  0.00000" takes 18 bytes with its line end, so 20
        // bytes cannot hold a name and the points.
        const auto limit = c.fault == FolderFault::FileSizeLimit ? std::make_unique<FileSizeLimit>(20) : nullptr;
        saveToNormalButton(w)->click();
    }
    const QString path = folders.dataDir() + "/wing1212_7.dat";
    EXPECT_EQ(log.defaultErrors, QStringList({"Cannot save \"" + path + "\": " + c.reason + "."}));
    EXPECT_EQ(entries(folders.dataDir()), before);
    // In the other two cases the old files were removed during preparation, so there is nothing to
    // compare.
    if (c.fault == FolderFault::ReadOnly || c.fault == FolderFault::FileSizeLimit) {
        EXPECT_EQ(readBytes(path), wingExport);
        EXPECT_EQ(readBytes(folders.dataDir() + "/first.dat"), first);
    }
    // A failed export must not add its name or file to the lists, nor move the user away from the
    // Wing section and its tab.
    EXPECT_EQ(rowTexts(list("ListBox1")), names);
    EXPECT_EQ(rowTexts(list("ListBox2")), files);
    EXPECT_EQ(w.windowTitle(), "Vendrel : Wing");
    EXPECT_EQ(control<QTabWidget>("PageControl1")->currentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveToNormalFault,
    ::testing::Values(ExportFaultCase{"MissingFolder", FolderFault::Missing, "No such file or directory"},
                      ExportFaultCase{"ReadOnlyFolder", FolderFault::ReadOnly, "Permission denied"},
                      ExportFaultCase{"FileInItsPlace", FolderFault::FileInItsPlace, "Not a directory"},
                      ExportFaultCase{"DeviceFailsPartWay", FolderFault::FileSizeLimit, "File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Save changed" over a file whose device or rights fail it.
struct SaveFaultCase {
    const char* name;
    // Sets the modes just before the save, after the edit has been made.
    std::function<void(const QString& dataDir)> prepare;
    bool fileSizeLimit;
    // A function because one of the reasons contains the path, which is known only while the test
    // runs.
    std::function<QString(const QString& path)> reason;
};

void PrintTo(const SaveFaultCase& c, std::ostream* os) { *os << c.name; }

// One flag picks the fault: with fileSizeLimit set the save runs under the size limit, otherwise
// as "nobody" against the modes set by prepare.
class SaveChangedFault : public MainWindowWriteFault, public ::testing::WithParamInterface<SaveFaultCase> {};

TEST_P(SaveChangedFault, KeepsTheOldFileAndTheChanges)
{
    const SaveFaultCase& c = GetParam();
    MainWindow& w = open();
    // Column 1 of grid row 2 is the y of the second point, as row 0 is the header. The hidden
    // table has no header row, so the same value is read below as hiddenText(1, 1).
    control<PointGridView>("StringGrid1")->setCurrentCell(1, 2);
    QLineEdit* editor = pressEnterOnGrid(w);
    ASSERT_NE(editor, nullptr);
    editor->setText("0.3");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(w.hasUnsavedChanges());

    setMode(folders.programDir(), 0755);
    c.prepare(folders.dataDir());
    // Taken after prepare, so that only what the save itself leaves behind can make a difference.
    const QStringList before = entries(folders.dataDir());
    {
        std::optional<OrdinaryUser> user;
        if (!c.fileSizeLimit) {
            user.emplace();
            if (!user->active())
                GTEST_SKIP() << "cannot act as an ordinary user here";
        }
        // The old file has 35 bytes. The new text needs 61: 7 for the name line and 18 for each of
        // the three points, so the write breaks off part way.
        const auto limit = c.fileSizeLimit ? std::make_unique<FileSizeLimit>(first.size()) : nullptr;
        action("Savechanged1")->trigger();
    }
    const QString path = folders.dataDir() + "/first.dat";
    EXPECT_EQ(log.defaultErrors, QStringList({"Cannot save \"" + path + "\": " + c.reason(path) + "."}));
    EXPECT_EQ(readBytes(path), first);
    EXPECT_EQ(entries(folders.dataDir()), before);
    // The failed save must leave the edit in the table, the modified mark set and the command
    // enabled, or the user could not try again.
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_TRUE(action("Savechanged1")->isEnabled());
    EXPECT_EQ(w.tables().hiddenText(1, 1), "0.3");

    // Once the fault is gone the same command saves the changes.
    setMode(folders.dataDir(), 0755);
    // Both modes are reset whatever the case was, as either the folder or the file may have been
    // the obstacle.
    setMode(path, 0644);
    log.defaultErrors.clear();
    action("Savechanged1")->trigger();
    EXPECT_TRUE(log.defaultErrors.isEmpty());
    // The whole file is now in the written form, with the edited 0.3 as 0.30000 in the second
    // point.
    EXPECT_EQ(readBytes(path), crlf({"First", "1.00000  0.00000", "0.50000  0.30000", "0.00000  0.00000"}));
    EXPECT_FALSE(w.hasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveChangedFault,
    ::testing::Values(
        SaveFaultCase{"DeviceFailsPartWay", [](const QString&) {}, true,
                      [](const QString&) { return QStringLiteral("File too large"); }},
        SaveFaultCase{"ReadOnlyFolder",
                      [](const QString& data) {
                          setMode(data + "/first.dat", 0666); // only the folder stops the write
                          setMode(data, 0555);
                      },
                      false,
                      [](const QString&) { return QStringLiteral("Permission denied"); }},
        SaveFaultCase{"ReadOnlyFile",
                      [](const QString& data) {
                          // Replacing a file by renaming needs rights on the folder only, which
                          // are open here. The refusal therefore has to come from a check of the
                          // file's own mode, and its reason names the file instead of giving a
                          // system error text.
                          setMode(data, 0777); // only the file stops the write
                          setMode(data + "/first.dat", 0444);
                      },
                      false,
                      [](const QString& path) { return "Existing file " + path + " is not writable"; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
