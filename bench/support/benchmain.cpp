/*
 * Brackets a benchmark program: the constructor prepares the application and the command line,
 * then runBenchmarksWithSummary runs the benchmarks, adds up the missed goals and shuts the
 * library down.
 */
#include "support/benchmain.h"

#include <QApplication>

#include <iostream>

BenchProgram::BenchProgram(int& argc, char** argv, Kind kind)
    : application_(kind == Kind::Windows ? std::make_unique<QApplication>(argc, argv)
                                         : std::make_unique<QCoreApplication>(argc, argv))
{
    // The application is built first, so Qt has already taken its own options out of argc.
    benchmark::Initialize(&argc, argv);
    unknownArguments_ = benchmark::ReportUnrecognizedArguments(argc, argv);
}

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
    // Missed goals are only printed; the result stays 0.
    return 0;
}
