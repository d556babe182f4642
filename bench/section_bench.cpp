// Loading, redrawing and saving sections of 100, 10,000 and 1,000,000
// points in the main window, with the plot panel at 1000 x 400, against the
// bare work of the same input, drawing and output:
//   load  (showSection, on the Normal tab) vs  parsing the file into long double pairs (strtold_l)
//   redraw (redrawOutline)    vs  the drawing part of a load: background and the
//                                 contour stroke by stroke with PlotPen, on an image
//                                 of the plot's size, from points already parsed
//   save  (saveChanges)       vs  writing the same points with five decimals through
//                                 a temporary file, fdatasync, renamed over the old one
//   click (a new entry chosen in the names list, from the selection change
//         to the outline drawn and the tables filled; two 100-point sections
//         are chosen in turn)  vs  the program's parse plus the drawing baseline
// Informational lines compare the program's own parser and a one-call
// polyline with the same baselines.

#include "app/mainwindow.h"
#include "library/sectionfile.h"
#include "settings/settingsstore.h"
#include "support/baselines.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"
#include "support/sectiongenerator.h"
#include "support/windowfixture.h"
#include "view/pointtables.h"
#include "view/ui/plotimage.h"

#include <QApplication>
#include <QImage>
#include <QListView>

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

namespace {

const QSize kPlotSize(1000, 400);

// The program folder with one section file per size, and the window over it,
// both made on first use. The smallest section comes first in the lists, so
// showing the window loads it.
class SectionFolder {
public:
    explicit SectionFolder(const BenchEnvironment& environment) : environment_(environment) {}

    static std::string fileName(std::size_t points) { return "section_" + std::to_string(points + 10000000) + ".dat"; }
    // A second section of the same size, listed right after the first.
    static std::string twinFileName(std::size_t points)
    {
        return "section_" + std::to_string(points + 10000000) + "_twin.dat";
    }

    void addSize(std::size_t points) { sizes_.push_back(points); }
    void addTwin(std::size_t points) { twins_.push_back(points); }

    std::string path(std::size_t points)
    {
        ensureFiles();
        return dataDir_ + fileName(points);
    }

    // The points of the file as the baseline parses them (kept for the drawing
    // and writing baselines).
    const std::vector<bench::PointPair>& points(std::size_t points)
    {
        auto& parsed = parsed_[points];
        if (parsed.empty())
            parsed = bench::parsePointPairs(path(points));
        return parsed;
    }

    WindowFixture& window()
    {
        ensureFiles();
        if (!window_)
            window_ = std::make_unique<WindowFixture>(QString::fromStdString(programDir_), kPlotSize);
        return *window_;
    }

    std::string baselineOutput(std::size_t points)
    {
        return environment_.makeFolder("save-baseline") + fileName(points);
    }

    void release() { window_.reset(); }

private:
    void ensureFiles()
    {
        if (!programDir_.empty())
            return;
        programDir_ = environment_.makeFolder("sections");
        dataDir_ = environment_.makeFolder("sections/Data");
        for (std::size_t points : sizes_)
            bench::writeNacaSection(dataDir_ + fileName(points), "NACA 2412 " + std::to_string(points) + " points",
                                    points);
        for (std::size_t points : twins_)
            bench::writeNacaSection(dataDir_ + twinFileName(points),
                                    "NACA 4415 " + std::to_string(points) + " points", points, 4415);
    }

    const BenchEnvironment& environment_;
    std::vector<std::size_t> sizes_;
    std::vector<std::size_t> twins_;
    std::string programDir_;
    std::string dataDir_;
    std::map<std::size_t, std::vector<bench::PointPair>> parsed_;
    std::unique_ptr<WindowFixture> window_;
};

// Selects and loads a section (not measured); false with the benchmark
// skipped when the load did not give every point on a plot of the right size.
bool loadSection(benchmark::State& state, SectionFolder& folder, std::size_t points)
{
    WindowFixture& window = folder.window();
    if (!window.selectNormal(QString::fromStdString(SectionFolder::fileName(points)))) {
        state.SkipWithError("the section is not listed");
        return false;
    }
    const int errorsBefore = window.counts().dataErrors;
    window.mainWindow().showSection();
    QCoreApplication::processEvents();
    const auto* plot = window.mainWindow().findChild<PlotImageWidget*>(QStringLiteral("PlotImage"));
    if (window.counts().dataErrors != errorsBefore || window.mainWindow().tables().hiddenRowCount() != int(points)) {
        state.SkipWithError("the load did not read every point");
        return false;
    }
    if (!plot || plot->surface().size() != kPlotSize) {
        state.SkipWithError("the plot image is not 1000 x 400");
        return false;
    }
    return true;
}

// Lets the window handle what the measured step posted (repaints), unmeasured.
void settleUnmeasured(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void parseBaseline(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    const std::string path = folder->path(points);
    std::size_t read = 0;
    for (auto _ : state) {
        const auto parsed = bench::parsePointPairs(path);
        read = parsed.size();
        benchmark::DoNotOptimize(parsed.data());
    }
    if (read != points)
        state.SkipWithError("the baseline parse did not read every point");
}

void parseProject(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    const QString path = QString::fromStdString(folder->path(points));
    std::size_t read = 0;
    for (auto _ : state) {
        const SectionFile file = readSectionFile(path);
        read = file.points.size();
        benchmark::DoNotOptimize(file.points.data());
    }
    if (read != points)
        state.SkipWithError("readSectionFile did not read every point");
}

void showNormal(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    if (!loadSection(state, *folder, points))
        return;
    MainWindow& form = folder->window().mainWindow();
    for (auto _ : state) {
        form.showSection();
        settleUnmeasured(state);
    }
    if (form.tables().hiddenRowCount() != int(points))
        state.SkipWithError("the load did not read every point");
}

// A click on another name: the names list's current entry changes, the
// window follows it. The section and its twin are chosen in turn.
void clickSection(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    if (!loadSection(state, *folder, points))
        return;
    MainWindow& form = folder->window().mainWindow();
    auto* names = form.findChild<QListView*>(QStringLiteral("ListBox1"));
    auto* files = form.findChild<QListView*>(QStringLiteral("ListBox2"));
    const int first = files->currentIndex().row();
    const QModelIndex entries[] = {names->model()->index(first + 1, 0), names->model()->index(first, 0)};
    const QString expected[] = {QString::fromStdString(SectionFolder::twinFileName(points)),
                                QString::fromStdString(SectionFolder::fileName(points))};
    std::size_t turn = 0;
    bool followed = true;
    for (auto _ : state) {
        names->setCurrentIndex(entries[turn]);
        state.PauseTiming();
        followed = followed && files->currentIndex().data().toString() == expected[turn] &&
                   form.tables().hiddenRowCount() == int(points);
        turn = 1 - turn;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!followed)
        state.SkipWithError("the click did not show the chosen section");
}

template <void (*Draw)(QImage&, const std::vector<bench::PointPair>&, const SettingsStore&)>
void drawBaseline(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    const auto& parsed = folder->points(points);
    QImage image(kPlotSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        // Opened per drawing, as the program does.
        const SettingsStore store;
        Draw(image, parsed, store);
    }
    if (parsed.size() != points)
        state.SkipWithError("the baseline parse did not read every point");
}

void redrawContour(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    if (!loadSection(state, *folder, points))
        return;
    MainWindow& form = folder->window().mainWindow();
    for (auto _ : state) {
        form.redrawOutline();
        settleUnmeasured(state);
    }
}

void saveBaseline(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    const auto& parsed = folder->points(points);
    const std::string path = folder->baselineOutput(points);
    // The program's save (QSaveFile) flushes the data to disk (fdatasync)
    // before the rename, so the baseline does the same.
    for (auto _ : state)
        bench::writePointPairs(path, "NACA 2412", parsed, true);
}

void saveChanged(benchmark::State& state, SectionFolder* folder, std::size_t points)
{
    if (!loadSection(state, *folder, points))
        return;
    MainWindow& form = folder->window().mainWindow();
    long double y = 0.001L;
    for (auto _ : state) {
        state.PauseTiming();
        // A value changed in the tables, as a cell edit leaves it.
        y = -y;
        form.tables().storePointValue(1, 1, y);
        state.ResumeTiming();
        form.saveChanges();
    }
    if (form.hasUnsavedChanges())
        state.SkipWithError("the save left the changes unsaved");
}

using Body = void (*)(benchmark::State&, SectionFolder*, std::size_t);

std::string sizeLabel(std::size_t points)
{
    return std::to_string(points);
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Windows);
    if (program.hasUnknownArguments())
        return 1;
    BenchEnvironment& environment = program.environment();

    SectionFolder folder(environment);
    const std::size_t sizes[] = {100, 10000, 1000000};
    for (std::size_t points : sizes)
        folder.addSize(points);
    const std::size_t clickPoints = 100;
    folder.addTwin(clickPoints);

    struct Kind {
        const char* name;
        Body body;
    };
    const Kind kinds[] = {
        {"ParseBaseline", parseBaseline},
        {"ReadSectionFile", parseProject},
        {"showNormalSection", showNormal},
        {"DrawBaseline", drawBaseline<bench::drawWithPlotPen>},
        {"DrawPolyline", drawBaseline<bench::drawAsPolyline>},
        {"redrawOutline", redrawContour},
        {"SaveBaseline", saveBaseline},
        {"saveChanges", saveChanged},
    };
    // The window is made before the run so that its plot size heads the output.
    WindowFixture& window = folder.window();
    const QSize windowSize = window.mainWindow().size();
    benchmark::AddCustomContext("main window", std::to_string(windowSize.width()) + " x " +
                                                   std::to_string(windowSize.height()));
    benchmark::AddCustomContext("plot area", std::to_string(window.plotAreaSize().width()) + " x " +
                                                 std::to_string(window.plotAreaSize().height()));

    std::vector<RatioLine> lines;
    for (std::size_t points : sizes) {
        const std::string size = sizeLabel(points);
        for (const Kind& kind : kinds) {
            auto* registered = benchmark::RegisterBenchmark((std::string(kind.name) + "/" + size).c_str(), kind.body,
                                                            &folder, points);
            withIterations(registered, points >= 1000000 ? 3 : 0)->UseRealTime()->Unit(benchmark::kMillisecond);
        }
        const double n = double(points);
        const bool large = points >= 1000000;
        lines.push_back({"load " + size, "showNormalSection/" + size, "ParseBaseline/" + size, large ? 3.0 : 0, n, "point"});
        lines.push_back({"  load vs program's parser " + size, "showNormalSection/" + size, "ReadSectionFile/" + size, 0, n,
                         "point"});
        lines.push_back({"  load vs its parse + drawing " + size, "showNormalSection/" + size,
                         "ReadSectionFile/" + size + "+DrawBaseline/" + size, 0, n, "point"});
        lines.push_back({"  readSectionFile " + size, "ReadSectionFile/" + size, "ParseBaseline/" + size, 0, n,
                         "point"});
        lines.push_back({"redraw " + size, "redrawOutline/" + size, "DrawBaseline/" + size, 1.5, n, "point"});
        lines.push_back({"  PlotPen drawing vs polyline " + size, "DrawBaseline/" + size, "DrawPolyline/" + size, 0,
                         n, "point"});
        lines.push_back({"save " + size, "saveChanges/" + size, "SaveBaseline/" + size, 0, n, "point"});
    }
    withIterations(benchmark::RegisterBenchmark(("clickSection/" + sizeLabel(clickPoints)).c_str(), clickSection,
                                                &folder, clickPoints),
                   0)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    const std::string click = sizeLabel(clickPoints);
    lines.push_back({"click " + click, "clickSection/" + click, "ReadSectionFile/" + click + "+DrawBaseline/" + click,
                     1.5, double(clickPoints), "point"});
    const int result = runBenchmarksWithSummary(lines);
    folder.release();
    return result;
}
