#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// One converged angle of a polar as XFOIL printed it: the values, and the
// texts they were read from (so a table or a CSV shows every digit XFOIL
// gave and no more).
struct PolarPoint {
    enum Column { Alpha, Cl, Cd, Cdp, Cm, TopTransition, BottomTransition, ColumnCount };
    std::array<double, ColumnCount> values{};
    std::array<QByteArray, ColumnCount> texts{};

    double alpha() const { return values[Alpha]; }
    double cl() const { return values[Cl]; }
    double cd() const { return values[Cd]; }
    double cm() const { return values[Cm]; }
};

// The column names of a polar, in PolarPoint::Column order.
const std::array<QByteArray, PolarPoint::ColumnCount>& polarColumnNames();

// A polar at one Reynolds number: the angles asked for and the points that
// converged, by angle upwards. XFOIL leaves an angle that did not converge out
// of its polar file, so the missing angles are known only from the request.
struct Polar {
    std::vector<double> requestedAlphas;
    std::vector<PolarPoint> points;

    // The requested angles with no converged point.
    std::vector<double> missingAlphas() const;
    // The points in runs with no missing angle inside: a plot draws each run
    // as one curve and leaves the gaps between them open.
    std::vector<std::vector<PolarPoint>> unbrokenRuns() const;
    bool isComplete() const { return !points.empty() && missingAlphas().empty(); }
};

// The whole-polar figures a table of polars shows; each is absent when the
// polar does not reach it (no sign change of Cl: no zero-lift angle).
struct PolarFigures {
    std::optional<double> clMax, alphaAtClMax;
    std::optional<double> cdMin, clAtCdMin;
    std::optional<double> glideMax, alphaAtGlideMax; // Cl/Cd
    std::optional<double> alphaZeroLift, cmZeroLift; // interpolated linearly
};
PolarFigures polarFigures(const Polar& polar);

// Cp(x) of one angle, as XFOIL's CPWR writes it.
struct PressureCurve {
    double alpha = 0;
    bool viscous = false;
    std::vector<std::array<double, 2>> points; // x, Cp from the trailing edge over the upper side
};

// Reads the polar file XFOIL accumulates (PACC): the header, the dashed line,
// then one row per converged angle. Rows in any order; the result is sorted by
// angle; an angle computed twice (where the sweeps up and down begin) keeps
// its first row. A row that is not seven numbers (XFOIL prints stars for a value out
// of its format) is left out as unconverged. Returns nothing when the text is
// no polar file (no dashed line).
std::optional<Polar> parsePolarFile(const QByteArray& content, const std::vector<double>& requestedAlphas);

// Reads a CPWR file: a comment line, then "x Cp" rows. Empty when it holds none.
std::vector<std::array<double, 2>> parsePressureFile(const QByteArray& content);

// The polar as CSV: the header of polarColumnNames(), then the numbers as
// XFOIL printed them ("." always), one row per converged angle.
QByteArray polarCsv(const Polar& polar);

// The words a job's partial result is reported with: "did not converge
// beyond α = 9.5°" when the end of the sweep is missing, the angles missing
// inside it, or "no angle converged". Empty for a complete polar.
QString convergenceProblem(const Polar& polar);

// An angle as the messages show it: "9.5", "-4", "0.25".
QString angleText(double alpha);
