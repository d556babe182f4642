#include "library/sectionfile.h"

#include "base/cnumber.h"
#include "base/atomicwrite.h"
#include "base/decimalpowers.h"
#include "base/decodedtext.h"
#include "base/errors.h"
#include "base/trimmedtext.h"

#include <QFile>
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
    return readCNumber(buffer);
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

// Opens a regular file for reading without ever waiting (a pipe or device
// in its place reads as empty); -1 when there is none.
int openRegularFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The first piece is small, as most files are, but holds all that the
// catalogue reads of a name line; later pieces are larger.
constexpr qsizetype kFirstPiece = 8192;
static_assert(kFirstPiece > kNameLineReadLimit);
constexpr qsizetype kPiece = 65536;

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

} // namespace

long double parseNumberRun(std::string_view run)
{
    ValidRun valid;
    const std::size_t breakAt = scanRun(run, valid);
    if (breakAt == kValid)
        return validValue(run, valid);
    return wholeNumberOf(run.substr(0, breakAt));
}

SectionReader::SectionReader(const NativePath& path)
    : fd_(openRegularFile(path.bytes())), end_(fd_ < 0 ? 0 : std::numeric_limits<qint64>::max())
{
}

SectionReader::SectionReader(QByteArray content)
    : window_(std::move(content))
{
    const void* ctrlZ = std::memchr(window_.constData(), kCtrlZ, std::size_t(window_.size()));
    end_ = ctrlZ ? static_cast<const char*>(ctrlZ) - window_.constData() : window_.size();
}

SectionReader::~SectionReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Reads the piece of the file that starts at offset. The data is always
// read forward from its start, so every byte before offset has been looked at
// for a Ctrl+Z already.
bool SectionReader::loadWindowAt(qint64 offset) const
{
    if (fd_ < 0 || offset >= end_)
        return false;
    const qsizetype size = offset == 0 ? kFirstPiece : kPiece;
    window_.resize(size);
    windowStart_ = offset;
    ssize_t got = 0;
    do
        got = ::pread(fd_, window_.data(), std::size_t(size), off_t(offset));
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        window_.clear();
        end_ = offset;
        return false;
    }
    window_.resize(got);
    if (const void* ctrlZ = std::memchr(window_.constData(), kCtrlZ, std::size_t(got)))
        end_ = std::min(end_, offset + (static_cast<const char*>(ctrlZ) - window_.constData()));
    return offset < end_;
}

std::string_view SectionReader::availableAt(qint64 offset) const
{
    if (offset >= end_)
        return {};
    if (offset < windowStart_ || offset >= windowStart_ + window_.size()) {
        if (!loadWindowAt(offset))
            return {};
    }
    const qint64 stop = std::min(end_, windowStart_ + window_.size());
    return {window_.constData() + (offset - windowStart_), std::size_t(stop - offset)};
}

int SectionReader::byteAt(qint64 offset) const
{
    const std::string_view bytes = availableAt(offset);
    return bytes.empty() ? -1 : static_cast<unsigned char>(bytes.front());
}

qint64 SectionReader::firstNonBlankFrom(qint64 offset) const
{
    if (scanFrom_ >= 0 && scanFrom_ <= offset && offset <= nonBlank_)
        return nonBlank_;
    qint64 at = offset;
    for (std::string_view bytes; !(bytes = availableAt(at)).empty();) {
        const auto found = std::find_if_not(bytes.begin(), bytes.end(), isBlank);
        at += found - bytes.begin();
        if (found != bytes.end())
            break;
    }
    at = std::min(at, end_);
    scanFrom_ = offset;
    nonBlank_ = at;
    return at;
}

QByteArray SectionReader::readLine()
{
    return readLinePrefix(std::numeric_limits<qsizetype>::max() - 1);
}

QByteArray SectionReader::readLinePrefix(qsizetype maxBytes)
{
    QByteArray line;
    for (std::string_view bytes; line.size() <= maxBytes && !(bytes = availableAt(pos_)).empty();) {
        const auto stop = std::find_if(bytes.begin(), bytes.end(), isLineEnd);
        const qsizetype length = std::min<qsizetype>(stop - bytes.begin(), maxBytes + 1 - line.size());
        line.append(bytes.data(), length);
        pos_ += length;
        if (stop != bytes.end())
            break;
    }
    return line;
}

void SectionReader::skipLine()
{
    for (std::string_view bytes; !(bytes = availableAt(pos_)).empty();) {
        const auto stop = std::find_if(bytes.begin(), bytes.end(), isLineEnd);
        pos_ += stop - bytes.begin();
        if (stop != bytes.end())
            break;
    }
    const int lineEnd = byteAt(pos_);
    if (lineEnd < 0)
        return;
    ++pos_;
    if (lineEnd == '\r' && byteAt(pos_) == '\n')
        ++pos_;
}

bool SectionReader::atEnd() const { return byteAt(pos_) < 0; }

bool SectionReader::atEndOfPoints() const
{
    return byteAt(firstNonBlankFrom(pos_)) < 0;
}

long double SectionReader::readNumber()
{
    pos_ = firstNonBlankFrom(pos_);
    std::array<char, kMaxRun> run;
    std::size_t length = 0;
    for (int c; length < run.size() && (c = byteAt(pos_)) >= 0 && !isBlank(char(c)); ++pos_)
        run[length++] = char(c);
    if (length == 0)
        return 0;
    return parseNumberRun(std::string_view(run.data(), length));
}

QByteArray readSectionName(const NativePath& path)
{
    return readSectionNameAt(AT_FDCWD, path.bytes());
}

// The name line is read straight into a buffer on the stack with small
// reads: listing a library reads one line from every file, so this is what
// a large library costs to list. It ends at the first CR, LF or Ctrl+Z, like
// every other reading of the file.
QByteArray readSectionNameAt(int folder, const QByteArray& fileName)
{
    const int fd = ::openat(folder, fileName.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {};
    }
    constexpr std::size_t kWanted = std::size_t(kNameLineReadLimit) + 1;
    constexpr std::size_t kFirstRead = 512;
    char buffer[kWanted];
    std::size_t length = 0;
    const auto isNameEnd = [](char c) { return isLineEnd(c) || c == kCtrlZ; };
    while (length < kWanted) {
        const std::size_t want = length == 0 ? kFirstRead : kWanted - length;
        const ssize_t got = ::read(fd, buffer + length, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const char* start = buffer + length;
        const char* stop = std::find_if(start, start + got, isNameEnd);
        length += std::size_t(stop - start);
        if (stop != start + got)
            break;
    }
    ::close(fd);
    return QByteArray(buffer, qsizetype(length));
}

namespace {

SectionFile readWholeSection(SectionReader& reader)
{
    SectionFile file;
    file.name = reader.readLine();
    reader.skipLine();
    while (!reader.atEndOfPoints()) {
        SectionPoint point;
        point.x = reader.readNumber();
        point.y = reader.readNumber();
        reader.skipLine();
        file.points.push_back(point);
    }
    return file;
}

} // namespace

SectionFile readSectionFile(const NativePath& path)
{
    SectionReader reader(path);
    return readWholeSection(reader);
}

SectionFile parseSectionFile(QByteArray content)
{
    SectionReader reader(std::move(content));
    return readWholeSection(reader);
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

void writeSectionFile(const NativePath& path, const QByteArray& name, const std::vector<SectionPoint>& points)
{
    writeSectionFile(path.folder(), path.fileName(), name, points);
}

void writeSectionFile(const NativePath& folder, const QByteArray& fileName, const QByteArray& name,
                      const std::vector<SectionPoint>& points)
{
    writeLibraryFile(folder, fileName, sectionFileContent(name, points));
}

QString decodeSectionName(const QByteArray& bytes)
{
    return decodeUtf8OrLatin1(bytes);
}

QByteArray encodeSectionName(const QString& text, const QByteArray& originalBytes)
{
    if (decodeSectionName(originalBytes) == text)
        return originalBytes;
    return text.toUtf8();
}

namespace {

// Bytes cut inside a UTF-8 sequence lose the incomplete sequence at their end.
QByteArray withoutCutSequence(const QByteArray& bytes)
{
    qsizetype start = bytes.size();
    int continuation = 0;
    while (start > 0 && continuation < 3 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) {
        --start;
        ++continuation;
    }
    if (start == 0)
        return bytes;
    const auto lead = static_cast<unsigned char>(bytes[start - 1]);
    const int needed = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    return needed > continuation ? bytes.left(start - 1) : bytes;
}

} // namespace

QString sectionDisplayName(const QByteArray& nameLine)
{
    // Leading blanks and control characters are single bytes in either
    // decoding; after them, the shown characters take at most four bytes each.
    constexpr qsizetype kShownBytes = 4 * (kShownNameLength + 1);
    const qsizetype limit = std::min(nameLine.size(), kNameLineReadLimit);
    qsizetype start = 0;
    while (start < limit && isBlank(nameLine[start]))
        ++start;
    const qsizetype length = std::min(limit - start, kShownBytes);
    const bool cut = start + length < nameLine.size();
    const QByteArray part = nameLine.mid(start, length);
    const QString shown = trimControlCharacters(decodeSectionName(cut ? withoutCutSequence(part) : part));
    if (!cut || shown.size() > kShownNameLength)
        return boundedDisplayText(shown);
    return shown + QChar(0x2026);
}

QString boundedDisplayText(const QString& text)
{
    if (text.size() <= kShownNameLength)
        return text;
    qsizetype length = kShownNameLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QChar(0x2026);
}
