/*
 * Fixes a benchmark's iteration count before it runs; an environment value that atoi does not read
 * as positive is ignored.
 */
#include "support/iterations.h"

#include <cstdlib>

benchmark::internal::Benchmark* withIterations(benchmark::internal::Benchmark* registered, int iterations)
{
    if (const char* forced = std::getenv("VENDREL_BENCH_ITERATIONS"); forced && std::atoi(forced) > 0)
        iterations = std::atoi(forced);
    if (iterations > 0)
        registered->Iterations(iterations);
    return registered;
}
