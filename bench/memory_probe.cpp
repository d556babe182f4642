// Peak resident memory of loading a large section: the main window is shown
// with a small section (the program at rest), then the large section is
// loaded; the rise of the peak (VmHWM) is given per point. The peak is reset
// through /proc/self/clear_refs where the kernel allows it, so the start-up
// peak does not hide the load's; redraw and save are measured the same way.
//
// Usage: memory_probe [points]   (default 1000000)

#include "app/mainwindow.h"
#include "support/benchenvironment.h"
#include "support/sectiongenerator.h"
#include "support/windowfixture.h"
#include "view/pointtables.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A "VmHWM:"-style line of /proc/self/status, in bytes.
long long statusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::atoll(line.c_str() + key.size() + 1) * 1024;
    }
    return -1;
}

// Sets the peak back to the current resident size; false when not allowed.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

struct Step {
    long long peakBefore;
    long long residentBefore;
    long long peakAfter;
    long long residentAfter;
};

template <typename Action>
Step measure(bool canReset, Action&& action)
{
    QCoreApplication::processEvents();
    Step step{};
    if (canReset)
        resetPeak();
    step.peakBefore = statusBytes("VmHWM");
    step.residentBefore = statusBytes("VmRSS");
    action();
    QCoreApplication::processEvents(); // the window is painted as after a real load
    step.peakAfter = statusBytes("VmHWM");
    step.residentAfter = statusBytes("VmRSS");
    return step;
}

void print(const char* what, const Step& step, double points)
{
    const double peakRise = double(step.peakAfter - step.peakBefore);
    const double kept = double(step.residentAfter - step.residentBefore);
    std::printf("%-8s peak %8.1f MiB -> %8.1f MiB: rise %8.1f MiB = %7.1f bytes per point; "
                "resident after it %+8.1f MiB = %7.1f bytes per point\n",
                what, double(step.peakBefore) / 1048576, double(step.peakAfter) / 1048576, peakRise / 1048576,
                peakRise / points, kept / 1048576, kept / points);
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication application(argc, argv);
    const long long points = argc > 1 ? std::atoll(argv[1]) : 1000000;
    if (points < 3) {
        std::fprintf(stderr, "usage: memory_probe [points >= 3]\n");
        return 2;
    }

    const std::string programDir = environment.makeFolder("memory");
    const std::string data = environment.makeFolder("memory/Data");
    bench::writeNacaSection(data + "a_small.dat", "NACA 2412 100 points", 100);
    bench::writeNacaSection(data + "b_large.dat", "NACA 2412 large", std::size_t(points));
    const double fileBytes = double(std::ifstream(data + "b_large.dat", std::ios::ate | std::ios::binary).tellg());

    WindowFixture fixture(QString::fromStdString(programDir), QSize(1000, 400));
    MainWindow& form = fixture.mainWindow();
    const bool canReset = resetPeak();
    std::printf("section of %lld points, file %.1f MiB (%.1f bytes per point); plot %dx%d; peak reset %s\n",
                points, fileBytes / 1048576, fileBytes / double(points), fixture.plotAreaSize().width(),
                fixture.plotAreaSize().height(), canReset ? "through clear_refs" : "not allowed (peak since start)");

    if (!fixture.selectNormal(QStringLiteral("b_large.dat"))) {
        std::fprintf(stderr, "the large section is not listed\n");
        return 1;
    }
    const Step load = measure(canReset, [&form] { form.showNormalSection(); });
    if (form.tables().hiddenRowCount() != points || fixture.counts().dataErrors > 0) {
        std::fprintf(stderr, "the load did not read every point\n");
        return 1;
    }
    const Step redraw = measure(canReset, [&form] { form.redrawOutline(); });
    const Step save = measure(canReset, [&form] {
        form.tables().storePointValue(1, 1, 0.0015L);
        form.saveChanges();
    });

    print("load", load, double(points));
    print("redraw", redraw, double(points));
    print("save", save, double(points));
    const double perPoint = double(load.peakAfter - load.peakBefore) / double(points);
    std::printf("load peak per point: %.1f bytes (goal <= 100): %s\n", perPoint, perPoint <= 100 ? "met" : "MISSED");
    return 0;
}
