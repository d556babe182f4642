// Settings files the program cannot use: unreadable, damaged, holding values
// of the wrong kind or window places no screen can show. The program always
// opens, on the screen, lists its libraries and says what it could not use;
// a damaged file is kept, byte for byte, beside the fresh one.

#include "app/mainwindow.h"
#include "robustness/ordinaryuser.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"
#include "support/windowcontrols.h"
#include "view/pointtables.h"
#include "view/ui/plotimage.h"
#include "view/ui/thicknessspinedit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class BadSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/first.dat", "First\r\n1 0\r\n0.5 0.06\r\n0 0\r\n");
        folders.writeFile("Original/wing12.epr", "Wing\r\n1 0\r\n0.5 0.08\r\n0 0\r\n");
    }

    void TearDown() override
    {
        chmod(QFile::encodeName(configFolder()).constData(), 0700);
        if (form)
            form->close();
        form.reset();
    }

    QString configFolder() const { return QFileInfo(folders.settingsFile()).absolutePath(); }

    void writeStore(const QByteArray& content) const
    {
        QFile file(folders.settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    MainWindow& open()
    {
        form = std::make_unique<MainWindow>(folders.programPath(), std::make_unique<ScriptedPrompts>(&log));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // Opened, listing both libraries, showing the first section, wholly on
    // the primary screen's available area.
    void expectWorkingWindow(MainWindow& w) const
    {
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(rowCount(findControl<QListView>(w, "ListBox2")), 1);
        EXPECT_EQ(rowCount(findControl<QListView>(w, "ListBox4")), 1);
        EXPECT_EQ(w.windowTitle(), "Vendrel : First");
        EXPECT_EQ(w.tables().visibleRowCount(), 4);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(w.frameGeometry())) << area.width() << "x" << area.height() << ": " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " " << w.geometry().x() << "," << w.geometry().y() << " "
                                                 << w.geometry().width() << "x" << w.geometry().height();
    }

    QString unreadableMessage() const
    {
        return "The settings file \"" + folders.settingsFile() + "\" could not be read; the default settings are used.";
    }

    TestFolders folders;
    ScriptedPrompts::Log log;
    std::unique_ptr<MainWindow> form;
};

// Damaged files: reported once, the defaults used and stored afresh, and the
// damaged file kept as it was under another name.
struct DamagedCase {
    const char* name;
    QByteArray content;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSettingsFile : public BadSettingsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsFile, IsReportedKeptAsideAndReplacedByTheDefaults)
{
    const QByteArray damaged = GetParam().content;
    writeStore(damaged);
    MainWindow& w = open();
    EXPECT_EQ(log.defaultErrors, QStringList{unreadableMessage()});
    expectWorkingWindow(w);
    EXPECT_EQ(findControl<QTabWidget>(w, "PageControl1")->currentIndex(), 0);
    EXPECT_EQ(readBytes(folders.settingsFile() + ".unreadable"), damaged);
    const SettingsStore fresh;
    EXPECT_FALSE(fresh.readFailed());
    EXPECT_EQ(fresh.readText("Options", "ColorComboBox1_ColorValue", "none"), "16777215");
    EXPECT_EQ(fresh.readText("Options", "ComboBox4_Text", "none"), "DashDot");

    // The next start finds a good store and says nothing; the kept file stays.
    w.close();
    form.reset();
    log.defaultErrors.clear();
    expectWorkingWindow(open());
    EXPECT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('|').toStdString();
    EXPECT_EQ(readBytes(folders.settingsFile() + ".unreadable"), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsFile,
    ::testing::Values(
        DamagedCase{"BinaryJunk", QByteArray("\x00\xff\xfe\x01[Options]\n\x80\x81=\x1a\n\x00garbage", 27)},
        DamagedCase{"UnterminatedQuote", "[Options]\nComboBox1_Text=\"Solid\nColorComboBox1_ColorValue=255\n"},
        DamagedCase{"KeysWithoutSection", "ColorComboBox1_ColorValue=255\n[Main]\nShowCmd=1\n"},
        DamagedCase{"UnclosedSectionHeader", "[Main\nNormPos=10,10,700,500\n"},
        DamagedCase{"LineWithoutValue", "[Options]\nColorComboBox1_ColorValue\n"},
        DamagedCase{"Utf16", QByteArray("\xff\xfe[\0M\0a\0i\0n\0]\0\n\0", 16)}),
    [](const auto& info) { return std::string(info.param.name); });

// Files the program may not open: reported, never touched; the program
// works with the defaults it could not store.
TEST_F(BadSettingsTest, FolderInPlaceOfTheFileIsReportedAndLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(folders.settingsFile()));
    MainWindow& w = open();
    EXPECT_EQ(log.defaultErrors, QStringList({unreadableMessage(), "Failed to create key Options."}));
    expectWorkingWindow(w);
    EXPECT_TRUE(QFileInfo(folders.settingsFile()).isDir());
    // The drawing uses the default look although none could be stored: a
    // white plot area, not a black one.
    ASSERT_NE(findControl<PlotImageWidget>(w, "PlotImage"), nullptr);
    EXPECT_EQ(findControl<PlotImageWidget>(w, "PlotImage")->surface().pixelColor(20, 3), QColor(Qt::white));
}

TEST_F(BadSettingsTest, FileThatCannotBeOpenedIsReportedAndLeftAlone)
{
    const QByteArray stored = "[Main]\nRxSpinEdit1_Value=12.5\n";
    writeStore(stored);
    for (const QString& folder : {configFolder(), folders.programDir()})
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folders.settingsFile()).constData(), 0), 0);
    std::optional<OrdinaryUser> user(std::in_place);
    if (!user->active())
        GTEST_SKIP() << "cannot act as an ordinary user here";
    MainWindow& w = open();
    user.reset();
    EXPECT_EQ(log.defaultErrors, QStringList({unreadableMessage(), "Failed to create key Options."}));
    expectWorkingWindow(w);
    EXPECT_NE(findControl<ThicknessSpinEdit>(w, "RxSpinEdit1")->value(), 12.5L) << "nothing of the file is used";
    EXPECT_EQ(readBytes(folders.settingsFile()), stored);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folders.settingsFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0u);
}

// Values of the wrong kind in a well-formed file: each is reported where it
// is read, and the rest of the file still applies.
struct WrongKindCase {
    const char* name;
    QByteArray content;
    QStringList defaultErrors;
    QStringList dataErrors;
};

void PrintTo(const WrongKindCase& c, std::ostream* os) { *os << c.name; }

class WrongKindValue : public BadSettingsTest, public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(WrongKindValue, IsReportedAndTheWindowStillOpens)
{
    writeStore(GetParam().content);
    MainWindow& w = open();
    EXPECT_EQ(log.defaultErrors, GetParam().defaultErrors);
    EXPECT_EQ(log.dataErrors, GetParam().dataErrors);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rowCount(findControl<QListView>(w, "ListBox2")), 1);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w.geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Values, WrongKindValue,
    ::testing::Values(
        WrongKindCase{"ListForThePlace", "[Main]\nNormPos=10,20\nPageControl1_ActivePage=TabSheet2\n",
                      {"Invalid data type for 'NormPos'"}, {}}, // no full stop after a quote
        WrongKindCase{"VariantForTheState", "[Main]\nShowCmd=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n",
                      {"Invalid data type for 'ShowCmd'"}, {}},
        WrongKindCase{"ListForAColour", "[Options]\nColorComboBox1_ColorValue=a,b\n",
                      {"Invalid data type for 'ColorComboBox1_ColorValue'"}, {"Error in data file."}},
        // A stored property that cannot be restored keeps its value unasked.
        WrongKindCase{"ListForTheThickness", "[Main]\nRxSpinEdit1_Value=a,b\n", {}, {}},
        WrongKindCase{"NotANumberForTheThickness", "[Main]\nRxSpinEdit1_Value=1e99999\n", {}, {}},
        WrongKindCase{"HugeThickness", "[Main]\nRxSpinEdit1_Value=1e300\nPageControl1_ActivePage=TabSheet2\n", {}, {}},
        WrongKindCase{"NegativeThickness", "[Main]\nRxSpinEdit1_Value=-5\nPageControl1_ActivePage=TabSheet2\n", {}, {}},
        WrongKindCase{"PageThatDoesNotExist", "[Main]\nPageControl1_ActivePage=(null)\n", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored window places that no screen can show.
struct PlaceCase {
    const char* name;
    const char* normPos;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class AbsurdPlace : public BadSettingsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(AbsurdPlace, WindowOpensWhollyOnTheScreen)
{
    writeStore(QByteArray("[Main]\nNormPos=\"") + GetParam().normPos + "\"\nShowCmd=1\n");
    MainWindow& w = open();
    EXPECT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('|').toStdString();
    expectWorkingWindow(w);
    EXPECT_GE(w.width(), 640);
    EXPECT_GE(w.height(), 450);

    // What is saved at the close is the place the window really had.
    const QRect shown = w.geometry();
    w.close();
    const SettingsStore store;
    EXPECT_EQ(store.readText("Main", "NormPos", ""), QStringLiteral("%1,%2,%3,%4")
                                                         .arg(shown.left())
                                                         .arg(shown.top())
                                                         .arg(shown.left() + shown.width())
                                                         .arg(shown.top() + shown.height()));
}

INSTANTIATE_TEST_SUITE_P(
    Places, AbsurdPlace,
    ::testing::Values(PlaceCase{"FarOffScreen", "50000,40000,50700,40500"},
                      PlaceCase{"Negative", "-5000,-3000,-4300,-2500"},
                      PlaceCase{"PartlyOffScreen", "500,400,1140,850"},
                      PlaceCase{"HundredThousandWide", "0,0,100000,500"},
                      PlaceCase{"WholeIntRange", "-2147483648,-2147483648,2147483647,2147483647"},
                      PlaceCase{"RightBeforeLeft", "700,100,100,500"},
                      PlaceCase{"BottomAboveTop", "10,500,700,10"},
                      PlaceCase{"NumbersTooLong", "99999999999,1,99999999999999,2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
