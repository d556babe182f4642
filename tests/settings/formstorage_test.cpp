/*
 * Checks how FormStorage keeps a window's placement and its registered properties in the settings
 * file. Showing the window restores, an accepted close saves, and destroying a window that is
 * still shown saves too. Tests put texts into the store, show the window, inspect it, close it and
 * read the store again through short-lived SettingsStore objects. StoredPropertyTest adds real
 * controls under a German locale to check the texts each kind of property writes and accepts. The
 * last suite checks the number format alone, without a window.
 */
#include "settings/ui/formstorage.h"

#include "settings/settingsstore.h"
#include "settings/ui/colorcombobox.h"
#include "settings/ui/storedtexts.h"
#include "support/testfolders.h"
#include "support/testprinting.h"
#include "view/ui/thicknessspinedit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {


// Returned by stored() for an absent value, which keeps it apart from a value stored as empty
// text.
const QString missing = QStringLiteral("<missing>");
const QSize minimumTrack(180, 140);

// Placement is also kept under a name bound to the screen size: on a 1920x1080 screen "NormPos"
// becomes "NormPos(1920x1080)".
QString screenName(const QString& name)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("%1(%2x%3)").arg(name).arg(screen.width()).arg(screen.height());
}

// A plain top-level window with form storage in the section "Main".
class FormStorageTest : public ::testing::Test {
protected:
    void SetUp() override { makeWindow(); }
    void TearDown() override { destroyWindow(); }

    // Replaces the window and its storage as a pair. The old pair is destroyed first, so whatever
    // it saves is in the file before the new storage exists. Without an argument the window is a
    // plain QWidget.
    void makeWindow(std::unique_ptr<QWidget> newWindow = nullptr)
    {
        destroyWindow();
        window = newWindow ? std::move(newWindow) : std::make_unique<QWidget>();
        storage = std::make_unique<FormStorage>(window.get(), QStringLiteral("Main"), minimumTrack);
        // The reporter writes into a member declared after the storage and so destroyed before it.
        // TearDown() therefore has to destroy the storage while the list still exists.
        storage->setReporter([this](const QString& message) { reports << message; });
    }

    // The storage goes first: it was given a bare pointer to the window, and it can still save
    // that window's placement while being destroyed.
    void destroyWindow()
    {
        storage.reset();
        window.reset();
    }

    QString stored(const QString& name, const QString& section = QStringLiteral("Main")) const
    {
        const SettingsStore store;
        return store.readText(section, name, missing);
    }

    // Names are given in their stored form, with "_" for the dot: the property "Edit.Text" is kept
    // as "Edit_Text".
    void put(const QString& name, const QString& text) const
    {
        SettingsStore store;
        store.writeText(QStringLiteral("Main"), name, text);
    }

    // Declared first, so the folders are in place before any window or store and are removed after
    // them.
    TestFolders folders;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<FormStorage> storage;
    QStringList reports;
};

TEST_F(FormStorageTest, WindowNeverShownWritesNothing)
{
    storage->addProperty("Edit.Text", [] { return QStringLiteral("x"); }, [](const QString&) {});
    destroyWindow();
    // Without a restore there is no save, and not even the empty section may appear.
    EXPECT_FALSE(QSettings(folders.settingsFile(), QSettings::IniFormat).childGroups().contains("Main"));
}

TEST_F(FormStorageTest, SavesPlacementWhenClosed)
{
    window->show();
    window->setGeometry(100, 120, 400, 300);
    EXPECT_TRUE(window->close());

    EXPECT_EQ(stored("Flags"), "0");
    EXPECT_EQ(stored("ShowCmd"), "1");
    // Rectangles are stored as left, top, right, bottom, with the far edges just outside the
    // window: 100 + 400 = 500 and 120 + 300 = 420.
    EXPECT_EQ(stored("NormPos"), "100,120,500,420");
    EXPECT_EQ(stored(screenName("NormPos")), "100,120,500,420");
    EXPECT_EQ(stored("MinMaxPos"), "-1,-1,-1,-1");
    EXPECT_EQ(stored(screenName("MinMaxPos")), "-1,-1,-1,-1");
    // A closed window counts as not visible; one destroyed while still on screen stores "1", as a
    // later test expects.
    EXPECT_EQ(stored("Visible"), "0");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(FormStorageTest, MaximizedWindowRestoresMaximizedOverItsNormalRectangle)
{
    window->show();
    window->setGeometry(100, 120, 400, 300);
    window->setWindowState(Qt::WindowMaximized);
    window->close();
    EXPECT_EQ(stored("ShowCmd"), "3");
    // The rectangle saved is the one the window had before it was maximized, so that leaving the
    // maximized state after a restore brings it back.
    EXPECT_EQ(stored("NormPos"), "100,120,500,420");

    makeWindow();
    window->show();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(100, 120, 400, 300));
}

TEST_F(FormStorageTest, SavesAtDestructionOnlyWhenNotSavedSinceTheRestore)
{
    window->show();
    destroyWindow();
    // The window was never closed, so this value can only come from the save at destruction.
    EXPECT_EQ(stored("Visible"), "1");

    makeWindow();
    window->show();
    window->close();
    destroyWindow();
    EXPECT_EQ(stored("Visible"), "0");
}

TEST_F(FormStorageTest, WindowCannotBeMadeSmallerThanTheMinimumTrackSize)
{
    window->show();
    // Both sides are below the minimum, so the window stops at 180 by 140.
    window->resize(100, 100);
    EXPECT_EQ(window->size(), minimumTrack);
}

struct ShowCmdCase {
    const char* name;
    const char* showCmd;
    Qt::WindowState state;
};

class FormStorageShowCmdTest : public FormStorageTest, public ::testing::WithParamInterface<ShowCmdCase> {};

TEST_P(FormStorageShowCmdTest, RestoresTheWindowState)
{
    put("NormPos", "10,20,310,220");
    put("ShowCmd", QString::fromLatin1(GetParam().showCmd));
    window->show();
    // Only the size states are compared, since showing a window can also set Qt::WindowActive.
    const Qt::WindowStates sizeStates = Qt::WindowMinimized | Qt::WindowMaximized;
    EXPECT_EQ(window->windowState() & sizeStates, Qt::WindowStates(GetParam().state));
}

// Several numbers lead to one state: 1, 5 and 9 are normal, 2, 6 and 7 minimized, 3 maximized.
// Another number such as 4, or a text that is no number, shows the window normally instead of
// failing.
INSTANTIATE_TEST_SUITE_P(
    States, FormStorageShowCmdTest,
    ::testing::Values(ShowCmdCase{"Normal1", "1", Qt::WindowNoState}, ShowCmdCase{"Normal5", "5", Qt::WindowNoState},
                      ShowCmdCase{"Normal9", "9", Qt::WindowNoState}, ShowCmdCase{"Minimized2", "2", Qt::WindowMinimized},
                      ShowCmdCase{"Minimized6", "6", Qt::WindowMinimized},
                      ShowCmdCase{"Minimized7", "7", Qt::WindowMinimized},
                      ShowCmdCase{"Maximized3", "3", Qt::WindowMaximized},
                      ShowCmdCase{"Other4", "4", Qt::WindowNoState}, ShowCmdCase{"NotANumber", "x", Qt::WindowNoState}),
    [](const auto& info) { return std::string(info.param.name); });

struct NormPosCase {
    const char* name;
    const char* screenText; // under "NormPos(WxH)", nullptr for none
    const char* plainText;  // under "NormPos", nullptr for none
    std::optional<QRect> geometry; // none: the window keeps its own
};

class FormStorageNormPosTest : public FormStorageTest, public ::testing::WithParamInterface<NormPosCase> {};

// The name bound to the current screen size is tried first and the plain name second. The window
// gets a geometry of its own before it is shown, so a rejected text can be told from an applied
// one.
TEST_P(FormStorageNormPosTest, AppliesTheStoredNormalRectangle)
{
    if (GetParam().screenText)
        put(screenName("NormPos"), QString::fromLatin1(GetParam().screenText));
    if (GetParam().plainText)
        put("NormPos", QString::fromLatin1(GetParam().plainText));
    window->setGeometry(30, 40, 200, 150);
    window->show();
    EXPECT_EQ(window->geometry(), GetParam().geometry.value_or(QRect(30, 40, 200, 150)));
}

// "10,20,310,220" gives a window at 10,20 that is 310 - 10 = 300 wide and 220 - 20 = 200 high.
// Blanks and commas both separate words, and a run of them counts once. A rectangle whose right
// edge is not beyond its left one is ignored as a whole, as is one with too few words.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormStorageNormPosTest,
    ::testing::Values(NormPosCase{"ScreenSizeFirst", "10,20,310,220", "50,60,450,360", QRect(10, 20, 300, 200)},
                      NormPosCase{"PlainWhenNoScreenSize", nullptr, "50,60,450,360", QRect(50, 60, 400, 300)},
                      NormPosCase{"BlanksSeparate", nullptr, "10 20  310, 220", QRect(10, 20, 300, 200)},
                      // A right edge of 0 is left of the left edge: nothing is applied (a bad word
                      // taken as the current right edge, 230, would move the window).
                      NormPosCase{"BadWordGivesZero", nullptr, "10,20,x,220", std::nullopt},
                      NormPosCase{"LeftNotBeforeRight", nullptr, "310,20,10,220", std::nullopt},
                      NormPosCase{"TooFewWords", nullptr, "10,20", std::nullopt},
                      NormPosCase{"NothingStored", nullptr, nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormStorageTest, RectangleOffEveryScreenIsMovedOntoThePrimaryScreen)
{
    // The stored size, 300 by 200, is kept and only the position changes. The test relies on a
    // primary screen that ends before 5000 and has room for the window.
    put("NormPos", "5000,5000,5300,5200");
    window->show();
    EXPECT_EQ(window->size(), QSize(300, 200));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(window->geometry()));
}

TEST_F(FormStorageTest, PlacementFailureSkipsPropertiesAndSavesNothing)
{
    // An unquoted list in the INI file is not a text value.
    QSettings(folders.settingsFile(), QSettings::IniFormat).setValue("Main/NormPos", QStringList{"1", "2"});
    put("Edit_Text", "stored");
    QString text = "current";
    storage->addProperty("Edit.Text", [&] { return text; }, [&](const QString& t) { text = t; });

    // The failure is reported, not thrown out of show(). It ends the restore before the
    // properties, so the stored text never reaches the setter.
    window->show();
    EXPECT_EQ(reports, QStringList{"Invalid data type for 'NormPos'"});
    EXPECT_EQ(text, "current");
    window->close();
    // Since no restore has succeeded, closing saves nothing, and the values in the file are not
    // overwritten by those of a half-restored window.
    EXPECT_EQ(stored("ShowCmd"), missing);
    EXPECT_EQ(stored("Edit_Text"), "stored");
}

TEST_F(FormStorageTest, PlacementFailureAfterAnEarlierRestoreStillSaves)
{
    window->show();
    // This first round restores and saves without trouble, which is what lets the later close save
    // despite the bad value.
    window->close();
    QSettings(folders.settingsFile(), QSettings::IniFormat).setValue("Main/Flags", QStringList{"1", "2"});

    window->setGeometry(30, 40, 200, 150);
    window->show();
    EXPECT_EQ(reports, QStringList{"Invalid data type for 'Flags'"});
    window->close();
    // 30 + 200 = 230 and 40 + 150 = 190: the failed restore left the window where it was, and the
    // close stored that.
    EXPECT_EQ(stored("NormPos"), "30,40,230,190");
}

TEST_F(FormStorageTest, SaveFailureIsReportedAndTheWindowStillCloses)
{
    // A directory at the file's path makes every write fail.
    QDir().mkpath(folders.settingsFile()); // a folder where the store file should be
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // Exactly one message: showing the window without a readable file is not reported, only the
    // failed save is.
    EXPECT_EQ(reports, QStringList{"Failed to create key Main"});
}

TEST_F(FormStorageTest, WindowThatRefusesToCloseSavesNothing)
{
    class StayingWindow : public QWidget {
    protected:
        // An ignored close event makes close() return false. The save has to wait for that answer,
        // or a window that stays open would be stored as closed.
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    makeWindow(std::make_unique<StayingWindow>());
    window->show();
    EXPECT_FALSE(window->close());
    EXPECT_EQ(stored("ShowCmd"), missing);
}

TEST_F(FormStorageTest, RestoresBeforeTheWindowsOwnShowHandler)
{
    // Records what its own show handler finds, so the checks can tell a restore made before the
    // handler from one made after it.
    class ShowingWindow : public QWidget {
    public:
        QRect geometryAtShow;
        QString textAtShow;
        QString text = "design";

    protected:
        void showEvent(QShowEvent*) override
        {
            geometryAtShow = geometry();
            textAtShow = text;
        }
    };
    auto owned = std::make_unique<ShowingWindow>();
    // Taken before ownership moves into the fixture; the pointer stays valid as long as that
    // window lives.
    ShowingWindow* showing = owned.get();
    makeWindow(std::move(owned));
    storage->addProperty("Edit.Text", [showing] { return showing->text; },
                         [showing](const QString& t) { showing->text = t; });
    put("NormPos", "10,20,310,220");
    put("Edit_Text", "stored");
    window->show();
    EXPECT_EQ(showing->geometryAtShow, QRect(10, 20, 300, 200));
    EXPECT_EQ(showing->textAtShow, "stored");
}

TEST_F(FormStorageTest, PropertyThatFailsIsSkippedAndTheNextRestored)
{
    put("First_Text", "one");
    put("Second_Text", "two");
    QString second;
    // A setter that throws costs only its own property. Unlike a placement failure it is not
    // reported, and the restore goes on with the next one.
    storage->addProperty(
        "First.Text", [] { return QString(); }, [](const QString&) { throw std::runtime_error("cannot apply"); });
    storage->addProperty("Second.Text", [] { return QStringLiteral("current"); },
                         [&](const QString& t) { second = t; });
    window->show();
    EXPECT_EQ(second, "two");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(FormStorageTest, MissingValueRestoresThePropertysCurrentText)
{
    QString read = "not read";
    // With nothing stored, the getter's text serves as the fallback and is passed to the setter,
    // so the setter runs in either case.
    storage->addProperty("Edit.Text", [] { return QStringLiteral("current"); }, [&](const QString& t) { read = t; });
    window->show();
    EXPECT_EQ(read, "current");
}

// The four kinds of stored property on one window, in a locale with a
// decimal comma, where stored numbers still use ".".
class StoredPropertyTest : public FormStorageTest {
protected:
    // The locale is changed before any widget is made, because a widget takes up the default
    // locale when it is constructed.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        FormStorageTest::SetUp();
        auto* layout = new QVBoxLayout(window.get());
        pages = new QTabWidget;
        for (const char* name : {"TabSheet1", "TabSheet2"}) {
            auto* page = new QWidget;
            // The object name, not the tab's title, identifies a page in the store.
            page->setObjectName(QString::fromLatin1(name));
            pages->addTab(page, QString::fromLatin1(name));
        }
        spin = new ThicknessSpinEdit;
        picker = new ColorComboBox;
        picker->setColorValue(255);
        combo = new QComboBox;
        // Editable, so it can show a text that is not in its list.
        combo->setEditable(true);
        combo->addItems({"Solid", "Dash", "Dot"});
        // Adding the controls to the layout makes the window their owner; the raw pointers in the
        // fixture are valid only as long as the window.
        for (QWidget* control : std::initializer_list<QWidget*>{pages, spin, picker, combo})
            layout->addWidget(control);
        storage->addActivePage(pages, "Pages.ActivePage");
        storage->addSpinValue(spin, "Spin.Value");
        storage->addColorValue(picker, "Picker.ColorValue");
        storage->addComboText(combo, "Combo.Text");
    }

    // The window and its storage go before the locale is put back, so a save at destruction still
    // runs under the locale of the test.
    void TearDown() override
    {
        FormStorageTest::TearDown();
        QLocale::setDefault(savedLocale);
    }

    // Initialized with the fixture, before SetUp() changes the default, and so holds the locale to
    // return to.
    QLocale savedLocale;
    QTabWidget* pages = nullptr;
    ThicknessSpinEdit* spin = nullptr;
    ColorComboBox* picker = nullptr;
    QComboBox* combo = nullptr;
};

TEST_F(StoredPropertyTest, WritesTheStoredTexts)
{
    window->show();
    pages->setCurrentIndex(1);
    // Typed with the locale's comma but stored with a point, so the file can be read under another
    // locale.
    spin->setText("12,5");
    picker->setColorValue(16711680);
    // Blanks and tabs around the text are cut before it is stored.
    combo->setEditText(" Dot \t");
    window->close();

    EXPECT_EQ(stored("Pages_ActivePage"), "TabSheet2");
    EXPECT_EQ(stored("Spin_Value"), "12.5");
    EXPECT_EQ(stored("Picker_ColorValue"), "16711680");
    EXPECT_EQ(stored("Combo_Text"), "Dot");
}

TEST_F(StoredPropertyTest, WritesNoPageAndAnEmptyText)
{
    window->show();
    // removeTab() moves the next page to index 0, so repeating it empties the control. With no
    // active page the text "(null)" is stored, and it names no page when read back.
    while (pages->count() > 0)
        pages->removeTab(0);
    combo->setEditText("");
    window->close();
    EXPECT_EQ(stored("Pages_ActivePage"), "(null)");
    EXPECT_EQ(stored("Combo_Text"), "");
}

struct PropertyTextsCase {
    const char* name;
    const char* page;
    const char* spinValue;
    const char* colorValue;
    const char* comboText;
    int pageIndex;
    const char* spinText;
    int color;
    const char* shownComboText;
};

// The first half of each case is what the store holds and the second half what the controls must
// show. Some fields deliberately keep their starting value, because a bad text must not change
// them.
class StoredPropertyReadTest : public StoredPropertyTest, public ::testing::WithParamInterface<PropertyTextsCase> {};

TEST_P(StoredPropertyReadTest, AppliesTheStoredTexts)
{
    const PropertyTextsCase& c = GetParam();
    put("Pages_ActivePage", QString::fromLatin1(c.page));
    put("Spin_Value", QString::fromLatin1(c.spinValue));
    put("Picker_ColorValue", QString::fromLatin1(c.colorValue));
    put("Combo_Text", QString::fromLatin1(c.comboText));
    window->show();
    // An empty, unknown or "(null)" page name leaves the first page active.
    EXPECT_EQ(pages->currentIndex(), c.pageIndex);
    // "1e3" is a valid number, 1000, and is limited to 999, whereas "abc" is none and leaves
    // "10,0" alone.
    EXPECT_EQ(spin->text(), QString::fromLatin1(c.spinText));
    // Two kinds of bad colour differ: a text that is no number becomes 0, while a number the
    // picker does not offer, 12345, leaves it at 255.
    EXPECT_EQ(picker->ColorValue(), c.color);
    // Stored text is trimmed and then shown as it is, so "dot" is not changed to the list's "Dot",
    // and an empty text clears the box.
    EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.shownComboText));
}

// The window starts on the first page, with the spin edit at "10,0", the
// picker at red (255) and the combo box at "Solid".
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredPropertyReadTest,
    ::testing::Values(
        PropertyTextsCase{"Usable", "TabSheet2", "12.5", "16711680", "  Dash ", 1, "12,5", 16711680, "Dash"},
        PropertyTextsCase{"UnusableOrEmpty", "", "abc", "abc", "", 0, "10,0", 0, ""},
        PropertyTextsCase{"NamingNothing", "(null)", "1e3", "12345", "dot", 0, "999,0", 255, "dot"},
        PropertyTextsCase{"UnknownPage", "TabSheet9", "7", "65280", "Dot", 0, "7,0", 65280, "Dot"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RealTextCase {
    const char* name;
    // long double carries the 18 digits the format can show. The L suffix matters too: 12.3 as a
    // double would come out with stray digits at the end.
    long double value;
    const char* text;
};

class StoredRealTextTest : public ::testing::TestWithParam<RealTextCase> {};

TEST_P(StoredRealTextTest, GeneralFormWithPoint)
{
    EXPECT_EQ(StoredText::fromReal(GetParam().value), QString::fromLatin1(GetParam().text));
}

// Trailing zeros are dropped, so 10 is "10". Very small and very large values switch to an
// exponent written without padding or plus sign: "1E-5" and "1.5E20".
INSTANTIATE_TEST_SUITE_P(Values, StoredRealTextTest,
                         ::testing::Values(RealTextCase{"Half", 12.5L, "12.5"}, RealTextCase{"Whole", 10, "10"},
                                           RealTextCase{"Zero", 0, "0"}, RealTextCase{"Tenths", 12.3L, "12.3"},
                                           RealTextCase{"EighteenDigits", 1.0L / 3, "0.333333333333333333"},
                                           RealTextCase{"Small", 0.00001L, "1E-5"},
                                           RealTextCase{"Large", 1.5e20L, "1.5E20"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
