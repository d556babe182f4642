#pragma once

#include "support/ratioreporter.h"

#include <functional>
#include <iosfwd>
#include <vector>

// Prints figures of its own after the ratio table (for measurements that are
// no ratio of two benchmarks); returns the number of goals it found missed.
using ExtraSummary = std::function<int(std::ostream&)>;

// Runs the benchmarks registered so far (as chosen by the command line) with
// the ratio reporter, then prints the ratio summary and the extra one.
// Returns main's result.
int runBenchmarksWithSummary(const std::vector<RatioLine>& lines, const ExtraSummary& extra = {});
