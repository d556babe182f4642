/*
 * Checks how colour and style texts in the Options section are seeded with defaults and turned
 * into colour values, pens and brushes. Most fixture tests write a raw INI file into a temporary
 * folder, open a SettingsStore on that path, run one function and compare the outcome. The
 * first-run test uses a store without a path, which TestFolders directs to a fresh configuration
 * folder. Where seeding is tested, the writing store goes out of scope before the values are read
 * again, so the check sees what reached the file.
 */
#include "base/errors.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "support/testfolders.h"
#include "support/testfiles.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Appearance;

// gtest builds a new fixture object for each test, so no INI file is shared between tests. The
// file does not exist until writeIni() or a store creates it, which is how the "missing" cases are
// made.
class AppearanceTest : public ::testing::Test {
protected:
    QString storePath() const { return dir_.path() + "/Dovrain.ini"; }

    void writeIni(const QByteArray& content) const { writeBytes(storePath(), content); }

    // What the file holds, read without the store under test.
    QMap<QString, QString> storedValues() const
    {
        // Keys come back as "Section/Name". toString() gives an empty text for an unquoted comma
        // list, so this helper suits plain values only.
        QSettings raw(storePath(), QSettings::IniFormat);
        QMap<QString, QString> values;
        for (const QString& key : raw.allKeys())
            values.insert(key, raw.value(key).toString());
        return values;
    }

    QTemporaryDir dir_;
};

TEST_F(AppearanceTest, FirstRunSeedsExactlyTheTenDefaults)
{
    TestFolders folders; // the user's store lives in a fresh configuration folder
    {
        SettingsStore store;
        seedAppearanceDefaults(store);
    }
    QSettings raw(folders.settingsFile(), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : raw.allKeys())
        values.insert(key, raw.value(key).toString());
    // The whole map is compared, so an extra key fails the test just as a missing one does.
    // Colours are decimal numbers with red in the low byte: 255 is pure red, and 8388608 is
    // 0x800000, a blue of 128.
    const QMap<QString, QString> expected{
        {"Options/ColorComboBox1_ColorValue", "16777215"}, {"Options/ColorComboBox2_ColorValue", "8388608"},
        {"Options/ColorComboBox3_ColorValue", "0"}, {"Options/ColorComboBox4_ColorValue", "255"},
        {"Options/ColorComboBox5_ColorValue", "0"}, {"Options/ComboBox1_Text", "Solid"},
        {"Options/ComboBox2_Text", "Dash"}, {"Options/ComboBox3_Text", "Solid"},
        {"Options/ComboBox4_Text", "DashDot"}, {"Options/ComboBox5_Text", "Solid"}};
    EXPECT_EQ(values, expected);
}

struct SeedCase {
    const char* label;
    const char* valueName;
    const char* stored;   // nullptr: no value
    const char* expected; // after seeding
};

// gtest finds this overload by argument type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.label; }

class AppearanceSeeding : public AppearanceTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(AppearanceSeeding, ReplacesOnlyMissingOrUnsetValues)
{
    const SeedCase& c = GetParam();
    // No file at all stands for a missing value, while an empty stored text still writes the line
    // "name=", a value that is present but empty.
    if (c.stored)
        writeIni(QByteArray("[Options]\n") + c.valueName + "=" + c.stored + "\n");
    {
        SettingsStore store(storePath());
        seedAppearanceDefaults(store);
    }
    // A second store reads the result back. The fallback "<missing>" cannot be mistaken for a
    // stored empty text.
    SettingsStore store(storePath());
    EXPECT_EQ(store.readText("Options", c.valueName, "<missing>"), QString::fromUtf8(c.expected));
}

// A colour is unset when its number is -1, so "-01" is replaced as well as "-1", while 0 is a real
// choice (black) and stays. A style is unset only when empty: " Solid" and "Cross" are kept
// although neither names a pen style. The inner quotes keep the leading blank, which INI parsing
// would otherwise strip.
INSTANTIATE_TEST_SUITE_P(Values, AppearanceSeeding,
    ::testing::Values(SeedCase{"ColourMinusOne", "ColorComboBox2_ColorValue", "-1", "8388608"},
        SeedCase{"ColourMinusOneWithLeadingZero", "ColorComboBox4_ColorValue", "-01", "255"},
        SeedCase{"ColourZeroStaysBlack", "ColorComboBox1_ColorValue", "0", "0"},
        SeedCase{"ColourOutsidePaletteStays", "ColorComboBox3_ColorValue", "123456", "123456"},
        SeedCase{"ColourMissing", "ColorComboBox5_ColorValue", nullptr, "0"},
        SeedCase{"StyleEmpty", "ComboBox4_Text", "", "DashDot"},
        SeedCase{"StyleQuotedEmpty", "ComboBox2_Text", "\"\"", "Dash"},
        SeedCase{"StyleWithLeadingBlankStays", "ComboBox1_Text", "\" Solid\"", " Solid"},
        SeedCase{"StyleNamingNothingStays", "ComboBox3_Text", "Cross", "Cross"},
        SeedCase{"StyleMissing", "ComboBox5_Text", nullptr, "Solid"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AppearanceTest, SeedingLeavesOtherValuesAlone)
{
    writeIni("[Options]\nPageControl_ActivePage=TabSheet2\n[Main]\nLeft=\" 12\"\n");
    {
        SettingsStore store(storePath());
        seedAppearanceDefaults(store);
    }
    const auto values = storedValues();
    EXPECT_EQ(values.value("Options/PageControl_ActivePage"), "TabSheet2");
    EXPECT_EQ(values.value("Main/Left"), " 12");
    // The two values written above plus the ten defaults.
    EXPECT_EQ(values.size(), 12);
}

TEST_F(AppearanceTest, SeedingStopsAtAColourThatIsNoNumber)
{
    writeIni("[Options]\nColorComboBox3_ColorValue=12ab\n");
    {
        SettingsStore store(storePath());
        try {
            seedAppearanceDefaults(store);
            // FAIL() returns from the test body and does not throw, so the handler below cannot
            // swallow it.
            FAIL() << "no error";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), "'12ab' is not a valid integer value");
        }
    }
    // Rows before the bad one were seeded; the rest, styles included, were not.
    const auto values = storedValues();
    EXPECT_EQ(values.value("Options/ColorComboBox1_ColorValue"), "16777215");
    EXPECT_EQ(values.value("Options/ColorComboBox2_ColorValue"), "8388608");
    EXPECT_EQ(values.value("Options/ColorComboBox3_ColorValue"), "12ab");
    EXPECT_FALSE(values.contains("Options/ColorComboBox4_ColorValue"));
    // This style belongs to row 1, whose colour was seeded; its absence shows that styles come
    // after the colours and are not handled row by row.
    EXPECT_FALSE(values.contains("Options/ComboBox1_Text"));
}

// The text is a QString so that a case can hold a character outside Latin-1. The value counts only
// when valid is true.
struct IntegerCase {
    const char* label;
    QString text;
    bool valid;
    qint32 value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.label; }

class ColourText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ColourText, ConvertsWholeNumbersOnly)
{
    const IntegerCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(colorValueFromText(c.text), c.value);
        return;
    }
    try {
        colorValueFromText(c.text);
        FAIL() << "accepted " << c.text.toStdString();
    } catch (const ConversionError& error) {
        // The message quotes the text unchanged, blanks included, so " 5" must appear with its
        // blank.
        EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
    }
}

// The accepted range is that of qint32: 2147483647 passes and 2147483648 does not. The smallest
// value is spelled as a subtraction because 2147483648 does not fit an int before the minus sign
// is applied. Blanks are not trimmed, and U+0663, a digit in Unicode but not in ASCII, is refused.
INSTANTIATE_TEST_SUITE_P(Texts, ColourText,
    ::testing::Values(IntegerCase{"Zero", "0", true, 0}, IntegerCase{"White", "16777215", true, 16777215},
        IntegerCase{"MinusOne", "-1", true, -1}, IntegerCase{"PlusSign", "+7", true, 7},
        IntegerCase{"Largest", "2147483647", true, 2147483647},
        IntegerCase{"Smallest", "-2147483648", true, qint32(-2147483647 - 1)},
        IntegerCase{"LeadingZeros", "000255", true, 255}, IntegerCase{"Empty", "", false, 0},
        IntegerCase{"Letters", "12ab", false, 0}, IntegerCase{"Name", "clRed", false, 0},
        IntegerCase{"LeadingBlank", " 5", false, 0}, IntegerCase{"TrailingBlank", "5 ", false, 0},
        IntegerCase{"Fraction", "1.0", false, 0}, IntegerCase{"Hex", "0xFF", false, 0},
        IntegerCase{"SignOnly", "-", false, 0}, IntegerCase{"TooLarge", "2147483648", false, 0},
        IntegerCase{"TooSmall", "-2147483649", false, 0}, IntegerCase{"HugeDigits", "99999999999999999999999", false, 0},
        IntegerCase{"NonAsciiDigit", QString::fromUtf8("\u0663"), false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AppearanceColour, ValueHoldsRedInTheLowByte)
{
    EXPECT_EQ(colorFromValue(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromValue(8388608), QColor(0, 0, 128));
    // Read from the low byte up, 0x00336699 gives red 0x99, green 0x66 and blue 0x33, the reverse
    // of the usual RGB order. Three different bytes make a swapped pair visible.
    EXPECT_EQ(colorFromValue(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(valueFromColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
    EXPECT_EQ(valueFromColor(QColor(Qt::white)), 16777215);
}

TEST_F(AppearanceTest, ReadColorUsesBlackForAMissingValueAndRejectsText)
{
    writeIni("[Options]\nColorComboBox4_ColorValue=255\nColorComboBox2_ColorValue=navy\n");
    SettingsStore store(storePath());
    EXPECT_EQ(readStoredColor(store, "ColorComboBox4_ColorValue"), QColor(Qt::red));
    // Nothing was seeded here, so black comes from the read itself and not from the row's default,
    // which would be white.
    EXPECT_EQ(readStoredColor(store, "ColorComboBox1_ColorValue"), QColor(Qt::black));
    try {
        readStoredColor(store, "ColorComboBox2_ColorValue");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'navy' is not a valid integer value");
    }
}

struct StyleCase {
    const char* label;
    const char* stored; // nullptr: no value
    // A plain int lets one struct serve both enums; each test casts it to the pen or brush style
    // it needs.
    int expected;       // Qt pen or brush style
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.label; }

class AppearancePenStyle : public AppearanceTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(AppearancePenStyle, MatchesWholeNamesOnly)
{
    if (GetParam().stored)
        writeIni(QByteArray("[Options]\nComboBox3_Text=") + GetParam().stored + "\n");
    SettingsStore store(storePath());
    // The starting style is one that no listed name asks for, so an expected DashDotDotLine means
    // the pen was left untouched.
    QPen pen(Qt::DashDotDotLine);
    applyStoredPenStyle(store, "ComboBox3_Text", pen);
    EXPECT_EQ(pen.style(), Qt::PenStyle(GetParam().expected));
}

// A missing value gives a solid line, but a stored empty text matches no name and leaves the pen
// as it was. Matching respects case and blanks, so "dash" and " Solid" match nothing.
INSTANTIATE_TEST_SUITE_P(Names, AppearancePenStyle,
    ::testing::Values(StyleCase{"Solid", "Solid", Qt::SolidLine}, StyleCase{"Dash", "Dash", Qt::DashLine},
        StyleCase{"Dot", "Dot", Qt::DotLine}, StyleCase{"DashDot", "DashDot", Qt::DashDotLine},
        StyleCase{"Missing", nullptr, Qt::SolidLine}, StyleCase{"LowerCase", "dash", Qt::DashDotDotLine},
        StyleCase{"LeadingBlank", "\" Solid\"", Qt::DashDotDotLine},
        StyleCase{"BrushName", "Cross", Qt::DashDotDotLine}, StyleCase{"Empty", "", Qt::DashDotDotLine}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AppearanceTest, PenStyleKeepsOneOfItsOwnWhenNothingMatches)
{
    writeIni("[Options]\nComboBox2_Text=DashDotDot\n");
    SettingsStore store(storePath());
    // Starts dotted, so the result proves that "DashDotDot" was matched. The table above could not
    // show this, because its pen already begins with that style.
    QPen pen(Qt::DotLine);
    applyStoredPenStyle(store, "ComboBox2_Text", pen);
    EXPECT_EQ(pen.style(), Qt::DashDotDotLine);
}

class AppearanceBrushStyle : public AppearanceTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(AppearanceBrushStyle, MatchesWholeNamesOnly)
{
    if (GetParam().stored)
        writeIni(QByteArray("[Options]\nComboBox1_Text=") + GetParam().stored + "\n");
    SettingsStore store(storePath());
    // Dense4Pattern plays the same part here: it has no name in the table, so it marks a brush
    // whose style was not changed.
    QBrush brush(Qt::red, Qt::Dense4Pattern);
    ApplyBrushStyle(store, "ComboBox1_Text", brush);
    EXPECT_EQ(brush.style(), Qt::BrushStyle(GetParam().expected));
    // Only the style may be replaced; the colour given to the brush has to survive, matched name
    // or not.
    EXPECT_EQ(brush.color(), QColor(Qt::red));
}

// Brushes have their own set of names: "Cross" works here and "Dash" does not, the opposite of the
// pen table. A missing value again means solid.
INSTANTIATE_TEST_SUITE_P(Names, AppearanceBrushStyle,
    ::testing::Values(StyleCase{"Solid", "Solid", Qt::SolidPattern}, StyleCase{"Cross", "Cross", Qt::CrossPattern},
        StyleCase{"DiagCross", "DiagCross", Qt::DiagCrossPattern}, StyleCase{"Horizontal", "Horizontal", Qt::HorPattern},
        StyleCase{"Vertical", "Vertical", Qt::VerPattern}, StyleCase{"BDiagonal", "BDiagonal", Qt::BDiagPattern},
        StyleCase{"FDiagonal", "FDiagonal", Qt::FDiagPattern}, StyleCase{"Missing", nullptr, Qt::SolidPattern},
        StyleCase{"PenName", "Dash", Qt::Dense4Pattern}, StyleCase{"UpperCase", "CROSS", Qt::Dense4Pattern},
        StyleCase{"TrailingBlank", "\"Solid \"", Qt::Dense4Pattern}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AppearanceTest, StyleOfTheWrongTypeIsAnError)
{
    // Without quotes the comma makes QSettings read a list of two texts. That is an error, unlike
    // an unknown name, which is ignored.
    writeIni("[Options]\nComboBox1_Text=Solid,Cross\n");
    SettingsStore store(storePath());
    QBrush brush;
    EXPECT_THROW(ApplyBrushStyle(store, "ComboBox1_Text", brush), SettingsError);
}

} // namespace
