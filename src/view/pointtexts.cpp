#include "view/pointtexts.h"

#include "library/errors.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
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
    return (negative ? "-" : "") + units.substr(0, point) + '.' + units.substr(point);
}

QString withSeparator(const std::string& text, const QLocale& locale)
{
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return out.replace(QLatin1Char('.'), locale.decimalPoint());
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

long double parseC(const std::string& text)
{
    return strtold_l(text.c_str(), nullptr, cLocale());
}

[[noreturn]] void notANumber(const QString& text)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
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
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kFullDigits - 1);
    return parseC(std::string(buffer, result.ptr));
}

long double roundToDisplay(long double value)
{
    if (!std::isfinite(value))
        return value;
    return parseC(displayC(value));
}
