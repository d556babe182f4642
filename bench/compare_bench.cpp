// One zoom step of the Compare window's plot, from the wheel's zoom to the
// plot painted (a synchronous repaint of a 1000 x 600 plot), with
//   10 sections of 200 points     goal: within 16 ms (a frame at 60 Hz)
//   2 sections of 1,000,000 points goal: within 100 ms
// The steps go in towards the nose by 1.25 twenty times (about 87x) and back
// out again, so every zoom from the whole sections to the nose is measured.
// Informational baseline: the same curves drawn whole as one antialiased
// polyline each on an image of the plot's size, without thinning.

#include "compare/plotview.h"
#include "compare/ui/zoomplot.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"
#include "support/ratioreporter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

namespace {

const QSize kPlotSize(1000, 600);
constexpr int kStepsEachWay = 20;
constexpr double kStepFactor = 1.25;

// A closed section outline of the NACA four-digit thickness form, thickness
// t and camber m at 40 %, with points cosine-spaced round the nose.
std::vector<QPointF> sectionOutline(std::size_t points, double t, double m)
{
    std::vector<QPointF> outline;
    outline.reserve(points);
    const std::size_t perSide = points / 2;
    const auto surface = [&](double x, int side) {
        const double thickness = 5 * t * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
        const double camber = x < 0.4 ? m / 0.16 * (0.8 * x - x * x) : m / 0.36 * (0.2 + 0.8 * x - x * x);
        return QPointF(x, camber + side * thickness);
    };
    for (std::size_t i = perSide; i > 0; --i)
        outline.push_back(surface((1 - std::cos(std::numbers::pi * double(i) / double(perSide))) / 2, 1));
    for (std::size_t i = 0; outline.size() < points; ++i)
        outline.push_back(surface((1 - std::cos(std::numbers::pi * double(i) / double(perSide))) / 2, -1));
    return outline;
}

std::vector<PlotCurve> sections(std::size_t count, std::size_t points)
{
    std::vector<PlotCurve> curves;
    for (std::size_t i = 0; i < count; ++i)
        curves.push_back({QStringLiteral("Section %1").arg(i + 1), QColor::fromHsv(int(i * 36 % 360), 200, 200),
                          sectionOutline(points, 0.09 + 0.01 * double(i), 0.005 * double(i)), i == 0});
    return curves;
}

std::string sizeLabel(std::size_t count, std::size_t points)
{
    return std::to_string(count) + "x" + (points >= 1000000 ? std::to_string(points / 1000000) + "M" : std::to_string(points));
}

void zoomStep(benchmark::State& state, std::size_t count, std::size_t points)
{
    ZoomPlot plot;
    plot.resize(kPlotSize);
    plot.show();
    plot.setCurves(sections(count, points), true);
    QApplication::processEvents();
    const QPointF nose = plot.view().toPixel(QPointF(0, 0));
    int step = 0;
    for (auto _ : state) {
        const bool inwards = step++ % (2 * kStepsEachWay) < kStepsEachWay;
        plot.zoomAt(nose, inwards ? kStepFactor : 1 / kStepFactor);
        plot.repaint();
    }
    state.counters["points"] = double(count * points);
}

void drawBaseline(benchmark::State& state, std::size_t count, std::size_t points)
{
    const std::vector<PlotCurve> curves = sections(count, points);
    PlotView view;
    view.setSize(kPlotSize);
    view.fit(curvesBounds(curves));
    std::vector<QPolygonF> polygons;
    for (const PlotCurve& curve : curves) {
        QPolygonF polygon;
        for (const QPointF& point : curve.points)
            polygon << view.toPixel(point);
        polygons.push_back(polygon);
    }
    QImage image(kPlotSize, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t i = 0; i < curves.size(); ++i) {
            painter.setPen(QPen(curves[i].colour, 1.5));
            painter.drawPolygon(polygons[i]);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Windows);
    if (program.hasUnknownArguments())
        return 1;

    struct Case {
        std::size_t count;
        std::size_t points;
        double goalSeconds;
    };
    const Case cases[] = {{10, 200, 0.016}, {2, 1000000, 0.100}};
    std::vector<RatioLine> lines;
    for (const Case& c : cases) {
        const std::string size = sizeLabel(c.count, c.points);
        withIterations(benchmark::RegisterBenchmark(("zoomStep/" + size).c_str(), zoomStep, c.count, c.points), 0)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        // Drawing a million points whole takes seconds: once is enough.
        withIterations(benchmark::RegisterBenchmark(("DrawBaseline/" + size).c_str(), drawBaseline, c.count, c.points),
                       c.points >= 1000000 ? 1 : 0)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        lines.push_back({"zoom step " + size, "zoomStep/" + size, "DrawBaseline/" + size, 0,
                         double(c.count * c.points), "point"});
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int missed = reporter.printSummary(lines, std::cout);
    for (const Case& c : cases) {
        const std::string name = "zoomStep/" + sizeLabel(c.count, c.points);
        const double seconds = reporter.secondsPerIteration(name);
        if (seconds < 0)
            continue;
        const bool met = seconds <= c.goalSeconds;
        missed += met ? 0 : 1;
        std::cout << name << ": " << seconds * 1000 << " ms per step, goal " << c.goalSeconds * 1000 << " ms ("
                  << (met ? "met" : "missed") << ")\n";
    }
    std::cout << (missed == 0 ? "All measured goals met.\n" : "Goals missed: " + std::to_string(missed) + "\n");
    benchmark::Shutdown();
    return 0;
}
