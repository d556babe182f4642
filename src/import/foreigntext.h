#pragma once

#include <QByteArray>
#include <optional>
#include <string_view>
#include <vector>

// The lines of a coordinate file written by another program, each taken apart
// into numbers where it holds only numbers. Fields are separated by blanks,
// commas or semicolons; a decimal comma is understood in semicolon-separated
// lines and in blank-separated lines whose numbers have no point ("1,25 0,5").
struct ForeignLine {
    enum class Kind { Blank, Comment, Text, Numbers };
    Kind kind = Kind::Blank;
    QByteArray text;                 // a text line as read, without its line end
    std::size_t columns = 0;         // how many numbers a Kind::Numbers line holds
    long double x = 0;               // its first two (a lone number gives x only)
    long double y = 0;
};

// The content as single-byte text: a UTF-8 byte-order mark is dropped, UTF-16
// with a byte-order mark becomes UTF-8. Throws ImportError when the bytes are
// not text at all.
QByteArray foreignTextContent(const QByteArray& content);

// Splits text into lines (CR LF, CR or LF) and classifies each. A line whose
// first character other than a blank is "#" is a comment; "#" later in a line
// starts a comment as well.
std::vector<ForeignLine> splitForeignLines(const QByteArray& text);

// A number in the usual syntax (sign, digits, ".", digits, exponent with E or
// the D of Fortran output), nothing else in the field; finite values only.
std::optional<long double> parseForeignNumber(std::string_view field);

// A line naming the columns, such as "x y", "X/c, Y/c" or "x(mm);y(mm)".
bool isColumnHeader(const QByteArray& line);
