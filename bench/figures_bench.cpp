// The figures of the whole library, on the 2,174 real sections (a copy of
// tests/data/uiuc beside an empty Original library), measured in one run:
//   ReadParse        readSectionFile of every file on one core: the floor of
//                    any measuring that starts from the files
//   MeasureOneCore   computeSectionDetails of every section already read,
//                    on one core
//   Cold             collectLibraryFigures without a cache, on all cores,
//                    the cache file written: goal at most ReadParse plus
//                    1.2 x MeasureOneCore / cores
//   RawListing       opendir/readdir and one stat of each entry, as ls -l
//                    lists a folder: what telling the files apart needs
//   FromCache        the cache file read and checked and every file's
//                    figures taken from it: goal at most 1.2 x RawListing
//   CacheLoad        what of FromCache reads and checks the file

#include "figures/figurescache.h"
#include "figures/libraryfigures.h"
#include "library/sectionfile.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"
#include "support/sectiongenerator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr double kColdGoal = 1.2;  // on the measuring time, divided by the cores
constexpr double kCacheGoal = 1.2;

struct BenchLibrary {
    std::string root;
    std::string data;
    std::size_t files = 0;
    NativePath rootPath() const { return NativePath(QByteArray::fromStdString(root)); }
    NativePath cacheFile() const { return NativePath(QByteArray::fromStdString(root + "figures.cache")); }
};

// Seconds per iteration of each benchmark, as it last ran.
std::map<std::string, double> seconds;

template <typename Work>
void timeIterations(benchmark::State& state, const std::string& name, Work work)
{
    double total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work(state);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    if (runs > 0)
        seconds[name] = total / double(runs);
}

std::vector<std::string> dataFiles(const BenchLibrary& library)
{
    std::vector<std::string> files;
    for (const ListedFile& file : listRegularFiles(NativePath(QByteArray::fromStdString(library.data)), ".dat"))
        files.push_back(library.data + file.fileName.toStdString());
    return files;
}

void readParse(benchmark::State& state, const BenchLibrary* library)
{
    const std::vector<std::string> files = dataFiles(*library);
    std::size_t points = 0;
    timeIterations(state, "ReadParse", [&](benchmark::State&) {
        for (const std::string& file : files)
            points += readSectionFile(NativePath(QByteArray::fromStdString(file))).points.size();
    });
    benchmark::DoNotOptimize(points);
    state.counters["files"] = double(files.size());
}

void measureOneCore(benchmark::State& state, const BenchLibrary* library)
{
    std::vector<std::vector<SectionPoint>> sections;
    for (const std::string& file : dataFiles(*library))
        sections.push_back(readSectionFile(NativePath(QByteArray::fromStdString(file))).points);
    double sum = 0;
    timeIterations(state, "MeasureOneCore", [&](benchmark::State&) {
        for (const auto& points : sections)
            sum += computeSectionDetails(points).thicknessPercent.value_or(0);
    });
    benchmark::DoNotOptimize(sum);
    state.counters["files"] = double(sections.size());
}

void cold(benchmark::State& state, const BenchLibrary* library)
{
    bool complete = true;
    timeIterations(state, "Cold", [&](benchmark::State& s) {
        s.PauseTiming();
        std::remove(library->cacheFile().bytes().constData());
        s.ResumeTiming();
        FiguresCache cache;
        cache.load(library->cacheFile());
        const FiguresCollection collection = collectLibraryFigures({library->rootPath(), 10, 0}, cache);
        cache.save(library->cacheFile());
        complete = complete && collection.measured == library->files;
    });
    if (!complete)
        state.SkipWithError("not every file was measured");
}

// What ls -l does to a folder: list it and stat each entry.
std::size_t rawListing(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::size_t files = 0;
    struct stat status {};
    while (const dirent* entry = ::readdir(dir)) {
        if (::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            ++files;
    }
    ::closedir(dir);
    return files;
}

void rawListingBaseline(benchmark::State& state, const BenchLibrary* library)
{
    std::size_t files = 0;
    timeIterations(state, "RawListing", [&](benchmark::State&) { files = rawListing(library->data); });
    if (files != library->files)
        state.SkipWithError("the listing missed files");
}

void fromCache(benchmark::State& state, const BenchLibrary* library)
{
    {
        FiguresCache cache;
        cache.load(library->cacheFile());
        collectLibraryFigures({library->rootPath(), 10, 0}, cache);
        cache.save(library->cacheFile());
    }
    bool cached = true;
    timeIterations(state, "FromCache", [&](benchmark::State&) {
        FiguresCache cache;
        cache.load(library->cacheFile());
        const FiguresCollection collection = collectLibraryFigures({library->rootPath(), 10, 0}, cache);
        cached = cached && collection.fromCache == library->files && collection.measured == 0;
    });
    if (!cached)
        state.SkipWithError("the cache did not give every file");
}

// What of FromCache reads and checks the cache file.
void cacheLoad(benchmark::State& state, const BenchLibrary* library)
{
    bool loaded = true;
    timeIterations(state, "CacheLoad", [&](benchmark::State&) {
        FiguresCache cache;
        loaded = loaded && cache.load(library->cacheFile()) == FiguresCache::LoadState::Loaded;
    });
    if (!loaded)
        state.SkipWithError("the cache file was not loaded");
}

// The cold goal is no ratio of two benchmarks: the floor is a sum with a
// share of one of them.
int printColdSummary(std::ostream& out)
{
    const auto find = [](const char* name) {
        const auto found = seconds.find(name);
        return found == seconds.end() ? -1.0 : found->second;
    };
    const double coldSeconds = find("Cold");
    const double parse = find("ReadParse");
    const double measure = find("MeasureOneCore");
    if (coldSeconds < 0 || parse < 0 || measure < 0)
        return 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double floor = parse + kColdGoal * measure / cores;
    char line[512];
    std::snprintf(line, sizeof line,
                  "\nFigures of the library, cold, on %u cores: %.1f ms; read and parse %.1f ms, measure on one "
                  "core %.1f ms;\n  goal read and parse + %.1f x measure / %u = %.1f ms: ratio %.2f (%s)\n",
                  cores, coldSeconds * 1e3, parse * 1e3, measure * 1e3, kColdGoal, cores, floor * 1e3,
                  coldSeconds / floor, coldSeconds <= floor ? "met" : "MISSED");
    out << line;
    return coldSeconds <= floor ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Core);
    if (program.hasUnknownArguments())
        return 1;
    BenchEnvironment& environment = program.environment();

    BenchLibrary library;
    library.root = environment.makeFolder("figures");
    library.data = environment.makeFolder("figures/Data");
    environment.makeFolder("figures/Original");
    library.files = bench::copyCorpus(VENDREL_CORPUS_DIR, library.data);

    const auto add = [&](const char* name, void (*function)(benchmark::State&, const BenchLibrary*), int iterations) {
        withIterations(benchmark::RegisterBenchmark(name, function, &library), iterations)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    add("ReadParse", readParse, 5);
    add("MeasureOneCore", measureOneCore, 5);
    add("Cold", cold, 5);
    add("RawListing", rawListingBaseline, 50);
    add("FromCache", fromCache, 50);
    add("CacheLoad", cacheLoad, 50);
    const std::vector<RatioLine> lines{
        {"figures from the cache", "FromCache", "RawListing", kCacheGoal, double(library.files), "file"},
        {"of which reading the cache file", "CacheLoad", "RawListing", 0, double(library.files), "file"},
    };
    return runBenchmarksWithSummary(lines, printColdSummary);
}
