// Peak resident memory of loading a large section: the main window is shown
// with a small section (the program at rest), then the large section is
// loaded; the rise of the peak (VmHWM) is given per point. The peak is reset
// through /proc/self/clear_refs where the kernel allows it, so the start-up
// peak does not hide the load's; redraw and save are measured the same way.
// A section followed by 1 GiB of blanks (a sparse file, made here and removed
// after) is loaded too: it must raise the peak no more than the small section.
//
// Usage: memory_probe [points]   (default 1000000)

#include "geometry/ui/detailsstatus.h"
#include "app/mainwindow.h"
#include "support/benchenvironment.h"
#include "support/sectiongenerator.h"
#include "support/windowfixture.h"
#include "view/pointtables.h"

#include <QApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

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
    // The section's figures are measured beside the window thread: a load
    // is complete when they show.
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* details = qobject_cast<DetailsStatus*>(widget);
        while (details && details->isMeasuring()) {
            QThread::msleep(1);
            QCoreApplication::processEvents();
        }
    }
    step.peakAfter = statusBytes("VmHWM");
    step.residentAfter = statusBytes("VmRSS");
    return step;
}

constexpr double kPeakGoalPerPoint = 40;
constexpr long long kBlankBytes = 1LL << 30;
// What a load's peak may differ by from another's for the same points: page
// and allocator granularity.
constexpr long long kPeakSlack = 512 * 1024;

// Extends a file with holes to size bytes: they read as NUL, which a section
// file counts as blank space, and take no room on the disk.
bool extendWithHoles(const std::string& path, long long size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = ::ftruncate(fd, off_t(size)) == 0;
    ::close(fd);
    return done;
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
    bench::writeNacaSection(data + "c_blanks.dat", "NACA 2412 100 points and 1 GiB of blanks", 100);
    if (!extendWithHoles(data + "c_blanks.dat", kBlankBytes)) {
        std::fprintf(stderr, "cannot make the file of blanks\n");
        return 1;
    }
    const double fileBytes = double(std::ifstream(data + "b_large.dat", std::ios::ate | std::ios::binary).tellg());

    WindowFixture fixture(QString::fromStdString(programDir), QSize(1000, 400));
    MainWindow& form = fixture.mainWindow();
    const bool canReset = resetPeak();
    std::printf("section of %lld points, file %.1f MiB (%.1f bytes per point); plot %dx%d; peak reset %s\n",
                points, fileBytes / 1048576, fileBytes / double(points), fixture.plotAreaSize().width(),
                fixture.plotAreaSize().height(), canReset ? "through clear_refs" : "not allowed (peak since start)");

    auto loadEntry = [&](const char* file, long long expectedPoints, Step& step) {
        if (!fixture.selectNormal(QString::fromLatin1(file))) {
            std::fprintf(stderr, "%s is not listed\n", file);
            return false;
        }
        step = measure(canReset, [&form] { form.showSection(); });
        if (form.tables().hiddenRowCount() != expectedPoints || fixture.counts().dataErrors > 0) {
            std::fprintf(stderr, "the load of %s did not read every point\n", file);
            return false;
        }
        return true;
    };
    Step small{};
    Step blanks{};
    if (!loadEntry("a_small.dat", 100, small) || !loadEntry("c_blanks.dat", 100, blanks))
        return 1;
    ::unlink((data + "c_blanks.dat").c_str());

    if (!fixture.selectNormal(QStringLiteral("b_large.dat"))) {
        std::fprintf(stderr, "the large section is not listed\n");
        return 1;
    }
    const Step load = measure(canReset, [&form] { form.showSection(); });
    if (form.tables().hiddenRowCount() != points || fixture.counts().dataErrors > 0) {
        std::fprintf(stderr, "the load did not read every point\n");
        return 1;
    }
    const Step redraw = measure(canReset, [&form] { form.redrawOutline(); });
    const Step save = measure(canReset, [&form] {
        form.tables().storePointValue(1, 1, 0.0015L);
        form.saveChanges();
    });

    print("small", small, 100);
    print("blanks", blanks, 100);
    print("load", load, double(points));
    print("redraw", redraw, double(points));
    print("save", save, double(points));
    const double perPoint = double(load.peakAfter - load.peakBefore) / double(points);
    std::printf("load peak per point: %.1f bytes (goal <= %.0f): %s\n", perPoint, kPeakGoalPerPoint,
                perPoint <= kPeakGoalPerPoint ? "met" : "MISSED");
    const long long smallRise = small.peakAfter - small.peakBefore;
    const long long blanksRise = blanks.peakAfter - blanks.peakBefore;
    std::printf("100 points and 1 GiB of blanks: peak rise %.1f KiB, the 100 points alone %.1f KiB "
                "(goal: no more, within %lld KiB): %s\n",
                double(blanksRise) / 1024, double(smallRise) / 1024, kPeakSlack / 1024,
                blanksRise <= smallRise + kPeakSlack ? "met" : "MISSED");
    return 0;
}
