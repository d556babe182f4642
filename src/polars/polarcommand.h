#pragma once

#include "polars/polarsettings.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// vendrel --polar: the polar of each section file at each Reynolds number of
// settings, written as "<file name without suffix>_re<RE>.csv" into
// outputFolder (made when missing; empty: the current folder), one line per
// job on out as each ends. Runs the engine in an event loop of its own, so
// it needs a QCoreApplication and nothing more. Returns 0 when every polar is
// complete, 1 when any job failed or missed angles (each line says why).
int polarCommand(const QStringList& files, const PolarSettings& settings, const QString& outputFolder, QTextStream& out,
                 QTextStream& err);

// The CSV file name of one job: "naca2412_re200000.csv".
QString polarCsvName(const QString& sectionFile, double reynolds);
