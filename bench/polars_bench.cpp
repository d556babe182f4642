// The polar engine against XFOIL itself:
//   one job through the engine vs XFOIL run alone with the same commands
//     (a fresh folder, the section file, the commands on stdin)  goal: at most 1.10x
//   a batch of jobs on 2 processes vs on 1                       goal: at least 1.8x the throughput
//   a cached polar, from the request to the result               goal: within 5 ms
// XFOIL runs on a private Xvfb display in both the engine and the baseline.
// Sections come from the corpus (tests/data/uiuc), the cache from a scratch folder.

#include "library/sectionfile.h"
#include "polars/polarengine.h"
#include "polars/privatedisplay.h"
#include "polars/xfoilscript.h"
#include "support/benchenvironment.h"
#include "support/iterations.h"
#include "support/ratioreporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The batch submits each of these once per iteration, and main passes the array's size to the
// batch's summary line, so adding a file changes the work and that count together.
const char* const kBatchFiles[] = {"e387.dat",  "naca2412.dat", "naca4412.dat", "clarky.dat",
                                   "s1223.dat", "naca0012.dat", "e205.dat",     "sd7037.dat"};

// The file name as given becomes the first field; the name and the points come from what
// readSectionFile finds in the corpus folder.
PolarSection corpusSection(const char* file)
{
    const QString path = QDir(QStringLiteral(VENDREL_CORPUS_DIR)).filePath(QString::fromLatin1(file));
    const SectionFile read = readSectionFile(NativePath::fromText(path));
    return {QString::fromLatin1(file), read.name, read.points};
}

PolarSettings benchSettings()
{
    // The Reynolds number is repeated by hand in xfoilAlone's call of xfoilScript: change both
    // together, or the engine and the baseline compute different polars.
    PolarSettings settings;
    settings.reynoldsNumbers = {200000};
    settings.alphaFrom = 0;
    settings.alphaTo = 6;
    settings.alphaStep = 1;
    return settings;
}

// Runs the engine's event loop until every job submitted has finished.
void runUntilIdle(PolarEngine& engine)
{
    // Work must still be pending on entry: a quit that comes before exec() is lost, and the loop
    // would then wait for an idle signal that has already passed.
    QEventLoop loop;
    QObject::connect(&engine, &PolarEngine::idle, &loop, &QEventLoop::quit);
    loop.exec();
}

// Submits one job per section, waits for them all and tells whether any ended as Failed. Callers
// also use it simply to run jobs to the end, as in the untimed first runs.
bool failedAny(PolarEngine& engine, const std::vector<PolarSection>& sections, const PolarSettings& settings)
{
    bool failed = false;
    // Connected before the first submit so that no result is missed. The lambda writes to a local
    // variable, hence the disconnect before returning: the engine outlives this call and is used
    // again.
    const auto connection = QObject::connect(&engine, &PolarEngine::jobFinished, [&](const PolarResult& result) {
        failed = failed || result.status == PolarResult::Status::Failed;
    });
    for (const PolarSection& section : sections)
        engine.submit(section, settings);
    runUntilIdle(engine);
    QObject::disconnect(connection);
    return failed;
}

void engineJob(benchmark::State& state)
{
    PolarEngine engine(NativePath(), nullptr); // no cache: XFOIL runs every time
    const std::vector<PolarSection> sections{corpusSection("e387.dat")};
    failedAny(engine, sections, benchSettings()); // finds XFOIL, reads its version, starts the display
    for (auto _ : state) {
        if (failedAny(engine, sections, benchSettings()))
            state.SkipWithError("a job failed");
    }
}

// XFOIL alone: a fresh folder with the section file, the same commands on
// its standard input, waited for with waitpid.
void xfoilAlone(benchmark::State& state)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xfoil"));
    PrivateDisplay display(PrivateDisplay::findXvfb());
    // Either signal ends the wait, so a display that cannot start does not hang the benchmark; the
    // empty display name below then tells failure from success.
    QEventLoop loop;
    QObject::connect(&display, &PrivateDisplay::ready, &loop, &QEventLoop::quit);
    QObject::connect(&display, &PrivateDisplay::failed, &loop, &QEventLoop::quit);
    display.start();
    loop.exec();
    if (display.display().isEmpty()) {
        state.SkipWithError("no display");
        return;
    }
    const PolarSection section = corpusSection("e387.dat");
    const XfoilScript script = xfoilScript(benchSettings(), 200000);
    // Converted once, outside the timed loop and before fork, so the child only has to read
    // finished bytes.
    const QByteArray programBytes = QFile::encodeName(program);
    const QByteArray displayBytes = display.display().toLatin1();
    for (auto _ : state) {
        // A new folder for each run, removed at the end of the iteration: a polar file found below
        // can only come from this run. Making and removing it is part of the measured time.
        QTemporaryDir folder;
        writeSectionFile(NativePath::fromText(folder.filePath(script.sectionFile)), section.name, section.points);
        int input[2];
        if (pipe(input) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const QByteArray folderBytes = QFile::encodeName(folder.path());
        const pid_t child = fork();
        // The child reads its commands from the pipe and discards its output. It must close its
        // own copy of the write end, or XFOIL would hold a writer to its own input and never see
        // the end of it.
        if (child == 0) {
            dup2(input[0], 0);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            close(input[1]);
            if (chdir(folderBytes.constData()) != 0)
                _exit(127);
            setenv("DISPLAY", displayBytes.constData(), 1);
            // Returns only if the program could not be started. _exit then leaves without running
            // the exit handlers or flushing the buffers copied from the parent, and status 127
            // fails the check below.
            execl(programBytes.constData(), "xfoil", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        const ssize_t written = write(input[1], script.commands.constData(), std::size_t(script.commands.size()));
        // Closing the last write end gives XFOIL its end of input. It has to come before waitpid,
        // or both processes could wait for each other.
        close(input[1]);
        int status = 0;
        waitpid(child, &status, 0);
        // A zero exit status alone does not show that a polar was saved, so the commands must also
        // have been written in full and the polar file must exist.
        if (written != script.commands.size() || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            !QFile::exists(folder.filePath(script.polarFile)))
            state.SkipWithError("XFOIL alone failed");
    }
}

void batch(benchmark::State& state, int processes)
{
    PolarEngine engine(NativePath(), nullptr);
    engine.setProcessLimit(processes);
    std::vector<PolarSection> sections;
    for (const char* file : kBatchFiles)
        sections.push_back(corpusSection(file));
    // One section is enough to get the start-up work done before timing, as in engineJob.
    failedAny(engine, {sections.front()}, benchSettings());
    for (auto _ : state)
        failedAny(engine, sections, benchSettings());
    state.counters["jobs"] = double(sections.size());
}

void cachedPolar(benchmark::State& state, const std::string& cacheFolder)
{
    // The name is appended without a separator, so cacheFolder has to end in one.
    PolarEngine engine(NativePath::fromText(QString::fromStdString(cacheFolder) + QStringLiteral("polars")), nullptr);
    const std::vector<PolarSection> sections{corpusSection("e387.dat")};
    PolarSettings settings = benchSettings();
    settings.pressureAlphas = {4};
    failedAny(engine, sections, settings); // computed once, then read from the cache
    bool fromCache = true;
    // Connected only after the first run, whose result is computed and would otherwise clear the
    // flag. One later result that misses the cache is enough to fail the benchmark.
    QObject::connect(&engine, &PolarEngine::jobFinished,
                     [&](const PolarResult& result) { fromCache = fromCache && result.fromCache; });
    for (auto _ : state)
        failedAny(engine, sections, settings);
    if (!fromCache)
        state.SkipWithError("a polar was not read from the cache");
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Missing tools end the program with status 0: nothing is measured, and this does not count as
    // a failure.
    if (QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty() || PrivateDisplay::findXvfb().isEmpty()) {
        std::cout << "xfoil and Xvfb are needed (scripts/install-deps.sh installs them)\n";
        return 0;
    }
    const std::string cache = environment.useEmptyCache("polars");

    // Real time is used because XFOIL works in child processes, whose processor time this
    // process's own clock would leave out. The registered names must match those in the summary
    // lines below.
    withIterations(benchmark::RegisterBenchmark("EngineJob", engineJob), 10)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    withIterations(benchmark::RegisterBenchmark("XfoilAlone", xfoilAlone), 10)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    for (int processes : {1, 2}) {
        const std::string name = "BatchOn" + std::to_string(processes);
        withIterations(benchmark::RegisterBenchmark(name.c_str(), batch, processes), 2)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    withIterations(benchmark::RegisterBenchmark("CachedPolar", cachedPolar, cache), 0)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);

    // The limits are ratios of time, so a throughput goal is inverted: if the batch takes 9 s on
    // one process, 1 / 1.8 allows 5 s on two.
    const std::vector<RatioLine> lines{
        {"engine job vs XFOIL alone", "EngineJob", "XfoilAlone", 1.10, 1, "job"},
        {"batch on 2 processes vs 1 (time, 1.8x = 0.56x)", "BatchOn2", "BatchOn1", 1 / 1.8,
         double(std::size(kBatchFiles)), "job"},
    };
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int missed = reporter.printSummary(lines, std::cout);
    // A negative time is neither printed nor counted as missed. The value is in seconds: 0.004
    // prints as 4 ms and meets the goal.
    if (const double seconds = reporter.secondsPerIteration("CachedPolar"); seconds >= 0) {
        const bool met = seconds <= 0.005;
        missed += met ? 0 : 1;
        std::cout << "cached polar: " << seconds * 1000 << " ms from the request to the result, goal 5 ms ("
                  << (met ? "met" : "missed") << ")\n";
    }
    // Missed goals are reported in the text only; the exit status stays 0.
    std::cout << (missed == 0 ? "All measured goals met.\n" : "Goals missed: " + std::to_string(missed) + "\n");
    benchmark::Shutdown();
    return 0;
}
