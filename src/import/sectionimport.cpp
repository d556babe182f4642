#include "import/sectionimport.h"

#include "import/importtexts.h"
#include "import/outlineorder.h"

#include <algorithm>
#include <QList>

#include <cmath>

namespace {

// An outline whose chord lies within these bounds is taken as given in
// chord units; any other is scaled.
constexpr long double kSmallestUnitChord = 0.8L;
constexpr long double kLargestUnitChord = 1.25L;

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32 || c == 127; }

// Control characters (line ends, Ctrl+Z, tabs) would change the name when
// read back: tabs become blanks, the others are taken out.
QByteArray withoutControls(const QByteArray& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            clean.append(' ');
        else if (static_cast<unsigned char>(c) >= 32 && c != 127)
            clean.append(c);
    }
    return clean.trimmed();
}

QByteArray withoutLabel(const QByteArray& line)
{
    static const QByteArray labels[] = {"name", "airfoil", "title", "section"};
    const QByteArray lower = line.toLower();
    for (const QByteArray& label : labels) {
        if (!lower.startsWith(label) || line.size() <= label.size())
            continue;
        const char separator = line[label.size()];
        if (separator == ',' || separator == ';' || separator == ':' || separator == '=')
            return line.mid(label.size() + 1).trimmed();
    }
    return line;
}

QByteArray cleanedTitle(const QByteArray& raw)
{
    QByteArray line = withoutControls(raw);
    while (!line.isEmpty() && (line.back() == ',' || line.back() == ';'))
        line = line.chopped(1).trimmed(); // a spreadsheet's empty cells
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.mid(1, line.size() - 2).trimmed();
    line = withoutLabel(line);
    while (!line.isEmpty() && (line.back() == ',' || line.back() == ';'))
        line = line.chopped(1).trimmed();
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.mid(1, line.size() - 2).trimmed();
    return line;
}

// "201  NumCoords  ! number of points": a count of the points with words
// or a comment after it.
bool isCountLine(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9')
        ++digits;
    if (digits == 0 || (digits < trimmed.size() && !isBlankOrControl(trimmed[digits])))
        return false;
    const QByteArray rest = trimmed.mid(digits).trimmed().toLower();
    return rest.startsWith('!') || rest.startsWith('#') || rest.contains("num") || rest.contains("count")
        || rest.contains("point") || rest.contains("coord");
}

// "DEMO GEOM AIRFOIL FILE": a line in capitals naming a file kind, which
// some formats put before the section's name.
bool isFixedHeader(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed != trimmed.toUpper())
        return false;
    for (const QByteArray& word : trimmed.split(' '))
        if (word == "FILE")
            return true;
    return false;
}

QByteArray titleOf(const std::vector<QByteArray>& headLines)
{
    std::vector<QByteArray> candidates;
    for (const QByteArray& line : headLines)
        if (!isColumnHeader(line) && !isCountLine(line) && !cleanedTitle(line).isEmpty())
            candidates.push_back(line);
    if (candidates.size() > 1 && isFixedHeader(candidates.front()))
        candidates.erase(candidates.begin());
    return candidates.empty() ? QByteArray() : cleanedTitle(candidates.front());
}

QString chordText(long double chord) { return QString::number(double(chord), 'g', 6); }

// Scales an outline whose chord is clearly not 1 to chord 1; says how.
QString scaledToUnitChord(PointRun& points, bool millimetres)
{
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
        [](const OutlinePoint& a, const OutlinePoint& b) { return a.x() < b.x(); });
    const long double leading = low->x();
    const long double chord = high->x() - low->x();
    if (chord >= kSmallestUnitChord && chord <= kLargestUnitChord)
        return {};
    for (OutlinePoint& p : points)
        p.moveTo((p.x() - leading) / chord, p.y() / chord);
    if (millimetres)
        return ::ImportTexts::tr("scaled from a %1 mm chord").arg(chordText(chord));
    if (std::fabs(chord - 100) <= 1 && std::fabs(leading) <= 1)
        return ::ImportTexts::tr("scaled from per cent of chord");
    return ::ImportTexts::tr("scaled from a chord of %1").arg(chordText(chord));
}

// Points put through the file format at a time: the text of that many
// lines stays small however many points there are.
constexpr std::size_t kPointsWrittenAtOnce = 4096;

// The points as the file format writes them and reads them back (five
// decimals), so that what is checked is what the library will hold. The
// format's writer and reader see the name line and the points in pieces;
// each point line is written and read on its own, so the values are those
// of the whole file.
void takeWrittenValues(const QByteArray& name, PointRun& points)
{
    std::vector<SectionPoint> plain;
    for (std::size_t from = 0; from < points.size() || from == 0; from += kPointsWrittenAtOnce) {
        const std::size_t to = std::min(points.size(), from + kPointsWrittenAtOnce);
        plain.clear();
        for (std::size_t i = from; i < to; ++i)
            plain.push_back({points[i].x(), points[i].y()});
        const SectionFile readBack = parseSectionFile(sectionFileContent(name, plain));
        if (readBack.name != name || readBack.points.size() != plain.size())
            throw ImportError(::ImportTexts::tr("the section does not read back as it would be written"));
        for (std::size_t i = from; i < to; ++i)
            points[i].moveTo(readBack.points[i - from].x, readBack.points[i - from].y);
    }
}

QString joinedNotes(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral("; ") + second;
}

} // namespace

ImportedSection sectionFromText(ForeignText text, const QString& fallbackName)
{
    ChosenOutline outline = chooseOutline(std::move(text.curves));
    const QString scaling = scaledToUnitChord(outline.points, text.mentionsMillimetres);

    ImportedSection section;
    section.name = titleOf(text.headLines);
    if (section.name.isEmpty())
        section.name = withoutControls(encodeSectionName(fallbackName, QByteArray()));
    takeWrittenValues(section.name, outline.points);
    if (const std::optional<QString> problem = outlineProblem(outline.points))
        throw ImportError(*problem);
    section.points.reserve(outline.points.size());
    for (PointRun& points = outline.points; !points.empty(); points.pop_front()) // giving back what is copied
        section.points.push_back({points.front().x(), points.front().y()});
    section.note = joinedNotes(scaling, outline.note);
    return section;
}

ImportedSection parseForeignSection(const QByteArray& content, const QString& fallbackName)
{
    return sectionFromText(readForeignText(content), fallbackName);
}
