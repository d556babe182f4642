/*
 * Converts property values to and from the texts kept in the settings store. Numbers are written
 * and read without regard to the user's locale, so a stored value survives a change of language.
 */
#include "settings/ui/storedtexts.h"

#include "base/trimmedtext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace StoredText {

namespace {

// "1.5e+20" -> "1.5E20", "1e-05" -> "1E-5".
std::string tidyExponent(const std::string& text)
{
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::size_t digits = e + 1;
    const bool negative = digits < text.size() && text[digits] == '-';
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
        ++digits;
    // Skips the exponent's leading zeros: in "1e-05" this finds the 5.
    const std::size_t firstDigit = text.find_first_not_of('0', digits);
    // Built by appending characters: g++ 12 with the sanitizers warns
    // (wrongly, -Wrestrict) about assigning or adding short strings here.
    std::string result(text, 0, e);
    result.push_back('E');
    if (negative)
        result.push_back('-');
    if (firstDigit == std::string::npos)
        result.push_back('0');
    else
        result.append(text, firstDigit, std::string::npos);
    return result;
}

} // namespace

QString fromReal(long double value)
{
    // Negative zero compares equal to 0, so it never gives "-0"; NaN is stored as zero too.
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 18);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    return QString::fromStdString(tidyExponent(std::string(buffer, result.ptr)));
}

QString trimmed(const QString& text)
{
    return trimControlCharacters(text);
}

int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // A number too large for int also fails: "2147483648" gives 0.
    return ok ? value : 0;
}

} // namespace StoredText
