#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

// The section file format: a name line, then one "X Y" point line per point.
// Reading is lenient and never reports a problem; writing is exact
// (five decimals, X in at least 7 characters, Y in at least 9, CR LF).

struct SectionPoint {
    long double x = 0;
    long double y = 0;
};

// The value of one number run (at most 64 characters above code 32):
// a valid run gives its value; a broken run gives the digits read before
// the break taken as one whole number; lone "." and "e5"-style runs give 0.
// A value beyond the floating range gives +-infinity, one too small gives 0.
long double parseNumberRun(std::string_view run);

// Sequential reader over one section file. The whole file is read when the
// reader is made and the file is closed at once; a file that cannot be opened
// reads as empty. Data ends at the physical end or the first Ctrl+Z.
// CR, CR LF and LF alone each end a line.
class SectionReader {
public:
    explicit SectionReader(const QString& path);
    explicit SectionReader(QByteArray content); // for data already in memory

    QByteArray readLine();      // up to, not including, the next line end
    void skipLine();            // past the next line end (CR LF counts as one)
    bool atEnd() const;         // the next character is the end of the data
    bool atEndOfPoints() const; // only blanks, line ends and control characters remain
    long double readNumber();   // skips codes <= 32, then reads one run

private:
    QByteArray data_;
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
};

struct SectionFile {
    QByteArray name; // the name line exactly as read (bytes as stored)
    std::vector<SectionPoint> points;
};

// Name line only: the catalogue reads nothing past the first line end.
QByteArray readSectionName(const QString& path);

// Whole file: the name line, then points until only blank space remains.
SectionFile readSectionFile(const QString& path);
SectionFile parseSectionFile(QByteArray content);

// One number as written: five decimals, "." always, right-aligned in minWidth.
// Infinities and NaN, which no file number gives, are written INF, -INF, NAN.
QByteArray formatFileNumber(long double value, int minWidth);

// One point line without its line end: X (width 7), Y (width 9); a Y text of
// nine or more characters gets one blank before it so the two never touch.
QByteArray formatPointLine(long double x, long double y);

// The whole file content, CR LF line ends.
QByteArray sectionFileContent(const QByteArray& name, const std::vector<SectionPoint>& points);

// Writes the file atomically (a temporary file in the same folder renamed over
// the old one). Throws SaveError naming the file and the reason; on any
// failure the old file stays byte for byte as it was.
void writeSectionFile(const QString& path, const QByteArray& name, const std::vector<SectionPoint>& points);

// Name lines are single-byte text: shown as UTF-8 when they are valid UTF-8,
// else as Latin-1. A name shown and saved unchanged keeps its original bytes.
QString decodeSectionName(const QByteArray& bytes);
QByteArray encodeSectionName(const QString& text, const QByteArray& originalBytes);
