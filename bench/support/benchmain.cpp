#include "support/benchmain.h"

#include <iostream>

int runBenchmarksWithSummary(const std::vector<RatioLine>& lines)
{
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int missed = reporter.printSummary(lines, std::cout);
    std::cout << (missed == 0 ? "All measured goals met.\n" : "Goals missed: " + std::to_string(missed) + "\n");
    std::cout.flush();
    benchmark::Shutdown();
    return 0;
}
