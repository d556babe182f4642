// The numbers of a wing panel changed in the rib set window, on the
// repository's example panel (12 ribs, E387 to NACA 2412, spars, stock,
// sheeting, washout):
//   plan      the plan view's lines (panelPlan), redrawn on every change
//   ribSet    every rib blended, turned and cut (makeRibs), for a preview
//             of the ribs on every change            goal: within 100 ms

#include "ribs/panelfile.h"
#include "ribs/panelplan.h"
#include "ribs/ribgeometry.h"
#include "support/benchmain.h"
#include "support/iterations.h"

#include <QFileInfo>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iostream>

namespace {

constexpr double kGoalSeconds = 0.100;
double ribSetSeconds = -1; // per rib set, of the last run of ribSet

const QString examplePanel = QStringLiteral(VENDREL_CORPUS_DIR "/../../../examples/tapered-wing.vpanel");

void plan(benchmark::State& state)
{
    WingPanel panel = readPanelFile(examplePanel);
    int step = 0;
    for (auto _ : state) {
        panel.sweepMm = step++ % 2 == 0 ? 10 : 0; // each change redraws the plan
        benchmark::DoNotOptimize(panelPlan(panel));
    }
}

void ribSet(benchmark::State& state)
{
    WingPanel panel = readPanelFile(examplePanel);
    const PanelSections sections = loadPanelSections(panel, QFileInfo(examplePanel).absolutePath(), {});
    int step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        panel.washoutDegrees = step++ % 2 == 0 ? 2 : 2.5;
        benchmark::DoNotOptimize(makeRibs(panel, sections));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ribSetSeconds = took.count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ribs"] = double(panel.ribCount);
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Core);
    if (program.hasUnknownArguments())
        return 1;
    withIterations(benchmark::RegisterBenchmark("plan/12", plan), 0)->UseRealTime()->Unit(benchmark::kMicrosecond);
    withIterations(benchmark::RegisterBenchmark("ribSet/12", ribSet), 0)->UseRealTime()->Unit(benchmark::kMillisecond);
    return runBenchmarksWithSummary({}, [](std::ostream& out) {
        if (ribSetSeconds < 0)
            return 0;
        const bool met = ribSetSeconds <= kGoalSeconds;
        out << "\nRib set of the example panel (12 ribs): " << ribSetSeconds * 1e3 << " ms per change, goal "
            << kGoalSeconds * 1e3 << " ms (" << (met ? "met" : "MISSED") << ")\n";
        return met ? 0 : 1;
    });
}
