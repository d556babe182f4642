// Scanning a library: the main window's scanFolders(), with its four lists
// filled, against the bare work of listing the folder and reading the first
// line of each file with plain POSIX calls, on the real corpus and on
// generated libraries of 20,000 and 100,000 files.

#include "app/mainwindow.h"
#include "support/baselines.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"
#include "support/sectiongenerator.h"
#include "support/silentprompts.h"

#include <QApplication>
#include <QListView>

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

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
        return files_ > 0;
    }

    std::size_t files() const { return files_; }
    std::string dataDir() const { return programDir_ + "Data/"; }
    QString programDir() const { return QString::fromStdString(programDir_); }

private:
    const BenchEnvironment& environment_;
    std::string label_;
    std::size_t generatedFiles_;
    std::string programDir_;
    std::size_t files_ = 0;
};

void scanBaseline(benchmark::State& state, LibraryFolder* library)
{
    if (!library->ensure()) {
        state.SkipWithError("the library folder holds no file");
        return;
    }
    std::size_t files = 0;
    std::size_t nameBytes = 0;
    for (auto _ : state)
        files = bench::scanFirstLines(library->dataDir(), ".dat", nameBytes);
    benchmark::DoNotOptimize(nameBytes);
    if (files != library->files())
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
    MainWindow form(library->programDir(), std::make_unique<SilentPrompts>(&counts));
    for (auto _ : state)
        form.scanFolders();
    const int files = form.findChild<QListView*>(QStringLiteral("ListBox2"))->model()->rowCount();
    const int names = form.findChild<QListView*>(QStringLiteral("ListBox1"))->model()->rowCount();
    const auto listed = std::size_t(files);
    if (listed != library->files() || names != files || counts.defaultErrors > 0)
        state.SkipWithError("the scan did not list every file");
    state.counters["files"] = double(listed);
}

struct LibraryCase {
    std::string label;
    std::size_t generatedFiles; // 0: the corpus
    int iterations;
    double goal;
};

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const LibraryCase cases[] = {
        {"uiuc-2174", 0, 5, 0},
        {"generated-20000", 20000, 3, 0},
        {"generated-100000", 100000, 3, 1.5},
    };
    std::vector<std::unique_ptr<LibraryFolder>> libraries;
    std::vector<RatioLine> lines;
    for (const LibraryCase& c : cases) {
        libraries.push_back(std::make_unique<LibraryFolder>(environment, c.label, c.generatedFiles));
        LibraryFolder* library = libraries.back().get();
        const std::string baseline = "ScanBaseline/" + c.label;
        const std::string measured = "scanFolders/" + c.label;
        withIterations(benchmark::RegisterBenchmark(baseline.c_str(), scanBaseline, library), c.iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        withIterations(benchmark::RegisterBenchmark(measured.c_str(), scanFolders, library), c.iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        const double files = c.generatedFiles ? double(c.generatedFiles) : 2174;
        lines.push_back({"scan " + c.label, measured, baseline, c.goal, files, "file"});
    }
    const int result = runBenchmarksWithSummary(lines);
    libraries.clear();
    return result;
}
