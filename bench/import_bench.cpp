// Memory and time of importing a large file written by another program: a
// section of 1,000,000 points in "X Y" lines is read from its file in pieces
// (as the import reads it), and
//  - Read: only read into curves;
//  - ReadAndChoose: read into curves and its outline chosen and ordered;
//  - WholeImport: the same, then scaled, rounded to the values the section
//    format writes, checked, and handed over as the section's points.
// The counter bytes_per_point is the rise of the peak resident memory
// (VmHWM, set back to the resident size through /proc/self/clear_refs before
// each run) over the resident size before it, divided by the points.
//
// Usage: import_bench [benchmark options]   (VENDREL_BENCH_POINTS sets the points)

#include "import/foreigntext.h"
#include "import/outlineorder.h"
#include "import/sectionimport.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"
#include "support/sectiongenerator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kDefaultPoints = 1'000'000;
constexpr std::size_t kPiece = 64 * 1024;

// The value of a "Key:   123 kB" line of /proc/self/status, in bytes.
long long statusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atoll(line.c_str() + prefix.size()) * 1024;
    throw std::runtime_error(std::string("no ") + key + " in /proc/self/status");
}

// Sets the peak (VmHWM) back to the resident size; false when not allowed.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

ForeignText readInPieces(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    ForeignTextReader reader;
    std::string piece(kPiece, '\0');
    ssize_t count = 0;
    while ((count = ::read(fd, piece.data(), piece.size())) > 0)
        reader.feed(QByteArrayView(piece.data(), count));
    ::close(fd);
    if (count < 0)
        throw std::runtime_error("cannot read " + path);
    return reader.finish();
}

// Runs action once per iteration and reports the largest peak rise per point.
template <typename Action> void measurePeak(benchmark::State& state, std::size_t points, Action action)
{
    if (!resetPeak())
        state.SkipWithError("the peak cannot be set back (/proc/self/clear_refs)");
    double largestRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ::malloc_trim(0); // what earlier runs freed goes back, so it cannot hide this run's rise
        resetPeak();
        const long long before = statusBytes("VmRSS");
        state.ResumeTiming();
        const std::size_t kept = action();
        state.PauseTiming();
        largestRise = std::max(largestRise, double(statusBytes("VmHWM") - before));
        if (kept < points)
            state.SkipWithError("points were lost");
        state.ResumeTiming();
    }
    state.counters["bytes_per_point"] = largestRise / double(points);
}

void readOnly(benchmark::State& state, const std::string& path, std::size_t points)
{
    measurePeak(state, points, [&path] {
        std::size_t count = 0;
        for (const ForeignCurve& curve : readInPieces(path).curves)
            count += curve.points.size();
        return count;
    });
}

void readAndChoose(benchmark::State& state, const std::string& path, std::size_t points)
{
    measurePeak(state, points, [&path] { return chooseOutline(readInPieces(path).curves).points.size(); });
}

void wholeImport(benchmark::State& state, const std::string& path, std::size_t points)
{
    measurePeak(state, points,
                [&path] { return sectionFromText(readInPieces(path), QStringLiteral("large")).points.size(); });
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Core);
    if (program.hasUnknownArguments())
        return 1;
    BenchEnvironment& environment = program.environment();
    const char* chosen = std::getenv("VENDREL_BENCH_POINTS");
    const std::size_t points = chosen ? std::size_t(std::atoll(chosen)) : kDefaultPoints;
    const std::string path = environment.makeFolder("import") + "large.dat";
    bench::writeNacaSection(path, "NACA 2412 large", points);

    using benchmark::RegisterBenchmark;
    withIterations(RegisterBenchmark("Read", readOnly, path, points), 3)->UseRealTime()->Unit(benchmark::kMillisecond);
    withIterations(RegisterBenchmark("ReadAndChoose", readAndChoose, path, points), 3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    withIterations(RegisterBenchmark("WholeImport", wholeImport, path, points), 3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
