#pragma once

#include "support/benchenvironment.h"
#include "support/ratioreporter.h"

#include <QCoreApplication>

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

// What every benchmark program opens with: its surroundings (made before the
// application object), the application (a QApplication where windows are
// shown) and Google Benchmark's reading of the command line.
class BenchProgram {
public:
    enum class Kind { Core, Windows };
    BenchProgram(int& argc, char** argv, Kind kind);

    BenchEnvironment& environment() { return environment_; }
    // An argument Google Benchmark does not know was reported: main returns 1.
    bool hasUnknownArguments() const { return unknownArguments_; }

private:
    BenchEnvironment environment_;
    std::unique_ptr<QCoreApplication> application_;
    bool unknownArguments_ = false;
};

// Prints figures of its own after the ratio table (for measurements that are
// no ratio of two benchmarks); returns the number of goals it found missed.
using ExtraSummary = std::function<int(std::ostream&)>;

// Runs the benchmarks registered so far (as chosen by the command line) with
// the ratio reporter, then prints the ratio summary and the extra one.
// Returns main's result.
int runBenchmarksWithSummary(const std::vector<RatioLine>& lines, const ExtraSummary& extra = {});
