#include "support/benchmain.h"

#include <iostream>

int runBenchmarksWithSummary(const std::vector<RatioLine>& lines, const ExtraSummary& extra)
{
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int missed = reporter.printSummary(lines, std::cout);
    if (extra)
        missed += extra(std::cout);
    std::cout << (missed == 0 ? "All measured goals met.\n" : "Goals missed: " + std::to_string(missed) + "\n");
    std::cout.flush();
    benchmark::Shutdown();
    return 0;
}
