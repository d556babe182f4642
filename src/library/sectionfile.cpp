#include "library/sectionfile.h"

#include "library/decimalpowers.h"

#include "library/errors.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kCtrlZ = 26;
constexpr qsizetype kMaxRun = 64;
constexpr int kMaxFastDigits = 19; // every 19-digit integer fits in 64 bits
constexpr int kMaxFastPower = kMaxExactPowerOfTen;

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// File numbers never follow the user's locale.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}


// Converts text that strtold accepts in full; overflow gives +-infinity,
// underflow 0 (or a subnormal).
long double convertText(std::string_view text)
{
    std::array<char, 2 * kMaxRun + 2> small;
    std::string large;
    char* buffer = small.data();
    if (text.size() >= small.size()) {
        large.assign(text);
        buffer = large.data();
    } else {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return strtold_l(buffer, nullptr, cLocale());
}

// The digits among the characters read before a run broke, taken together
// as one whole number with no point, exponent or sign.
long double wholeNumberOf(std::string_view prefix)
{
    std::uint64_t n = 0;
    int count = 0;
    for (char c : prefix) {
        if (!isDigit(c))
            continue;
        if (++count > kMaxFastDigits) {
            std::string digits;
            std::copy_if(prefix.begin(), prefix.end(), std::back_inserter(digits), isDigit);
            return convertText(digits);
        }
        n = n * 10 + std::uint64_t(c - '0');
    }
    return static_cast<long double>(n);
}

// The pieces of a run that follows the number syntax.
struct ValidRun {
    bool negative = false;
    std::uint64_t mantissa = 0; // the first significant digits
    int significantDigits = 0;  // after leading zeros, all of them
    long long scale = 0;        // power of ten that applies to mantissa
};

constexpr std::size_t kValid = std::size_t(-1);

// Reads a run by the syntax sign, digits, "." digits, exponent. Returns
// kValid for a run that follows it, else the position where it breaks (the
// length of the run when a required character is missing at its end).
std::size_t scanRun(std::string_view run, ValidRun& valid)
{
    std::size_t i = 0;
    const std::size_t n = run.size();
    auto takeMantissaDigit = [&valid](char c, bool fraction) {
        if (c == '0' && valid.significantDigits == 0) {
            if (fraction)
                --valid.scale;
            return;
        }
        if (valid.significantDigits < kMaxFastDigits) {
            valid.mantissa = valid.mantissa * 10 + std::uint64_t(c - '0');
            if (fraction)
                --valid.scale;
        } else if (!fraction) {
            ++valid.scale;
        }
        ++valid.significantDigits;
    };

    if (i < n && (run[i] == '+' || run[i] == '-')) {
        valid.negative = run[i] == '-';
        if (++i == n)
            return i; // a lone sign
    }
    while (i < n && isDigit(run[i]))
        takeMantissaDigit(run[i++], false);
    if (i < n && run[i] == '.') {
        ++i;
        while (i < n && isDigit(run[i]))
            takeMantissaDigit(run[i++], true);
    }
    if (i < n && (run[i] == 'e' || run[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (run[i] == '+' || run[i] == '-')) {
            negativeExponent = run[i] == '-';
            ++i;
        }
        if (i == n || !isDigit(run[i]))
            return i; // an exponent mark needs a digit
        long long exponent = 0;
        for (; i < n && isDigit(run[i]); ++i)
            exponent = std::min(exponent * 10 + (run[i] - '0'), 1'000'000'000LL);
        valid.scale += negativeExponent ? -exponent : exponent;
    }
    return i == n ? kValid : i;
}

long double validValue(std::string_view run, const ValidRun& valid)
{
    if (valid.mantissa == 0)
        return valid.negative ? -0.0L : 0.0L;
    long double value = 0;
    if (valid.significantDigits <= kMaxFastDigits && valid.scale >= -kMaxFastPower && valid.scale <= kMaxFastPower) {
        // Both operands are exact, so one operation rounds once.
        const long double mantissa = static_cast<long double>(valid.mantissa);
        value = valid.scale < 0 ? mantissa / kPowersOfTen[std::size_t(-valid.scale)]
                                : mantissa * kPowersOfTen[std::size_t(valid.scale)];
        return valid.negative ? -value : value;
    }
    return convertText(run);
}

// Reads a whole file, or nothing when it cannot be read. A read error in the
// middle keeps what was read before it.
QByteArray readFileBytes(const QString& path, bool firstLineOnly)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The name needs a few bytes; a whole file is read in one go (one byte
        // more than its size shows the end), then in steps if it grew meanwhile.
        qsizetype chunk = firstLineOnly ? 256 : qsizetype(info.st_size) + 1;
        qsizetype size = 0;
        for (;;) {
            bytes.resize(size + chunk);
            const ssize_t got = ::read(fd, bytes.data() + size, std::size_t(chunk));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            const char* fresh = bytes.constData() + size;
            size += got;
            if (!firstLineOnly)
                chunk = 65536;
            if (firstLineOnly
                && std::any_of(fresh, fresh + got, [](char c) { return isLineEnd(c) || c == kCtrlZ; }))
                break;
        }
        bytes.resize(size);
    }
    ::close(fd);
    return bytes;
}

// The text of a number without padding: sign, integer digits, ".", five
// decimals. The magnitude is first taken to 17 decimals (below 10) or to 18
// significant digits; then the sixth decimal rounds half up, away from zero.
// This is the exact way, through the full decimal expansion.
std::string exactNumberText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const long double magnitude = std::fabs(value);

    std::array<char, 64> raw;
    std::string digits; // integer digits followed by the decimals
    std::size_t integerDigits = 0;
    if (magnitude < 10) {
        const auto result = std::to_chars(raw.data(), raw.data() + raw.size(), magnitude, std::chars_format::fixed, 17);
        const std::string_view text(raw.data(), std::size_t(result.ptr - raw.data()));
        const std::size_t point = text.find('.');
        digits.append(text.substr(0, point)).append(text.substr(point + 1));
        integerDigits = point;
    } else {
        const auto result =
            std::to_chars(raw.data(), raw.data() + raw.size(), magnitude, std::chars_format::scientific, 17);
        const std::string_view text(raw.data(), std::size_t(result.ptr - raw.data()));
        const std::size_t mark = text.find('e');
        digits.push_back(text[0]);
        digits.append(text.substr(2, mark - 2));
        int exponent = 0;
        std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
        integerDigits = std::size_t(exponent) + 1;
    }
    if (digits.size() < integerDigits + 6)
        digits.resize(integerDigits + 6, '0');

    const bool roundUp = digits[integerDigits + 5] >= '5';
    digits.resize(integerDigits + 5);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++integerDigits;
        } else {
            ++digits[i - 1];
        }
    }

    std::string text;
    text.reserve(digits.size() + 2);
    if (std::signbit(value))
        text.push_back('-');
    text.append(digits, 0, integerDigits).append(1, '.').append(digits, integerDigits, 5);
    return text;
}

// The same rounding on the value in units of 0.00001, for magnitudes below
// 10^13. Taking the magnitude to 17 decimals (or 18 significant digits) and
// then rounding the sixth decimal half up adds one unit exactly when the
// fraction of the units exceeds 0.5 - 0.5 * 10^-k, k being the decimals kept
// beyond the fifth (0.5 when there are none). A value too close to that line
// to decide on the product in extended precision gives false: it takes the
// exact way.
bool fiveDecimalUnits(long double magnitude, std::uint64_t& units)
{
    constexpr long double kLimit = 1e13L;
    if (!(magnitude < kLimit))
        return false;
    int extraDecimals = 12;
    if (magnitude >= 10) {
        int integerDigits = 2;
        while (integerDigits < 13 && magnitude >= kPowersOfTen[std::size_t(integerDigits)])
            ++integerDigits;
        extraDecimals = 13 - integerDigits;
    }
    const long double scaled = magnitude * 100000.0L;
    const long double whole = std::floor(scaled);
    const long double fraction = scaled - whole; // exact
    // With no decimal beyond the fifth, the 18 digits round to nearest at 0.5.
    const long double line = extraDecimals > 0 ? 0.5L - 0.5L / kPowersOfTen[std::size_t(extraDecimals)] : 0.5L;
    const long double margin = 4 * std::numeric_limits<long double>::epsilon() * std::max(scaled, 1.0L);
    if (std::fabs(fraction - line) <= margin)
        return false;
    units = static_cast<std::uint64_t>(whole) + (fraction > line ? 1 : 0);
    return true;
}

std::string numberText(long double value)
{
    std::uint64_t units = 0;
    if (!std::isfinite(value) || !fiveDecimalUnits(std::fabs(value), units))
        return exactNumberText(value);
    std::array<char, 32> text;
    char* end = text.data();
    if (std::signbit(value))
        *end++ = '-';
    end = std::to_chars(end, text.data() + text.size(), units / 100000).ptr;
    *end++ = '.';
    std::uint64_t decimals = units % 100000;
    for (int i = 4; i >= 0; --i, decimals /= 10)
        end[i] = char('0' + decimals % 10);
    end += 5;
    return std::string(text.data(), end);
}

void appendPadded(QByteArray& out, const std::string& text, std::size_t minWidth)
{
    if (text.size() < minWidth)
        out.append(qsizetype(minWidth - text.size()), ' ');
    out.append(text.data(), qsizetype(text.size()));
}

void appendPointLine(QByteArray& out, long double x, long double y)
{
    constexpr std::size_t xWidth = 7;
    constexpr std::size_t yWidth = 9;
    appendPadded(out, numberText(x), xWidth);
    const std::string yText = numberText(y);
    if (yText.size() >= yWidth)
        out.append(' '); // X and Y never touch, so every line reads back as two numbers
    appendPadded(out, yText, yWidth);
}

// A short write (a full disk) sets no error text on the file; the system's
// error number then tells why.
QString failureReason(const QFileDevice& file, int systemError)
{
    const QString reason = file.errorString();
    if (file.error() != QFileDevice::NoError && !reason.isEmpty() && reason != QLatin1String("Unknown error"))
        return reason;
    return qt_error_string(systemError);
}

[[noreturn]] void throwSaveError(const QString& path, const QString& reason)
{
    throw SaveError(QStringLiteral("Cannot save \"%1\": %2").arg(path, reason));
}

} // namespace

long double parseNumberRun(std::string_view run)
{
    ValidRun valid;
    const std::size_t breakAt = scanRun(run, valid);
    if (breakAt == kValid)
        return validValue(run, valid);
    return wholeNumberOf(run.substr(0, breakAt));
}

SectionReader::SectionReader(const QString& path)
    : SectionReader(readFileBytes(path, false))
{
}

SectionReader::SectionReader(QByteArray content)
    : data_(std::move(content))
{
    const char* begin = data_.constData();
    const void* ctrlZ = std::memchr(begin, kCtrlZ, std::size_t(data_.size()));
    end_ = ctrlZ ? static_cast<const char*>(ctrlZ) - begin : data_.size();
}

QByteArray SectionReader::readLine()
{
    const char* begin = data_.constData();
    const char* stop = std::find_if(begin + pos_, begin + end_, isLineEnd);
    const qsizetype start = pos_;
    pos_ = stop - begin;
    return data_.mid(start, pos_ - start);
}

void SectionReader::skipLine()
{
    const char* begin = data_.constData();
    pos_ = std::find_if(begin + pos_, begin + end_, isLineEnd) - begin;
    if (pos_ >= end_)
        return;
    if (begin[pos_++] == '\r' && pos_ < end_ && begin[pos_] == '\n')
        ++pos_;
}

bool SectionReader::atEnd() const { return pos_ >= end_; }

bool SectionReader::atEndOfPoints() const
{
    const char* begin = data_.constData();
    return std::all_of(begin + pos_, begin + end_, isBlank);
}

long double SectionReader::readNumber()
{
    const char* begin = data_.constData();
    while (pos_ < end_ && isBlank(begin[pos_]))
        ++pos_;
    if (pos_ >= end_)
        return 0;
    const qsizetype start = pos_;
    const qsizetype limit = std::min(end_, pos_ + kMaxRun);
    while (pos_ < limit && !isBlank(begin[pos_]))
        ++pos_;
    return parseNumberRun(std::string_view(begin + start, std::size_t(pos_ - start)));
}

QByteArray readSectionName(const QString& path)
{
    SectionReader reader(readFileBytes(path, true));
    return reader.readLine();
}

SectionFile readSectionFile(const QString& path) { return parseSectionFile(readFileBytes(path, false)); }

SectionFile parseSectionFile(QByteArray content)
{
    const qsizetype lineFeeds = content.count('\n');
    const qsizetype lineEnds = lineFeeds > 0 ? lineFeeds : content.count('\r');
    SectionReader reader(std::move(content));
    SectionFile file;
    file.name = reader.readLine();
    reader.skipLine();
    file.points.reserve(std::size_t(lineEnds) + 1);
    while (!reader.atEndOfPoints()) {
        SectionPoint point;
        point.x = reader.readNumber();
        point.y = reader.readNumber();
        reader.skipLine();
        file.points.push_back(point);
    }
    return file;
}

QByteArray formatFileNumber(long double value, int minWidth)
{
    QByteArray out;
    appendPadded(out, numberText(value), std::size_t(std::max(minWidth, 0)));
    return out;
}

QByteArray formatPointLine(long double x, long double y)
{
    QByteArray out;
    appendPointLine(out, x, y);
    return out;
}

QByteArray sectionFileContent(const QByteArray& name, const std::vector<SectionPoint>& points)
{
    QByteArray out;
    out.reserve(name.size() + 2 + qsizetype(points.size()) * 20);
    out.append(name).append("\r\n");
    for (const SectionPoint& point : points) {
        appendPointLine(out, point.x, point.y);
        out.append("\r\n");
    }
    return out;
}

void writeSectionFile(const QString& path, const QByteArray& name, const std::vector<SectionPoint>& points)
{
    const QByteArray content = sectionFileContent(name, points);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwSaveError(path, failureReason(file, errno));
    // commit() does not notice a failed final flush, so flush here and check.
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = failureReason(file, errno);
        file.cancelWriting();
        throwSaveError(path, reason);
    }
    if (!file.commit())
        throwSaveError(path, failureReason(file, errno));
}

QString decodeSectionName(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QByteArray encodeSectionName(const QString& text, const QByteArray& originalBytes)
{
    if (decodeSectionName(originalBytes) == text)
        return originalBytes;
    return text.toUtf8();
}
