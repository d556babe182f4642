#include "import/foreigntext.h"

#include "import/importerror.h"
#include "import/importtexts.h"
#include "library/sectionfile.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#if defined(__x86_64__)
// A large file keeps one point per point line: its size is what the import
// costs per point.
static_assert(sizeof(OutlinePoint) == 24, "a point keeps its two values in 20 bytes and its line in 4");
#endif

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Control characters that turn up in text files: tab, line ends, form feed,
// vertical tab and the Ctrl+Z that old DOS programs put at the end.
bool isTextControl(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == 26;
}

QByteArray trimmedLine(const QByteArray& line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && isBlank(line[first]))
        ++first;
    while (last > first && isBlank(line[last - 1]))
        --last;
    return line.mid(first, last - first);
}

std::vector<QByteArray> splitOn(const QByteArray& line, auto isSeparator, bool keepEmpty)
{
    std::vector<QByteArray> fields;
    QByteArray field;
    for (char c : line) {
        if (!isSeparator(c)) {
            field.append(c);
            continue;
        }
        if (keepEmpty || !field.isEmpty())
            fields.push_back(trimmedLine(field));
        field.clear();
    }
    if (keepEmpty || !field.isEmpty())
        fields.push_back(trimmedLine(field));
    return fields;
}

// "1,25 0,5": blank-separated numbers written with a decimal comma. Such a
// line has no point, and each comma stands between two digits.
bool hasDecimalCommas(const QByteArray& line)
{
    if (line.contains('.'))
        return false;
    const auto tokens = splitOn(line, isBlank, false);
    if (tokens.size() < 2)
        return false;
    return std::all_of(tokens.begin(), tokens.end(), [](const QByteArray& token) {
        const qsizetype comma = token.indexOf(',');
        return comma < 0
            || (token.count(',') == 1 && comma > 0 && comma + 1 < token.size() && isDigit(token[comma - 1])
                && isDigit(token[comma + 1]));
    });
}

QByteArray unquoted(const QByteArray& field)
{
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        return field.mid(1, field.size() - 2);
    return field;
}

// The fields of a line: semicolons separate when there are any (and commas
// are then decimal commas), else commas and blanks, unless the commas are
// decimal commas between blank-separated numbers.
std::vector<QByteArray> lineFields(const QByteArray& line)
{
    std::vector<QByteArray> fields;
    bool decimalComma = false;
    if (line.contains(';')) {
        fields = splitOn(line, [](char c) { return c == ';'; }, true);
        while (!fields.empty() && fields.back().isEmpty())
            fields.pop_back(); // a spreadsheet pads rows with separators
        decimalComma = true;
    } else if (line.contains(',') && !hasDecimalCommas(line)) {
        fields = splitOn(line, [](char c) { return c == ',' || isBlank(c); }, false);
    } else {
        fields = splitOn(line, isBlank, false);
        decimalComma = true;
    }
    for (QByteArray& field : fields) {
        field = unquoted(field);
        if (decimalComma && !field.contains('.'))
            field.replace(',', '.');
    }
    return fields;
}

// The field as a run the section file's number reader takes (the D of
// Fortran output made an E), when it is a number in the usual syntax and
// nothing else.
std::optional<std::string> numberRun(std::string_view field)
{
    std::string run(field);
    std::size_t i = 0;
    const std::size_t n = run.size();
    if (i < n && (run[i] == '+' || run[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(run[i]); ++i)
        ++digits;
    if (i < n && run[i] == '.')
        for (++i; i < n && isDigit(run[i]); ++i)
            ++digits;
    if (digits == 0)
        return std::nullopt;
    if (i < n && (run[i] == 'e' || run[i] == 'E' || run[i] == 'd' || run[i] == 'D')) {
        run[i++] = 'e';
        if (i < n && (run[i] == '+' || run[i] == '-'))
            ++i;
        if (i == n || !isDigit(run[i]))
            return std::nullopt;
        while (i < n && isDigit(run[i]))
            ++i;
    }
    // The reader takes runs of at most 64 characters.
    if (i != n || n > 64)
        return std::nullopt;
    return run;
}

// How a field reads: a finite number, a value that is no finite number
// ("nan", "inf", or an exponent past the floating range), or no number.
enum class FieldKind { Number, NonFinite, Other };

bool isNonFiniteWord(QByteArray field)
{
    if (!field.isEmpty() && (field.front() == '+' || field.front() == '-'))
        field.remove(0, 1);
    field = field.toLower();
    return field == "nan" || field == "inf" || field == "infinity" || field == "-nan" || field == "nan(ind)";
}

FieldKind fieldKind(const QByteArray& field, long double& value)
{
    if (isNonFiniteWord(field))
        return FieldKind::NonFinite;
    const std::optional<std::string> run = numberRun(std::string_view(field.constData(), std::size_t(field.size())));
    if (!run)
        return FieldKind::Other;
    value = parseNumberRun(*run);
    return std::isfinite(value) ? FieldKind::Number : FieldKind::NonFinite;
}

struct NumberLine {
    std::size_t columns = 0; // 0: not a line of numbers
    long double x = 0;
    long double y = 0;
};

QString lineRefusal(quint32 line, const QString& what) { return ::ImportTexts::tr("line %1: %2").arg(line).arg(what); }

// The numbers of a line that holds nothing else. Throws for a line of
// numbers holding a value that no coordinate can be.
NumberLine readNumbers(const QByteArray& text, quint32 lineNumber)
{
    const std::vector<QByteArray> fields = lineFields(text);
    NumberLine line;
    std::optional<QByteArray> nonFinite;
    long double values[2] = {0, 0};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        long double value = 0;
        switch (fieldKind(fields[i], value)) {
        case FieldKind::Other: return {};
        case FieldKind::NonFinite:
            if (!nonFinite)
                nonFinite = fields[i];
            break;
        case FieldKind::Number:
            if (std::fabs(value) > ForeignTextReader::kLargestCoordinate)
                throw ImportError(lineRefusal(lineNumber,
                                              ::ImportTexts::tr("%1 is too large for a coordinate")
                                                  .arg(QString::fromLatin1(fields[i].left(40)))));
            if (i < 2)
                values[i] = value;
            break;
        }
    }
    if (nonFinite && fields.size() >= 2)
        throw ImportError(lineRefusal(
            lineNumber, ::ImportTexts::tr("%1 is not a finite number").arg(QString::fromLatin1(nonFinite->left(40)))));
    if (nonFinite)
        return {};
    line.columns = fields.size();
    line.x = values[0];
    line.y = values[1];
    return line;
}

bool isCommentStart(char c) { return c == '#' || c == '!'; }

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// "mm" as a word of its own: "x (mm)", "X[mm]", "chord 175 mm".
bool namesMillimetres(const QByteArray& line)
{
    const QByteArray lower = line.toLower();
    for (qsizetype at = lower.indexOf("mm"); at >= 0; at = lower.indexOf("mm", at + 1)) {
        const bool startsWord = at == 0 || !isLetter(lower[at - 1]);
        const bool endsWord = at + 2 >= lower.size() || !isLetter(lower[at + 2]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// A line longer than this is text, and only this much of it is kept: the
// longest name that can be read back.
constexpr qsizetype kLongestLine = kNameLineReadLimit;
// Text lines before the points kept for the name.
constexpr std::size_t kMostHeadLines = 16;

} // namespace

void ForeignTextReader::feed(QByteArrayView bytes)
{
    if (encoding_ == Encoding::Unknown) {
        start_.append(bytes);
        if (start_.size() < 3)
            return;
        bytes = {};
        const QByteArray start = std::exchange(start_, {});
        if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
            encoding_ = Encoding::Utf16;
            utf16_ = QStringDecoder(start.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            feed(QByteArrayView(start).sliced(2));
            return;
        }
        encoding_ = Encoding::Bytes;
        feedText(start.startsWith("\xEF\xBB\xBF") ? QByteArrayView(start).sliced(3) : QByteArrayView(start));
        return;
    }
    if (encoding_ == Encoding::Utf16) {
        const QString text = utf16_.decode(bytes);
        if (utf16_.hasError())
            throw ImportError(::ImportTexts::tr("not a text file"));
        feedText(text.toUtf8());
        return;
    }
    feedText(bytes);
}

void ForeignTextReader::feedText(QByteArrayView text)
{
    for (char c : text) {
        ++bytes_;
        if (c == '\0')
            throw ImportError(::ImportTexts::tr("not a text file"));
        if ((static_cast<unsigned char>(c) < 32 && !isTextControl(c)) || c == 127)
            ++controls_;
        if (c == '\n' && lastWasCr_) {
            lastWasCr_ = false;
            continue;
        }
        lastWasCr_ = c == '\r';
        if (c == '\r' || c == '\n')
            endLine();
        else if (line_.size() <= kLongestLine)
            line_.append(c);
    }
}

void ForeignTextReader::endLine()
{
    ++lineNumber_;
    takeLine(std::exchange(line_, {}));
}

void ForeignTextReader::takeLine(const QByteArray& raw)
{
    const QByteArray trimmed = trimmedLine(raw);
    if (trimmed.isEmpty()) {
        closeCurve();
        return;
    }
    columnsBefore_ = lastColumns_;
    lastFilledLine_ = lineNumber_;
    lastColumns_ = 0;
    if (namesMillimetres(trimmed))
        text_.mentionsMillimetres = true;
    if (isCommentStart(trimmed.front())) {
        closeCurve();
        return;
    }
    qsizetype comment = 0;
    while (comment < trimmed.size() && !isCommentStart(trimmed[comment]))
        ++comment;
    const NumberLine numbers = raw.size() > kLongestLine ? NumberLine{}
                                                         : readNumbers(trimmedLine(trimmed.left(comment)), lineNumber_);
    lastColumns_ = numbers.columns;
    if (numbers.columns >= 2) {
        takeNumbers(numbers.columns, numbers.x, numbers.y);
        return;
    }
    closeCurve();
    if (numbers.columns == 0 && !pointsSeen_ && text_.headLines.size() < kMostHeadLines)
        text_.headLines.push_back(raw);
}

void ForeignTextReader::takeNumbers(std::size_t columns, long double x, long double y)
{
    if (columns != curve_.columns)
        closeCurve();
    if (++points_ > kMostPoints)
        throw ImportError(::ImportTexts::tr("more than %1 points; no section holds that many").arg(kMostPoints));
    pointsSeen_ = true;
    curve_.columns = columns;
    curve_.points.emplace_back(x, y, lineNumber_);
}

void ForeignTextReader::closeCurve()
{
    if (!curve_.points.empty())
        text_.curves.push_back(std::move(curve_));
    curve_ = {};
}

ForeignText ForeignTextReader::finish()
{
    if (encoding_ == Encoding::Unknown) {
        encoding_ = Encoding::Bytes;
        feedText(std::exchange(start_, {}));
    }
    if (!line_.isEmpty())
        endLine();
    closeCurve();
    if (bytes_ == 0)
        throw ImportError(::ImportTexts::tr("the file is empty"));
    // Text never holds a zero byte; other stray control characters are
    // tolerated in small numbers (a file edited on many systems).
    if (controls_ * 20 > bytes_)
        throw ImportError(::ImportTexts::tr("not a text file"));
    if (lastColumns_ == 1 && columnsBefore_ >= 2)
        throw ImportError(lineRefusal(lastFilledLine_, ::ImportTexts::tr("the file ends in the middle of a line")));
    return std::move(text_);
}

ForeignText readForeignText(QByteArrayView content)
{
    ForeignTextReader reader;
    reader.feed(content);
    return reader.finish();
}

std::optional<long double> parseForeignNumber(std::string_view field)
{
    const std::optional<std::string> run = numberRun(field);
    if (!run)
        return std::nullopt;
    const long double value = parseNumberRun(*run);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isColumnHeader(const QByteArray& line)
{
    const auto fields = splitOn(line, [](char c) { return isBlank(c) || c == ',' || c == ';'; }, false);
    if (fields.size() < 2)
        return false;
    auto startsWith = [](const QByteArray& field, char letter) {
        const QByteArray bare = trimmedLine(QByteArray(field).replace('"', ' ').replace('\'', ' '));
        return !bare.isEmpty() && (bare[0] | 0x20) == letter && (bare.size() == 1 || !std::isalpha(static_cast<unsigned char>(bare[1])));
    };
    return startsWith(fields[0], 'x') && startsWith(fields[1], 'y');
}
