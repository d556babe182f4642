#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What one polar analysis asks of XFOIL. A list of Reynolds numbers gives one
// job per number; everything else is shared by those jobs.
struct PolarSettings {
    std::vector<double> reynoldsNumbers{200000};
    double mach = 0;
    double ncrit = 9;      // e^N transition criterion
    double alphaFrom = -4; // degrees
    double alphaTo = 12;
    double alphaStep = 0.5;
    std::optional<double> forcedTransitionTop{}; // trip at x/c on the upper side (none: free)
    std::optional<double> forcedTransitionBottom{};
    bool repanel = true; // XFOIL's PANE, or the section's points as they are
    bool viscous = true;
    int iterations = 50;                  // XFOIL's ITER: viscous iterations per point
    std::vector<double> pressureAlphas{}; // angles whose Cp(x) is written (viscous and inviscid)
    double timeLimitSeconds = 120;        // one job at most this long
    double stallSeconds = 20;             // ended when XFOIL prints nothing for this long

    // The angles asked for, from alphaFrom to alphaTo by alphaStep (the end
    // included when the steps reach it within a thousandth of a step).
    std::vector<double> alphas() const;
    // What is wrong with the settings, one sentence each (empty: they can run).
    QStringList problems() const;
    // Every setting that changes what XFOIL computes for one Reynolds number,
    // as a stable text: the cache key is made from it. The time limits are not
    // part of it (they change whether a job ends, not what it gives).
    QString keyText(double reynolds) const;
};

// A number as the key, the command lines and the file names write it: the
// shortest text that reads back as the same double, "." always.
QString exactNumberText(double value);

// A Reynolds number as file names and messages show it: "200000", not "2e+05".
QString reynoldsText(double reynolds);
