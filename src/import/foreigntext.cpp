#include "import/foreigntext.h"

#include "import/importerror.h"
#include "library/sectionfile.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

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

// Fills in the numbers of a line that holds nothing else.
bool readNumbers(const QByteArray& text, ForeignLine& line)
{
    const std::vector<QByteArray> fields = lineFields(text);
    if (fields.empty())
        return false;
    long double values[2] = {0, 0};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto number = parseForeignNumber(std::string_view(fields[i].constData(), std::size_t(fields[i].size())));
        if (!number)
            return false;
        if (i < 2)
            values[i] = *number;
    }
    line.columns = fields.size();
    line.x = values[0];
    line.y = values[1];
    return true;
}

ForeignLine classify(const QByteArray& raw)
{
    ForeignLine line;
    const QByteArray trimmed = trimmedLine(raw);
    if (trimmed.isEmpty())
        return line;
    if (trimmed.startsWith('#')) {
        line.kind = ForeignLine::Kind::Comment;
        return line;
    }
    const qsizetype hash = trimmed.indexOf('#');
    if (readNumbers(hash < 0 ? trimmed : trimmedLine(trimmed.left(hash)), line)) {
        line.kind = ForeignLine::Kind::Numbers;
    } else {
        line.kind = ForeignLine::Kind::Text;
        line.text = raw; // only text lines are read again, for the title
    }
    return line;
}

QByteArray decodedUtf16(const QByteArray& content, QStringDecoder::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(content.mid(2));
    if (decoder.hasError())
        throw ImportError(QStringLiteral("not a text file"));
    return text.toUtf8();
}

} // namespace

QByteArray foreignTextContent(const QByteArray& content)
{
    if (content.isEmpty())
        throw ImportError(QStringLiteral("the file is empty"));
    if (content.startsWith("\xEF\xBB\xBF"))
        return foreignTextContent(content.mid(3));
    if (content.startsWith("\xFF\xFE"))
        return decodedUtf16(content, QStringDecoder::Utf16LE);
    if (content.startsWith("\xFE\xFF"))
        return decodedUtf16(content, QStringDecoder::Utf16BE);
    // Text never holds a zero byte; other stray control characters are
    // tolerated in small numbers (a file edited on many systems).
    qsizetype controls = 0;
    for (char c : content) {
        if (c == '\0')
            throw ImportError(QStringLiteral("not a text file"));
        if ((static_cast<unsigned char>(c) < 32 && !isTextControl(c)) || c == 127)
            ++controls;
    }
    if (controls * 20 > content.size())
        throw ImportError(QStringLiteral("not a text file"));
    return content;
}

std::vector<ForeignLine> splitForeignLines(const QByteArray& text)
{
    std::vector<ForeignLine> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.push_back(classify(text.mid(start, end - start)));
        if (end < size && text[end] == '\r' && end + 1 < size && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<long double> parseForeignNumber(std::string_view field)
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
    if (i != n)
        return std::nullopt;
    const long double value = parseNumberRun(run);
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
