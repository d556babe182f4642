/*
 * Makes the finished outline of each rib of a panel. loadPanelSections finds and reads the root
 * and tip sections; makeRibs then calls makeRib for each station, which blends the two, scales the
 * result to the chord, turns it by the washout and hands it to RibCutter for the skin, the
 * cut-outs and the holes. Coordinates are millimetres with x aft and y up, so a QRectF's top() is
 * the lowest edge of a rib and bottom() the highest. The cutting itself is done by Clipper, and
 * what cannot be built ends in a RibsError.
 */
#include "ribs/ribgeometry.h"

#include "geometry/basesection.h"
#include "geometry/blend.h"
#include "output/clipperpaths.h"
#include "output/skininset.h"
#include "ribs/ribserror.h"
#include "ribs/ribstexts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Steps of 5 degrees; at a radius of 10 mm the straight pieces stay within 0.01 mm of the true
// circle.
constexpr int circleSegments = 72;
constexpr double reachMm = 10;              // how far a cut-out reaches beyond the rib
constexpr double largestSliverShare = 0.02; // pieces left beside the rib, as a share of its area

QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

bool sameSection(const PanelSections& sections)
{
    // Canonical paths resolve links and "..", so two spellings of the same file count as one
    // section.
    return QFileInfo(sections.root.file).canonicalFilePath() == QFileInfo(sections.tip.file).canonicalFilePath();
}

QString ribLabel(const Rib& rib, const PanelSections& sections)
{
    // Gives "Rib 3 / 12 — 187.5 mm — " followed by the section's name, or by both names and the
    // blend when root and tip differ.
    const QString head =
        QStringLiteral("Rib %1 / %2 — %3 mm — ").arg(rib.number).arg(rib.count).arg(number(rib.chordMm, 1));
    if (sameSection(sections))
        return head + sections.root.name;
    // The three texts go in with one call, so a section name that itself holds "%2" is not filled
    // in.
    return head + QStringLiteral("%1→%2 %3 %").arg(sections.root.name, sections.tip.name, number(rib.blendPercent, 0));
}

Polygon rectangle(double left, double right, double low, double high)
{
    // Runs round the same way as circle(). Under the nonzero rule in difference(), overlapping
    // clips of one direction add up, while opposite ones would cancel out where they overlap.
    return {{left, low}, {right, low}, {right, high}, {left, high}};
}

Polygon circle(QPointF centre, double radius)
{
    Polygon points;
    points.reserve(circleSegments);
    for (int i = 0; i < circleSegments; ++i) {
        const double angle = 2 * std::numbers::pi * i / circleSegments;
        points.emplace_back(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return points;
}

// Clipper's area carries a sign for the direction of the path; only the size matters here.
double areaOf(const ClipperLib::Path& path) { return std::abs(ClipperLib::Area(path)); }

// The piece of the rib the cut-outs leave: the largest area. Slivers of the
// trailing edge beyond where the sheeting meets are dropped; a second piece
// of any size means the rib was cut in two.
Polygon largestPiece(const ClipperLib::Paths& pieces, int ribNumber)
{
    if (pieces.empty())
        throw RibsError(
            ::RibsTexts::tr("Nothing is left of rib %1 once the skin and the cut-outs are taken off.").arg(ribNumber));
    const auto largest = std::max_element(pieces.begin(), pieces.end(),
                                          [](const auto& a, const auto& b) { return areaOf(a) < areaOf(b); });
    // With a largest piece of 1000 mm², a second one of 15 is dropped and one of 25 is an error,
    // the limit being 20. Comparing addresses rather than areas still catches a rib cut into two
    // equal halves.
    for (const ClipperLib::Path& piece : pieces)
        if (&piece != &*largest && areaOf(piece) > largestSliverShare * areaOf(*largest))
            throw RibsError(::RibsTexts::tr("The cut-outs cut rib %1 in pieces (a notch too deep, or the stock "
                                            "cut too far?).")
                                .arg(ribNumber));
    return fromClipper(*largest);
}

ClipperLib::Paths difference(const ClipperLib::Paths& subject, const ClipperLib::Paths& clips)
{
    // Takes all clips off in one operation, so their order does not matter. Without clips the
    // subject comes back, and an empty result means the clips cover it completely.
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clips, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

// Builds one rib: the section as the board holds it, then each cut-out.
class RibCutter {
public:
    // Needs the rib's section, chord and washout already set. The chord line is turned about the
    // same pivot as the section in makeRib, so its ends follow the turned rib: with chord 200,
    // pivot 25 % and 2 degrees, the leading edge drops to y -1.75 and the trailing edge rises to
    // 5.23.
    RibCutter(const WingPanel& panel, Rib& rib) : panel_(panel), rib_(rib), bounds_(boundsOf({rib.section}))
    {
        const double chord = rib.chordMm;
        const QPointF pivot(panel.washoutPivotPercent / 100 * chord, 0);
        const Polygon chordLine = turned({{0, 0}, {chord, 0}}, pivot, rib.washoutDegrees);
        leadingEdge_ = chordLine[0];
        trailingEdge_ = chordLine[1];
    }

    void cut()
    {
        // The skin comes off first, so the notches are measured from the surface under the
        // sheeting. All cuts are then made at once from that outline. The holes come last because
        // hole() measures and tests against the finished outline.
        const Polygon skinned = skinnedRib();
        ClipperLib::Paths clips;
        for (const Spar& spar : panel_.spars)
            clips.push_back(toClipper(notch(skinned, spar)));
        addLeadingEdgeCut(clips);
        addTrailingEdgeCut(clips);
        rib_.outline = largestPiece(difference({toClipper(skinned)}, clips), rib_.number);
        for (std::size_t i = 0; i < panel_.holes.size(); ++i)
            rib_.holes.push_back(hole(panel_.holes[i], int(i) + 1));
    }

private:
    // The point of the turned chord line at a share of the chord.
    QPointF onChord(double share) const { return leadingEdge_ + share * (trailingEdge_ - leadingEdge_); }

    VerticalSpan spanAt(const Polygon& outline, double x, const QString& what) const
    {
        // No span means that the vertical at x misses the outline altogether; what names the part
        // in the message.
        const std::optional<VerticalSpan> span = verticalSpanAt(outline, x);
        if (!span)
            throw RibsError(::RibsTexts::tr("The %1 of rib %2 lies outside the rib.").arg(what).arg(rib_.number));
        return *span;
    }

    Polygon skinnedRib() const
    {
        // Without a skin the section itself is the outline to cut from.
        if (!(panel_.skinMm > 0))
            return rib_.section;
        ClipperLib::Paths pieces;
        for (const Polygon& piece : skinInset(rib_.section, panel_.skinMm))
            pieces.push_back(toClipper(piece));
        // The inset may fall into several pieces; slivers are dropped here, and a larger second
        // piece is an error already at this stage.
        return largestPiece(pieces, rib_.number);
    }

    // A slot of the spar's width square to the board, its floor the spar's
    // depth below (or above) the surface at the spar's middle.
    Polygon notch(const Polygon& skinned, const Spar& spar) const
    {
        // A spar 6 wide and 6 deep with its middle at x 60, under a top surface at y 12, gives a
        // slot from x 57 to 63 with its floor at y 6. The floor is level, taken from the surface
        // at the middle alone.
        const double middle = sparPositionAt(panel_, spar, rib_.stationMm);
        const VerticalSpan span = spanAt(skinned, middle, ::RibsTexts::tr("spar"));
        const double left = middle - spar.widthMm / 2;
        const double right = middle + spar.widthMm / 2;
        // A top notch is open upwards past the highest point of the rib, a bottom one downwards
        // past the lowest, so no skin of wood is left over the slot where the surface curves.
        if (spar.side == SparSide::Top)
            return rectangle(left, right, span.high - spar.depthMm, bounds_.bottom() + reachMm);
        return rectangle(left, right, bounds_.top() - reachMm, span.low + spar.depthMm);
    }

    void addLeadingEdgeCut(ClipperLib::Paths& clips) const
    {
        const LeadingEdgeStock& stock = panel_.leadingEdge;
        const double low = bounds_.top() - reachMm;
        const double high = bounds_.bottom() + reachMm;
        const double front = bounds_.left() - reachMm;
        // Square stock of 5 mm takes off everything up to 5 mm behind the turned leading edge.
        if (stock.shape == LeadingEdgeStock::Shape::Square)
            clips.push_back(toClipper(rectangle(front, leadingEdge_.x() + stock.sizeMm, low, high)));
        if (stock.shape == LeadingEdgeStock::Shape::Round) {
            // Round stock of 6 mm has its centre 3 mm behind the leading edge. The rectangle
            // clears all in front of the centre and the circle hollows out the rest, which leaves
            // a rounded seat reaching 6 mm back.
            const QPointF centre = leadingEdge_ + QPointF(stock.sizeMm / 2, 0);
            clips.push_back(toClipper(rectangle(front, centre.x(), low, high)));
            clips.push_back(toClipper(circle(centre, stock.sizeMm / 2)));
        }
    }

    // Where the section is as deep as the stock: going aft from mid-chord,
    // the depth falls towards the trailing edge; found by halving.
    double depthCutX(double depthMm) const
    {
        double deep = onChord(0.5).x();
        double shallow = trailingEdge_.x();
        const auto depthAt = [&](double x) {
            const std::optional<VerticalSpan> span = verticalSpanAt(rib_.section, x);
            // Beyond the section the depth counts as 0, which sends the search forward again.
            return span ? span->high - span->low : 0.0;
        };
        // This test sets up what the halving relies on: the section is at least as deep as the
        // stock at deep. The depth is that of the full section, before the skin is taken off.
        if (depthAt(deep) < depthMm)
            throw RibsError(
                ::RibsTexts::tr("Rib %1 is nowhere aft of mid-chord as deep as the trailing-edge stock (%2 mm).")
                    .arg(rib_.number)
                    .arg(depthMm));
        // Each step keeps the half in which the depth passes the wanted value. Sixty halvings
        // shrink the stretch below what a double can tell apart.
        for (int i = 0; i < 60; ++i) {
            const double middle = (deep + shallow) / 2;
            (depthAt(middle) >= depthMm ? deep : shallow) = middle;
        }
        return deep;
    }

    void addTrailingEdgeCut(ClipperLib::Paths& clips) const
    {
        const TrailingEdgeStock& stock = panel_.trailingEdge;
        if (stock.cut == TrailingEdgeStock::Cut::None)
            return;
        // A position of 70 on a chord of 200 without washout cuts at x 140; everything aft of x
        // goes.
        const double x =
            stock.cut == TrailingEdgeStock::Cut::Position ? onChord(stock.value / 100).x() : depthCutX(stock.value);
        clips.push_back(
            toClipper(rectangle(x, bounds_.right() + reachMm, bounds_.top() - reachMm, bounds_.bottom() + reachMm)));
    }

    Polygon hole(const LighteningHole& hole, int holeNumber) const
    {
        const double x = onChord(hole.positionPercent / 100).x();
        // The depth is that of the cut rib: from y -2 to 18 it is 20, so a diameter of 50 % gives
        // a radius of 5 around y 8.
        const VerticalSpan span = spanAt(rib_.outline, x, ::RibsTexts::tr("lightening hole %1").arg(holeNumber));
        const double radius = hole.diameterPercent / 100 * (span.high - span.low) / 2;
        const Polygon result = circle(QPointF(x, (span.low + span.high) / 2), radius);
        // Whatever remains of the hole after the outline is taken away lies outside the rib, so
        // only an empty result fits.
        if (!difference({toClipper(result)}, {toClipper(rib_.outline)}).empty())
            throw RibsError(::RibsTexts::tr("Lightening hole %1 of rib %2 does not fit inside the rib (a notch or "
                                            "the stock is in the way).")
                                .arg(holeNumber)
                                .arg(rib_.number));
        return result;
    }

    const WingPanel& panel_;
    // The caller's rib: cut() writes the outline and the holes into it.
    Rib& rib_;
    // The bounds of the turned section before the skin comes off, so the cut-outs reach beyond the
    // inset rib too.
    QRectF bounds_;
    QPointF leadingEdge_;
    QPointF trailingEdge_;
};

std::vector<SectionPoint> sectionAt(const PanelSections& sections, double blendPercent)
{
    // With one file for root and tip the points are used as read, without a blend.
    if (sameSection(sections))
        return sections.root.points;
    return blendedSections(sections.root.points, sections.tip.points, blendPercent);
}

} // namespace

QString findSectionFile(const QString& name, const QString& panelFolder, const QStringList& libraryRoots)
{
    // An absolute name is taken as it is or refused; the folders are not searched for it.
    if (QFileInfo(name).isAbsolute()) {
        if (QFileInfo(name).isFile())
            return name;
        throw RibsError(::RibsTexts::tr("The section file '%1' does not exist.").arg(QDir::toNativeSeparators(name)));
    }
    // The order decides between files of the same name: the panel's folder comes first, then each
    // library root itself, its Data and its Original folder. "Data/naca2412.dat" is thus found
    // from the root and "naca2412.dat" through Data.
    QStringList places{panelFolder};
    for (const QString& root : libraryRoots)
        places << root << QDir(root).filePath(QStringLiteral("Data"))
               << QDir(root).filePath(QStringLiteral("Original"));
    for (const QString& place : places) {
        const QString candidate = QDir(place).filePath(name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    QStringList shown;
    for (const QString& place : places)
        shown << QDir::toNativeSeparators(place);
    throw RibsError(
        ::RibsTexts::tr("The section file '%1' is in none of: %2.").arg(name, shown.join(QStringLiteral(", "))));
}

PanelSection loadPanelSection(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        throw RibsError(::RibsTexts::tr("Cannot read the section file '%1'.").arg(QDir::toNativeSeparators(file)));
    const SectionFile read = readSectionFile(NativePath::fromText(file));
    PanelSection section{file, decodeSectionName(read.name).trimmed(), pointsAsShown(file, read.points)};
    // A section without a name is called after its file: "e387.dat" gives "e387".
    if (section.name.isEmpty())
        section.name = info.completeBaseName();
    // The result is not kept. The call is made for its error, so that a file which gives no
    // outline is reported on loading and not in the middle of the ribs.
    outlineAtChord(section.points, minimumChordMm,
                   QDir::toNativeSeparators(file)); // names the file when it is no outline
    return section;
}

PanelSections loadPanelSections(const WingPanel& panel, const QString& panelFolder, const QStringList& libraryRoots)
{
    // The braces evaluate from left to right, so trouble with the root section is reported before
    // the tip is looked for.
    return {loadPanelSection(findSectionFile(panel.rootSection, panelFolder, libraryRoots)),
            loadPanelSection(findSectionFile(panel.tipSection, panelFolder, libraryRoots))};
}

Rib makeRib(const WingPanel& panel, const PanelSections& sections, int index)
{
    const std::vector<double> stations = ribStations(panel);
    Rib rib;
    rib.number = index + 1;
    rib.count = int(stations.size());
    // The index counts from 0 and the rib's number from 1. An index beyond the last station makes
    // at() throw std::out_of_range.
    rib.stationMm = stations.at(std::size_t(index));
    rib.chordMm = chordAt(panel, rib.stationMm);
    rib.blendPercent = blendPercentAt(panel, rib.stationMm);
    rib.washoutDegrees = washoutAt(panel, rib.stationMm);
    // The label needs the number, count, chord and blend set above, and the outline call below
    // needs the label.
    rib.label = ribLabel(rib, sections);
    const Polygon atChord = outlineAtChord(sectionAt(sections, rib.blendPercent), rib.chordMm, rib.label);
    // The turn comes after scaling, as the pivot is in millimetres of this rib's chord. RibCutter
    // must use the same pivot and angle.
    rib.section = turned(atChord, QPointF(panel.washoutPivotPercent / 100 * rib.chordMm, 0), rib.washoutDegrees);
    RibCutter(panel, rib).cut();
    return rib;
}

std::vector<Rib> makeRibs(const WingPanel& panel, const PanelSections& sections)
{
    // Checked once for all ribs; makeRib itself does not check the panel.
    checkPanel(panel);
    std::vector<Rib> ribs;
    const int count = int(ribStations(panel).size());
    for (int i = 0; i < count; ++i)
        ribs.push_back(makeRib(panel, sections, i));
    return ribs;
}

// Gives the lowest and highest crossing of the vertical at x with the outline, or nothing when x
// lies outside. Gaps between the crossings are not told.
std::optional<VerticalSpan> verticalSpanAt(const Polygon& outline, double x)
{
    std::optional<VerticalSpan> span;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % outline.size()];
        // Skips edges with both ends on the same side of x. An edge starting exactly at x is kept,
        // or the foremost point of the outline would be missed: its neighbours all count as not
        // less than x.
        if ((a.x() < x) == (b.x() < x) && a.x() != x)
            continue;
        // A vertical edge would divide by zero, so it gives its start; its end follows as the
        // start of the next edge. Otherwise the line is interpolated: from (0, 0) to (10, 5), x 4
        // gives y 2.
        const double y = a.x() == b.x() ? a.y() : a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
        if (!span)
            span = VerticalSpan{y, y};
        span->low = std::min(span->low, y);
        span->high = std::max(span->high, y);
    }
    return span;
}

// Positive degrees turn counterclockwise with y up, so (1, 0) about the origin goes to (0, 1) at
// 90 degrees. Positive washout thus raises what lies aft of the pivot.
Polygon turned(const Polygon& polygon, QPointF centre, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Polygon result;
    result.reserve(polygon.size());
    for (const QPointF& point : polygon) {
        const QPointF d = point - centre;
        result.emplace_back(centre.x() + c * d.x() - s * d.y(), centre.y() + s * d.x() + c * d.y());
    }
    return result;
}
