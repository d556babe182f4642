#include "import/outlineorder.h"

#include "geometry/outlinearea.h"
#include "import/importerror.h"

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
// Pairs of steps looked at for a crossing before the check gives up.
constexpr std::size_t kMostCrossingChecks = 50'000'000;
// The format writes five decimals in a field of nine characters: a value
// from here on touches the number before it.
constexpr long double kLargestWritten = 10;

QString atLine(quint32 line, const QString& what) { return QStringLiteral("line %1: %2").arg(line).arg(what); }

QString number(long double value) { return QString::number(double(value), 'g', 6); }

struct Edges {
    long double leading = 0;  // smallest X
    long double trailing = 0; // largest X
    long double tolerance = 0;

    long double chord() const { return trailing - leading; }
    bool atLeading(const OutlinePoint& p) const { return p.x <= leading + tolerance; }
    bool atTrailing(const OutlinePoint& p) const { return p.x >= trailing - tolerance; }
};

bool byX(const OutlinePoint& a, const OutlinePoint& b) { return a.x < b.x; }

Edges edgesOf(const PointRun& points)
{
    const auto [low, high] = std::minmax_element(points.begin(), points.end(), byX);
    return {low->x, high->x, (high->x - low->x) * kEdgeShare};
}

Edges edgesOf(const std::vector<PointRun>& runs)
{
    Edges edges{INFINITY, -INFINITY, 0};
    for (const PointRun& run : runs)
        for (const OutlinePoint& p : run) {
            edges.leading = std::min(edges.leading, p.x);
            edges.trailing = std::max(edges.trailing, p.x);
        }
    edges.tolerance = edges.chord() * kEdgeShare;
    return edges;
}

bool samePoint(const OutlinePoint& a, const OutlinePoint& b) { return a.x == b.x && a.y == b.y; }

long double distance(const OutlinePoint& a, const OutlinePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

long double meanY(const PointRun& points)
{
    long double sum = 0;
    for (const OutlinePoint& p : points)
        sum += p.y;
    return sum / static_cast<long double>(points.size());
}

bool isMonotoneInX(const PointRun& run)
{
    const auto rising = [](const OutlinePoint& a, const OutlinePoint& b) { return a.x <= b.x; };
    const auto falling = [](const OutlinePoint& a, const OutlinePoint& b) { return a.x >= b.x; };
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
        PointRun piece;
        for (const OutlinePoint& p : run) {
            if (piece.size() >= 3 && jumpsBetweenEdges(piece.back(), p, edges))
                pieces.push_back(std::exchange(piece, {}));
            piece.push_back(p);
        }
        PointRun().swap(run); // the points live on in the pieces only
        if (!piece.empty())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

PointRun outlineFromSurfaces(PointRun upper, PointRun lower)
{
    if (meanY(lower) > meanY(upper))
        std::swap(upper, lower);
    if (upper.front().x < upper.back().x)
        std::reverse(upper.begin(), upper.end()); // trailing edge first
    if (lower.front().x > lower.back().x)
        std::reverse(lower.begin(), lower.end()); // leading edge first
    auto lowerStart = lower.begin();
    if (samePoint(upper.back(), lower.front()))
        ++lowerStart; // the leading edge once
    upper.insert(upper.end(), lowerStart, lower.end());
    return upper;
}

bool climbsTrailingEdge(const OutlinePoint& from, const OutlinePoint& to, const Edges& edges)
{
    const long double rise = to.y - from.y;
    return edges.atTrailing(to) && rise > 0 && std::fabs(to.x - from.x) < rise;
}

// One loop, started at the upper point of the trailing edge and turned
// counter-clockwise.
PointRun outlineFromLoop(PointRun loop, const Edges& edges)
{
    if (edges.atTrailing(loop.front())) {
        if (twiceSignedArea(loop) < 0)
            std::reverse(loop.begin(), loop.end());
        return loop;
    }
    if (loop.size() > 3 && samePoint(loop.front(), loop.back()))
        loop.pop_back(); // the file closes the loop where it starts
    if (twiceSignedArea(loop) < 0)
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

// Both surfaces in one run sorted by X: each X holds one upper and one lower
// point, and only the leading and the trailing edge may be one point.
PointRun outlineFromSortedPoints(PointRun run)
{
    if (run.front().x > run.back().x)
        std::reverse(run.begin(), run.end());
    std::vector<std::pair<std::size_t, std::size_t>> groups; // [first, last) of each X
    for (std::size_t i = 0; i < run.size();) {
        std::size_t j = i;
        while (j < run.size() && run[j].x == run[i].x)
            ++j;
        groups.emplace_back(i, j);
        i = j;
    }
    std::size_t pairs = 0;
    std::size_t singles = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto [first, last] = groups[g];
        const bool edge = g == 0 || g + 1 == groups.size();
        if (last - first > 2)
            throw ImportError(atLine(run[first].line, QStringLiteral("%1 points at X = %2; which surface each belongs to is not clear")
                                                           .arg(last - first)
                                                           .arg(number(run[first].x))));
        if (last - first == 2)
            ++pairs;
        else if (!edge)
            ++singles;
    }
    if (pairs == 0 || (singles > 0 && singles >= pairs))
        throw ImportError(QStringLiteral("only one surface"));
    if (singles > 0)
        for (std::size_t g = 1; g + 1 < groups.size(); ++g)
            if (groups[g].second - groups[g].first == 1)
                throw ImportError(atLine(run[groups[g].first].line,
                    QStringLiteral("X = %1 has one point where the others have two; the surfaces cannot be told apart")
                        .arg(number(run[groups[g].first].x))));
    PointRun upper;
    PointRun lower;
    for (const auto& [first, last] : groups) {
        const bool lowerFirst = run[first].y < run[last - 1].y;
        upper.push_back(run[lowerFirst ? last - 1 : first]);
        lower.push_back(run[lowerFirst ? first : last - 1]);
    }
    return outlineFromSurfaces(upper, lower);
}

bool isWholeCount(long double value) { return value >= 2 && value == std::floor(value); }

long double largestCoordinate(const PointRun& points)
{
    long double largest = 0;
    for (const OutlinePoint& p : points)
        largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    return largest;
}

// The two-surface layout: its first point line holds the number of points of
// each surface, whole numbers that stand out from the coordinates. When the
// counts match the points that follow, these are the two surfaces.
std::optional<PointRun> countedOutline(const std::vector<ForeignCurve>& curves)
{
    if (curves.empty() || curves.front().columns != 2)
        return std::nullopt;
    const OutlinePoint counts = curves.front().points.front();
    if (!isWholeCount(counts.x) || !isWholeCount(counts.y))
        return std::nullopt;
    PointRun all;
    for (const ForeignCurve& curve : curves)
        if (curve.columns == 2)
            all.insert(all.end(), curve.points.begin(), curve.points.end());
    all.erase(all.begin());
    if (counts.x + counts.y == static_cast<long double>(all.size())) {
        const auto split = all.begin() + static_cast<std::ptrdiff_t>(counts.x);
        return outlineFromSurfaces(PointRun(all.begin(), split), PointRun(split, all.end()));
    }
    if (counts.x > largestCoordinate(all) && counts.y > largestCoordinate(all))
        throw ImportError(atLine(counts.line, QStringLiteral("the point counts %1 and %2 do not match the %3 points that follow")
                                                  .arg(number(counts.x), number(counts.y))
                                                  .arg(all.size())));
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

// A point far off all the others of its curve (a stray value such as
// X = 1e7 among chord units), which would make every other point look like
// the leading edge.
void checkNoPointFarOff(const PointRun& run)
{
    const std::size_t n = run.size();
    if (n < 4)
        return;
    std::vector<long double> steps(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        steps[i] = distance(run[i], run[i + 1]);
    std::vector<long double> before(n, 0); // the longest step before step i
    std::vector<long double> after(n, 0);  // the longest step after step i
    for (std::size_t i = 1; i < steps.size(); ++i)
        before[i] = std::max(before[i - 1], steps[i - 1]);
    for (std::size_t i = steps.size() - 1; i-- > 0;)
        after[i] = std::max(after[i + 1], steps[i + 1]);
    for (std::size_t p = 0; p < n; ++p) {
        const long double near = std::min(p > 0 ? steps[p - 1] : steps[p], p + 1 < n ? steps[p] : steps[p - 1]);
        const long double others = std::max(p >= 2 ? before[p - 1] : 0.0L, p + 1 < steps.size() ? after[p] : 0.0L);
        if (others > 0 && near > kFarOffRatio * others)
            throw ImportError(atLine(run[p].line, QStringLiteral("a point far off all the others")));
    }
}

bool liesBeside(const PointRun& line, const PointRun& outline)
{
    const auto xRange = std::minmax_element(outline.begin(), outline.end(), byX);
    const auto yRange = std::minmax_element(outline.begin(), outline.end(),
        [](const OutlinePoint& a, const OutlinePoint& b) { return a.y < b.y; });
    const long double margin = (xRange.second->x - xRange.first->x) * kBesideShare;
    const long double left = xRange.first->x - margin;
    const long double right = xRange.second->x + margin;
    const long double bottom = yRange.first->y - margin;
    const long double top = yRange.second->y + margin;
    return std::all_of(line.begin(), line.end(), [&](const OutlinePoint& p) {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    });
}

QString curvesText(std::size_t count) { return QStringLiteral("%1 curves").arg(count); }

ChosenOutline outlineAmongPieces(std::vector<PointRun> pieces, const Edges& edges)
{
    std::vector<std::size_t> loops;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (isLoop(pieces[i], edges))
            loops.push_back(i);
    if (loops.size() == 1) {
        const PointRun& loop = pieces[loops.front()];
        for (const PointRun& piece : pieces)
            if (&piece != &loop && !liesBeside(piece, loop))
                throw ImportError(atLine(piece.front().line,
                    QStringLiteral("%1, one reaching beyond the closed one; which is the outline is not clear").arg(curvesText(pieces.size()))));
        QString note;
        if (pieces.size() > 1)
            note = QStringLiteral("%1: the outline and %2 more (taken: the outline)").arg(curvesText(pieces.size())).arg(pieces.size() - 1);
        return {outlineFromLoop(std::move(pieces[loops.front()]), edges), note};
    }
    if (loops.size() > 1)
        throw ImportError(QStringLiteral("%1 closed curves; which one is the outline is not clear").arg(loops.size()));
    if (pieces.size() == 2 && spansChord(pieces[0], edges) && spansChord(pieces[1], edges))
        return {outlineFromSurfaces(pieces[0], pieces[1]), {}};
    if (pieces.size() == 1 && spansChord(pieces[0], edges))
        return {outlineFromSortedPoints(pieces[0]), {}};
    if (pieces.size() == 1)
        throw ImportError(QStringLiteral("the points from line %1 to line %2 do not go round a section")
                              .arg(pieces[0].front().line)
                              .arg(pieces[0].back().line));
    throw ImportError(QStringLiteral("%1; which of them form the outline is not clear").arg(curvesText(pieces.size())));
}

void checkEnoughPoints(std::size_t count, long double leading, long double trailing)
{
    if (count == 0)
        throw ImportError(QStringLiteral("no lines of X Y numbers"));
    if (count < 3)
        throw ImportError(QStringLiteral("only %1 %2; a section needs at least three")
                              .arg(count)
                              .arg(count == 1 ? QStringLiteral("point") : QStringLiteral("points")));
    if (leading == trailing)
        throw ImportError(QStringLiteral("all points have the same X"));
}

void checkEnoughPoints(const std::vector<ForeignCurve>& curves)
{
    std::size_t count = 0;
    long double leading = INFINITY;
    long double trailing = -INFINITY;
    for (const ForeignCurve& curve : curves)
        for (const OutlinePoint& p : curve.points) {
            ++count;
            leading = std::min(leading, p.x);
            trailing = std::max(trailing, p.x);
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
    return atLine(points.back().line, QStringLiteral("the lower surface stops at X = %1, far short of the trailing edge")
                                          .arg(number(points.back().x)));
}

QString jumpText(const OutlinePoint& a, const OutlinePoint& b)
{
    const bool crossesChord = (a.y > 0) != (b.y > 0) && std::fabs(b.y - a.y) > std::fabs(b.x - a.x);
    if (!crossesChord)
        return atLine(b.line, QStringLiteral("a step far longer than its neighbours"));
    return atLine(b.line, a.y > b.y ? QStringLiteral("a jump from the upper to the lower surface")
                                    : QStringLiteral("a jump from the lower to the upper surface"));
}

// A jump: one step far longer than the steps on either side of it. A spike:
// a point reached and left by two such steps.
std::optional<QString> spikeProblem(const PointRun& points, const Edges& edges)
{
    const long double chord = edges.chord();
    const std::size_t n = points.size();
    if (n < 4)
        return std::nullopt;
    std::vector<long double> steps(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        steps[i] = distance(points[i], points[i + 1]);
    const auto step = [&](std::size_t i, std::ptrdiff_t offset) {
        const std::ptrdiff_t at = std::ptrdiff_t(i) + offset;
        return at >= 0 && at < std::ptrdiff_t(steps.size()) ? steps[std::size_t(at)] : 0.0L;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (isSpike(steps[i], step(i, -1), step(i, 1), chord))
            return jumpText(points[i], points[i + 1]);
        const bool spikeAtNext = i + 2 < n && isSpike(steps[i], step(i, -1), step(i, 2), chord, kSpikePointRatio)
            && isSpike(steps[i + 1], step(i, -1), step(i, 2), chord, kSpikePointRatio);
        if (spikeAtNext)
            return atLine(points[i + 1].line, QStringLiteral("a spike, far out of the outline"));
    }
    return closingProblem(points, edges);
}

long double orientation(const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool crossesProperly(const OutlinePoint& p1, const OutlinePoint& p2, const OutlinePoint& q1, const OutlinePoint& q2)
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
    const auto lowX = [&](std::size_t i) { return std::min(points[i].x, points[(i + 1) % n].x); };
    const auto highX = [&](std::size_t i) { return std::max(points[i].x, points[(i + 1) % n].x); };
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lowX(a) < lowX(b); });
    std::size_t checks = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = k + 1; m < n && lowX(order[m]) <= highX(i); ++m) {
            const std::size_t j = order[m];
            if (++checks > kMostCrossingChecks)
                return QStringLiteral("the outline is too tangled to check");
            if (crossesProperly(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return atLine(points[std::max(i, j)].line, QStringLiteral("the outline crosses itself"));
        }
    }
    return std::nullopt;
}

std::optional<QString> rangeProblem(const PointRun& points)
{
    for (const OutlinePoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return atLine(p.line, QStringLiteral("a value that is not a finite number"));
        if (std::fabs(p.x) >= kLargestWritten || std::fabs(p.y) >= kLargestWritten)
            return atLine(p.line, QStringLiteral("the point lies %1 chords away, beyond what a section file holds")
                                      .arg(number(std::max(std::fabs(p.x), std::fabs(p.y)))));
    }
    return std::nullopt;
}

std::optional<QString> edgeProblem(const PointRun& points, const Edges& edges)
{
    const auto leading = std::min_element(points.begin(), points.end(), byX);
    if (!edges.atTrailing(points.front()))
        return atLine(points.front().line, QStringLiteral("the outline starts at X = %1, away from the trailing edge")
                                               .arg(number(points.front().x)));
    if (leading == points.end() - 1 || leading == points.begin())
        return QStringLiteral("only one surface");
    return std::nullopt;
}

} // namespace

ChosenOutline chooseOutline(std::vector<ForeignCurve> curves)
{
    checkEnoughPoints(curves);
    if (std::optional<PointRun> counted = countedOutline(curves))
        return {std::move(*counted), {}};
    // A single line of numbers between others is a count, a line of limits
    // or a reference point, not part of a curve.
    std::vector<PointRun> runs;
    for (ForeignCurve& curve : curves) {
        if (curve.points.size() < 2)
            continue;
        checkNoPointFarOff(curve.points);
        runs.push_back(std::move(curve.points));
    }
    curves.clear();
    if (runs.empty())
        throw ImportError(QStringLiteral("no two point lines follow each other"));
    const Edges edges = edgesOf(runs);
    checkEnoughPoints(std::accumulate(runs.begin(), runs.end(), std::size_t(0),
                                      [](std::size_t sum, const PointRun& run) { return sum + run.size(); }),
                      edges.leading, edges.trailing);
    QString referenceNote;
    if (startsWithReferencePoint(runs.front(), edges)) {
        referenceNote = QStringLiteral("the point on line %1 is a reference point, not part of the outline")
                            .arg(runs.front().front().line);
        runs.front().erase(runs.front().begin());
    }
    ChosenOutline chosen = outlineAmongPieces(splitAtEdgeJumps(std::move(runs), edges), edges);
    if (!referenceNote.isEmpty())
        chosen.note = chosen.note.isEmpty() ? referenceNote : chosen.note + QStringLiteral("; ") + referenceNote;
    return chosen;
}

std::optional<QString> outlineProblem(const PointRun& points)
{
    if (points.size() < 3)
        return QStringLiteral("only %1 points; a section needs at least three").arg(points.size());
    if (auto problem = rangeProblem(points))
        return problem;
    const Edges edges = edgesOf(points);
    if (edges.chord() <= 0)
        return QStringLiteral("all points have the same X");
    if (auto problem = edgeProblem(points, edges))
        return problem;
    if (auto problem = spikeProblem(points, edges))
        return problem;
    return crossingProblem(points);
}
