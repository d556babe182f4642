#pragma once

#include "polars/polarsettings.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The commands one job feeds XFOIL on its standard input, and the files they
// make it write (names relative to the job's folder). The same text runs
// XFOIL alone in the benchmark, so the engine's overhead is measured on it.
struct XfoilScript {
    struct PressureFile {
        double alpha = 0;
        bool viscous = false;
        QString fileName;
    };
    QByteArray commands;
    QString sectionFile = QStringLiteral("section.dat");
    QString polarFile = QStringLiteral("polar.txt");
    std::vector<PressureFile> pressureFiles;
};

// LOAD the section, PANE (when asked), OPER with the viscous settings (VISC,
// VPAR N and XTR), MACH, ITER, PACC into the polar file, the sweep, CPWR at
// each pressure angle (viscous, then inviscid), QUIT. The sweep starts at the
// first angle at or above zero and goes up, then starts again at that angle
// from a fresh boundary layer and goes down: XFOIL converges far more often
// that way than from a large negative angle upwards, and a symmetric section
// gets the same numbers on both sides.
XfoilScript xfoilScript(const PolarSettings& settings, double reynolds);
