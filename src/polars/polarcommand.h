#pragma once

#include "polars/polarsettings.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// vendrel --polar: the polar of each section file at each Reynolds number of
// settings, written as "<stem>_re<RE>.csv" (polarCsvStems()) into
// outputFolder (made when missing; empty: the current folder), one line per
// job on out as each ends. Runs the engine in an event loop of its own, so
// it needs a QCoreApplication and nothing more. Returns 0 when every polar is
// complete, 1 when any job failed or missed angles (each line says why).
int polarCommand(const QStringList& files, const PolarSettings& settings, const QString& outputFolder, QTextStream& out,
                 QTextStream& err);

// The stem of each file's CSV names: its name without suffix ("naca2412"),
// or, for a file whose name an earlier file of the list has already (the
// same name in another folder), that name with the first number from 2 on
// that gives a stem no other file has ("naca2412-2"). No two CSV files of a
// command have the same name.
QStringList polarCsvStems(const QStringList& files);

// The CSV file name of one job: "naca2412_re200000.csv".
QString polarCsvName(const QString& stem, double reynolds);
