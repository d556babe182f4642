#pragma once

#include "support/ratioreporter.h"

#include <vector>

// Runs the benchmarks registered so far (as chosen by the command line) with
// the ratio reporter, then prints the ratio summary. Returns main's result.
int runBenchmarksWithSummary(const std::vector<RatioLine>& lines);
