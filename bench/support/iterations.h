#pragma once

#include <benchmark/benchmark.h>

// Applies the iteration count a benchmark is registered with, unless the
// environment variable VENDREL_BENCH_ITERATIONS gives one for all (for
// profiling runs that need a benchmark to run long, or just once).
// A count of 0 leaves the choice to Google Benchmark.
benchmark::internal::Benchmark* withIterations(benchmark::internal::Benchmark* registered, int iterations);
