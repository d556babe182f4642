#include "edit/exportname.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

constexpr int maxThickness = 999;

// A number text taken apart: its significant digits without leading zeros
// and where the decimal point falls among them (value = 0.digits * 10^point).
struct DecimalText {
    std::string ascii; // the number rewritten with "." and ASCII digits, for from_chars
    bool negative = false;
    std::string digits;
    long long point = 0;
};

bool isBlank(QChar c) { return c.unicode() <= 32; }

// Maps a digit of the text (ASCII or the locale's own digits) to 0..9, else -1.
int digitValue(QChar c, QChar zero)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (zero != u'0' && c.unicode() >= zero.unicode() && c.unicode() <= zero.unicode() + 9)
        return c.unicode() - zero.unicode();
    return -1;
}

class NumberScanner {
public:
    NumberScanner(const QString& text, const QLocale& locale) : text_(text), locale_(locale)
    {
        const QString zero = locale.zeroDigit();
        zero_ = zero.size() == 1 ? zero.at(0) : QChar(u'0');
    }

    std::optional<DecimalText> scan()
    {
        skipBlanks();
        readSign(result_.negative);
        if (result_.negative)
            result_.ascii += '-';
        const int intDigits = readDigits(true);
        int fracDigits = 0;
        if (skip(locale_.decimalPoint())) {
            result_.ascii += '.';
            fracDigits = readDigits(false);
        }
        if (intDigits + fracDigits == 0)
            return std::nullopt;
        if (!readExponent())
            return std::nullopt;
        skipBlanks();
        if (pos_ != text_.size())
            return std::nullopt;
        stripLeadingZeros();
        return result_;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_.at(pos_)))
            ++pos_;
    }

    bool skip(const QString& token)
    {
        if (token.isEmpty() || !QStringView(text_).mid(pos_).startsWith(token))
            return false;
        pos_ += token.size();
        return true;
    }

    void readSign(bool& negative)
    {
        negative = skip(QStringLiteral("-")) || skip(locale_.negativeSign());
        if (!negative && !skip(QStringLiteral("+")))
            skip(locale_.positiveSign());
    }

    // Digits of the mantissa; those before the separator move the point.
    int readDigits(bool beforePoint)
    {
        int count = 0;
        for (int d; pos_ < text_.size() && (d = digitValue(text_.at(pos_), zero_)) >= 0; ++pos_, ++count) {
            result_.ascii += char('0' + d);
            result_.digits += char('0' + d);
            if (beforePoint)
                ++result_.point;
        }
        return count;
    }

    // An optional "E" part: sign and at least one digit. Saturates far beyond
    // any exponent that still leaves a finite, nonzero long double.
    bool readExponent()
    {
        if (pos_ >= text_.size() || (text_.at(pos_) != u'e' && text_.at(pos_) != u'E'))
            return true;
        ++pos_;
        result_.ascii += 'e';
        bool negative = false;
        readSign(negative);
        result_.ascii += negative ? '-' : '+';
        long long exponent = 0;
        int count = 0;
        for (int d; pos_ < text_.size() && (d = digitValue(text_.at(pos_), zero_)) >= 0; ++pos_, ++count) {
            result_.ascii += char('0' + d);
            exponent = std::min(exponent * 10 + d, 1'000'000LL);
        }
        result_.point += negative ? -exponent : exponent;
        return count > 0;
    }

    void stripLeadingZeros()
    {
        const auto first = result_.digits.find_first_not_of('0');
        const auto zeros = first == std::string::npos ? result_.digits.size() : first;
        result_.digits.erase(0, zeros);
        result_.point -= static_cast<long long>(zeros);
    }

    const QString& text_;
    const QLocale& locale_;
    QChar zero_;
    qsizetype pos_ = 0;
    DecimalText result_;
};

// The text as a finite number, or nothing.
std::optional<DecimalText> readThickness(const QString& text, const QLocale& locale, long double& value)
{
    auto decimal = NumberScanner(text, locale).scan();
    if (!decimal)
        return std::nullopt;
    const std::string& ascii = decimal->ascii;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return decimal;
}

// Integer part and tenths digit, read off the digits without any arithmetic.
QString integerAndTenths(const DecimalText& t)
{
    if (t.digits.empty() || t.negative)
        return QStringLiteral("0_0");
    // The first digit is nonzero, so a point four or more places in means 1000 or more.
    if (t.point > 3)
        return QString::number(maxThickness) + QStringLiteral("_0");
    const auto digitAt = [&](long long i) {
        return i >= 0 && i < static_cast<long long>(t.digits.size()) ? t.digits[size_t(i)] : '0';
    };
    QString name;
    for (long long i = 0; i < t.point; ++i)
        name += QLatin1Char(digitAt(i));
    if (name.isEmpty())
        name = QStringLiteral("0");
    return name + u'_' + QLatin1Char(digitAt(t.point));
}

} // namespace

long double thicknessValue(const QString& text, const QLocale& locale)
{
    long double value = 0;
    return readThickness(text, locale, value) ? value : 0;
}

QString exportFileName(const QString& originalFileName, const QString& thicknessText, const QLocale& locale)
{
    long double value = 0;
    const auto decimal = readThickness(thicknessText, locale, value);
    const QString base = originalFileName.section(u'.', 0, 0);
    return base + (decimal ? integerAndTenths(*decimal) : QStringLiteral("0_0")) + QStringLiteral(".dat");
}

QByteArray exportFileBytes(const QByteArray& originalFileName, const QString& thicknessText, const QLocale& locale)
{
    // What follows the base is digits, "_" and ".dat": plain ASCII.
    const qsizetype dot = originalFileName.indexOf('.');
    const QByteArray base = dot < 0 ? originalFileName : originalFileName.left(dot);
    return base + exportFileName(QString(), thicknessText, locale).toLatin1();
}
