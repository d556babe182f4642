#pragma once

#include "compare/plotview.h"
#include "polars/polar.h"

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// One polar on the charts: a section at one Reynolds number, with the Cp(x)
// curves its job wrote.
struct PolarSeries {
    QString section; // "E387"
    double reynolds = 0;
    QColor colour;
    bool emphasised = false; // the section on show
    bool dashed = false;     // told apart from the same section's other Reynolds numbers
    Polar polar;
    std::vector<PressureCurve> pressures;

    QString label() const; // "E387 Re 100000"
};

enum class PolarChart { Lift, Drag, Moment, Glide, Pressure };
constexpr int kPolarChartCount = 5;

// "Cl(α)", "Cl(Cd)", …: the tab titles.
QString polarChartTitle(PolarChart chart);

// A chart as the zoomable plot draws it. The plot keeps equal scales on both
// axes, so each quantity is divided by its span over every series (the
// axis's factor gives the value back for the grid labels): a fitted chart
// fills the plot whatever the quantities' sizes. Cp grows downwards, as
// pressure plots are read.
struct PolarChartPicture {
    PlotAxis xAxis;
    PlotAxis yAxis;
    std::vector<PlotCurve> curves;
};

// Each series' curve is open and broken at every angle that did not
// converge: the runs of Polar::unbrokenRuns() are never joined. The
// pressure chart shows each series' viscous Cp(x) (solid) at pressureAlpha,
// where the job wrote it, and each section's inviscid one (dashed) once.
PolarChartPicture polarChart(PolarChart chart, const std::vector<PolarSeries>& series, double pressureAlpha);

// The figures of one polar as the table shows them, in the order of
// polarFigureHeadings(); "—" for a figure the polar does not reach.
QStringList polarFigureHeadings();
QStringList polarFigureTexts(const PolarFigures& figures, const QLocale& locale);

// The numbers of every series as one CSV table: the section's label and the
// Reynolds number before the columns of polarCsv().
QByteArray polarSeriesCsv(const std::vector<PolarSeries>& series);
