#include "import/sectionimport.h"

#include "import/foreigntext.h"
#include "import/outlineorder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

using Kind = ForeignLine::Kind;

// The number of columns most point lines have (the smaller on a tie); lines
// with another count, such as a lone point count or a line of limits, are
// not points.
std::size_t pointColumns(const std::vector<ForeignLine>& lines)
{
    std::map<std::size_t, int> tally;
    for (const ForeignLine& line : lines)
        if (line.kind == Kind::Numbers && line.columns >= 2)
            ++tally[line.columns];
    if (tally.empty())
        throw ImportError(QStringLiteral("no lines of X Y numbers"));
    return std::max_element(tally.begin(), tally.end(),
        [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

QByteArray cleanedTitle(QByteArray line)
{
    line = line.trimmed();
    while (!line.isEmpty() && (line.back() == ',' || line.back() == ';'))
        line = line.chopped(1).trimmed(); // a spreadsheet's empty cells
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.mid(1, line.size() - 2).trimmed();
    return line;
}

struct ReadLines {
    QByteArray title;
    std::vector<PointRun> runs;
};

// Collects the point lines into runs (any other line ends a run) and the
// title, the first text line before the points that is not a column header.
ReadLines readPointRuns(const std::vector<ForeignLine>& lines, std::size_t columns)
{
    ReadLines read;
    PointRun run;
    bool titleChosen = false;
    for (const ForeignLine& line : lines) {
        if (line.kind == Kind::Numbers && line.columns == columns) {
            run.push_back({line.x, line.y});
            titleChosen = true;
            continue;
        }
        if (!run.empty())
            read.runs.push_back(std::move(run));
        run.clear();
        if (!titleChosen && line.kind == Kind::Text && !isColumnHeader(line.text)) {
            read.title = cleanedTitle(line.text);
            titleChosen = !read.title.isEmpty();
        }
    }
    if (!run.empty())
        read.runs.push_back(std::move(run));
    return read;
}

bool isWholeCount(long double value) { return value >= 2 && value == std::floor(value); }

long double largestCoordinate(const PointRun& points)
{
    long double largest = 0;
    for (const SectionPoint& p : points)
        largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    return largest;
}

struct Surfaces {
    PointRun first;
    PointRun second;
};

// The two-surface layout: its first point line holds the number of points of
// each surface, whole numbers that stand out from the coordinates. When the
// counts match the points that follow, these are the two surfaces.
std::optional<Surfaces> countedSurfaces(const std::vector<PointRun>& runs)
{
    PointRun all;
    for (const PointRun& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    if (all.size() < 2 || !isWholeCount(all[0].x) || !isWholeCount(all[0].y))
        return std::nullopt;
    const SectionPoint counts = all[0];
    all.erase(all.begin());
    if (counts.x + counts.y == static_cast<long double>(all.size())) {
        const auto split = all.begin() + static_cast<std::ptrdiff_t>(counts.x);
        return Surfaces{PointRun(all.begin(), split), PointRun(split, all.end())};
    }
    const long double largest = largestCoordinate(all);
    if (counts.x > largest && counts.y > largest)
        throw ImportError(QStringLiteral("the point counts %1 and %2 do not match the %3 points that follow")
                              .arg(double(counts.x), 0, 'g', 15)
                              .arg(double(counts.y), 0, 'g', 15)
                              .arg(all.size()));
    return std::nullopt;
}

void checkIsSection(const PointRun& points)
{
    if (points.size() < 3)
        throw ImportError(QStringLiteral("only %1 %2; a section needs at least three")
                              .arg(points.size())
                              .arg(points.size() == 1 ? QStringLiteral("point") : QStringLiteral("points")));
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
        [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; });
    if (low->x == high->x)
        throw ImportError(QStringLiteral("all points have the same X"));
}

} // namespace

ImportedSection parseForeignSection(const QByteArray& content, const QString& fallbackName)
{
    const std::vector<ForeignLine> lines = splitForeignLines(foreignTextContent(content));
    const std::size_t columns = pointColumns(lines);
    const ReadLines read = readPointRuns(lines, columns);
    const std::optional<Surfaces> surfaces = columns == 2 ? countedSurfaces(read.runs) : std::nullopt;

    ImportedSection section;
    section.points = surfaces ? outlineFromSurfaces(surfaces->first, surfaces->second)
                              : outlineInSectionOrder(read.runs);
    checkIsSection(section.points);
    section.name = read.title.isEmpty() ? encodeSectionName(fallbackName, QByteArray()) : read.title;
    return section;
}
