// The costs the hardening must keep small, each against the plain work it
// cannot avoid:
//  - the list text of a file whose name line is 16 MB long, against that of
//    a file with a short name (the catalogue reads a bounded part of a line);
//  - reading a section file followed by 64 MB of blanks, against reading its
//    bytes with plain POSIX calls (the reader goes through it in pieces);
//  - opening the settings store on an unchanged 24 MB file, against opening
//    and examining the file with plain POSIX calls (it is not parsed again).

#include "library/catalogue.h"
#include "library/sectionfile.h"
#include "settings/settingsstore.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

void listName(benchmark::State& state, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(listNameForLine(readSectionName(file)));
}

void readSection(benchmark::State& state, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(readSectionFile(file).points.size());
}

void readBytesBaseline(benchmark::State& state, const std::string& path)
{
    std::string buffer(65536, '\0');
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        std::size_t total = 0;
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
            total += std::size_t(got);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}

void openStore(benchmark::State& state, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    for (auto _ : state) {
        const SettingsStore store(file);
        benchmark::DoNotOptimize(store.readText(QStringLiteral("Main"), QStringLiteral("Value"), QString()));
    }
}

void statBaseline(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        struct stat info {};
        ::fstat(fd, &info);
        ::close(fd);
        benchmark::DoNotOptimize(info.st_size);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Core);
    if (program.hasUnknownArguments())
        return 1;
    BenchEnvironment& environment = program.environment();

    const std::string folder = environment.makeFolder("hardening");
    const std::string shortName = folder + "short.dat";
    const std::string longName = folder + "long.dat";
    const std::string blanks = folder + "blanks.dat";
    const std::string store = folder + "Dovrain.ini";
    const QByteArray points = "1 0\r\n0.5 0.06\r\n0 0\r\n0.5 -0.05\r\n";
    writeFile(shortName, "NACA 2412\r\n" + points);
    writeFile(longName, QByteArray(16 << 20, 'n') + "\r\n" + points);
    writeFile(blanks, "Blanks\r\n" + points + QByteArray(64 << 20, ' '));
    QByteArray ini = "[Main]\nValue=1\n[Big]\n";
    for (int i = 0; ini.size() < (24 << 20); ++i)
        ini += "Key" + QByteArray::number(i) + "=some stored text of moderate length " + QByteArray::number(i) + "\n";
    writeFile(store, ini);
    // Past the time within which a change could hide from the file's times,
    // the store trusts them; the first opening parses the file.
    ::sleep(3);
    { const SettingsStore first(QString::fromStdString(store)); }

    using benchmark::RegisterBenchmark;
    withIterations(RegisterBenchmark("ListName/short", listName, shortName), 2000)->Unit(benchmark::kMicrosecond);
    withIterations(RegisterBenchmark("ListName/16MB", listName, longName), 2000)->Unit(benchmark::kMicrosecond);
    withIterations(RegisterBenchmark("ReadBaseline/64MB", readBytesBaseline, blanks), 5)
        ->UseRealTime()->Unit(benchmark::kMillisecond);
    withIterations(RegisterBenchmark("ReadSection/64MB", readSection, blanks), 5)
        ->UseRealTime()->Unit(benchmark::kMillisecond);
    withIterations(RegisterBenchmark("StatBaseline/24MB", statBaseline, store), 200)->Unit(benchmark::kMicrosecond);
    withIterations(RegisterBenchmark("OpenStore/24MB", openStore, store), 200)->Unit(benchmark::kMicrosecond);

    return runBenchmarksWithSummary({
        {"name of a 16 MB line", "ListName/16MB", "ListName/short", 2, 1, "file"},
        {"read past 64 MB of blanks", "ReadSection/64MB", "ReadBaseline/64MB", 3, 1, "file"},
        {"open an unchanged 24 MB store", "OpenStore/24MB", "StatBaseline/24MB", 0, 1, "open"},
    });
}
