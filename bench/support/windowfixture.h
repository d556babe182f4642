#pragma once

#include "support/silentprompts.h"

#include <QSize>
#include <QString>
#include <memory>

class MainWindow;

// A main window over a program folder, with silent prompts, shown on the
// (offscreen) screen and sized so that its plot panel is plotSize. Showing
// it loads the first Normal section, as a start of the program does.
class WindowFixture {
public:
    WindowFixture(const QString& programDir, QSize plotSize);
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    MainWindow& mainWindow() { return *window_; }
    const SilentPrompts::Counts& counts() const { return counts_; }

    // The size of the plot panel's drawing area (what a load gives the plot image).
    QSize plotAreaSize() const;

    // Selects the Normal entry with this file name in both lists, without
    // loading it (as a program-made selection does). False when it is not listed.
    bool selectNormal(const QString& fileName);

private:
    SilentPrompts::Counts counts_;
    std::unique_ptr<MainWindow> window_;
};
