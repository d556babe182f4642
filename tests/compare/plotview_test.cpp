/*
 * Checks the plot's view arithmetic without a window, then the widget that uses it. PlotView maps
 * between section coordinates and pixels; the grid lines, the thinned outlines and the readout are
 * tested as functions apart from the widget. ZoomPlot is driven with wheel and mouse events, and
 * its view is read back to see the same rules hold: a zoom keeps the point under the pointer, a
 * drag moves the picture by its own length and a double click restores the fit.
 */
#include "compare/comparison.h"
#include "compare/plotview.h"
#include "nacasection.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <set>

namespace {

std::vector<QPointF> plotPoints(const std::vector<SectionPoint>& points)
{
    std::vector<QPointF> plotted;
    for (const SectionPoint& p : points)
        plotted.emplace_back(double(p.x), double(p.y));
    return plotted;
}

PlotView fittedView(QSizeF size)
{
    PlotView view;
    view.setSize(size);
    // QRectF takes the smaller y as its top, so -0.06 comes first and the height is +0.12, though
    // y grows upwards in a section.
    view.fit(QRectF(QPointF(0, -0.06), QPointF(1, 0.06)));
    return view;
}

struct ZoomCase {
    const char* name;
    QPointF pixel;
    double factor;
};

class ZoomAbout : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomAbout, KeepsThePointUnderThePointer)
{
    PlotView view = fittedView(QSizeF(800, 500));
    const QPointF held = view.toPoint(GetParam().pixel);
    const double scale = view.scale();
    view.zoomAbout(GetParam().pixel, GetParam().factor);
    EXPECT_DOUBLE_EQ(view.scale(), scale * GetParam().factor);
    const QPointF now = view.toPixel(held);
    EXPECT_NEAR(now.x(), GetParam().pixel.x(), 1e-6);
    EXPECT_NEAR(now.y(), GetParam().pixel.y(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomAbout,
                         ::testing::Values(ZoomCase{"InAtTheNose", {45, 250}, 50},
                                           ZoomCase{"OutAtACorner", {790, 10}, 0.2},
                                           ZoomCase{"FarIn", {400, 300}, 1e5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotViewPan, MovesThePictureWithTheDrag)
{
    PlotView view = fittedView(QSizeF(800, 500));
    const QPointF point(0.3, 0.05);
    const QPointF before = view.toPixel(point);
    view.panBy(QPointF(-37, 12));
    const QPointF after = view.toPixel(point);
    EXPECT_NEAR(after.x() - before.x(), -37, 1e-9);
    EXPECT_NEAR(after.y() - before.y(), 12, 1e-9);
}

class GridAtZoom : public ::testing::TestWithParam<double> {};

// At any zoom the grid lines lie far enough apart for their labels, there
// are a few of them in view, and every label reads as its own value.
TEST_P(GridAtZoom, IsReadableWithDistinctLabels)
{
    PlotView view = fittedView(QSizeF(800, 500));
    // Zooms about the section's origin, so the nose stays where the fit put it while the grid gets
    // finer or coarser around it.
    view.zoomAbout(view.toPixel(QPointF(0, 0)), GetParam());
    for (const auto& lines : {uprightGridLines(view), levelGridLines(view)}) {
        ASSERT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), 20u);
        std::set<QString> labels;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            labels.insert(lines[i].label);
            if (i > 0) {
                // Lines lie at least 70 pixels apart, and 1e-6 leaves room for rounding. Across
                // 800 pixels that allows 12 lines at most.
                EXPECT_GE(std::fabs(lines[i].pixel - lines[i - 1].pixel), 70 - 1e-6);
            }
            QString number = lines[i].label;
            number.chop(2); // " %"
            bool read = false;
            // Reads the label with the default locale, so the labels must be written with that one
            // too.
            const double value = QLocale().toDouble(number, &read);
            ASSERT_TRUE(read) << lines[i].label.toStdString();
            // A label is off by at most half a unit of its last decimal: 0.005 with two decimals.
            EXPECT_NEAR(value, lines[i].percent, std::pow(10.0, -gridDecimals(view)) / 2);
        }
        // The set drops repeats, so equal sizes mean that no two lines share a label.
        EXPECT_EQ(labels.size(), lines.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, GridAtZoom, ::testing::Values(1.0, 50.0, 3000.0, 0.05));

TEST(VisiblePolylines, KeepEveryPointThatShowsApart)
{
    const std::vector<QPointF> points = plotPoints(Naca4{0.02, 0.4, 0.12}.points(100));
    const PlotView view = fittedView(QSizeF(4000, 2000)); // points lie more than a pixel apart
    const std::vector<QPolygonF> lines = visiblePolylines(view, points);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(std::size_t(lines[0].size()), points.size() + 1); // closed back to the first point
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(lines[0][qsizetype(i)], view.toPixel(points[i]));
    EXPECT_EQ(lines[0].back(), lines[0].front());
}

TEST(VisiblePolylines, DrawAMillionPointsWithAboutAsManyLinesAsPixels)
{
    // This lists 1,000,001 points. Fewer than 4000 may stay, but more than 800, or the outline
    // would be thinned too far.
    const std::vector<QPointF> points = plotPoints(Naca4{0.02, 0.4, 0.12}.points(500000));
    PlotView view = fittedView(QSizeF(800, 500));
    std::size_t kept = 0;
    for (const QPolygonF& line : visiblePolylines(view, points))
        kept += std::size_t(line.size());
    EXPECT_LT(kept, 4000u);
    EXPECT_GT(kept, 800u);
    // Zoomed in on the nose only what is near the plot is drawn.
    view.zoomAbout(view.toPixel(QPointF(0, 0)), 50);
    kept = 0;
    for (const QPolygonF& line : visiblePolylines(view, points))
        kept += std::size_t(line.size());
    EXPECT_LT(kept, 4000u);
}

TEST(Readout, GivesEachCurvesSurfacesUnderThePointer)
{
    const Naca4 naca{0, 0.4, 0.12};
    const std::vector<PlotCurve> curves{{QStringLiteral("A"), Qt::black, plotPoints(naca.points(200)), false},
                                        {QStringLiteral("B"), Qt::red, {{0.5, 0}, {0.6, 0.1}, {0.7, 0}}, false}};
    // Curve A is symmetric and thickness() is the half thickness, about 0.0600 here, so the
    // heights are plus and minus that.
    const std::optional<std::pair<double, double>> heights = heightsAt(curves[0].points, 0.3);
    ASSERT_TRUE(heights);
    EXPECT_NEAR(heights->first, naca.thickness(0.3), 1e-4);
    EXPECT_NEAR(heights->second, -naca.thickness(0.3), 1e-4);
    // B starts at x = 0.5, so it has no height at 0.3 and shows as a dash in the text.
    EXPECT_FALSE(heightsAt(curves[1].points, 0.3));
    const QString text = readoutText(curves, 0.3, 2, QLocale(QLocale::C));
    EXPECT_EQ(text, QStringLiteral("x 30.00 %   A %1 / \u2212%1 %   B \u2014")
                        .arg(QLocale(QLocale::C).toString(heights->first * 100, 'f', 2)));
}

} // namespace

#include "compare/ui/zoomplot.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace {

void wheel(ZoomPlot& plot, QPointF at, int eighthsOfDegree)
{
    // Qt gives wheel angles in eighths of a degree, and a usual notch is 15 degrees, so 120. The
    // pixel delta stays empty.
    QWheelEvent event(at, plot.mapToGlobal(at), QPoint(), QPoint(0, eighthsOfDegree), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plot, &event);
}

TEST(ZoomPlotMouse, WheelZoomsAboutThePointerDragPansDoubleClickFits)
{
    ZoomPlot plot;
    plot.resize(800, 500);
    plot.setCurves({{QStringLiteral("A"), Qt::black, plotPoints(Naca4{0, 0.4, 0.12}.points(60)), false}}, true);
    plot.show();
    const PlotView fitted = plot.view();

    const QPointF at(120, 260);
    const QPointF held = plot.view().toPoint(at);
    // Two notches, each a factor of 1.25, make 1.5625 together.
    wheel(plot, at, 2 * 120);
    EXPECT_NEAR(plot.view().scale(), fitted.scale() * 1.25 * 1.25, 1e-9 * fitted.scale());
    EXPECT_NEAR(plot.view().toPixel(held).x(), at.x(), 1e-6);
    EXPECT_NEAR(plot.view().toPixel(held).y(), at.y(), 1e-6);

    const QPointF before = plot.view().toPixel(QPointF(0.5, 0));
    // The drag from (400, 250) to (430, 240) goes 30 right and 10 up, and up is negative in
    // pixels.
    QTest::mousePress(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    QTest::mouseMove(&plot, QPoint(430, 240));
    QTest::mouseRelease(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(430, 240));
    const QPointF after = plot.view().toPixel(QPointF(0.5, 0));
    EXPECT_NEAR(after.x() - before.x(), 30, 1e-6);
    EXPECT_NEAR(after.y() - before.y(), -10, 1e-6);

    // The click is away from the centre, since the result must not depend on where it falls.
    QTest::mouseDClick(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_DOUBLE_EQ(plot.view().scale(), fitted.scale());
    EXPECT_EQ(plot.view().centre(), fitted.centre());
}

} // namespace
