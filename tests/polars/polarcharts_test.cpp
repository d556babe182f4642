// The charts of the Polars window without widgets: curves broken at a
// missing angle, the axes giving the quantities back, Cp downwards, the
// CSV of several polars, the Reynolds numbers as typed, the time left.

#include "fakexfoil.h"
#include "polars/libraryrun.h"
#include "polars/polarcharts.h"
#include "polars/polarstudy.h"

#include "base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

PolarSeries fakeSeries()
{
    PolarSeries series;
    series.section = QStringLiteral("E387");
    series.reynolds = 100000;
    series.colour = Qt::blue;
    std::vector<double> alphas;
    for (double alpha = -2; alpha <= 4; ++alpha)
        alphas.push_back(alpha);
    series.polar = *parsePolarFile(fakePolarFile, alphas);
    // Each entry is the angle, whether it is viscous, and x with Cp going round the section from
    // the trailing edge to the nose and back. Index 1 is therefore the stagnation point, with Cp 1
    // at x 0.
    series.pressures = {{4, true, {{1, 0.2}, {0, 1}, {1, 0.2}}}, {4, false, {{1, 0.1}, {0, 1}, {1, 0.1}}}};
    return series;
}

// x and y say which quantity each axis must give back. They are plain function pointers, so
// lambdas without a capture and glideOf both fit in the table.
struct ChartCase {
    const char* name;
    PolarChart chart;
    double (*x)(const PolarPoint&);
    double (*y)(const PolarPoint&);
};

class PointChartTest : public ::testing::TestWithParam<ChartCase> {};

// Every converged point is on the curve, read back through the axes; the
// curve is open and the plot draws it as two lines, either side of 2°.
TEST_P(PointChartTest, BreaksTheCurveAtTheMissingAngle)
{
    const PolarSeries series = fakeSeries();
    const PolarChartPicture picture = polarChart(GetParam().chart, {series}, 4);
    ASSERT_EQ(picture.curves.size(), 1u);
    const PlotCurve& curve = picture.curves.front();
    EXPECT_FALSE(curve.closed);
    EXPECT_EQ(curve.label, QStringLiteral("E387 Re 100000"));
    std::vector<QPointF> finite;
    for (const QPointF& point : curve.points) {
        // The missing angle sits in the curve as a point that is not finite, so it is dropped
        // before the comparison. What is left must match the parsed points one to one and in the
        // same order.
        if (std::isfinite(point.x()))
            finite.push_back(point);
    }
    ASSERT_EQ(finite.size(), series.polar.points.size());
    for (std::size_t i = 0; i < finite.size(); ++i) {
        // Curves hold plot units; multiplying by the axis factor turns them back into the quantity
        // itself.
        EXPECT_NEAR(finite[i].x() * picture.xAxis.factor, GetParam().x(series.polar.points[i]), 1e-9);
        EXPECT_NEAR(finite[i].y() * picture.yAxis.factor, GetParam().y(series.polar.points[i]), 1e-9);
    }
    // Fitting the view to the curve's own bounds keeps all of it in sight, so a split in the lines
    // comes from the gap and not from the edge of the view.
    PlotView view;
    view.setSize(QSizeF(600, 400));
    view.fit(curvesBounds(picture.curves));
    const std::vector<QPolygonF> lines = visiblePolylines(view, curve.points, curve.closed);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 4); // -2°, -1°, 0°, 1°
    EXPECT_EQ(lines[1].size(), 2); // 3°, 4°
}

double glideOf(const PolarPoint& point) { return point.cl() / point.cd(); }

// The drag chart puts Cd across and Cl up, with the angle on neither axis, and its curve must
// still break between the rows of 1° and 3°.
const ChartCase chartCases[] = {
    {"lift", PolarChart::Lift, [](const PolarPoint& p) { return p.alpha(); },
     [](const PolarPoint& p) { return p.cl(); }},
    {"drag", PolarChart::Drag, [](const PolarPoint& p) { return p.cd(); }, [](const PolarPoint& p) { return p.cl(); }},
    {"moment", PolarChart::Moment, [](const PolarPoint& p) { return p.alpha(); },
     [](const PolarPoint& p) { return p.cm(); }},
    {"glide", PolarChart::Glide, [](const PolarPoint& p) { return p.alpha(); }, glideOf},
};

INSTANTIATE_TEST_SUITE_P(Charts, PointChartTest, ::testing::ValuesIn(chartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PressureChartTest, ShowsViscousAndInviscidCpGrowingDownwards)
{
    const PolarChartPicture picture = polarChart(PolarChart::Pressure, {fakeSeries()}, 4);
    ASSERT_EQ(picture.curves.size(), 2u);
    EXPECT_FALSE(picture.curves[0].dashed); // viscous
    EXPECT_TRUE(picture.curves[1].dashed);  // inviscid
    // A negative factor turns the axis over. With a factor of -k, Cp 1 is plotted at -1/k and Cp
    // 0.2 at -0.2/k, so the stagnation point has the smaller y and yet reads 1 when multiplied
    // back.
    EXPECT_LT(picture.yAxis.factor, 0);
    const QPointF stagnation = picture.curves[0].points[1];
    EXPECT_NEAR(stagnation.y() * picture.yAxis.factor, 1.0, 1e-12);
    EXPECT_LT(stagnation.y(), picture.curves[0].points[0].y());                      // Cp 1 below Cp 0.2
    EXPECT_TRUE(polarChart(PolarChart::Pressure, {fakeSeries()}, 6).curves.empty()); // no Cp written there
    // The inviscid Cp is the same at every Reynolds number: it shows once per section.
    PolarSeries faster = fakeSeries();
    faster.reynolds = 300000;
    const PolarChartPicture both = polarChart(PolarChart::Pressure, {fakeSeries(), faster}, 4);
    // Two viscous curves and one shared inviscid curve make three. The first series puts in its
    // viscous and inviscid curves, which leaves index 2 for the viscous curve of the faster one.
    ASSERT_EQ(both.curves.size(), 3u);
    EXPECT_TRUE(both.curves[2].label.startsWith(QStringLiteral("E387 Re 300000 viscous")));
}

class ChartGridTest : public ::testing::TestWithParam<PolarChart> {};

// Every grid line stands where its label's value lies on the chart's
// quantity, on both axes (the Cp axis upside down).
TEST_P(ChartGridTest, LabelsTheQuantitiesWhereTheyLie)
{
    const PolarChartPicture picture = polarChart(GetParam(), {fakeSeries()}, 4);
    PlotView view;
    view.setSize(QSizeF(600, 400));
    // The grid is labelled in the quantities of the axes, so the view needs both axes before the
    // lines are asked for.
    view.setAxes(picture.xAxis, picture.yAxis);
    view.fit(curvesBounds(picture.curves));
    const std::vector<GridLine> upright = uprightGridLines(view);
    const std::vector<GridLine> level = levelGridLines(view);
    // Two lines are the least that can show a direction: with one, front and back would be the
    // same line and the last check would hold for an axis standing either way.
    ASSERT_GE(upright.size(), 2u);
    ASSERT_GE(level.size(), 2u);
    for (const GridLine& line : upright) {
        EXPECT_NEAR(view.toPoint(QPointF(line.pixel, 0)).x() * picture.xAxis.factor, line.percent, 1e-9);
        EXPECT_TRUE(line.label.endsWith(picture.xAxis.suffix));
    }
    for (const GridLine& line : level)
        EXPECT_NEAR(view.toPoint(QPointF(0, line.pixel)).y() * picture.yAxis.factor, line.percent, 1e-9);
    // Larger values stand higher, except Cp, which grows downwards.
    const bool upwards = level.front().pixel > level.back().pixel;
    // Pixels count downwards, so a larger pixel is lower on the screen. Comparing the two orders
    // with each other works whether the lines come sorted up or down: a front line of 0 at pixel
    // 380 and a back line of 0.8 at pixel 20 give true on both sides.
    EXPECT_EQ(upwards == (level.front().percent < level.back().percent), GetParam() != PolarChart::Pressure);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartGridTest,
                         ::testing::Values(PolarChart::Lift, PolarChart::Drag, PolarChart::Pressure),
                         [](const auto& info) { return std::to_string(int(info.param)); });

TEST(PolarSeriesCsvTest, PrefixesEveryRowWithItsSectionAndReynoldsNumber)
{
    PolarSeries second = fakeSeries();
    second.section = QStringLiteral("NACA 2412, smoothed");
    second.reynolds = 300000;
    const QList<QByteArray> lines = polarSeriesCsv({fakeSeries(), second}).split('\n');
    ASSERT_EQ(lines.size(), 1 + 6 + 6 + 1); // one header, the rows, the last line end
    EXPECT_TRUE(lines[0].startsWith("section,reynolds,alpha,"));
    // The decimals differ from column to column, 0.0300 beside 0.00640, so one number format for
    // the whole row would not give this line.
    EXPECT_EQ(lines[1], "E387,100000,-2.000,0.0300,0.00640,0.00120,-0.0480,0.8000,0.5000");
    // Index 7 is the second series' first row, after the header and six rows. Its section name
    // holds a comma and must be quoted to stay one field.
    EXPECT_TRUE(lines[7].startsWith("\"NACA 2412, smoothed\",300000,-2.000,"));
}

struct ReynoldsCase {
    const char* name;
    const char* text;
    std::vector<double> numbers;
};

class ReynoldsTextTest : public ::testing::TestWithParam<ReynoldsCase> {};

TEST_P(ReynoldsTextTest, ReadsTheNumbersAsTyped)
{
    EXPECT_EQ(parseReynoldsNumbers(QString::fromUtf8(GetParam().text)), GetParam().numbers);
}

// A space inside a number groups its digits, a comma or a semicolon parts two numbers, and a comma
// at the end adds no empty entry.
const ReynoldsCase reynoldsCases[] = {
    {"list", "100000, 300000", {100000, 300000}},
    {"spaced", "150 000; 1e6", {150000, 1e6}},
    {"trailingComma", "200000,", {200000}},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReynoldsTextTest, ::testing::ValuesIn(reynoldsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReynoldsTextTest, NamesAPieceThatIsNoNumber)
{
    try {
        parseReynoldsNumbers(QStringLiteral("100000, lots"));
        FAIL() << "no error";
    } catch (const VendrelError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("lots")));
    }
}

TEST(TimeLeftTest, FollowsThePaceOfTheComputedPolars)
{
    EXPECT_FALSE(estimateSecondsLeft(0, 5, 100).has_value());
    // The arguments are polars done, polars left and seconds spent: 50 s for 10 polars is 5 s
    // each, so 20 more take 100 s. With none done, as above, there is no pace to go by and no
    // estimate.
    EXPECT_DOUBLE_EQ(*estimateSecondsLeft(10, 20, 50), 100);
    EXPECT_EQ(timeLeftText(100), QStringLiteral("about 2 min left"));
    EXPECT_EQ(timeLeftText(40), QStringLiteral("about 40 s left"));
}

} // namespace
