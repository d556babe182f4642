// Feeds arbitrary bytes to the section file reader and writer and checks what
// must hold for every input:
//  - a number run without a digit before its exponent mark gives 0; a run that
//    follows the number syntax gives what strtold gives for it (within one unit
//    in the last place); a broken run gives the digits before the break taken
//    as one whole number;
//  - the reader's line operations never return a line end or Ctrl+Z, and once
//    at the end the reader stays there and reads nothing;
//  - a parsed file has a name free of line ends, kept byte for byte when it is
//    shown and saved unchanged, and no NaN among its points;
//  - reading the bytes from a file gives what parsing them in memory gives;
//  - writing what was read and reading it back keeps the name and the number
//    of points, and every finite value of sane magnitude is equal after
//    rounding to five decimals;
//  - a written number is the five-decimal rounding of its value.

#include "library/sectionfile.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <locale.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxRun = 64;
constexpr long double kSane = 1e12L; // five decimals of such a value fit the 64-bit mantissa

std::string show(long double value)
{
    std::array<char, 96> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 21);
    return std::string(buffer.data(), result.ptr);
}

std::string quoted(std::string_view bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += char(c);
        } else {
            std::array<char, 8> escape;
            std::snprintf(escape.data(), escape.size(), "\\x%02x", c);
            out += escape.data();
        }
    }
    return out + "\"";
}

std::string quoted(const QByteArray& bytes) { return quoted(std::string_view(bytes.constData(), std::size_t(bytes.size()))); }

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

long double strtoldOf(const std::string& text) { return strtold_l(text.c_str(), nullptr, cLocale()); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool sameValue(long double a, long double b)
{
    return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

// ---------------------------------------------------------------- number runs

// Where a run leaves the syntax sign, digits, "." digits, exponent mark with
// an optional sign and at least one digit; npos when it follows it.
std::size_t syntaxBreak(std::string_view run)
{
    std::size_t i = 0;
    const std::size_t n = run.size();
    if (i < n && (run[i] == '+' || run[i] == '-')) {
        if (++i == n)
            return i;
    }
    while (i < n && isDigit(run[i]))
        ++i;
    if (i < n && run[i] == '.') {
        for (++i; i < n && isDigit(run[i]);)
            ++i;
    }
    if (i < n && (run[i] == 'e' || run[i] == 'E')) {
        ++i;
        if (i < n && (run[i] == '+' || run[i] == '-'))
            ++i;
        if (i == n || !isDigit(run[i]))
            return i;
        while (i < n && isDigit(run[i]))
            ++i;
    }
    return i == n ? std::string_view::npos : i;
}

void checkRun(std::string_view run)
{
    const long double value = parseNumberRun(run);
    const auto detail = [&] { return quoted(run) + " gave " + show(value); };
    CHECK(!std::isnan(value), detail());

    const std::size_t breakAt = syntaxBreak(run);
    if (breakAt != std::string_view::npos) {
        std::string digits;
        for (char c : run.substr(0, breakAt))
            if (isDigit(c))
                digits += c;
        const long double expected = digits.empty() ? 0.0L : strtoldOf(digits);
        CHECK(sameValue(value, expected), detail() + ", expected the whole number " + show(expected));
        return;
    }
    const std::string_view mantissa = run.substr(0, run.find_first_of("eE"));
    if (mantissa.find_first_of("0123456789") == std::string_view::npos) {
        CHECK(value == 0, detail());
        return;
    }
    const long double expected = strtoldOf(std::string(run));
    const bool withinOneUnit = value == expected || nextafterl(expected, value) == value;
    CHECK(withinOneUnit && std::signbit(value) == std::signbit(expected), detail() + ", strtold gives " + show(expected));
}

// The runs as the reader cuts them, and the longer uncut ones as they stand;
// the first 128 words only, which keeps long inputs quick.
void checkRuns(const QByteArray& content)
{
    const std::string_view bytes(content.constData(), std::size_t(content.size()));
    std::size_t i = 0;
    for (int words = 0; i < bytes.size() && words < 128;) {
        if (isBlank(bytes[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < bytes.size() && !isBlank(bytes[end]))
            ++end;
        const std::string_view word = bytes.substr(i, end - i);
        ++words;
        for (std::size_t at = 0; at < word.size(); at += kMaxRun)
            checkRun(word.substr(at, kMaxRun));
        if (word.size() > kMaxRun)
            checkRun(word.substr(0, 4096));
        i = end;
    }
}

// ---------------------------------------------------------------- reader

bool holdsLineEnd(const QByteArray& bytes)
{
    return bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\x1a');
}

// Runs the reader's operations in an order taken from the bytes themselves.
void checkReaderSteps(const QByteArray& content)
{
    SectionReader reader(content);
    // atEndOfPoints() looks at the rest of the data, so long inputs get a bounded number of steps.
    const qsizetype steps = std::min<qsizetype>(2 * content.size() + 8, 300);
    bool ended = reader.atEnd();
    for (qsizetype step = 0; step < steps; ++step) {
        const int operation = content.isEmpty() ? 0 : static_cast<unsigned char>(content[step % content.size()]) % 5;
        switch (operation) {
        case 0: {
            const QByteArray line = reader.readLine();
            CHECK(!holdsLineEnd(line), "line " + quoted(line));
            CHECK(!ended || line.isEmpty(), "line after the end " + quoted(line));
            CHECK(reader.readLine().isEmpty(), "a second read of the same line gave text");
            break;
        }
        case 1:
            reader.skipLine();
            break;
        case 2: {
            const long double value = reader.readNumber();
            CHECK(!std::isnan(value), "number " + show(value));
            CHECK(!ended || value == 0, "number after the end " + show(value));
            break;
        }
        case 3:
            CHECK(!reader.atEnd() || reader.atEndOfPoints(), "at the end but not at the end of the points");
            break;
        default:
            if (reader.atEndOfPoints())
                CHECK(reader.readNumber() == 0, "a number among blanks");
            break;
        }
        CHECK(!ended || reader.atEnd(), "the reader left the end");
        ended = reader.atEnd();
    }
}

// Runs of characters above code 32, each counted once per 64 characters:
// the most numbers the data can give.
std::size_t runCount(std::string_view bytes)
{
    std::size_t count = 0;
    std::size_t length = 0;
    for (char c : bytes) {
        if (isBlank(c)) {
            length = 0;
        } else if (length++ % kMaxRun == 0) {
            ++count;
        }
    }
    return count;
}

void checkParsed(const QByteArray& content, const SectionFile& file)
{
    CHECK(!holdsLineEnd(file.name), "name " + quoted(file.name));
    CHECK(content.startsWith(file.name), "name " + quoted(file.name) + " is not the first line");
    const qsizetype ctrlZ = content.indexOf('\x1a');
    const QByteArray data = ctrlZ < 0 ? content : content.left(ctrlZ);
    const std::size_t runs = runCount(std::string_view(data.constData(), std::size_t(data.size())));
    CHECK(file.points.size() <= runs, std::to_string(file.points.size()) + " points from " + std::to_string(runs) + " runs");
    for (const SectionPoint& point : file.points)
        CHECK(!std::isnan(point.x) && !std::isnan(point.y), "NaN in a point");
    // A name shown and saved unchanged keeps its bytes.
    CHECK(encodeSectionName(decodeSectionName(file.name), file.name) == file.name, "name " + quoted(file.name));
}

// The same bytes read from a file (a memory file, reached by its path).
void checkFileReading(const QByteArray& content, const SectionFile& parsed)
{
    static const int fd = memfd_create("section", 0);
    CHECK(fd >= 0, "memfd_create failed");
    CHECK(ftruncate(fd, 0) == 0, "ftruncate failed");
    CHECK(pwrite(fd, content.constData(), std::size_t(content.size()), 0) == content.size(), "pwrite failed");
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    CHECK(readSectionName(path) == parsed.name.left(kNameLineReadLimit + 1), "the name read from the file differs");
    const SectionFile file = readSectionFile(path);
    CHECK(file.name == parsed.name, "the file's name differs");
    CHECK(file.points.size() == parsed.points.size(), "the file gave another number of points");
    for (std::size_t i = 0; i < file.points.size(); ++i)
        CHECK(sameValue(file.points[i].x, parsed.points[i].x) && sameValue(file.points[i].y, parsed.points[i].y),
              "point " + std::to_string(i) + " differs when read from the file");
}

// ---------------------------------------------------------------- writer

// The written text by the rule itself: the magnitude taken to 17 decimals
// (below 10) or to 18 significant digits, then the sixth decimal rounds the
// fifth half up, away from zero; "-" for a negative value.
std::string referenceText(long double value)
{
    const long double magnitude = std::fabs(value);
    std::array<char, 128> buffer;
    std::string digits;
    std::size_t integerDigits = 0;
    if (magnitude < 10) {
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, 17);
        const std::string text(buffer.data(), result.ptr); // "d.ddddddddddddddddd", or "10.000..." when it rounds up
        const std::size_t point = text.find('.');
        digits = text.substr(0, point) + text.substr(point + 1);
        integerDigits = point;
    } else {
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, 17);
        const std::string text(buffer.data(), result.ptr); // "d.ddddddddddddddddde+XX"
        const std::size_t mark = text.find('e');
        digits = text.substr(0, 1) + text.substr(2, mark - 2);
        integerDigits = std::size_t(std::stoi(text.substr(mark + 1))) + 1;
    }
    digits.resize(std::max(digits.size(), integerDigits + 6), '0');
    const bool up = digits[integerDigits + 5] >= '5';
    digits.resize(integerDigits + 5);
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, "1");
            ++integerDigits;
        } else {
            ++digits[i - 1];
        }
    }
    return (std::signbit(value) ? "-" : "") + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

void checkFormat(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e40L)
        return;
    const QByteArray text = formatFileNumber(value, 0);
    const std::string expected = referenceText(value);
    CHECK(text.toStdString() == expected, show(value) + " written " + quoted(text) + ", expected " + expected);

    const QByteArray padded = formatFileNumber(value, 9);
    CHECK(padded.size() == std::max<qsizetype>(9, text.size()) && padded.endsWith(text)
              && padded.left(padded.size() - text.size()).count(' ') == padded.size() - text.size(),
          "padded " + quoted(padded));

    if (text.size() <= qsizetype(kMaxRun)) {
        const long double back = parseNumberRun(std::string_view(text.constData(), std::size_t(text.size())));
        const long double tolerance = 0.000005L + 1e-17L + std::fabs(value) * 2e-17L;
        CHECK(std::fabs(back - value) <= tolerance, show(value) + " read back as " + show(back));
    }
}

// Values made from the bytes: any mantissa at a spread of exponents, and
// values a few units in the last place from a five-decimal rounding line.
void checkFormatsOf(const QByteArray& content)
{
    for (qsizetype at = 0; at + 10 <= content.size() && at < 80; at += 10) {
        std::uint64_t mantissa = 0;
        std::memcpy(&mantissa, content.constData() + at, sizeof mantissa);
        const auto control = static_cast<unsigned char>(content[at + 8]);
        const auto shift = static_cast<unsigned char>(content[at + 9]);
        const long double sign = (control & 1) ? -1.0L : 1.0L;
        checkFormat(sign * ldexpl(static_cast<long double>(mantissa), int(shift) - 190));

        const long double units = static_cast<long double>(mantissa % 100000000000000ULL); // below 1e9 as a value
        long double nearLine = (units + 0.5L) / 100000.0L;
        for (int step = 0; step < int(control >> 1) % 9; ++step)
            nearLine = nextafterl(nearLine, (control & 0x80) ? 0.0L : 1e20L);
        checkFormat(sign * nearLine);
    }
}

bool sane(long double value) { return std::isfinite(value) && std::fabs(value) < kSane; }

bool fitsOneRun(long double value)
{
    return std::isfinite(value) && formatFileNumber(value, 0).size() <= qsizetype(kMaxRun);
}

void checkRoundTrip(const SectionFile& file)
{
    const QByteArray written = sectionFileContent(file.name, file.points);
    const SectionFile back = parseSectionFile(written);
    CHECK(back.name == file.name, "name " + quoted(file.name) + " read back as " + quoted(back.name));
    CHECK(back.points.size() == file.points.size(),
          std::to_string(file.points.size()) + " points read back as " + std::to_string(back.points.size()));

    bool allFit = true;
    for (std::size_t i = 0; i < file.points.size(); ++i) {
        const SectionPoint& point = file.points[i];
        const SectionPoint& again = back.points[i];
        if (i < 32) { // the written text of the rest is still checked against the read-back value below
            checkFormat(point.x);
            checkFormat(point.y);
        }
        const std::string where = "point " + std::to_string(i) + " ";
        if (sane(point.x))
            CHECK(formatFileNumber(again.x, 0) == formatFileNumber(point.x, 0),
                  where + "x " + show(point.x) + " read back as " + show(again.x));
        if (fitsOneRun(point.x) && sane(point.y))
            CHECK(formatFileNumber(again.y, 0) == formatFileNumber(point.y, 0),
                  where + "y " + show(point.y) + " read back as " + show(again.y));
        allFit = allFit && fitsOneRun(point.x) && fitsOneRun(point.y);
    }
    // What was written once is written again the same.
    if (allFit)
        CHECK(sectionFileContent(back.name, back.points) == written, "a second round trip changed the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    checkRuns(content);
    checkReaderSteps(content);
    const SectionFile file = parseSectionFile(content);
    checkParsed(content, file);
    checkFileReading(content, file);
    checkRoundTrip(file);
    checkFormatsOf(content);
    return 0;
}
