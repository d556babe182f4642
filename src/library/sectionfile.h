#pragma once

#include "base/nativepath.h"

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

// Sequential reader over one section file. The file is read in pieces as the
// reading goes on, so the memory it takes does not grow with the size of the
// file (only with the lines that readLine returns); a file that cannot be
// opened, or is not a regular file, reads as empty, and a read error ends the
// data where it happens. Data ends at the physical end or the first Ctrl+Z.
// CR, CR LF and LF alone each end a line.
class SectionReader {
public:
    explicit SectionReader(const NativePath& path);
    explicit SectionReader(QByteArray content); // for data already in memory
    ~SectionReader();
    SectionReader(const SectionReader&) = delete;
    SectionReader& operator=(const SectionReader&) = delete;

    QByteArray readLine();      // up to, not including, the next line end
    // The same, but keeps at most maxBytes + 1 bytes of the line (the rest of
    // it is left unread), so a longer line shows as longer than maxBytes.
    QByteArray readLinePrefix(qsizetype maxBytes);
    void skipLine();            // past the next line end (CR LF counts as one)
    bool atEnd() const;         // the next character is the end of the data
    bool atEndOfPoints() const; // only blanks, line ends and control characters remain
    long double readNumber();   // skips codes <= 32, then reads one run

private:
    int byteAt(qint64 offset) const; // -1 at the end of the data
    bool loadWindowAt(qint64 offset) const;
    // The bytes from offset to the end of the window (none at the end of the data).
    std::string_view availableAt(qint64 offset) const;
    qint64 firstNonBlankFrom(qint64 offset) const; // the end of the data when none

    int fd_ = -1;
    qint64 pos_ = 0;
    // A piece of the data starting at windowStart_; the end of the data is
    // known once a read reaches it or meets a Ctrl+Z.
    mutable QByteArray window_;
    mutable qint64 windowStart_ = 0;
    mutable qint64 end_;
    // The last blank scan: from scanFrom_ every byte is blank up to nonBlank_.
    mutable qint64 scanFrom_ = -1;
    mutable qint64 nonBlank_ = -1;
};

struct SectionFile {
    QByteArray name; // the name line exactly as read (bytes as stored)
    std::vector<SectionPoint> points;
};

// The catalogue reads no more of a name line than it shows: at most this
// many bytes, plus one to tell that the line goes on.
constexpr qsizetype kNameLineReadLimit = 4096;
// A name is shown with at most this many characters, then "…".
constexpr qsizetype kShownNameLength = 256;

// Name line only: the first kNameLineReadLimit + 1 bytes of the first line
// at most, nothing past its end.
QByteArray readSectionName(const NativePath& path);
// The same for the file of that name in an open folder (a file descriptor).
QByteArray readSectionNameAt(int folder, const QByteArray& fileName);

// Whole file: the name line, then points until only blank space remains.
SectionFile readSectionFile(const NativePath& path);
SectionFile parseSectionFile(QByteArray content);

// One number as written: five decimals, "." always, right-aligned in minWidth.
// Infinities and NaN, which no file number gives, are written INF, -INF, NAN.
QByteArray formatFileNumber(long double value, int minWidth);

// One point line without its line end: X (width 7), Y (width 9); a Y text of
// nine or more characters gets one blank before it so the two never touch.
QByteArray formatPointLine(long double x, long double y);

// The whole file content, CR LF line ends.
QByteArray sectionFileContent(const QByteArray& name, const std::vector<SectionPoint>& points);

// Writes the file atomically (a temporary file with a short name in the same
// folder renamed over the old one), as writeLibraryFile does: the folder of
// path is the library, so a link leading out of it, or anything but a regular
// file, is refused. Throws SaveError naming the file and the reason; on any
// failure the old file stays byte for byte as it was.
void writeSectionFile(const NativePath& path, const QByteArray& name, const std::vector<SectionPoint>& points);
void writeSectionFile(const NativePath& folder, const QByteArray& fileName, const QByteArray& name,
                      const std::vector<SectionPoint>& points);

// Name lines are single-byte text: shown as UTF-8 when they are valid UTF-8,
// else as Latin-1. A name shown and saved unchanged keeps its original bytes.
QString decodeSectionName(const QByteArray& bytes);
QByteArray encodeSectionName(const QString& text, const QByteArray& originalBytes);

// The text a name line is shown with in the caption, the lists and on the
// printed sheet: decoded as above, without the characters of code 32 or less
// at either end, and cut to its first kShownNameLength characters followed by
// "…" when it is longer. Only the bytes that can be shown are looked at
// (also to choose UTF-8 or Latin-1): the leading blanks and control
// characters within the first kNameLineReadLimit bytes, then four bytes for
// each character shown; so the whole line and the catalogue's bounded read
// of it show the same, and a long line costs no more than a short one.
QString sectionDisplayName(const QByteArray& nameLine);

// A text cut to its first kShownNameLength characters followed by "…"
// when it is longer (a character pair is never split).
QString boundedDisplayText(const QString& text);
