/*
 * Checks a one-decimal number field kept between 0 and 999 by driving it through setValue,
 * setText, simulated keys and real focus changes, then reading back its text, value and change
 * signals. The default locale is the shared state: each test fixes it before constructing the
 * field, so results don't depend on the machine's settings. Tables of cases feed the parameterised
 * tests, while a fixture with a second widget covers what happens on losing focus.
 */
#include "view/ui/thicknessspinedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include "support/testprinting.h"

namespace {


const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// Sets the default locale for the life of a test and puts the old one back.
class LocaleScope {
public:
    // The initializer copies the current default before the body replaces it. Declare the scope
    // ahead of the widget, so that the widget is built under the new locale and destroyed before
    // the old one returns.
    explicit LocaleScope(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// Supplies a suffix for generated test names, which may hold only letters, digits and underscores,
// so the separator itself can't be used.
std::string nameOf(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? "Comma" : "Point";
}

TEST(ThicknessSpinEditTest, HoldsTenAtDesignRightAlignedAndFiveCharactersLong)
{
    LocaleScope scope(english);
    ThicknessSpinEdit spin;
    EXPECT_EQ(spin.value(), 10.0L);
    EXPECT_EQ(spin.text(), "10.0");
    EXPECT_TRUE(spin.alignment() & Qt::AlignRight);
    // Text set by code is cut to the length limit too, not just typed text.
    spin.setText("1234567");
    EXPECT_EQ(spin.text(), "12345");
}

// The name becomes part of the test's name, so it must be unique within its table.
struct SetValueCase {
    const char* name;
    QLocale locale;
    long double value;
    const char* text;
};

class ThicknessSetValueTest : public ::testing::TestWithParam<SetValueCase> {};

// Out-of-range values are clamped rather than refused: 1500 shows as "999.0" and -3 as "0.0".
TEST_P(ThicknessSetValueTest, ShowsOneDecimalInRange)
{
    LocaleScope scope(GetParam().locale);
    ThicknessSpinEdit spin;
    spin.setValue(GetParam().value);
    EXPECT_EQ(spin.text(), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, ThicknessSetValueTest,
                         ::testing::Values(SetValueCase{"Half", english, 12.5L, "12.5"},
                                           SetValueCase{"Whole", english, 10, "10.0"},
                                           SetValueCase{"TwoDecimals", english, 12.34L, "12.3"},
                                           SetValueCase{"AboveMaximum", english, 1500, "999.0"},
                                           SetValueCase{"BelowMinimum", english, -3, "0.0"},
                                           SetValueCase{"CommaLocale", german, 12.5L, "12,5"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* name;
    QLocale locale;
    const char* text;
    long double value;
};

class ThicknessValueTest : public ::testing::TestWithParam<ValueCase> {};

// Text that is no number in the current locale reads as 0. Under the German locale "12.5"
// therefore gives 0, not 12.5 or 125.
TEST_P(ThicknessValueTest, ReadsTheTextInTheLocale)
{
    LocaleScope scope(GetParam().locale);
    ThicknessSpinEdit spin;
    spin.setText(QString::fromLatin1(GetParam().text));
    // The comparison is exact, so 12.34 must parse to the same long double as the literal. Where
    // long double is wider than double, a detour through double would fail here.
    EXPECT_EQ(spin.value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ThicknessValueTest,
                         ::testing::Values(ValueCase{"TwoDecimals", english, "12.34", 12.34L},
                                           ValueCase{"Empty", english, "", 0},
                                           ValueCase{"Letters", english, "abc", 0},
                                           ValueCase{"CommaInCommaLocale", german, "12,5", 12.5L},
                                           ValueCase{"PointInCommaLocale", german, "12.5", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TypingCase {
    const char* name;
    QLocale locale;
    const char* keys;
    const char* text;
};

class ThicknessTypingTest : public ::testing::TestWithParam<TypingCase> {};

// A refused key is dropped and typing goes on: "1.2.3" loses its second point and ends as "1.23".
TEST_P(ThicknessTypingTest, AcceptsDigitsAndOneLocaleSeparator)
{
    LocaleScope scope(GetParam().locale);
    ThicknessSpinEdit spin;
    // Clears the initial "10.0", which would otherwise take up four of the five characters.
    spin.setText(QString());
    spin.show();
    QTest::keyClicks(&spin, QString::fromLatin1(GetParam().keys));
    EXPECT_EQ(spin.text(), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Keys, ThicknessTypingTest,
                         ::testing::Values(TypingCase{"LettersRefused", english, "12a.5", "12.5"},
                                           TypingCase{"SixthCharacterRefused", english, "123456", "12345"},
                                           TypingCase{"SecondSeparatorRefused", english, "1.2.3", "1.23"},
                                           TypingCase{"CommaLocale", german, "12,5", "12,5"},
                                           TypingCase{"PointRefusedInCommaLocale", german, "12.5", "125"}),
                         [](const auto& info) { return std::string(info.param.name) + nameOf(info.param.locale); });

struct StepCase {
    const char* name;
    const char* start;
    Qt::Key key;
    const char* text;
};

class ThicknessStepTest : public ::testing::TestWithParam<StepCase> {};

// A step reads the text as a number, moves it by one, clamps it and writes it with one decimal:
// 12.34 becomes 13.34 and shows "13.3", while 998.5 would reach 999.5 and stops at "999.0". Empty
// text counts as 0, so Up gives "1.0".
TEST_P(ThicknessStepTest, ArrowsStepByOneWithinRange)
{
    LocaleScope scope(english);
    ThicknessSpinEdit spin;
    spin.setText(QString::fromLatin1(GetParam().start));
    spin.show();
    // Created after setText, so that only the step's own signal is counted.
    QSignalSpy changed(&spin, &ThicknessSpinEdit::changed);
    QTest::keyClick(&spin, GetParam().key);
    EXPECT_EQ(spin.text(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, ThicknessStepTest,
                         ::testing::Values(StepCase{"Up", "10.0", Qt::Key_Up, "11.0"},
                                           StepCase{"UpFromTypedText", "12.34", Qt::Key_Up, "13.3"},
                                           StepCase{"DownStopsAtZero", "0.5", Qt::Key_Down, "0.0"},
                                           StepCase{"UpStopsAtMaximum", "998.5", Qt::Key_Up, "999.0"},
                                           StepCase{"UpFromNoNumber", "", Qt::Key_Up, "1.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A real focus change: the field brings its text into range as it loses the
// focus and otherwise keeps the text as typed.
class ThicknessFocusTest : public ::testing::Test {
protected:
    // Adding the widgets to the layout makes them children of the window, which deletes them; the
    // raw pointers must not be deleted here.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        spin = new ThicknessSpinEdit;
        other = new QLineEdit;
        layout->addWidget(spin);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Focus moves between widgets only in an active window. A failure here keeps the test body
        // from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The field must hold the focus first, or moving to the other widget would not count as
    // leaving it. This also lets one test call the helper repeatedly.
    QString textAfterLeaving(const QString& text)
    {
        spin->setFocus();
        spin->setText(text);
        other->setFocus();
        return spin->text();
    }

    // Must stay the first member: members are built in order and destroyed in reverse, so the
    // locale covers the whole life of the window and its children.
    LocaleScope scope{english};
    QWidget window;
    ThicknessSpinEdit* spin = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(ThicknessFocusTest, BringsTheValueIntoRangeOnLeaving)
{
    EXPECT_EQ(textAfterLeaving("5000"), "999.0");
    EXPECT_EQ(textAfterLeaving("-5"), "0.0");
    // Text already in range is not reformatted to one decimal, and the empty text below stays
    // empty although it reads as 0.
    EXPECT_EQ(textAfterLeaving("12.34"), "12.34");
    EXPECT_EQ(textAfterLeaving(""), "");
}

TEST(ThicknessSpinEditTest, SignalsEveryChangeOfItsText)
{
    LocaleScope scope(english);
    ThicknessSpinEdit spin;
    spin.show();
    QSignalSpy changed(&spin, &ThicknessSpinEdit::changed);

    spin.setValue(10); // the text is already "10.0"
    EXPECT_EQ(changed.count(), 0);
    spin.setValue(12.5L);
    EXPECT_EQ(changed.count(), 1);
    spin.setText("7");
    EXPECT_EQ(changed.count(), 2);
    // Backspace empties "7" for the third signal, then "2" and "5" add one each, making five.
    QTest::keyClick(&spin, Qt::Key_Backspace);
    QTest::keyClicks(&spin, "25");
    EXPECT_EQ(spin.text(), "25");
    EXPECT_EQ(changed.count(), 5);
}

} // namespace
