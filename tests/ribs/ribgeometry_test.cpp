#include "geometry/simpleoutline.h"
#include "ribfixtures.h"
#include "ribs/ribserror.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PanelCase {
    const char* name;
    WingPanel panel;
};

std::vector<PanelCase> taperCases()
{
    WingPanel listed = plainPanel();
    listed.stationsMm = {0, 35, 180, 410, 600};
    WingPanel swept = plainPanel();
    swept.sweepMm = 80;
    swept.washoutDegrees = 3;
    return {{"Even", plainPanel()}, {"ListedStations", listed}, {"SweptAndWashedOut", swept}};
}

// The chord each rib must have, from the stations the panel names.
double taperedChord(const WingPanel& panel, int index, int count)
{
    const double station = panel.stationsMm.empty() ? panel.spanMm * index / (count - 1) : panel.stationsMm[index];
    return panel.rootChordMm + (panel.tipChordMm - panel.rootChordMm) * station / panel.spanMm;
}

std::vector<SectionPoint> asSectionPoints(const Polygon& polygon)
{
    std::vector<SectionPoint> points;
    for (const QPointF& point : polygon)
        points.push_back({point.x(), point.y()});
    return points;
}

class RibGeometryTest : public ::testing::TestWithParam<PanelCase> {};

// The section of every rib, measured from its leading edge to its trailing
// edge on the turned chord, has the chord of the linear taper.
TEST_P(RibGeometryTest, ChordsFollowTheTaper)
{
    const WingPanel& panel = GetParam().panel;
    const std::vector<Rib> ribs = makeRibs(panel, taperedSections());
    const int count = panel.stationsMm.empty() ? panel.ribCount : int(panel.stationsMm.size());
    ASSERT_EQ(int(ribs.size()), count);
    for (const Rib& rib : ribs) {
        const double expected = taperedChord(panel, rib.number - 1, count);
        const QPointF pivot(panel.washoutPivotPercent / 100 * rib.chordMm, 0);
        const QRectF onChord = boundsOf({turned(rib.section, pivot, -rib.washoutDegrees)});
        EXPECT_NEAR(onChord.left(), 0, 0.05) << rib.label.toStdString();
        EXPECT_NEAR(onChord.right(), expected, 0.05) << rib.label.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, RibGeometryTest, ::testing::ValuesIn(taperCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The edge of the outline nearest the point whose direction is the one
// asked for (vertical or horizontal), with its distance.
struct FoundEdge {
    QLineF edge;
    double distance = 1e9;
};

FoundEdge nearestEdge(const Polygon& outline, QPointF near, bool vertical)
{
    FoundEdge found;
    for (const QLineF& edge : edgesOf({outline})) {
        const bool isVertical = std::abs(edge.dx()) < 1e-3 && std::abs(edge.dy()) > 0.3;
        const bool isHorizontal = std::abs(edge.dy()) < 1e-3 && std::abs(edge.dx()) > 0.3;
        if (vertical ? !isVertical : !isHorizontal)
            continue;
        const double distance = distanceToSegment(near, edge.p1(), edge.p2());
        if (distance < found.distance)
            found = {edge, distance};
    }
    return found;
}

struct SparCase {
    const char* name;
    WingPanel panel;
};

std::vector<SparCase> sparCases()
{
    WingPanel moving = builtPanel();
    moving.sweepMm = 60;
    moving.spars = {{25, 40, 5, 8, SparSide::Top}, {45, 35, 3, 4, SparSide::Bottom}};
    WingPanel bare = plainPanel();
    bare.spars = {{30, 30, 6, 6, SparSide::Top}};
    return {{"BuiltPanel", builtPanel()}, {"MovingSparsSweep", moving}, {"NoWashoutNoSkin", bare}};
}

class SparNotchTest : public ::testing::TestWithParam<SparCase> {};

// Each notch lies where the spar's straight plan line crosses the rib, its
// walls square to the board and its width and depth those of the spar,
// the depth measured from the same rib's surface without notches.
TEST_P(SparNotchTest, NotchesFitTheStraightSpar)
{
    const WingPanel& panel = GetParam().panel;
    WingPanel unnotched = panel;
    unnotched.spars.clear();
    const PanelSections sections = taperedSections();
    const std::vector<Rib> ribs = makeRibs(panel, sections);
    const std::vector<Rib> plain = makeRibs(unnotched, sections);
    for (std::size_t r = 0; r < ribs.size(); ++r) {
        const double station = ribs[r].stationMm;
        for (const Spar& spar : panel.spars) {
            // The spar line in the plan, minus the rib's leading edge there.
            const double rootY = spar.rootPercent / 100 * panel.rootChordMm;
            const double tipY = panel.sweepMm + spar.tipPercent / 100 * panel.tipChordMm;
            const double middle =
                rootY + (tipY - rootY) * station / panel.spanMm - panel.sweepMm * station / panel.spanMm;
            const std::optional<VerticalSpan> surface = verticalSpanAt(plain[r].outline, middle);
            ASSERT_TRUE(surface);
            const bool top = spar.side == SparSide::Top;
            const double floor = top ? surface->high - spar.depthMm : surface->low + spar.depthMm;
            const FoundEdge left = nearestEdge(ribs[r].outline, {middle - spar.widthMm / 2, floor}, true);
            const FoundEdge right = nearestEdge(ribs[r].outline, {middle + spar.widthMm / 2, floor}, true);
            const FoundEdge bottom = nearestEdge(ribs[r].outline, {middle, floor}, false);
            const std::string where = ribs[r].label.toStdString();
            EXPECT_LT(left.distance, 0.05) << where;
            EXPECT_LT(right.distance, 0.05) << where;
            EXPECT_NEAR((left.edge.x1() + right.edge.x1()) / 2, middle, 0.05) << where;
            EXPECT_NEAR(right.edge.x1() - left.edge.x1(), spar.widthMm, 0.01) << where;
            EXPECT_NEAR(std::abs(bottom.edge.y1() - (top ? surface->high : surface->low)), spar.depthMm, 0.01) << where;
            EXPECT_NEAR(left.edge.dx(), 0, 1e-3) << where;
            EXPECT_NEAR(right.edge.dx(), 0, 1e-3) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, SparNotchTest, ::testing::ValuesIn(sparCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cut-out at once: each rib is one simple closed outline, each hole a
// simple one inside it.
TEST(RibOutlineTest, EveryCutOutLeavesSimpleOutlines)
{
    WingPanel panel = builtPanel();
    panel.leadingEdge = {LeadingEdgeStock::Shape::Round, 6};
    panel.trailingEdge = {TrailingEdgeStock::Cut::Depth, 5};
    panel.holes = {{50, 45}, {65, 40}};
    for (const Rib& rib : makeRibs(panel, taperedSections())) {
        EXPECT_TRUE(isSimpleClosedOutline(asSectionPoints(rib.outline))) << rib.label.toStdString();
        ASSERT_EQ(rib.holes.size(), 2u);
        for (const Polygon& hole : rib.holes) {
            EXPECT_TRUE(isSimpleClosedOutline(asSectionPoints(hole)));
            for (const QPointF& point : hole)
                EXPECT_TRUE(insideOutline(point, rib.outline)) << rib.label.toStdString();
        }
        EXPECT_FALSE(anyEdgesCross({rib.outline, rib.holes[0], rib.holes[1]})) << rib.label.toStdString();
    }
}

// Where the trailing-edge stock cuts the rib: the section is as deep there
// as the stock, or the cut lies at its % of chord.
TEST(RibOutlineTest, TrailingEdgeStockCutsSquareWhereAsked)
{
    WingPanel panel = plainPanel();
    panel.trailingEdge = {TrailingEdgeStock::Cut::Depth, 4};
    for (const Rib& rib : makeRibs(panel, taperedSections())) {
        const double back = boundsOf({rib.outline}).right();
        const std::optional<VerticalSpan> span = verticalSpanAt(rib.section, back);
        ASSERT_TRUE(span);
        EXPECT_NEAR(span->high - span->low, 4, 0.01) << rib.label.toStdString();
    }
    panel.trailingEdge = {TrailingEdgeStock::Cut::Position, 80};
    for (const Rib& rib : makeRibs(panel, taperedSections()))
        EXPECT_NEAR(boundsOf({rib.outline}).right(), 0.8 * rib.chordMm, 1e-3) << rib.label.toStdString();
}

// The same section and chord from root to tip and no washout: every rib is
// the root rib, whatever the sweep and the cut-outs.
TEST(RibOutlineTest, StraightPanelGivesIdenticalRibs)
{
    WingPanel panel = builtPanel();
    panel.tipChordMm = panel.rootChordMm;
    panel.washoutDegrees = 0;
    panel.sweepMm = 40;
    panel.holes = {{55, 50}};
    const std::vector<Rib> ribs = makeRibs(panel, straightSections());
    for (const Rib& rib : ribs) {
        ASSERT_EQ(rib.outline.size(), ribs.front().outline.size());
        for (std::size_t i = 0; i < rib.outline.size(); ++i)
            EXPECT_EQ(rib.outline[i], ribs.front().outline[i]) << rib.label.toStdString() << " point " << i;
        EXPECT_EQ(rib.holes, ribs.front().holes);
    }
}

TEST(RibOutlineTest, LabelNamesRibChordAndBlend)
{
    const std::vector<Rib> ribs = makeRibs(plainPanel(), taperedSections());
    EXPECT_EQ(ribs[2].label, QStringLiteral("Rib 3 / 12 — 231.8 mm — E387→NACA 2412 18 %"));
    EXPECT_EQ(makeRibs(builtPanel(), straightSections())[0].label.section(QStringLiteral(" — "), 2),
              QStringLiteral("NACA 2412"));
}

// Cut-outs that leave no rib in one piece are refused, naming the rib.
TEST(RibOutlineTest, CutOutsThatBreakTheRibAreRefused)
{
    WingPanel deep = plainPanel();
    deep.spars = {{30, 30, 6, 20, SparSide::Top}, {30, 30, 6, 20, SparSide::Bottom}};
    WingPanel holeInStock = plainPanel();
    holeInStock.leadingEdge = {LeadingEdgeStock::Shape::Square, 20};
    holeInStock.holes = {{5, 50}};
    for (const WingPanel& panel : {deep, holeInStock}) {
        try {
            makeRibs(panel, taperedSections());
            ADD_FAILURE() << "no error";
        } catch (const RibsError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("rib 1"))) << error.message().toStdString();
        }
    }
}

} // namespace
