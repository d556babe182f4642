/*
 * Works the Options dialog the way a user does and checks what it shows and stores. Each test
 * passes its actions to execute(), which opens the dialog modally and runs them from inside the
 * dialog's own event loop. The actions find controls by object name, change them and close the
 * dialog, after which the test reads the Options section through a new store. SetUp() seeds the
 * default colours and styles, so each dialog opens on known choices. Two tests open the same
 * dialog object twice to check what a later showing takes from the store.
 */
#include "settings/ui/optionsdialog.h"

#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "settings/ui/colorcombobox.h"
#include "settings/ui/formstorage.h"
#include "support/testfolders.h"
#include "support/testprinting.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {


const QString missing = QStringLiteral("<missing>");

class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog is a member and is already built at this point; the defaults only have to be
        // in place before it is shown.
        SettingsStore store;
        seedAppearanceDefaults(store);
        FormStorage::setDefaultReporter([this](const QString& message) { reports << message; });
    }

    // The reporter captures this fixture. Left in place, it would write to a destroyed list when a
    // later test reports something.
    void TearDown() override { FormStorage::setDefaultReporter(nullptr); }

    // Runs editSettings(); while the dialog is the active modal window, act()
    // inspects it and closes it. False when the dialog never came up.
    bool execute(const std::function<void()>& act)
    {
        bool done = false;
        // A zero timer fires once the event loop runs, that is after editSettings() has opened the
        // dialog and is waiting.
        QTimer::singleShot(0, &form, [&] {
            if (QApplication::activeModalWidget() != &form) {
                ADD_FAILURE() << "the Options dialog is not the active modal window";
                return;
            }
            act();
            done = true;
        });
        // It is also needed when the check above gives up without calling act(), since nothing
        // else would end the modal loop then. Being local, it cannot fire after this call has
        // returned.
        QTimer failsafe; // closes a dialog that act() left open, so the test cannot hang
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, &form, [this] {
            ADD_FAILURE() << "the Options dialog stayed open";
            form.done(0);
        });
        failsafe.start(10000);
        // Blocks until the dialog is closed, so the locals captured by reference above stay valid
        // while the callbacks run.
        form.editSettings();
        EXPECT_FALSE(form.isVisible());
        return done;
    }

    template <class T>
    T* control(const char* name) const
    {
        // Both the object name and the class have to match; a control with the right name but
        // another type counts as not found.
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void clickOk() const { QTest::mouseClick(control<QPushButton>("bOk"), Qt::LeftButton); }

    static QString stored(const QString& name)
    {
        const SettingsStore store;
        return store.readText(QStringLiteral("Options"), name, missing);
    }

    static void put(const QString& name, const QString& text)
    {
        SettingsStore store;
        store.writeText(QStringLiteral("Options"), name, text);
    }

    // Comes before the dialog, so the temporary configuration folder exists when the dialog is
    // built and is still there when it is destroyed.
    TestFolders folders;
    QStringList reports;
    OptionsDialog form;
};

TEST_F(OptionsDialogTest, FirstShowingIsCentredWithTheSeededChoices)
{
    const bool done = execute([this] {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::center() rounds down, so 1 is added to reach the middle of an even-sized screen.
        // On 800 by 600 the centre is 399,299 and the dialog's corner lands at 400 - 125 = 275 and
        // 300 - 160 = 140.
        EXPECT_EQ(form.geometry(), QRect(screen.center().x() + 1 - 125, screen.center().y() + 1 - 160, 250, 320));
        EXPECT_EQ(form.windowTitle(), "Options setup");
        EXPECT_EQ(control<QTabWidget>("PageControl")->tabText(0), "Colors and stiles");
        const char* labels[] = {"Main area", "Grid", "Contour", "Middle line"};
        const int colors[] = {16777215, 8388608, 0, 255};
        const char* styles[] = {"Solid", "Dash", "Solid", "DashDot"};
        // Control names count from 1 and the arrays from 0.
        for (int row = 1; row <= 4; ++row) {
            const std::size_t i = static_cast<std::size_t>(row - 1);
            EXPECT_EQ(control<QLabel>(qPrintable(QString("Label%1").arg(row)))->text(), labels[i]);
            EXPECT_EQ(control<ColorComboBox>(qPrintable(QString("ColorComboBox%1").arg(row)))->ColorValue(), colors[i]);
            EXPECT_EQ(control<QComboBox>(qPrintable(QString("ComboBox%1").arg(row)))->currentText(), styles[i]);
        }
        // The fifth row exists but is hidden. Its values are still seeded and saved, as the next
        // test expects.
        for (const char* name : {"Label5", "ColorComboBox5", "ComboBox5"})
            EXPECT_FALSE(control<QWidget>(name)->isVisible()) << name;
        EXPECT_TRUE(control<QPushButton>("bOk")->isDefault());
        EXPECT_FALSE(control<QPushButton>("bCancel")->isEnabled());
        form.resize(100, 100);
        // The opening size is also the smallest one allowed.
        EXPECT_EQ(form.size(), QSize(250, 320));
        clickOk();
    });
    EXPECT_TRUE(done);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(OptionsDialogTest, OkStoresAllElevenChoices)
{
    const bool done = execute([this] {
        auto* contour = control<ColorComboBox>("ColorComboBox3");
        // Chosen by name as a user would; in the stored number blue is the high byte, so it
        // becomes 0xFF0000 = 16711680.
        contour->setCurrentIndex(contour->findText("Blue"));
        clickOk();
    });
    EXPECT_TRUE(done);
    // The page is stored by its object name, not by the title on its tab. With five colours and
    // five styles it makes up the eleven values.
    EXPECT_EQ(stored("PageControl_ActivePage"), "ColorSheet");
    const char* colors[] = {"16777215", "8388608", "16711680", "255", "0"};
    const char* styles[] = {"Solid", "Dash", "Solid", "DashDot", "Solid"};
    for (int row = 1; row <= 5; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        EXPECT_EQ(stored(Appearance::colorValueName(row)), colors[i]) << row;
        EXPECT_EQ(stored(Appearance::styleValueName(row)), styles[i]) << row;
    }
}

struct CloseCase {
    const char* name;
    // A callable per case, so that a button click, a key press and a plain close() run through the
    // same test.
    std::function<void(OptionsDialog&)> close;
};

class ProgramSetupCloseTest : public OptionsDialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ProgramSetupCloseTest, EveryWayOfClosingSaves)
{
    const bool done = execute([this] {
        auto* contour = control<ColorComboBox>("ColorComboBox3");
        // The colour is changed before each way of closing, so finding it in the store proves that
        // this very close saved.
        contour->setColorValue(16711680);
        GetParam().close(form);
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(stored("ColorComboBox3_ColorValue"), "16711680");
}

// Return pressed in a picker closes the dialog just as OK does. There is no way of closing here
// that discards the changes.
INSTANTIATE_TEST_SUITE_P(
    Ways, ProgramSetupCloseTest,
    ::testing::Values(
        CloseCase{"OkButton",
                  [](OptionsDialog& f) { QTest::mouseClick(f.findChild<QPushButton*>("bOk"), Qt::LeftButton); }},
        CloseCase{"EnterInAPicker",
                  [](OptionsDialog& f) { QTest::keyClick(f.findChild<ColorComboBox*>("ColorComboBox3"), Qt::Key_Return); }},
        CloseCase{"TitleBarClose", [](OptionsDialog& f) { f.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, EscDoesNothing)
{
    const bool done = execute([this] {
        // A QDialog normally closes on Esc. The key goes both to a child control and to the dialog
        // itself, as either could start that.
        QTest::keyClick(control<ColorComboBox>("ColorComboBox1"), Qt::Key_Escape);
        QTest::keyClick(&form, Qt::Key_Escape);
        // Gives a close that was only queued the chance to happen before visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.isVisible());
        clickOk();
    });
    EXPECT_TRUE(done);
}

struct TypedStyleCase {
    const char* name;
    const char* typed;
    const char* stored;
};

class ProgramSetupTypedStyleTest : public OptionsDialogTest, public ::testing::WithParamInterface<TypedStyleCase> {};

TEST_P(ProgramSetupTypedStyleTest, StoresTheTypedTextTrimmed)
{
    const bool done = execute([this] {
        auto* styles = control<QComboBox>("ComboBox3");
        styles->setFocus();
        // The box opens with the seeded "Solid", which has to be cleared first or the typed text
        // would be mixed with it.
        styles->lineEdit()->selectAll();
        QTest::keyClick(styles, Qt::Key_Delete);
        QTest::keyClicks(styles, QString::fromLatin1(GetParam().typed));
        QTest::keyClick(styles, Qt::Key_Return);
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(stored("ComboBox3_Text"), QString::fromLatin1(GetParam().stored));
}

// The typed text is trimmed but otherwise stored as it stands: "dot" is not replaced by the
// matching list item "Dot", and a cleared box stores an empty text, not the default.
INSTANTIATE_TEST_SUITE_P(Texts, ProgramSetupTypedStyleTest,
                         ::testing::Values(TypedStyleCase{"BlanksAround", " Dot ", "Dot"},
                                           TypedStyleCase{"LowerCaseKept", "dot", "dot"},
                                           TypedStyleCase{"ItemTyped", "DashDot", "DashDot"},
                                           TypedStyleCase{"Cleared", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, EachShowingRestoresWhatIsStored)
{
    put("ColorComboBox2_ColorValue", "65280");
    put("ComboBox2_Text", "DashDotDot");
    bool done = execute([this] {
        EXPECT_EQ(control<ColorComboBox>("ColorComboBox2")->ColorValue(), 65280);
        EXPECT_EQ(control<QComboBox>("ComboBox2")->currentText(), "DashDotDot");
        clickOk();
    });
    EXPECT_TRUE(done);

    put("ColorComboBox1_ColorValue", "12345"); // no colour of the list
    put("ColorComboBox2_ColorValue", "8421376");
    put("ColorComboBox4_ColorValue", "red");
    put("ComboBox4_Text", "Wavy");
    done = execute([this] {
        // The list has no 12345, so the picker keeps the white left from the first showing.
        EXPECT_EQ(control<ColorComboBox>("ColorComboBox1")->ColorValue(), 16777215);
        EXPECT_EQ(control<ColorComboBox>("ColorComboBox2")->ColorValue(), 8421376);
        // A text that is no number is shown as 0, black, and the picker's former red is not kept.
        EXPECT_EQ(control<ColorComboBox>("ColorComboBox4")->ColorValue(), 0);
        EXPECT_EQ(control<QComboBox>("ComboBox4")->currentText(), "Wavy");
        clickOk();
    });
    EXPECT_TRUE(done);
    // Closing stores what the controls show, so the two unusable colours are replaced in the file.
    // The unknown style name was shown as typed text and therefore survives.
    EXPECT_EQ(stored("ColorComboBox1_ColorValue"), "16777215");
    EXPECT_EQ(stored("ColorComboBox4_ColorValue"), "0");
    EXPECT_EQ(stored("ComboBox4_Text"), "Wavy");
}

TEST_F(OptionsDialogTest, LaterShowingKeepsTheRestoredPosition)
{
    bool done = execute([this] {
        form.setGeometry(40, 50, 260, 330);
        clickOk();
    });
    EXPECT_TRUE(done);
    // Right and bottom edges are stored, not the size: 40 + 260 = 300 and 50 + 330 = 380.
    EXPECT_EQ(stored("NormPos"), "40,50,300,380");

    done = execute([this] {
        // The position is now in the store and wins over centring, which applied when none had
        // been saved yet.
        EXPECT_EQ(form.geometry(), QRect(40, 50, 260, 330));
        clickOk();
    });
    EXPECT_TRUE(done);
}

} // namespace
