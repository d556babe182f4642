#include "library/errors.h"
#include "view/pointtexts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

// Sets the default locale for one test and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

struct TextCase {
    const char* name;
    long double value;
    const char* display;
    const char* full;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const TextCase kTextCases[] = {
    {"SmallFraction", 0.0123456L, "   0.01235", "0.0123456"},
    {"NegativeFraction", -0.05L, "   -0.05000", "-0.05"},
    {"One", 1.0L, "   1.00000", "1"},
    {"Zero", 0.0L, "   0.00000", "0"},
    {"NegativeZero", -0.0L, "   0.00000", "0"},
    {"TenThousandthsFixed", 0.00015L, "   0.00015", "0.00015"},
    {"FixedLowerBound", 0.0001L, "   0.00010", "0.0001"},
    {"BelowFixedIsScientific", 0.00005L, "   0.00005", "5E-5"},
    {"MicroScientific", 0.000003L, "   0.00000", "3E-6"},
    {"HalfRoundsAwayFromZero", 0.000005L, "   0.00001", "5E-6"},
    {"NegativeHalfRoundsAway", -0.000005L, "   -0.00001", "-5E-6"},
    // 0.000015 is a little below the decimal in binary; the 18-digit expansion decides.
    {"HalfDecidedOnEighteenDigits", 0.000015L, "   0.00002", "1.5E-5"},
    {"HalfWithIntegerPart", -1.234565L, "   -1.23457", "-1.234565"},
    {"CarryIntoIntegerPart", 9.999995L, "   10.00000", "9.999995"},
    {"NegativeRoundsToMinusZero", -0.000003L, "   -0.00000", "-3E-6"},
    {"NegativeZeroBoundary", -0.000001L, "   -0.00000", "-1E-6"},
    {"TinyNegativeLosesSign", -0.0000003L, "   0.00000", "-3E-7"},
    {"JustBelowBoundaryLosesSign", -0.00000099L, "   0.00000", "-9.9E-7"},
    {"Third", 1.0L / 3, "   0.33333", "0.333333333333333"},
    {"TwoThirds", 2.0L / 3, "   0.66667", "0.666666666666667"},
    {"FixedUpperRange", 999999999999999.0L, "   999999999999999.00000", "999999999999999"},
    {"FifteenDigitsRoundUpToScientific", 999999999999999.9L, "   999999999999999.90000", "1E15"},
    {"LargeFixedDisplay", 123456789012345678.0L, "   123456789012345678.00000", "1.23456789012346E17"},
    {"JustBelowE18", 999999999999999999.0L, "   999999999999999999.00000", "1E18"},
    {"E18UsesFullForm", 1e18L, "   1E18", "1E18"},
    {"LargeScientific", 1.5e20L, "   1.5E20", "1.5E20"},
    {"NegativeLarge", -2.5e30L, "   -2.5E30", "-2.5E30"},
    {"TinyScientific", 1.25e-300L, "   0.00000", "1.25E-300"},
    {"Infinity", std::numeric_limits<long double>::infinity(), "   INF", "INF"},
    {"NaN", std::numeric_limits<long double>::quiet_NaN(), "   NAN", "NAN"},
};

class PointTextFormat : public ::testing::TestWithParam<TextCase> {};

TEST_P(PointTextFormat, DisplayAndFullPrecisionTexts)
{
    const LocaleScope scope(QLocale::c());
    const TextCase& c = GetParam();
    EXPECT_EQ(formatDisplayValue(c.value), QString::fromLatin1(c.display));
    EXPECT_EQ(formatFullPrecision(c.value), QString::fromLatin1(c.full));
}

// What a text reads back as is what the rounding helpers give.
TEST_P(PointTextFormat, TextsReadBackAsTheRoundedValues)
{
    const LocaleScope scope(QLocale::c());
    const TextCase& c = GetParam();
    if (!std::isfinite(c.value))
        return;
    EXPECT_EQ(readLocaleNumber(QString::fromLatin1(c.full)), roundToFullPrecision(c.value));
    EXPECT_EQ(readLocaleNumber(QString::fromLatin1(c.display)), roundToDisplay(c.value));
}

INSTANTIATE_TEST_SUITE_P(Values, PointTextFormat, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointTextLocale, DecimalCommaLocaleUsesItsSeparator)
{
    const LocaleScope scope(QLocale(QLocale::German));
    EXPECT_EQ(formatDisplayValue(0.0123456L), QStringLiteral("   0,01235"));
    EXPECT_EQ(formatFullPrecision(0.0123456L), QStringLiteral("0,0123456"));
    EXPECT_EQ(formatFullPrecision(1.5e-5L), QStringLiteral("1,5E-5"));
    EXPECT_EQ(readLocaleNumber(QStringLiteral(" 0,0123456 ")), 0.0123456L);
    EXPECT_THROW(readLocaleNumber(QStringLiteral("0.5")), ConversionError);
}

TEST(PointTextLocale, ExplicitLocaleArgumentWins)
{
    const LocaleScope scope(QLocale::c());
    EXPECT_EQ(formatFullPrecision(-0.05L, QLocale(QLocale::German)), QStringLiteral("-0,05"));
}

struct ReadCase {
    const char* name;
    const char* text;
    long double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

const ReadCase kAccepted[] = {
    {"Plain", "0.25", 0.25L},
    {"ExtendedPrecision", "0.1", 0.1L},
    {"BlanksAround", "   0.01235  ", 0.01235L},
    {"PlusSign", "+2", 2.0L},
    {"MinusSign", "-0.5", -0.5L},
    {"NoIntegerDigits", ".5", 0.5L},
    {"NoFractionDigits", "5.", 5.0L},
    {"Exponent", "1.5E20", 1.5e20L},
    {"LowerExponentSigned", "5e-5", 5e-5L},
    {"ExponentPlus", "2E+3", 2000.0L},
    {"UnderflowIsZero", "1E-99999", 0.0L},
};

class ReadAccepted : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAccepted, ReadsTheValue)
{
    const LocaleScope scope(QLocale::c());
    EXPECT_EQ(readLocaleNumber(QString::fromLatin1(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadAccepted, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectCase {
    const char* name;
    const char* text;
};

void PrintTo(const RejectCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

const RejectCase kRejected[] = {
    {"Empty", ""},
    {"OnlyBlanks", "   "},
    {"Letters", "abc"},
    {"OtherSeparator", "0,5"},
    {"TwoSeparators", "1.2.3"},
    {"InnerBlank", "1 2"},
    {"SignOnly", "-"},
    {"SeparatorOnly", "."},
    {"ExponentWithoutMantissa", "E5"},
    {"ExponentWithoutDigits", "1E"},
    {"ExponentSignOnly", "1e+"},
    {"TabNotABlank", "\t1"},
    {"Hex", "0x10"},
    {"InfinityWord", "INF"},
    {"Overflow", "1E99999"},
    {"TrailingText", "1.5x"},
    {"Header", "            X"},
};

class ReadRejected : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ReadRejected, ThrowsWithTheTextAsGiven)
{
    const LocaleScope scope(QLocale::c());
    const QString text = QString::fromLatin1(GetParam().text);
    try {
        readLocaleNumber(text);
        ADD_FAILURE() << "no error for '" << GetParam().text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadRejected, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
