// The Modify window's preview of a 200-point section with every operation
// switched on (normalise, repanel to 200, thickness and camber with their
// high points moved, trailing-edge gap, nose radius, a 15 degree flap and a
// 30 % blend):
//   previewStep  a control changed and the window repainted (synchronously):
//                the shaping, both sections' figures and curvature, the
//                plots drawn.                           goal: within 50 ms
//   shaping      the shaping alone (modifySection), for where the time goes.

#include "geometry/repanel.h"
#include "geometry/sectionmodifier.h"
#include "geometry/ui/modifywindow.h"
#include "library/sectionfile.h"
#include "support/benchenvironment.h"
#include "support/benchmain.h"
#include "support/iterations.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

constexpr int kPoints = 200;
constexpr double kGoalSeconds = 0.050;
double previewSeconds = -1; // per step, of the last run of previewStep

std::vector<SectionPoint> corpusSection(const char* file, int points)
{
    const std::vector<SectionPoint> listed =
        readSectionFile(NativePath::fromText(QStringLiteral(VENDREL_CORPUS_DIR "/") + QLatin1String(file))).points;
    return repanelled(listed, RepanelOptions{points, 1, 1});
}

ModifyOptions everyOperation()
{
    ModifyOptions options;
    options.normalise = true;
    options.repanel = RepanelOptions{kPoints, 1, 1};
    options.thicknessCamber = ThicknessCamberOptions{11, 32, 3, 45};
    options.trailingEdgeGap = TrailingEdgeGapOptions{0.5, 0.3};
    options.noseRadius = NoseRadiusOptions{1.2, 0.2};
    options.flap = FlapOptions{75, 0, 15};
    options.blendRatioPercent = 30;
    return options;
}

void shaping(benchmark::State& state)
{
    const std::vector<SectionPoint> section = corpusSection("e387.dat", kPoints);
    std::vector<SectionPoint> other = corpusSection("naca2412.dat", kPoints);
    const ModifyOptions options = everyOperation();
    for (auto _ : state)
        benchmark::DoNotOptimize(modifySection(section, options, &other));
}

void previewStep(benchmark::State& state)
{
    ModifyWindow window{NativePath(), NativePath()};
    window.resize(1100, 680);
    window.show();
    window.setSection(QStringLiteral("E387"), corpusSection("e387.dat", kPoints));
    window.setBlendSection(QStringLiteral("NACA 2412"), corpusSection("naca2412.dat", kPoints));
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        group->setChecked(true);
    auto* angle = window.findChild<QDoubleSpinBox*>(QStringLiteral("flapAngle"));
    QApplication::processEvents();
    int step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        angle->setValue(step++ % 2 == 0 ? 15 : 14); // each change previews at once
        window.repaint();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    previewSeconds = took.count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (!window.problem().isEmpty())
        state.SkipWithError(window.problem().toStdString().c_str());
    state.counters["points"] = double(window.result().size());
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv, BenchProgram::Kind::Windows);
    if (program.hasUnknownArguments())
        return 1;

    withIterations(benchmark::RegisterBenchmark("shaping/200", shaping), 0)->UseRealTime()->Unit(benchmark::kMillisecond);
    withIterations(benchmark::RegisterBenchmark("previewStep/200", previewStep), 0)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    return runBenchmarksWithSummary({}, [](std::ostream& out) {
        if (previewSeconds < 0)
            return 0;
        const bool met = previewSeconds <= kGoalSeconds;
        out << "\nPreview of a " << kPoints << "-point section with every operation: " << previewSeconds * 1e3
            << " ms per change, goal " << kGoalSeconds * 1e3 << " ms (" << (met ? "met" : "MISSED") << ")\n";
        return met ? 0 : 1;
    });
}
