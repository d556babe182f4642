// Listing a library and browsing it, against the bare work of listing the
// folders and reading the first line of each file with plain POSIX calls, on
// the real corpus and on generated libraries of 20,000 and 100,000 files
// (each beside a small Original library):
//   scanFolders  the main window's scan, with its four lists filled
//   startUp      creating the main window until the first section is shown
//                and painted, with the lists of both tabs filled; its floor
//                (StartUpFloor) is a bare window of the same size created,
//                shown and painted, plus the plain read of both folders
//   holdDown     (real corpus) the Down arrow held in the names list from the
//                first entry to the last: every step, key to painted window,
//                against 5 ms and against the parse of the file it shows
//   walkMeasuring (generated 100,000) the Down arrow held through the first
//                1,000 entries while the library's figures are measured in
//                the background from an empty cache, against the same walk
//                with the measuring held off, done before and after it (their
//                spread is the run's own noise); on the real corpus the same
//                walks with XFOIL computing the polars of the whole library
//                (Re 200,000, empty cache) on every core beside them

#include "app/choicecommands.h"
#include "app/mainwindow.h"
#include "figures/figuresmodel.h"
#include "library/sectionfile.h"
#include "polars/libraryrun.h"
#include "support/baselines.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"
#include "support/sectiongenerator.h"
#include "support/silentprompts.h"
#include "support/windowfixture.h"
#include "view/pointtables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QListView>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr std::size_t kOriginalFiles = 20;
constexpr double kStepGoalMs = 5;
constexpr std::size_t kMeasuredLibraryFiles = 100000; // the generated library walked while measured
const QSize kWindowSize(640, 450); // the main window's size at start, status bar included

// One library in a program folder of its own, made on first use.
class LibraryFolder {
public:
    LibraryFolder(const BenchEnvironment& environment, std::string label, std::size_t generatedFiles)
        : environment_(environment), label_(std::move(label)), generatedFiles_(generatedFiles)
    {
    }

    const std::string& label() const { return label_; }

    // Makes the folder on the first call; returns false when it holds no file.
    bool ensure()
    {
        if (!programDir_.empty())
            return files_ > 0;
        programDir_ = environment_.makeFolder(label_);
        const std::string data = environment_.makeFolder(label_ + "/Data");
        if (generatedFiles_ == 0) {
            files_ = bench::copyCorpus(VENDREL_CORPUS_DIR, data);
        } else {
            bench::writeLibrary(data, generatedFiles_);
            files_ = generatedFiles_;
        }
        const std::string original = environment_.makeFolder(label_ + "/Original");
        for (std::size_t i = 0; i < kOriginalFiles; ++i)
            bench::writeNacaSection(original + "base_" + std::to_string(i) + ".epr",
                                    "Base " + std::to_string(i), 61, 12 + int(i));
        return files_ > 0;
    }

    std::size_t files() const { return files_; }
    std::string dataDir() const { return programDir_ + "Data/"; }
    std::string originalDir() const { return programDir_ + "Original/"; }
    QString programDir() const { return QString::fromStdString(programDir_); }
    NativePath programPath() const { return NativePath(QByteArray::fromStdString(programDir_)); }

private:
    const BenchEnvironment& environment_;
    std::string label_;
    std::size_t generatedFiles_;
    std::string programDir_;
    std::size_t files_ = 0;
};

QAbstractItemModel* listModel(const MainWindow& form, const char* name)
{
    return form.findChild<QListView*>(QLatin1String(name))->model();
}

// True when the window lists every file of the library on both tabs.
bool listsEverything(const MainWindow& form, const LibraryFolder& library)
{
    const auto files = std::size_t(listModel(form, "ListBox2")->rowCount());
    return files == library.files() && listModel(form, "ListBox1")->rowCount() == int(files) &&
           listModel(form, "ListBox3")->rowCount() == int(kOriginalFiles) &&
           listModel(form, "ListBox4")->rowCount() == int(kOriginalFiles);
}

void scanBaseline(benchmark::State& state, LibraryFolder* library)
{
    if (!library->ensure()) {
        state.SkipWithError("the library folder holds no file");
        return;
    }
    std::size_t files = 0;
    std::size_t nameBytes = 0;
    for (auto _ : state) {
        files = bench::scanFirstLines(library->dataDir(), ".dat", nameBytes);
        files += bench::scanFirstLines(library->originalDir(), ".epr", nameBytes);
    }
    benchmark::DoNotOptimize(nameBytes);
    if (files != library->files() + kOriginalFiles)
        state.SkipWithError("the baseline did not read every file");
    state.counters["files"] = double(files);
}

void scanFolders(benchmark::State& state, LibraryFolder* library)
{
    if (!library->ensure()) {
        state.SkipWithError("the library folder holds no file");
        return;
    }
    SilentPrompts::Counts counts;
    // Making the window runs its first scan (not measured); each iteration scans again.
    MainWindow form(library->programPath(), std::make_unique<SilentPrompts>(&counts));
    for (auto _ : state)
        form.scanFolders();
    if (!listsEverything(form, *library) || counts.defaultErrors > 0)
        state.SkipWithError("the scan did not list every file");
    state.counters["files"] = double(library->files());
}

// What the process does once whatever it shows (loading fonts, the style):
// done before the first measured start-up, as the baseline runs on files the
// system has already cached.
void warmUpOnce(const LibraryFolder& library)
{
    static bool warm = false;
    if (warm)
        return;
    warm = true;
    SilentPrompts::Counts counts;
    MainWindow form(library.programPath(), std::make_unique<SilentPrompts>(&counts));
    form.show();
    QCoreApplication::processEvents();
}

void startUp(benchmark::State& state, LibraryFolder* library)
{
    if (!library->ensure()) {
        state.SkipWithError("the library folder holds no file");
        return;
    }
    warmUpOnce(*library);
    bool complete = true;
    for (auto _ : state) {
        SilentPrompts::Counts counts;
        auto form = std::make_unique<MainWindow>(library->programPath(), std::make_unique<SilentPrompts>(&counts));
        form->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        complete = complete && listsEverything(*form, *library) && form->tables().hiddenRowCount() > 1 &&
                   !form->sectionName().isEmpty() && counts.defaultErrors == 0 && counts.dataErrors == 0;
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!complete)
        state.SkipWithError("the start did not list every file and show the first section");
    state.counters["files"] = double(library->files());
}

// The floor under startUp, measured in the same run: the plain read of both
// folders (as scanBaseline) and a bare main window of the program's size
// (its status bar included) created, shown and painted.
void startUpFloor(benchmark::State& state, LibraryFolder* library)
{
    if (!library->ensure()) {
        state.SkipWithError("the library folder holds no file");
        return;
    }
    warmUpOnce(*library);
    std::size_t files = 0;
    std::size_t nameBytes = 0;
    bool painted = true;
    for (auto _ : state) {
        files = bench::scanFirstLines(library->dataDir(), ".dat", nameBytes);
        files += bench::scanFirstLines(library->originalDir(), ".epr", nameBytes);
        bench::MinimalWindow shown = bench::showMinimalWindow(kWindowSize);
        state.PauseTiming();
        painted = painted && shown.painted;
        shown.window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(nameBytes);
    if (files != library->files() + kOriginalFiles || !painted)
        state.SkipWithError("the floor did not read every file and paint its window");
    state.counters["files"] = double(files);
}

// The steps of holding Down, as measured by the last holdDown run.
struct BrowseSteps {
    std::vector<double> seconds;       // step i: the key that shows entry i + 1
    std::vector<double> parseSeconds;  // readSectionFile of the file that step shows
    QStringList files;                 // the file each step shows
};
BrowseSteps browseSteps;

// readSectionFile of every listed file, the best of three.
std::vector<double> parseTimes(const std::string& dataDir, const QStringList& files)
{
    std::vector<double> seconds;
    seconds.reserve(std::size_t(files.size()));
    for (const QString& file : files) {
        const QString path = QString::fromStdString(dataDir) + file;
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(readSectionFile(path).points.size());
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        seconds.push_back(best);
    }
    return seconds;
}

void pressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(widget, &press);
}

// One step of holding Down: the key, until the window is painted again.
double stepDown(QWidget* names)
{
    const auto start = std::chrono::steady_clock::now();
    pressKey(names, Qt::Key_Down);
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void holdDown(benchmark::State& state, LibraryFolder* library)
{
    if (!library->ensure()) {
        state.SkipWithError("the library folder holds no file");
        return;
    }
    WindowFixture window(library->programDir(), QSize(1000, 400));
    MainWindow& form = window.mainWindow();
    auto* names = form.findChild<QListView*>(QStringLiteral("ListBox1"));
    auto* files = form.findChild<QListView*>(QStringLiteral("ListBox2"));
    QStringList listed;
    for (int row = 0; row < files->model()->rowCount(); ++row)
        listed.append(files->model()->index(row, files->modelColumn()).data().toString());
    const std::vector<double> parses = parseTimes(library->dataDir(), listed);
    names->setFocus();
    bool walked = true;
    for (auto _ : state) {
        state.PauseTiming();
        pressKey(names, Qt::Key_Home);
        QCoreApplication::processEvents();
        browseSteps = {};
        state.ResumeTiming();
        for (int row = 1; row < listed.size(); ++row) {
            browseSteps.seconds.push_back(stepDown(names));
            browseSteps.parseSeconds.push_back(parses[std::size_t(row)]);
            browseSteps.files.append(listed[row]);
        }
        walked = walked && files->currentIndex().row() == listed.size() - 1;
    }
    if (!walked || window.counts().defaultErrors > 0)
        state.SkipWithError("holding Down did not reach the last entry");
    state.counters["steps"] = double(browseSteps.seconds.size());
}

// The walks of walkMeasuring: this many steps from the first entry.
constexpr int kMeasuredWalkSteps = 1000;

// What runs beside the walk: nothing, the library's figures being measured,
// or polars of the whole library computed by XFOIL on every core.
enum class Measuring { HeldOff, Running, Polars };

struct WalkCase {
    std::string name;  // the benchmark's name, which also keys its result
    LibraryFolder* library;
    const BenchEnvironment* environment;
    Measuring measuring;
};

struct MeasuredWalk {
    std::vector<double> seconds;   // every step, key to painted window
    int stepsWhileMeasuring = 0;   // steps after which the measuring still ran
    int progressReports = 0;       // measuringProgress signals during the walk
};
std::map<std::string, MeasuredWalk> measuredWalks; // the last walk of each benchmark, by name

// Starts the library's measuring on an empty cache and counts its progress
// reports into walk; returns the model that measures.
FiguresModel* startMeasuring(ChoiceCommands& commands, const WalkCase& walkCase, MeasuredWalk& walk)
{
    static int runs = 0;
    walkCase.environment->useEmptyCache("walk-" + std::to_string(++runs));
    commands.startMeasuring();
    auto* figures = commands.findChild<FiguresModel*>();
    if (figures)
        QObject::connect(figures, &FiguresModel::measuringProgress, figures, [&walk] { ++walk.progressReports; });
    return figures;
}

// Starts XFOIL polars of every section of the library (one Reynolds number,
// from an empty cache) on all cores; the run goes on until it is destroyed.
std::unique_ptr<LibraryRun> startPolars(const WalkCase& walkCase, PolarEngine& engine)
{
    PolarSettings settings;
    settings.reynoldsNumbers = {200000};
    auto run = std::make_unique<LibraryRun>(engine);
    run->start(libraryRunEntries(NativePath::fromText(QString::fromStdString(walkCase.library->dataDir())), ".dat"),
               settings);
    // The walk starts once the first jobs are running beside it.
    QElapsedTimer waited;
    waited.start();
    while (engine.unfinishedCount() < engine.processLimit() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return run;
}

void walkMeasuring(benchmark::State& state, const WalkCase& walkCase)
{
    LibraryFolder* library = walkCase.library;
    if (!library->ensure() || library->files() <= std::size_t(kMeasuredWalkSteps)) {
        state.SkipWithError("the library folder is too small for the walk");
        return;
    }
    WindowFixture window(library->programDir(), QSize(1000, 400));
    MainWindow& form = window.mainWindow();
    auto* commands = form.findChild<ChoiceCommands*>();
    auto* delay = commands ? commands->findChild<QTimer*>(QStringLiteral("MeasuringDelay")) : nullptr;
    if (!delay || commands->findChild<FiguresModel*>()) {
        state.SkipWithError("the measuring could not be held off: no delay timer, or it already ran");
        return;
    }
    delay->stop();
    auto* names = form.findChild<QListView*>(QStringLiteral("ListBox1"));
    auto* files = form.findChild<QListView*>(QStringLiteral("ListBox2"));
    names->setFocus();
    MeasuredWalk& walk = measuredWalks[walkCase.name];
    bool walked = true;
    for (auto _ : state) {
        state.PauseTiming();
        pressKey(names, Qt::Key_Home);
        QCoreApplication::processEvents();
        walk = {};
        FiguresModel* figures = nullptr;
        if (walkCase.measuring == Measuring::Running && !(figures = startMeasuring(*commands, walkCase, walk))) {
            state.SkipWithError("starting the measuring made no figures model");
            return;
        }
        std::unique_ptr<PolarEngine> engine;
        std::unique_ptr<LibraryRun> polars;
        if (walkCase.measuring == Measuring::Polars) {
            static int runs = 0;
            engine = std::make_unique<PolarEngine>(
                NativePath::fromText(QString::fromStdString(walkCase.environment->useEmptyCache(
                    "polars-" + std::to_string(++runs)))),
                nullptr);
            polars = startPolars(walkCase, *engine);
        }
        state.ResumeTiming();
        for (int step = 0; step < kMeasuredWalkSteps; ++step) {
            walk.seconds.push_back(stepDown(names));
            if ((figures && figures->isMeasuring()) || (polars && polars->isRunning() && engine->unfinishedCount() > 0))
                ++walk.stepsWhileMeasuring;
        }
        state.PauseTiming();
        polars.reset(); // ends its XFOIL processes
        engine.reset();
        state.ResumeTiming();
        walked = walked && files->currentIndex().row() == kMeasuredWalkSteps;
    }
    const bool heldOff = walkCase.measuring == Measuring::Running || !commands->findChild<FiguresModel*>();
    if (!walked || !heldOff || window.counts().defaultErrors > 0)
        state.SkipWithError("the walk did not reach its last entry, or the measuring was not held off");
    state.counters["steps"] = double(walk.seconds.size());
    state.counters["whileMeasuring"] = double(walk.stepsWhileMeasuring);
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// Median and worst step of the last walk, in ms and as ratios to the parse of
// the file each step showed.
int printBrowseSummary(std::ostream& out)
{
    const auto& steps = browseSteps.seconds;
    if (steps.empty())
        return 0;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < steps.size(); ++i)
        ratios.push_back(steps[i] / browseSteps.parseSeconds[i]);
    const auto worst = std::size_t(std::max_element(steps.begin(), steps.end()) - steps.begin());
    const auto slow = std::count_if(steps.begin(), steps.end(), [](double s) { return s * 1e3 >= kStepGoalMs; });
    const double p99 = percentile99(steps);
    char line[1024];
    std::snprintf(line, sizeof line,
                  "\nHolding Down through %zu entries (key to painted window, last walk):\n"
                  "  median step %.2f ms = %.2fx its file's parse (median of the ratios)\n"
                  "  worst step  %.2f ms = %.2fx its file's parse (%s); worst ratio %.2fx\n"
                  "  99th percentile %.2f ms; steps of %.0f ms or more: %td\n"
                  "  every step under %.0f ms: %s\n",
                  steps.size() + 1, median(steps) * 1e3, median(ratios), steps[worst] * 1e3, ratios[worst],
                  qPrintable(browseSteps.files[qsizetype(worst)]),
                  *std::max_element(ratios.begin(), ratios.end()), p99 * 1e3, kStepGoalMs, slow, kStepGoalMs,
                  steps[worst] * 1e3 < kStepGoalMs ? "met" : "MISSED");
    out << line;
    return steps[worst] * 1e3 < kStepGoalMs ? 0 : 1;
}

// The 99th percentile of the steps taken while the figures were measured,
// against the same walk with the measuring held off (before and after it):
// met when it exceeds their mean by no more than their own spread.
int printMeasuringSummary(std::ostream& out, const std::string& label, const std::string& busy = "measuring")
{
    const std::string prefix = "walkMeasuring/" + label;
    const auto before = measuredWalks.find(prefix + "/heldOff-1");
    const auto after = measuredWalks.find(prefix + "/heldOff-2");
    const auto measured = measuredWalks.find(prefix + "/" + busy);
    if (before == measuredWalks.end() || after == measuredWalks.end() || measured == measuredWalks.end() ||
        before->second.seconds.empty() || after->second.seconds.empty() || measured->second.seconds.empty())
        return 0;
    const double quiet1 = percentile99(before->second.seconds);
    const double quiet2 = percentile99(after->second.seconds);
    const double quiet = (quiet1 + quiet2) / 2;
    const double spread = std::abs(quiet1 - quiet2) / quiet;
    const MeasuredWalk& walk = measured->second;
    const double ratio = percentile99(walk.seconds) / quiet;
    const bool throughout = walk.stepsWhileMeasuring == int(walk.seconds.size());
    const bool met = throughout && ratio <= 1 + spread;
    char line[1024];
    std::snprintf(line, sizeof line,
                  "\nHolding Down through the first %zu entries of %s while %s:\n"
                  "  measuring held off: 99th percentile %.2f ms before, %.2f ms after (spread %.0f %% of their "
                  "mean); medians %.2f / %.2f ms\n"
                  "  %s from an empty cache: 99th percentile %.2f ms = %.2fx the held-off mean; median %.2f ms\n"
                  "  it ran through %d of %zu steps (%d progress reports)\n"
                  "  no worse than held off, within the spread: %s\n",
                  walk.seconds.size(), label.c_str(),
                  busy == "measuring" ? "its figures are measured" : "XFOIL computes its polars on every core",
                  quiet1 * 1e3, quiet2 * 1e3, spread * 100,
                  median(before->second.seconds) * 1e3, median(after->second.seconds) * 1e3, busy.c_str(),
                  percentile99(walk.seconds) * 1e3, ratio, median(walk.seconds) * 1e3, walk.stepsWhileMeasuring,
                  walk.seconds.size(), walk.progressReports,
                  met ? "met" : throughout ? "MISSED" : "MISSED (it did not last the whole walk)");
    out << line;
    return met ? 0 : 1;
}

struct LibraryCase {
    std::string label;
    std::size_t generatedFiles; // 0: the corpus
    int iterations;
    double scanGoal;
    double startGoal;
};

// The walk with the measuring held off, with it running, and held off
// again, in this order, so that a drift of the machine's load shows as the
// spread of the two held-off walks. One iteration each: the measuring starts
// once per window.
void registerMeasuringWalks(const BenchEnvironment& environment, const std::string& label, LibraryFolder* library,
                            Measuring busy = Measuring::Running)
{
    const std::pair<const char*, Measuring> walks[] = {{"heldOff-1", Measuring::HeldOff},
                                                       {busy == Measuring::Polars ? "polars" : "measuring", busy},
                                                       {"heldOff-2", Measuring::HeldOff}};
    for (const auto& [suffix, measuring] : walks) {
        const WalkCase walkCase{"walkMeasuring/" + label + "/" + suffix, library, &environment, measuring};
        benchmark::RegisterBenchmark(walkCase.name.c_str(), walkMeasuring, walkCase)
            ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Windows);
    if (program.hasUnknownArguments())
        return 1;
    BenchEnvironment& environment = program.environment();

    const LibraryCase cases[] = {
        {"uiuc-2174", 0, 5, 0, 1.2},
        {"generated-20000", 20000, 3, 0, 0},
        {"generated-100000", 100000, 3, 1.5, 1.2},
    };
    std::vector<std::unique_ptr<LibraryFolder>> libraries;
    std::vector<RatioLine> lines;
    for (const LibraryCase& c : cases) {
        libraries.push_back(std::make_unique<LibraryFolder>(environment, c.label, c.generatedFiles));
        LibraryFolder* library = libraries.back().get();
        const std::string baseline = "ScanBaseline/" + c.label;
        const std::string scanned = "scanFolders/" + c.label;
        const std::string started = "startUp/" + c.label;
        const std::string floor = "StartUpFloor/" + c.label;
        withIterations(benchmark::RegisterBenchmark(baseline.c_str(), scanBaseline, library), c.iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        withIterations(benchmark::RegisterBenchmark(scanned.c_str(), scanFolders, library), c.iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        withIterations(benchmark::RegisterBenchmark(floor.c_str(), startUpFloor, library), c.iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        withIterations(benchmark::RegisterBenchmark(started.c_str(), startUp, library), c.iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        const double files = c.generatedFiles ? double(c.generatedFiles) : 2174;
        lines.push_back({"scan " + c.label, scanned, baseline, c.scanGoal, files, "file"});
        lines.push_back({"start-up " + c.label, started, floor, c.startGoal, files, "file"});
        lines.push_back({"start-up " + c.label + " / plain read alone", started, baseline, 0, files, "file"});
        if (c.generatedFiles == 0) {
            withIterations(benchmark::RegisterBenchmark(("holdDown/" + c.label).c_str(), holdDown, library), 1)
                ->UseRealTime()->Unit(benchmark::kMillisecond);
            registerMeasuringWalks(environment, c.label, library, Measuring::Polars);
        }
        if (c.generatedFiles == kMeasuredLibraryFiles)
            registerMeasuringWalks(environment, c.label, library);
    }
    const int result = runBenchmarksWithSummary(lines, [](std::ostream& out) {
        return printBrowseSummary(out) + printMeasuringSummary(out, "generated-" + std::to_string(kMeasuredLibraryFiles))
            + printMeasuringSummary(out, "uiuc-2174", "polars");
    });
    libraries.clear();
    return result;
}
