#include "view/pointtexts.h"

#include "base/cnumber.h"
#include "base/decimalpowers.h"
#include "view/viewtexts.h"

#include "base/errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

namespace {

const char* const kBlanks = "   ";
constexpr int kDisplayDigits = 18;   // digits the display rounding is decided on
constexpr int kFullDigits = 15;      // significant digits of the full-precision text
constexpr int kDecimals = 5;         // decimals of the display text

// A finite value as significant digits and a decimal exponent:
// value = sign * d.ddd... * 10^exponent, digits without the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal decimalExpansion(long double value, int significantDigits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Decimal d;
    d.negative = std::signbit(value);
    d.digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

void stripTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

std::string specialText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The full-precision form with "." as the separator.
std::string fullPrecisionC(long double value)
{
    if (!std::isfinite(value))
        return specialText(value);
    if (value == 0)
        return "0";
    Decimal d = decimalExpansion(value, kFullDigits);
    stripTrailingZeros(d.digits);
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < -4 || d.exponent >= kFullDigits) {
        out += d.digits[0];
        if (count > 1)
            out += '.' + d.digits.substr(1);
        out += 'E' + std::to_string(d.exponent);
    } else if (d.exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    } else if (count <= d.exponent + 1) {
        out += d.digits + std::string(static_cast<size_t>(d.exponent + 1 - count), '0');
    } else {
        out += d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + '.' +
               d.digits.substr(static_cast<size_t>(d.exponent + 1));
    }
    return out;
}

// Rounds the digits of d half away from zero so that the last kept digit is
// the 10^-kDecimals place; returns the value as a whole number of 10^-5 units.
std::string roundedUnits(const Decimal& d)
{
    const int kept = d.exponent + 1 + kDecimals;   // digits at or above 10^-5
    if (kept < 0)
        return "0";
    std::string units = d.digits.substr(0, static_cast<size_t>(std::min<int>(kept, d.digits.size())));
    while (static_cast<int>(units.size()) < kept)
        units += '0';
    if (kept < static_cast<int>(d.digits.size()) && d.digits[static_cast<size_t>(kept)] >= '5') {
        int i = static_cast<int>(units.size()) - 1;
        while (i >= 0 && units[static_cast<size_t>(i)] == '9')
            units[static_cast<size_t>(i--)] = '0';
        if (i < 0)
            units.insert(units.begin(), '1');
        else
            ++units[static_cast<size_t>(i)];
    }
    const auto first = units.find_first_not_of('0');
    return first == std::string::npos ? "0" : units.substr(first);
}

// The "0.00000" form (no leading blanks) with "." as the separator.
std::string displayC(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e18L)
        return fullPrecisionC(value);
    const Decimal d = decimalExpansion(value, kDisplayDigits);
    std::string units = roundedUnits(d);
    bool negative = d.negative;
    if (units == "0")   // the sign of a zero result depends on the size of the value
        negative = d.negative && value != 0 && d.exponent >= -6;
    if (units.size() <= static_cast<size_t>(kDecimals))
        units.insert(0, static_cast<size_t>(kDecimals + 1) - units.size(), '0');
    const size_t point = units.size() - kDecimals;
    std::string text;
    text.reserve(units.size() + 2);
    if (negative)
        text += '-';
    text.append(units, 0, point).append(1, '.').append(units, point);
    return text;
}

QString withSeparator(const std::string& text, const QLocale& locale)
{
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return out.replace(QLatin1Char('.'), locale.decimalPoint());
}

long double parseC(const std::string& text)
{
    return readCNumber(text.c_str());
}

// --- the roundings without a text ---
//
// A text of the tables reads back as the decimal number it shows, rounded to
// the nearest long double. The decimal is N * 10^-k for a whole number N, and
// both N and 10^k (k <= 27) are exact in the 64-bit mantissa, so one division
// or multiplication gives the same nearest value as reading the text.

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the roundings below take the x87 80-bit extended format apart");

constexpr int kMaxExactPower = kMaxExactPowerOfTen;
constexpr long double kDisplayFullFormFrom = 1e18L;


template <std::uint64_t Base, std::size_t Count>
constexpr std::array<std::uint64_t, Count> wholePowers()
{
    std::array<std::uint64_t, Count> powers{};
    std::uint64_t p = 1;
    for (auto& entry : powers) {
        entry = p;
        p *= Base;
    }
    return powers;
}

constexpr auto kWholePowersOfTen = wholePowers<10, 20>();   // up to 10^19 < 2^64
constexpr auto kPowersOfFive = wholePowers<5, 28>();        // up to 5^27 < 2^63
// Below this the display is "0.00000" anyway; from it on the 18-digit
// expansion has an exponent of -9 or more, so 5^(17 - e) fits 64 bits.
constexpr long double kSmallestExpanded = 1e-8L;

__extension__ typedef unsigned __int128 Wide;

// A positive finite magnitude as mantissa * 2^(exponent - 63), the mantissa
// with its top bit set for normal numbers.
struct BinaryParts {
    std::uint64_t mantissa;
    int exponent;
};

BinaryParts binaryParts(long double magnitude)
{
    BinaryParts parts{};
    std::uint16_t signAndExponent = 0;
    std::memcpy(&parts.mantissa, &magnitude, sizeof parts.mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + 8, sizeof signAndExponent);
    parts.exponent = (signAndExponent & 0x7fff) - 16383;
    return parts;
}

// floor(log10(2^exponent)), exact for |exponent| up to 1600.
int decimalExponentEstimate(int exponent)
{
    return (exponent * 78913) >> 18;
}

// magnitude * 10^k in one rounding, or false when 10^|k| is not exact.
bool scaled(long double magnitude, int k, long double& result)
{
    if (k > kMaxExactPower || k < -kMaxExactPower)
        return false;
    result = k >= 0 ? magnitude * kPowersOfTen[static_cast<size_t>(k)]
                    : magnitude / kPowersOfTen[static_cast<size_t>(-k)];
    return true;
}

// whole * 10^-k to the nearest long double, whole < 2^64 and |k| <= 27.
long double fromDecimal(long double whole, int k)
{
    return k >= 0 ? whole / kPowersOfTen[static_cast<size_t>(k)] : whole * kPowersOfTen[static_cast<size_t>(-k)];
}

// The 15-significant-digit rounding of a nonzero finite value. The value is
// brought to [10^14, 10^15] with one rounding and rounded to a whole number.
// There every w + 1/2 is a long double, so the rounding of the product never
// takes it past one half, only onto it: a fraction of exactly one half (a tie,
// or a value beside one) is left to the text. Near a power of ten the scale
// may come out one step off, but then both scales round to the same power.
bool fullPrecisionFast(long double value, long double& result)
{
    const long double magnitude = std::fabs(value);
    const int exponent = binaryParts(magnitude).exponent;
    if (exponent < -1600 || exponent > 1600)
        return false;   // far outside the exact powers anyway
    int k = kFullDigits - 1 - decimalExponentEstimate(exponent);
    long double s = 0;
    if (!scaled(magnitude, k, s))
        return false;
    if (s >= kPowersOfTen[kFullDigits]) {
        if (!scaled(magnitude, --k, s))
            return false;
    } else if (s < kPowersOfTen[kFullDigits - 1]) {
        if (!scaled(magnitude, ++k, s))
            return false;
    }
    // Adding 2^63 leaves no fraction bits: the sum rounds s to a whole number.
    constexpr long double wholeNumbersFrom = 9223372036854775808.0L;
    const long double whole = (s + wholeNumbersFrom) - wholeNumbersFrom;
    if (std::fabs(s - whole) == 0.5L)
        return false;
    const long double rounded = fromDecimal(whole, k);
    result = value < 0 ? -rounded : rounded;
    return true;
}

// Whether a magnitude from 1E-13 to below 1E15 (with 10^k = 5^k * 2^k,
// k <= 27) reads back from its 15-digit text as itself, decided in 128-bit
// integers: with v * 10^k = P * 2^-shift and N the nearest whole number,
// N * 10^-k reads as v when it lies within half an ulp of v, that is when
// 2 |N * 2^shift - P| < 5^k (never equal: 5^k is odd). Returns false when the
// magnitude is out of range or a power of two, whose gap below is narrower.
bool keepsInRange(long double magnitude, bool& keeps)
{
    const BinaryParts parts = binaryParts(magnitude);
    int k = kFullDigits - 1 - decimalExponentEstimate(parts.exponent);   // k or k + 1
    if (k < 0 || k > kMaxExactPower || parts.mantissa == (std::uint64_t(1) << 63))
        return false;
    Wide product = Wide(parts.mantissa) * kPowersOfFive[static_cast<size_t>(k)];
    int shift = 63 - parts.exponent - k;
    if ((product >> shift) >= kWholePowersOfTen[kFullDigits]) {   // sixteen digits: one step less
        if (--k < 0)
            return false;
        product = Wide(parts.mantissa) * kPowersOfFive[static_cast<size_t>(k)];
        ++shift;
    }
    const Wide rest = product & ((Wide(1) << shift) - 1);
    const Wide distance = std::min(rest, (Wide(1) << shift) - rest);
    keeps = 2 * distance < kPowersOfFive[static_cast<size_t>(k)];
    return true;
}

// The 18-digit expansion of a magnitude from 1E-8 to below 1E18 (the decimal
// expansion rounded half to even): digits * 10^(exponent - 17), digits below
// 10^18. The magnitude times 10^(17 - e) is mantissa * 5^(17 - e) (at most 127
// bits) times a power of two, so the rounding is exact in 128-bit integers.
struct Expansion18 {
    std::uint64_t digits;
    int exponent;
};

std::uint64_t roundedScaled(const BinaryParts& parts, int e)
{
    const Wide product = Wide(parts.mantissa) * kPowersOfFive[static_cast<size_t>(kDisplayDigits - 1 - e)];
    const int shift = 46 + e - parts.exponent;   // 2^(exponent - 63) * 2^(17 - e) = 2^-shift
    std::uint64_t digits = static_cast<std::uint64_t>(product >> shift);
    const Wide rest = product & ((Wide(1) << shift) - 1);
    const Wide half = Wide(1) << (shift - 1);
    if (rest > half || (rest == half && (digits & 1) != 0))
        ++digits;
    return digits;
}

Expansion18 expansion18(long double magnitude)
{
    const BinaryParts parts = binaryParts(magnitude);
    Expansion18 x{0, decimalExponentEstimate(parts.exponent)};   // e or e - 1
    x.digits = roundedScaled(parts, x.exponent);
    constexpr std::uint64_t nineteenDigits = kWholePowersOfTen[kDisplayDigits];
    if (x.digits > nineteenDigits)   // the estimate was one low
        x.digits = roundedScaled(parts, ++x.exponent);
    if (x.digits == nineteenDigits) {   // rounded up to a power of ten, written 1.000...
        x.digits /= 10;
        ++x.exponent;
    }
    return x;
}

// The display rounding of |value| < 10^18 as the "0.00000" text gives it:
// the digits of the 18-digit expansion below the fifth decimal round half
// away from zero; a negative value that rounds to zero keeps its sign when
// its expansion reaches 1E-6. Exact, so no text is needed.
long double displayRounded(long double value)
{
    const long double magnitude = std::fabs(value);
    if (magnitude < kSmallestExpanded)
        return 0;   // far below 1E-6: "0.00000"
    const Expansion18 x = expansion18(magnitude);
    const int below = kDisplayDigits - 1 - kDecimals - x.exponent;   // digits below the fifth decimal
    long double rounded = 0;
    if (below <= 0) {
        rounded = fromDecimal(static_cast<long double>(x.digits), kDisplayDigits - 1 - x.exponent);
    } else if (below <= kDisplayDigits) {
        const std::uint64_t unit = kWholePowersOfTen[static_cast<size_t>(below)];
        rounded = fromDecimal(static_cast<long double>((x.digits + unit / 2) / unit), kDecimals);
    }
    const bool negative = value < 0 && (rounded != 0 || x.exponent >= -kDecimals - 1);
    return negative ? -rounded : rounded;
}

[[noreturn]] void notANumber(const QString& text)
{
    throw ConversionError(::ViewTexts::tr("'%1' is not a valid floating point value").arg(text));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Copies the digits at pos into out; returns how many there were.
int takeDigits(const QString& s, qsizetype& pos, std::string& out)
{
    int count = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        out += static_cast<char>(s[pos++].unicode());
        ++count;
    }
    return count;
}

void takeSign(const QString& s, qsizetype& pos, std::string& out)
{
    if (pos < s.size() && (s[pos] == QLatin1Char('+') || s[pos] == QLatin1Char('-')))
        out += static_cast<char>(s[pos++].unicode());
}

// Turns the locale text into the "C" syntax, or returns false.
bool toCSyntax(const QString& s, const QString& separator, std::string& out)
{
    qsizetype pos = 0;
    takeSign(s, pos, out);
    int mantissaDigits = takeDigits(s, pos, out);
    if (!separator.isEmpty() && QStringView(s).mid(pos).startsWith(separator)) {
        pos += separator.size();
        out += '.';
        mantissaDigits += takeDigits(s, pos, out);
    }
    if (mantissaDigits == 0)
        return false;
    if (pos < s.size() && (s[pos] == QLatin1Char('E') || s[pos] == QLatin1Char('e'))) {
        ++pos;
        out += 'e';
        takeSign(s, pos, out);
        if (takeDigits(s, pos, out) == 0)
            return false;
    }
    return pos == s.size();
}

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString formatDisplayValue(long double value, const QLocale& locale)
{
    return QLatin1String(kBlanks) + withSeparator(displayC(value), locale);
}

QString formatFullPrecision(long double value, const QLocale& locale)
{
    return withSeparator(fullPrecisionC(value), locale);
}

long double readLocaleNumber(const QString& text, const QLocale& locale)
{
    std::string cText;
    if (!toCSyntax(trimBlanks(text), locale.decimalPoint(), cText))
        notANumber(text);
    const long double value = parseC(cText);
    if (std::isinf(value))
        notANumber(text);
    return value;
}

long double roundToFullPrecision(long double value)
{
    if (!std::isfinite(value))
        return value;
    long double rounded = 0;
    if (value == 0 || fullPrecisionFast(value, rounded))
        return rounded;
    return parseC(fullPrecisionC(value));
}

long double roundToDisplay(long double value)
{
    if (!std::isfinite(value))
        return value;
    if (std::fabs(value) >= kDisplayFullFormFrom)
        return roundToFullPrecision(value);
    return displayRounded(value);
}

bool keepsFullPrecision(long double value)
{
    if (!std::isfinite(value))
        return false;
    bool keeps = false;
    if (value != 0 && keepsInRange(std::fabs(value), keeps))
        return keeps;
    const long double rounded = roundToFullPrecision(value);
    return rounded == value && std::signbit(rounded) == std::signbit(value);
}

long double roundToFullPrecisionByText(long double value)
{
    if (!std::isfinite(value))
        return value;
    return parseC(fullPrecisionC(value));
}

long double roundToDisplayByText(long double value)
{
    if (!std::isfinite(value))
        return value;
    return parseC(displayC(value));
}
