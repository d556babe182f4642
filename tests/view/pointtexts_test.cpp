/*
 * Checks how numbers become cell texts, how texts are read back, and the rounding functions that
 * predict the result without writing a text. Tables of cases pin the exact display and
 * full-precision texts and the inputs that reading accepts or rejects. The roundings are then
 * compared with their ByText counterparts, which go through the text and serve as the reference,
 * on values beside rounding ties and on random ones. Formatting and reading use the default locale
 * unless one is passed, so tests that expect particular texts set it through LocaleScope.
 */
#include "base/errors.h"
#include "view/pointtexts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <charconv>
#include <iomanip>
#include <random>
#include <string>

namespace {

// Sets the default locale for one test and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale is a copy of the current default. As a member it is
    // initialised before the constructor body sets the new one, so it keeps the locale to return
    // to.
    QLocale saved_;
};

// One number with both its texts in the C locale. The name becomes part of the test name, so it
// has to be unique and made of letters and digits.
struct TextCase {
    const char* name;
    long double value;
    const char* display;
    const char* full;
};

// Found by the test framework through the argument's namespace; failures then show the case name
// instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Display texts start with three blanks and have five decimals below 1e18, then take the
// full-precision form. Full-precision texts have up to 15 significant digits and turn scientific
// below 0.0001 and from 1E15 on. So 999999999999999.9 is shown with .90000, while its full text
// rounds up to 1E15. A negative that rounds to zero keeps its minus from 0.000001 upwards and
// loses it below that.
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
    // INF and NAN are written as texts but refused when read, so there is nothing to compare for
    // them.
    if (!std::isfinite(c.value))
        return;
    EXPECT_EQ(readLocaleNumber(QString::fromLatin1(c.full)), roundToFullPrecision(c.value));
    // This comparison takes 0.0 and -0.0 as equal; the sign of a zero is covered by the sameValue
    // checks further down.
    EXPECT_EQ(readLocaleNumber(QString::fromLatin1(c.display)), roundToDisplay(c.value));
}

// Uses the case name as the test name suffix, so one case can be picked out or recognised in a
// failure.
INSTANTIATE_TEST_SUITE_P(Values, PointTextFormat, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointTextLocale, DecimalCommaLocaleUsesItsSeparator)
{
    const LocaleScope scope(QLocale(QLocale::German));
    EXPECT_EQ(formatDisplayValue(0.0123456L), QStringLiteral("   0,01235"));
    EXPECT_EQ(formatFullPrecision(0.0123456L), QStringLiteral("0,0123456"));
    EXPECT_EQ(formatFullPrecision(1.5e-5L), QStringLiteral("1,5E-5"));
    EXPECT_EQ(readLocaleNumber(QStringLiteral(" 0,0123456 ")), 0.0123456L);
    // The point is the group separator in German. It is refused rather than skipped, which would
    // have turned 0.5 into 5.
    EXPECT_THROW(readLocaleNumber(QStringLiteral("0.5")), ConversionError);
}

TEST(PointTextLocale, ExplicitLocaleArgumentWins)
{
    const LocaleScope scope(QLocale::c());
    // The default locale is C here, so the comma can only come from the argument.
    EXPECT_EQ(formatFullPrecision(-0.05L, QLocale(QLocale::German)), QStringLiteral("-0,05"));
}

struct ReadCase {
    const char* name;
    const char* text;
    long double value;
};

// The quotes make leading and trailing blanks visible in a failure.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Blanks around the number are ignored, digits may be missing on one side of the separator, and
// either case of the exponent letter is accepted. A number too small to represent becomes zero
// without an error, whereas one too large is rejected.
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
    // Compared exactly with a long double literal, so reading through a narrower type would fail
    // for 0.1 wherever long double is wider than double.
    EXPECT_EQ(readLocaleNumber(QString::fromLatin1(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadAccepted, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectCase {
    const char* name;
    const char* text;
};

void PrintTo(const RejectCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Reading takes the whole text or nothing: 1.5x is not read as 1.5. Only spaces count as blanks,
// so a tab is refused, and so are hex digits and the word INF, which formatting itself produces.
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
        // Reached only if reading returned. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no error for '" << GetParam().text << "'";
    } catch (const ConversionError& error) {
        // The message quotes the text untrimmed, so the header case keeps its twelve blanks.
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadRejected, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });


// ---------------------------------------------------------------- roundings without a text

// The roundings decide most values without writing a text; they must give
// what the text reads back as, bit for bit, including the sign of a zero.
::testing::AssertionResult sameValue(long double a, long double b)
{
    // Two NaNs count as the same here, because for a NaN both ways of rounding are expected to
    // give a NaN.
    if ((a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(a) << " is not " << static_cast<double>(b);
}

::testing::AssertionResult roundsLikeTheTexts(long double value)
{
    // Compares each rounding with its detour through the text, full precision first, and returns
    // at the first difference. The value is printed with 21 decimals because sameValue prints
    // doubles, in which neighbouring long double values can look alike.
    const ::testing::AssertionResult full = sameValue(roundToFullPrecision(value), roundToFullPrecisionByText(value));
    if (!full)
        return ::testing::AssertionFailure() << "full precision of " << std::scientific
                                             << std::setprecision(21) << value << ": " << full.message();
    const ::testing::AssertionResult display = sameValue(roundToDisplay(value), roundToDisplayByText(value));
    if (!display)
        return ::testing::AssertionFailure() << "display of " << std::scientific << std::setprecision(21)
                                             << value << ": " << display.message();
    // A value is kept if its full text reads back as the same number with the same sign.
    // Finiteness has to be tested separately, since sameValue would accept an infinity or a NaN as
    // equal to itself.
    const bool keeps = std::isfinite(value) && sameValue(roundToFullPrecisionByText(value), value);
    if (keepsFullPrecision(value) != keeps)
        return ::testing::AssertionFailure() << "keepsFullPrecision of " << std::scientific
                                             << std::setprecision(21) << value << " is not " << keeps;
    return ::testing::AssertionSuccess();
}

// A value at a turning point, named after the rounding it strains. No expected result is listed,
// because the text-based roundings supply it.
struct NearTie {
    const char* name;
    long double value;
};

void PrintTo(const NearTie& c, std::ostream* os) { *os << c.name; }

// Values on or beside the lines where a rounding turns: exact binary ties of
// the 15-digit, 18-digit and five-decimal roundings, the carries into a new
// power of ten and the size that decides the sign of a rounded-off negative.
const NearTie kNearTies[] = {
    {"FullTieSixteenDigitIntegerOddLast", 1234567890123455.0L},
    {"FullTieSixteenDigitIntegerEvenLast", 1234567890123445.0L},
    {"FullTieBinaryFraction", 1234567890123.125L},
    {"FullTieCarriesToPowerOfTen", 999999999999999.5L},
    {"FullJustBelowTenToFifteen", 999999999999999.9L},
    {"FullTenToFifteen", 1e15L},
    {"FullTenToMinusThirteen", 1e-13L},
    {"FullTenToMinusFourteen", 1e-14L},
    {"FullTenToFortyOne", 1e41L},
    {"FullTenToFortyTwo", 1e42L},
    {"DisplayTieSixtyFourth", 0.015625L},
    {"DisplayTieThreeSixtyFourths", 0.046875L},
    {"DisplayTieWithIntegerPart", 1.015625L},
    {"DisplayTieLargeIntegerPart", 1000000000000.015625L},
    {"DisplayEighteenDigitTie", 123456789012345678.5L},
    {"DisplayEighteenDigitTieOdd", 123456789012345677.5L},
    {"DisplayEighteenDigitQuarter", 123456789012345678.25L},
    {"DisplayHalfUnit", 0.000005L},
    {"DisplayOneAndAHalfUnits", 0.000015L},
    {"DisplayDecimalHalf", 1.234565L},
    {"DisplayCarry", 9.999995L},
    {"DisplayCarryLarge", 99999999999.999995L},
    {"DisplayJustBelowOne", 0.999995L},
    {"DisplayOne", 1.0L},
    {"DisplaySignBoundary", 1e-6L},
    {"DisplayBelowSignBoundary", 0.99999999999999999e-6L},
    {"DisplayTenToTwelve", 1e12L},
    {"DisplayTenToSeventeen", 1e17L},
    {"DisplayJustBelowTenToEighteen", 999999999999999999.9L},
    {"DisplayTieCarriesToTenToEighteen", 999999999999999999.5L},
    {"DisplayTieBelowTenToEighteen", 999999999999999998.5L},
    {"DisplayTinyButShown", 1e-8L},
    {"DisplayTenToEighteen", 1e18L},
    {"PowerOfTwoHalf", 0.5L},
    {"PowerOfTwoOne", 1.0L},
    {"PowerOfTwoSmall", 0.000030517578125L},   // 2^-15
    {"PowerOfTwoLarge", 1125899906842624.0L},  // 2^50
    {"ShortDecimal", 0.012345L},
    {"FifteenDigits", 0.123456789012345L},
    {"SixteenDigits", 0.1234567890123456L},
    {"Tiny", 1e-300L},
    {"Huge", 1e300L},
    {"Smallest", std::numeric_limits<long double>::denorm_min()},
    {"Largest", std::numeric_limits<long double>::max()},
    {"Zero", 0.0L},
};

class RoundingNearTies : public ::testing::TestWithParam<NearTie> {};

TEST_P(RoundingNearTies, ValueAndItsNeighboursRoundLikeTheTexts)
{
    // Both signs are needed: ties round away from zero, and only negatives have a sign to lose.
    for (const long double sign : {1.0L, -1.0L}) {
        long double below = sign * GetParam().value;
        long double above = below;
        EXPECT_TRUE(roundsLikeTheTexts(below));
        // Three steps each way make seven values per sign. The lines where a rounding turns are
        // often not exact in binary, so the literal may lie on either side, and its neighbours
        // cover both. Stepping up from the largest value reaches infinity, which goes through the
        // same check.
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, -std::numeric_limits<long double>::infinity());
            above = std::nextafter(above, std::numeric_limits<long double>::infinity());
            EXPECT_TRUE(roundsLikeTheTexts(below));
            EXPECT_TRUE(roundsLikeTheTexts(above));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, RoundingNearTies, ::testing::ValuesIn(kNearTies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundingWithoutText, ZeroOfEitherSignReadsBackAsPlusZero)
{
    EXPECT_TRUE(keepsFullPrecision(0.0L));
    // Minus zero is written as 0 and reads back as plus zero, so it does not survive its own text.
    EXPECT_FALSE(keepsFullPrecision(-0.0L));
    EXPECT_TRUE(sameValue(roundToFullPrecision(-0.0L), 0.0L));
    EXPECT_TRUE(sameValue(roundToDisplay(-0.0L), 0.0L));
    // The display text here is -0.00000, which reads back as minus zero. Ten times smaller, the
    // text has no sign and gives plus zero.
    EXPECT_TRUE(sameValue(roundToDisplay(-0.000003L), -0.0L));
    EXPECT_TRUE(sameValue(roundToDisplay(-0.0000003L), 0.0L));
}

TEST(RoundingWithoutText, NonFiniteValuesAreReturnedUnchanged)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(roundToFullPrecision(-inf), -inf);
    EXPECT_EQ(roundToDisplay(inf), inf);
    EXPECT_TRUE(std::isnan(roundToFullPrecision(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(roundToDisplay(std::numeric_limits<long double>::quiet_NaN())));
    // The rounding returns an infinity unchanged, yet keepsFullPrecision is false for it, because
    // its text cannot be read back. An unchanged rounding alone therefore does not mean that the
    // value is kept.
    EXPECT_FALSE(keepsFullPrecision(inf));
    EXPECT_FALSE(keepsFullPrecision(std::numeric_limits<long double>::quiet_NaN()));
}

// Random values over the magnitudes a section can hold, in three kinds:
// arbitrary extended values, short decimals as a file gives them (where the
// five-decimal rounding meets its ties), and values one rounding step beside
// a short decimal.
TEST(RoundingWithoutText, RandomValuesRoundLikeTheTexts)
{
    // The fixed seed repeats the same values on each run.
    std::mt19937_64 random(20261215);
    // These powers of ten reach past both ends of the fixed full-precision form, 0.0001 and 1E15,
    // and below the size at which a negative loses its sign.
    std::uniform_int_distribution<int> decade(-14, 16);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> shortDigits(1, 9);
    int mismatches = 0;
    int kept = 0;
    int changed = 0;
    constexpr int kValues = 300000;
    for (int i = 0; i < kValues; ++i) {
        const int e = decade(random);
        long double value = 0;
        switch (kind(random)) {
        case 0: {   // a full 64-bit mantissa in [1, 10), scaled
            const long double mantissa = 1 + 9 * std::ldexp(static_cast<long double>(bits(random)), -64);
            value = mantissa * std::pow(10.0L, e);
            break;
        }
        // Kinds 1 and 2 both land here, so about two thirds of the values are short decimals.
        default: {  // a decimal of a few digits, as read from a text
            const int digits = shortDigits(random);
            const std::uint64_t whole = bits(random) % static_cast<std::uint64_t>(std::pow(10.0, digits));
            // The exponent places the first digit at 10^e: with e = 2 and three digits, 123
            // becomes 123e0, which is 1.23 * 10^2. A smaller whole number, zero included, simply
            // ends up lower.
            const std::string text = std::to_string(whole) + "e" + std::to_string(e - digits + 1);
            // from_chars gives the long double nearest to the decimal and ignores the locale.
            // Multiplying by a power of ten could land a step beside it and blur the difference
            // between this kind and the shifted one.
            std::from_chars(text.data(), text.data() + text.size(), value);
            break;
        }
        }
        // Every third value moves to its neighbour, towards zero if bit 3 of i is set and upwards
        // otherwise: i = 2 goes up and i = 8 goes down. The sign is applied afterwards, so this
        // works on magnitudes.
        if (i % 3 == 2)
            value = std::nextafter(value, (i & 8) ? 0.0L : 1e30L);
        if (i & 1)
            value = -value;
        // The count covers every mismatch, but only the first ten are printed; the check runs a
        // second time just to get its message.
        if (!roundsLikeTheTexts(value) && ++mismatches <= 10)
            ADD_FAILURE() << roundsLikeTheTexts(value).message();
        // The conditional yields the counter itself, so exactly one of the two goes up for each
        // value.
        ++(keepsFullPrecision(value) ? kept : changed);
    }
    EXPECT_EQ(mismatches, 0) << "of " << kValues;
    // Both answers of keepsFullPrecision were put to the test.
    EXPECT_GT(kept, kValues / 10);
    // At least 30000 values on each side: without this, a generator that produced only one kind
    // could pass while half of keepsFullPrecision went untried.
    EXPECT_GT(changed, kValues / 10);
}

} // namespace
