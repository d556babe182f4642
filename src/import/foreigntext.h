#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

// A point as another program's file holds it, with the line it stands on so
// that a refusal can say where the problem is. The values stay long double:
// the section format rounds the sixth decimal of a value taken to 17
// decimals, and a double is off by up to 5.5e-17 near 1, enough to round
// "0.999995" down where the program's own reading of the same text rounds it
// up. Each value keeps only the bytes a long double really uses (10 of the
// 16 it occupies on x86, where the rest is padding), as a large file keeps
// one point per line: 24 bytes with the line instead of 48.
class OutlinePoint {
public:
    OutlinePoint() = default;
    OutlinePoint(long double x, long double y, quint32 line) : line_(line) { moveTo(x, y); }

    long double x() const { return valueOf(x_); }
    long double y() const { return valueOf(y_); }
    quint32 line() const { return line_; } // 1 for the first line of the file
    void moveTo(long double x, long double y)
    {
        std::memcpy(x_, &x, kValueBytes);
        std::memcpy(y_, &y, kValueBytes);
    }

private:
#if defined(__x86_64__) || defined(__i386__)
    static constexpr std::size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
#else
    static constexpr std::size_t kValueBytes = sizeof(long double);
#endif
    static long double valueOf(const unsigned char* bytes)
    {
        long double value = 0;
        std::memcpy(&value, bytes, kValueBytes);
        return value;
    }

    unsigned char x_[kValueBytes] = {};
    unsigned char y_[kValueBytes] = {};
    quint32 line_ = 0;
};

// Points in file or outline order, kept in blocks: a run that grows never
// copies its points (a vector would hold the old and the doubled copy at
// once), and points taken from its front give their memory back.
using PointRun = std::deque<OutlinePoint>;

// Consecutive lines of the same number of numbers (two or more): a block of
// points. Blank lines, text and comment lines, lone numbers and a change of
// the count of numbers end a curve.
struct ForeignCurve {
    std::size_t columns = 0;
    PointRun points;
};

struct ForeignText {
    // The text lines before the first point line, in file order, each cut to
    // the length a name can be read with (comment lines are not among them).
    std::vector<QByteArray> headLines;
    std::vector<ForeignCurve> curves;
    bool mentionsMillimetres = false; // a text or comment line names "mm"
};

// Reads a coordinate file written by another program, piece by piece, into
// curves; what it keeps grows with the points, not with the lines or the
// bytes. Fields are separated by blanks, commas or semicolons; a decimal
// comma is understood in semicolon-separated lines and in blank-separated
// lines whose numbers have no point ("1,25 0,5"). A line starting with "#"
// or "!" is a comment, and "#" or "!" later in a line starts one.
//
// Throws ImportError for bytes that are not text, for a value that is not a
// finite number or is too large for a coordinate (naming the line), for more
// points than any section holds, and for a file that ends in the middle of
// a point line.
class ForeignTextReader {
public:
    void feed(QByteArrayView bytes);
    ForeignText finish();

    // More points than this are not a section.
    static constexpr std::size_t kMostPoints = 1'000'000;
    // A coordinate beyond this magnitude is not a length any file of
    // sections holds, in any unit.
    static constexpr long double kLargestCoordinate = 1e9L;

private:
    void feedText(QByteArrayView text);
    void endLine();
    void takeLine(const QByteArray& line);
    void takeNumbers(std::size_t columns, long double x, long double y);
    void closeCurve();

    enum class Encoding { Unknown, Bytes, Utf16 };
    Encoding encoding_ = Encoding::Unknown;
    QByteArray start_;           // the first bytes, until the encoding is known
    QStringDecoder utf16_;
    QByteArray line_;            // the line being read, cut at kLongestLine
    bool lastWasCr_ = false;
    quint32 lineNumber_ = 0;
    qint64 bytes_ = 0;
    qint64 controls_ = 0;

    ForeignText text_;
    ForeignCurve curve_;
    std::size_t points_ = 0;
    bool pointsSeen_ = false;
    // The last line that held anything: its count of numbers (0 for text)
    // and that of the line before it, for a file cut in a point line.
    std::size_t lastColumns_ = 0;
    std::size_t columnsBefore_ = 0;
    quint32 lastFilledLine_ = 0;
};

// The whole of content read at once.
ForeignText readForeignText(QByteArrayView content);

// A number in the usual syntax (sign, digits, ".", digits, exponent with E or
// the D of Fortran output), nothing else in the field; finite values only.
std::optional<long double> parseForeignNumber(std::string_view field);

// A line naming the columns, such as "x y", "X/c, Y/c" or "x(mm);y(mm)".
bool isColumnHeader(const QByteArray& line);
