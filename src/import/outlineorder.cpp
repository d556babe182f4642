#include "import/outlineorder.h"

#include "geometry/outlinearea.h"
#include "import/importerror.h"
#include "import/importtexts.h"
#include "library/sectionfile.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// How close to the extreme X a point must be to count as at the leading or
// trailing edge, as a share of the chord: the two points of a blunt trailing
// edge, or a file whose first point is 0.99999 where another is 1.00000.
constexpr long double kEdgeShare = 0.005L;
// A surface's ends lie within this share of the chord from the edges.
constexpr long double kSurfaceEndShare = 0.03L;
// A step is a spike or a jump when it is longer than this share of the
// chord and this many times longer than both its neighbours.
constexpr long double kSpikeShare = 0.2L;
constexpr long double kSpikeRatio = 6;
// A point reached and left by steps this many times longer than the steps
// beyond them sticks out of the outline.
constexpr long double kSpikePointRatio = 4;
// A point whose steps to its neighbours are this many times longer than
// every other step of its curve lies far off the section.
constexpr long double kFarOffRatio = 50;
// Lines beside the outline may reach this share of the chord beyond it.
constexpr long double kBesideShare = 0.01L;
// A point alone on its line lies on the outline's path when passing
// through it is at most this many times longer than the step it would
// stand on.
constexpr long double kOnPathDetour = 1.5L;
// A trailing edge point written apart lies within this many steps of each
// end of the outline.
constexpr long double kEdgeGapSteps = 3;
// More points alone on their lines than this are not a few reference points.
constexpr std::size_t kMostLonePoints = 16;
// Pairs of steps looked at for a crossing before the check gives up.
constexpr std::size_t kMostCrossingChecks = 50'000'000;
// The format writes five decimals in a field of nine characters: a value
// from here on touches the number before it.
constexpr long double kLargestWritten = 10;

QString atLine(quint32 line, const QString& what) { return ::ImportTexts::tr("line %1: %2").arg(line).arg(what); }

QString number(long double value) { return QString::number(double(value), 'g', 6); }

struct Edges {
    long double leading = 0;  // smallest X
    long double trailing = 0; // largest X
    long double tolerance = 0;

    long double chord() const { return trailing - leading; }
    bool atLeading(const OutlinePoint& p) const { return p.x() <= leading + tolerance; }
    bool atTrailing(const OutlinePoint& p) const { return p.x() >= trailing - tolerance; }
};

bool byX(const OutlinePoint& a, const OutlinePoint& b) { return a.x() < b.x(); }

Edges edgesOf(const PointRun& points)
{
    const auto [low, high] = std::minmax_element(points.begin(), points.end(), byX);
    return {low->x(), high->x(), (high->x() - low->x()) * kEdgeShare};
}

Edges edgesOf(const std::vector<PointRun>& runs)
{
    Edges edges{INFINITY, -INFINITY, 0};
    for (const PointRun& run : runs)
        for (const OutlinePoint& p : run) {
            edges.leading = std::min(edges.leading, p.x());
            edges.trailing = std::max(edges.trailing, p.x());
        }
    edges.tolerance = edges.chord() * kEdgeShare;
    return edges;
}

bool samePoint(const OutlinePoint& a, const OutlinePoint& b) { return a.x() == b.x() && a.y() == b.y(); }

long double distance(const OutlinePoint& a, const OutlinePoint& b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

long double meanY(const PointRun& points)
{
    long double sum = 0;
    for (const OutlinePoint& p : points)
        sum += p.y();
    return sum / static_cast<long double>(points.size());
}

bool isMonotoneInX(const PointRun& run)
{
    const auto rising = [](const OutlinePoint& a, const OutlinePoint& b) { return a.x() <= b.x(); };
    const auto falling = [](const OutlinePoint& a, const OutlinePoint& b) { return a.x() >= b.x(); };
    const auto breaks = [&run](auto keepsOrder) {
        return std::adjacent_find(run.begin(), run.end(), [&](const auto& a, const auto& b) { return !keepsOrder(a, b); })
            != run.end();
    };
    return !breaks(rising) || !breaks(falling);
}

// Reaches from near the leading to near the trailing edge, or back: a
// surface (whose first point may lie a little behind the nose), a camber or
// chord line, or both surfaces sorted by X.
bool spansChord(const PointRun& run, const Edges& edges)
{
    const Edges loose{edges.leading, edges.trailing, edges.chord() * kSurfaceEndShare};
    const OutlinePoint& a = run.front();
    const OutlinePoint& b = run.back();
    return run.size() >= 2
        && ((loose.atLeading(a) && loose.atTrailing(b)) || (loose.atTrailing(a) && loose.atLeading(b)));
}

bool isLoop(const PointRun& run, const Edges& edges)
{
    return run.size() >= 3 && !spansChord(run, edges) && !isMonotoneInX(run);
}

bool jumpsBetweenEdges(const OutlinePoint& from, const OutlinePoint& to, const Edges& edges)
{
    const bool backToNose = edges.atTrailing(from) && edges.atLeading(to) && !edges.atTrailing(to);
    const bool onToTail = edges.atLeading(from) && edges.atTrailing(to) && !edges.atLeading(to);
    return backToNose || onToTail;
}

// Splits runs where the file jumps straight from one edge to the other: two
// surfaces, or an outline and a camber line, written one after the other
// without a gap.
std::vector<PointRun> splitAtEdgeJumps(std::vector<PointRun> runs, const Edges& edges)
{
    std::vector<PointRun> pieces;
    for (PointRun& run : runs) {
        std::vector<std::size_t> ends; // where each piece ends, the run's end last
        for (std::size_t i = 1, start = 0; i < run.size(); ++i)
            if (i - start >= 3 && jumpsBetweenEdges(run[i - 1], run[i], edges))
                ends.push_back(start = i);
        if (ends.empty()) {
            pieces.push_back(std::move(run)); // one piece: the points are not copied
            continue;
        }
        ends.push_back(run.size());
        std::size_t start = 0;
        for (std::size_t end : ends) {
            pieces.emplace_back();
            for (; start < end; ++start) {
                pieces.back().push_back(run.front());
                run.pop_front(); // the points live on in the pieces only
            }
        }
    }
    return pieces;
}

PointRun outlineFromSurfaces(PointRun upper, PointRun lower)
{
    if (meanY(lower) > meanY(upper))
        std::swap(upper, lower);
    if (upper.front().x() < upper.back().x())
        std::reverse(upper.begin(), upper.end()); // trailing edge first
    if (lower.front().x() > lower.back().x())
        std::reverse(lower.begin(), lower.end()); // leading edge first
    if (samePoint(upper.back(), lower.front()))
        lower.pop_front(); // the leading edge once
    for (; !lower.empty(); lower.pop_front()) // each block given back once copied
        upper.push_back(lower.front());
    return upper;
}

bool climbsTrailingEdge(const OutlinePoint& from, const OutlinePoint& to, const Edges& edges)
{
    const long double rise = to.y() - from.y();
    return edges.atTrailing(to) && rise > 0 && std::fabs(to.x() - from.x()) < rise;
}

// The run's points as plain values, for the shoelace sum the whole program
// shares.
struct PlainPoints {
    const PointRun& run;
    std::size_t size() const { return run.size(); }
    SectionPoint operator[](std::size_t i) const { return {run[i].x(), run[i].y()}; }
};

long double twiceSignedAreaOf(const PointRun& run) { return twiceSignedArea(PlainPoints{run}); }

// One loop, started at the upper point of the trailing edge and turned
// counter-clockwise.
PointRun outlineFromLoop(PointRun loop, const Edges& edges)
{
    if (edges.atTrailing(loop.front())) {
        if (twiceSignedAreaOf(loop) < 0)
            std::reverse(loop.begin(), loop.end());
        return loop;
    }
    if (loop.size() > 3 && samePoint(loop.front(), loop.back()))
        loop.pop_back(); // the file closes the loop where it starts
    if (twiceSignedAreaOf(loop) < 0)
        std::reverse(loop.begin(), loop.end());
    const std::size_t n = loop.size();
    // Counter-clockwise, a blunt trailing edge is crossed upwards: from the
    // rightmost point, follow steps that climb more than they move sideways.
    std::size_t start = std::size_t(std::max_element(loop.begin(), loop.end(), byX) - loop.begin());
    for (std::size_t steps = 1; steps < n && climbsTrailingEdge(loop[start], loop[(start + 1) % n], edges); ++steps)
        start = (start + 1) % n;
    std::rotate(loop.begin(), loop.begin() + std::ptrdiff_t(start), loop.end());
    if (!edges.atTrailing(loop.back()))
        loop.push_back(loop.front()); // a sharp trailing edge, first and last
    return loop;
}

// Calls visit(first, last, atEdge) for each run [first, last) of points
// sharing one X, in order; atEdge for the first and the last of them.
template <typename Visit>
void forEachX(const PointRun& run, Visit visit)
{
    for (std::size_t i = 0; i < run.size();) {
        std::size_t j = i;
        while (j < run.size() && run[j].x() == run[i].x())
            ++j;
        visit(i, j, i == 0 || j == run.size());
        i = j;
    }
}

// Both surfaces in one run sorted by X: each X holds one upper and one lower
// point, and only the leading and the trailing edge may be one point.
PointRun outlineFromSortedPoints(PointRun run)
{
    if (run.front().x() > run.back().x())
        std::reverse(run.begin(), run.end());
    std::size_t pairs = 0;
    std::size_t singles = 0;
    std::optional<std::size_t> firstSingle;
    forEachX(run, [&](std::size_t first, std::size_t last, bool atEdge) {
        if (last - first > 2)
            throw ImportError(
                atLine(run[first].line(),
                       ::ImportTexts::tr("%1 points at X = %2; which surface each belongs to is not clear")
                           .arg(last - first)
                           .arg(number(run[first].x()))));
        if (last - first == 2)
            ++pairs;
        else if (!atEdge && singles++ == 0)
            firstSingle = first;
    });
    if (pairs == 0 || (singles > 0 && singles >= pairs))
        throw ImportError(::ImportTexts::tr("only one surface"));
    if (singles > 0)
        throw ImportError(atLine(
            run[*firstSingle].line(),
            ::ImportTexts::tr("X = %1 has one point where the others have two; the surfaces cannot be told apart")
                .arg(number(run[*firstSingle].x()))));
    PointRun upper;
    PointRun lower;
    while (!run.empty()) {
        std::size_t last = 1;
        while (last < run.size() && run[last].x() == run.front().x())
            ++last;
        const bool lowerFirst = run.front().y() < run[last - 1].y();
        upper.push_back(run[lowerFirst ? last - 1 : 0]);
        lower.push_back(run[lowerFirst ? 0 : last - 1]);
        run.erase(run.begin(), run.begin() + std::ptrdiff_t(last));
    }
    return outlineFromSurfaces(std::move(upper), std::move(lower));
}

bool isWholeCount(long double value) { return value >= 2 && value == std::floor(value); }

// The line of the counts holds X Y: the points are the lines of two numbers
// after it, or of three when the first line after it holds three (a program
// writing X Y Z).
std::size_t countedColumns(const std::vector<ForeignCurve>& curves)
{
    const bool pointsFollowAtOnce = curves.front().points.size() > 1 || curves.size() == 1;
    return !pointsFollowAtOnce && curves[1].columns == 3 ? 3 : 2;
}

// Calls visit(point) for each point after the counts, in file order.
template <typename Visit>
void forEachCountedPoint(const std::vector<ForeignCurve>& curves, Visit visit)
{
    const std::size_t columns = countedColumns(curves);
    for (std::size_t c = 0; c < curves.size(); ++c)
        if (c == 0 || curves[c].columns == columns)
            for (std::size_t i = c == 0 ? 1 : 0; i < curves[c].points.size(); ++i)
                visit(curves[c].points[i]);
}

// The same, taking the points out of the curves as it goes.
template <typename Take>
void takeCountedPoints(std::vector<ForeignCurve>& curves, Take take)
{
    const std::size_t columns = countedColumns(curves);
    curves.front().points.pop_front(); // the counts
    for (std::size_t c = 0; c < curves.size(); ++c)
        if (c == 0 || curves[c].columns == columns)
            for (PointRun& points = curves[c].points; !points.empty(); points.pop_front())
                take(points.front());
}

// The two-surface layout: its first point line holds the number of points of
// each surface, whole numbers that stand out from the coordinates. When the
// counts match the points that follow, these are the two surfaces (and the
// curves give up their points to them).
std::optional<PointRun> countedOutline(std::vector<ForeignCurve>& curves)
{
    if (curves.empty() || curves.front().columns != 2)
        return std::nullopt;
    const OutlinePoint counts = curves.front().points.front();
    if (!isWholeCount(counts.x()) || !isWholeCount(counts.y()))
        return std::nullopt;
    std::size_t count = 0;
    long double largest = 0;
    forEachCountedPoint(curves, [&](const OutlinePoint& p) {
        ++count;
        largest = std::max({largest, std::fabs(p.x()), std::fabs(p.y())});
    });
    if (counts.x() + counts.y() == static_cast<long double>(count)) {
        const auto upperCount = static_cast<std::size_t>(counts.x());
        PointRun upper;
        PointRun lower;
        takeCountedPoints(curves, [&](const OutlinePoint& p) { (upper.size() < upperCount ? upper : lower).push_back(p); });
        curves.clear();
        return outlineFromSurfaces(std::move(upper), std::move(lower));
    }
    if (counts.x() > largest && counts.y() > largest)
        throw ImportError(atLine(counts.line(),
                                 ::ImportTexts::tr("the point counts %1 and %2 do not match the %3 points that follow")
                                     .arg(number(counts.x()), number(counts.y()))
                                     .arg(count)));
    return std::nullopt;
}

// A reference point written before a loop that runs from the trailing edge
// round to it again (wind-turbine solvers' files): away from the trailing
// edge and far from the first outline point.
bool startsWithReferencePoint(const PointRun& run, const Edges& edges)
{
    if (run.size() < 4 || edges.atTrailing(run[0]) || !edges.atTrailing(run[1]) || !edges.atTrailing(run.back()))
        return false;
    return distance(run[0], run[1]) > kSpikeShare * edges.chord();
}

// The three longest steps of a run, longest first, with the index of each
// (a step i joins point i to point i + 1).
struct LongestSteps {
    std::pair<long double, std::size_t> step[3] = {{0, SIZE_MAX}, {0, SIZE_MAX}, {0, SIZE_MAX}};

    void add(long double length, std::size_t index)
    {
        std::pair<long double, std::size_t> entry{length, index};
        for (auto& kept : step)
            if (entry.first > kept.first)
                std::swap(entry, kept);
    }
    // The longest step other than steps a and b.
    long double longestBesides(std::size_t a, std::size_t b) const
    {
        for (const auto& [length, index] : step)
            if (index != a && index != b)
                return length;
        return 0;
    }
};

// A point far off all the others of its curve (a stray value such as
// X = 1e7 among chord units), which would make every other point look like
// the leading edge: its steps to its neighbours are far longer than every
// other step of the curve.
void checkNoPointFarOff(const PointRun& run)
{
    const std::size_t n = run.size();
    if (n < 4)
        return;
    const auto step = [&run](std::size_t i) { return distance(run[i], run[i + 1]); };
    LongestSteps longest;
    for (std::size_t i = 0; i + 1 < n; ++i)
        longest.add(step(i), i);
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t before = p > 0 ? p - 1 : p; // the first and the last point have one step
        const std::size_t after = p + 1 < n ? p : p - 1;
        const long double near = std::min(step(before), step(after));
        const long double others = longest.longestBesides(before, after);
        if (others > 0 && near > kFarOffRatio * others)
            throw ImportError(atLine(run[p].line(), ::ImportTexts::tr("a point far off all the others")));
    }
}

// The outline's box widened by the share of the chord that lines beside it
// may reach beyond it.
struct Reach {
    long double left = 0;
    long double right = 0;
    long double bottom = 0;
    long double top = 0;

    bool holds(const OutlinePoint& p) const { return p.x() >= left && p.x() <= right && p.y() >= bottom && p.y() <= top; }
};

Reach reachOf(const PointRun& outline)
{
    const auto xRange = std::minmax_element(outline.begin(), outline.end(), byX);
    const auto yRange = std::minmax_element(outline.begin(), outline.end(),
        [](const OutlinePoint& a, const OutlinePoint& b) { return a.y() < b.y(); });
    const long double margin = (xRange.second->x() - xRange.first->x()) * kBesideShare;
    return {xRange.first->x() - margin, xRange.second->x() + margin, yRange.first->y() - margin, yRange.second->y() + margin};
}

bool liesBeside(const PointRun& line, const Reach& reach)
{
    return std::all_of(line.begin(), line.end(), [&reach](const OutlinePoint& p) { return reach.holds(p); });
}

QString curvesText(std::size_t count) { return ::ImportTexts::tr("%1 curves").arg(count); }

// An outline and how many of the file's curves it was made of.
struct OutlineOfCurves {
    PointRun points;
    std::size_t curves = 0;  // the file's curves, those of one point included
    std::size_t inOutline = 0;

    QString note() const
    {
        if (curves == inOutline)
            return {};
        return ::ImportTexts::tr("%1: the outline and %2 more (taken: the outline)")
            .arg(curvesText(curves))
            .arg(curves - inOutline);
    }
};

// The outline among the curves of two or more points; lonePoints more
// curves of one point each stand beside them (counted in what is said).
OutlineOfCurves outlineAmongPieces(std::vector<PointRun> pieces, const Edges& edges, std::size_t lonePoints)
{
    const std::size_t curves = pieces.size() + lonePoints;
    const auto chosen = [curves](PointRun outline, std::size_t inOutline) {
        return OutlineOfCurves{std::move(outline), curves, inOutline};
    };
    std::vector<std::size_t> loops;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (isLoop(pieces[i], edges))
            loops.push_back(i);
    if (loops.size() == 1) {
        const PointRun& loop = pieces[loops.front()];
        const Reach reach = reachOf(loop);
        for (const PointRun& piece : pieces)
            if (&piece != &loop && !liesBeside(piece, reach))
                throw ImportError(atLine(
                    piece.front().line(),
                    ::ImportTexts::tr("%1, one reaching beyond the closed one; which is the outline is not clear")
                        .arg(curvesText(curves))));
        return chosen(outlineFromLoop(std::move(pieces[loops.front()]), edges), 1);
    }
    if (loops.size() > 1)
        throw ImportError(
            ::ImportTexts::tr("%1 closed curves; which one is the outline is not clear").arg(loops.size()));
    if (pieces.size() == 2 && spansChord(pieces[0], edges) && spansChord(pieces[1], edges))
        return chosen(outlineFromSurfaces(std::move(pieces[0]), std::move(pieces[1])), 2);
    if (pieces.size() == 1 && spansChord(pieces[0], edges))
        return chosen(outlineFromSortedPoints(std::move(pieces[0])), 1);
    if (pieces.size() == 1)
        throw ImportError(::ImportTexts::tr("the points from line %1 to line %2 do not go round a section")
                              .arg(pieces[0].front().line())
                              .arg(pieces[0].back().line()));
    throw ImportError(::ImportTexts::tr("%1; which of them form the outline is not clear").arg(curvesText(curves)));
}

// The outline passes from one of its points to the next (the last to the
// first included) nearly through p: p may be a point of the outline that a
// gap in the file cut off from it.
bool liesOnPath(const OutlinePoint& p, const PointRun& outline)
{
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint& a = outline[i];
        const OutlinePoint& b = outline[(i + 1) % n];
        if (distance(a, p) + distance(p, b) <= kOnPathDetour * distance(a, b))
            return true;
    }
    return false;
}

// A point alone on its line beyond the trailing edge that both ends of the
// outline stop short of, between them in height and no farther from each
// end than a few of the steps there (a file that writes the sharp trailing
// edge apart, after a line it cannot read): it is the trailing edge, written
// first and last. Returns
// the line it stands on, or 0 when there is none.
quint32 joinTrailingEdgePoint(std::vector<OutlinePoint>& lonePoints, PointRun& outline)
{
    const Edges edges = edgesOf(outline);
    const std::size_t n = outline.size();
    const OutlinePoint& upperEnd = outline.front();
    const OutlinePoint& lowerEnd = outline.back();
    const long double upperStep = distance(upperEnd, outline[1]);
    const long double lowerStep = distance(outline[n - 2], lowerEnd);
    if (!edges.atTrailing(upperEnd) || !edges.atTrailing(lowerEnd) || samePoint(upperEnd, lowerEnd))
        return 0;
    const auto edge = std::find_if(lonePoints.begin(), lonePoints.end(), [&](const OutlinePoint& p) {
        return p.x() > edges.trailing && p.y() <= upperEnd.y() && p.y() >= lowerEnd.y()
            && distance(p, upperEnd) <= kEdgeGapSteps * upperStep && distance(p, lowerEnd) <= kEdgeGapSteps * lowerStep;
    });
    if (edge == lonePoints.end())
        return 0;
    const OutlinePoint point = *edge;
    lonePoints.erase(edge);
    outline.push_front(point);
    outline.push_back(point);
    return point.line();
}

// Points alone on their lines, between blank or text lines: each is one
// more curve, left aside, only when it lies beside the outline and away from
// its path, so that the outline is whole without it. One on the path may be
// the outline's own point cut off by a gap, one beyond it the outline's or
// another curve's: the file is refused rather than the point lost.
void checkLonePoints(const std::vector<OutlinePoint>& lonePoints, const PointRun& outline)
{
    if (lonePoints.size() > kMostLonePoints)
        throw ImportError(
            ::ImportTexts::tr("%1 points stand alone on their lines; which of them belong to the outline is not clear")
                .arg(lonePoints.size()));
    const Reach reach = reachOf(outline);
    for (const OutlinePoint& p : lonePoints) {
        if (!reach.holds(p))
            throw ImportError(atLine(p.line(),
                                     ::ImportTexts::tr("a point on a line of its own lies beyond the outline; "
                                                       "whether it belongs to it is not clear")));
        if (liesOnPath(p, outline))
            throw ImportError(atLine(p.line(),
                                     ::ImportTexts::tr("a point on a line of its own lies on the outline's path; "
                                                       "whether the outline passes through it is not clear")));
    }
}

void checkEnoughPoints(std::size_t count, long double leading, long double trailing)
{
    if (count == 0)
        throw ImportError(::ImportTexts::tr("no lines of X Y numbers"));
    if (count < 3)
        throw ImportError((count == 1 ? ::ImportTexts::tr("only %1 point; a section needs at least three")
                                      : ::ImportTexts::tr("only %1 points; a section needs at least three"))
                              .arg(count));
    if (leading == trailing)
        throw ImportError(::ImportTexts::tr("all points have the same X"));
}

void checkEnoughPoints(const std::vector<ForeignCurve>& curves)
{
    std::size_t count = 0;
    long double leading = INFINITY;
    long double trailing = -INFINITY;
    for (const ForeignCurve& curve : curves)
        for (const OutlinePoint& p : curve.points) {
            ++count;
            leading = std::min(leading, p.x());
            trailing = std::max(trailing, p.x());
        }
    checkEnoughPoints(count, leading, trailing);
}

// --- the plausibility check -------------------------------------------------

bool isSpike(long double step, long double before, long double after, long double chord,
             long double ratio = kSpikeRatio)
{
    return step > kSpikeShare * chord && step > ratio * std::max(before, after);
}

// The step back from the last point to the first, where the lower surface
// does not end at the trailing edge: not far longer than the steps beside it.
std::optional<QString> closingProblem(const PointRun& points, const Edges& edges)
{
    const std::size_t n = points.size();
    const long double chord = edges.chord();
    if (edges.atTrailing(points.back()))
        return std::nullopt; // a blunt trailing edge, however thick
    const long double closing = distance(points[n - 1], points[0]);
    if (!isSpike(closing, distance(points[n - 2], points[n - 1]), distance(points[0], points[1]), chord))
        return std::nullopt;
    return atLine(points.back().line(),
                  ::ImportTexts::tr("the lower surface stops at X = %1, far short of the trailing edge")
                      .arg(number(points.back().x())));
}

QString jumpText(const OutlinePoint& a, const OutlinePoint& b)
{
    const bool crossesChord = (a.y() > 0) != (b.y() > 0) && std::fabs(b.y() - a.y()) > std::fabs(b.x() - a.x());
    if (!crossesChord)
        return atLine(b.line(), ::ImportTexts::tr("a step far longer than its neighbours"));
    return atLine(b.line(),
                  a.y() > b.y() ? ::ImportTexts::tr("a jump from the upper to the lower surface")
                                : ::ImportTexts::tr("a jump from the lower to the upper surface"));
}

// A jump: one step far longer than the steps on either side of it. A spike:
// a point reached and left by two such steps.
std::optional<QString> spikeProblem(const PointRun& points, const Edges& edges)
{
    const long double chord = edges.chord();
    const std::size_t n = points.size();
    if (n < 4)
        return std::nullopt;
    // Step i joins point i to point i + 1; none lies before the first or
    // after the last.
    const auto step = [&](std::size_t i, std::ptrdiff_t offset) {
        const std::ptrdiff_t at = std::ptrdiff_t(i) + offset;
        return at >= 0 && at + 1 < std::ptrdiff_t(n) ? distance(points[std::size_t(at)], points[std::size_t(at) + 1]) : 0.0L;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const long double here = step(i, 0);
        if (isSpike(here, step(i, -1), step(i, 1), chord))
            return jumpText(points[i], points[i + 1]);
        const bool spikeAtNext = i + 2 < n && isSpike(here, step(i, -1), step(i, 2), chord, kSpikePointRatio)
            && isSpike(step(i, 1), step(i, -1), step(i, 2), chord, kSpikePointRatio);
        if (spikeAtNext)
            return atLine(points[i + 1].line(), ::ImportTexts::tr("a spike, far out of the outline"));
    }
    return closingProblem(points, edges);
}

SectionPoint plain(const OutlinePoint& p) { return {p.x(), p.y()}; }

long double orientation(const SectionPoint& a, const SectionPoint& b, const SectionPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool crossesProperly(const SectionPoint& p1, const SectionPoint& p2, const SectionPoint& q1, const SectionPoint& q2)
{
    const auto opposite = [](long double a, long double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); };
    return opposite(orientation(p1, p2, q1), orientation(p1, p2, q2))
        && opposite(orientation(q1, q2, p1), orientation(q1, q2, p2));
}

// Steps (the last joined back to the first) that cross each other: a sweep
// over the steps in order of their smallest X.
std::optional<QString> crossingProblem(const PointRun& points)
{
    const std::size_t n = points.size();
    const auto lowX = [&](std::size_t i) { return std::min(points[i].x(), points[(i + 1) % n].x()); };
    const auto highX = [&](std::size_t i) { return std::max(points[i].x(), points[(i + 1) % n].x()); };
    // The steps by their smallest X as a double: the rounding keeps the
    // order (a smaller double is a smaller value), so a step whose double
    // lies beyond another's largest X lies beyond it, and the sweep misses
    // no pair. No section holds more points than a quint32 counts.
    std::vector<std::pair<double, quint32>> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = {double(lowX(i)), quint32(i)};
    std::sort(order.begin(), order.end());
    std::size_t checks = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k].second;
        const double reach = double(highX(i));
        const SectionPoint from = plain(points[i]);
        const SectionPoint to = plain(points[(i + 1) % n]);
        for (std::size_t m = k + 1; m < n && order[m].first <= reach; ++m) {
            const std::size_t j = order[m].second;
            if (++checks > kMostCrossingChecks)
                return ::ImportTexts::tr("the outline is too tangled to check");
            if (crossesProperly(from, to, plain(points[j]), plain(points[(j + 1) % n])))
                return atLine(points[std::max(i, j)].line(), ::ImportTexts::tr("the outline crosses itself"));
        }
    }
    return std::nullopt;
}

std::optional<QString> rangeProblem(const PointRun& points)
{
    for (const OutlinePoint& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return atLine(p.line(), ::ImportTexts::tr("a value that is not a finite number"));
        if (std::fabs(p.x()) >= kLargestWritten || std::fabs(p.y()) >= kLargestWritten)
            return atLine(p.line(),
                          ::ImportTexts::tr("the point lies %1 chords away, beyond what a section file holds")
                              .arg(number(std::max(std::fabs(p.x()), std::fabs(p.y())))));
    }
    return std::nullopt;
}

std::optional<QString> edgeProblem(const PointRun& points, const Edges& edges)
{
    const auto leading = std::min_element(points.begin(), points.end(), byX);
    if (!edges.atTrailing(points.front()))
        return atLine(points.front().line(),
                      ::ImportTexts::tr("the outline starts at X = %1, away from the trailing edge")
                          .arg(number(points.front().x())));
    if (leading == points.end() - 1 || leading == points.begin())
        return ::ImportTexts::tr("only one surface");
    return std::nullopt;
}

} // namespace

ChosenOutline chooseOutline(std::vector<ForeignCurve> curves)
{
    checkEnoughPoints(curves);
    if (std::optional<PointRun> counted = countedOutline(curves))
        return {std::move(*counted), {}};
    std::vector<PointRun> runs;
    std::vector<OutlinePoint> lonePoints;
    for (ForeignCurve& curve : curves) {
        if (curve.points.size() >= 2) {
            checkNoPointFarOff(curve.points);
            runs.push_back(std::move(curve.points));
        } else if (curve.columns <= 3) {
            lonePoints.push_back(curve.points.front());
        } // a single line of four or more numbers holds limits or settings, not a point
    }
    curves.clear();
    if (runs.empty())
        throw ImportError(::ImportTexts::tr("no two point lines follow each other"));
    const Edges edges = edgesOf(runs);
    const std::size_t runPoints = std::accumulate(runs.begin(), runs.end(), std::size_t(0),
                                                  [](std::size_t sum, const PointRun& run) { return sum + run.size(); });
    if (runPoints < 3 && !lonePoints.empty())
        throw ImportError(
            ::ImportTexts::tr("only %1 points on consecutive lines; a section needs at least three").arg(runPoints));
    checkEnoughPoints(runPoints, edges.leading, edges.trailing);
    QString referenceNote;
    if (startsWithReferencePoint(runs.front(), edges)) {
        referenceNote = ::ImportTexts::tr("the point on line %1 is a reference point, not part of the outline")
                            .arg(runs.front().front().line());
        runs.front().erase(runs.front().begin());
    }
    OutlineOfCurves outline = outlineAmongPieces(splitAtEdgeJumps(std::move(runs), edges), edges, lonePoints.size());
    QString edgeNote;
    if (const quint32 line = joinTrailingEdgePoint(lonePoints, outline.points)) {
        edgeNote = ::ImportTexts::tr("the point on line %1 is the trailing edge, written first and last").arg(line);
        ++outline.inOutline;
    }
    checkLonePoints(lonePoints, outline.points);
    ChosenOutline chosen{std::move(outline.points), outline.note()};
    for (const QString& note : {edgeNote, referenceNote})
        if (!note.isEmpty())
            chosen.note = chosen.note.isEmpty() ? note : chosen.note + QStringLiteral("; ") + note;
    return chosen;
}

std::optional<QString> outlineProblem(const PointRun& points)
{
    if (points.size() < 3)
        return ::ImportTexts::tr("only %1 points; a section needs at least three").arg(points.size());
    if (auto problem = rangeProblem(points))
        return problem;
    const Edges edges = edgesOf(points);
    if (edges.chord() <= 0)
        return ::ImportTexts::tr("all points have the same X");
    if (auto problem = edgeProblem(points, edges))
        return problem;
    if (auto problem = spikeProblem(points, edges))
        return problem;
    return crossingProblem(points);
}
