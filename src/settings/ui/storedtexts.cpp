#include "settings/ui/storedtexts.h"

#include "library/trimmedtext.h"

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
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-')
            sign = "-";
        exponent.erase(0, 1);
    }
    const std::size_t firstDigit = exponent.find_first_not_of('0');
    exponent = firstDigit == std::string::npos ? "0" : exponent.substr(firstDigit);
    return text.substr(0, e) + 'E' + sign + exponent;
}

} // namespace

QString fromReal(long double value)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 18);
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
    return ok ? value : 0;
}

} // namespace StoredText
