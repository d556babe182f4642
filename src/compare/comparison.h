#pragma once

#include "compare/compareset.h"
#include "compare/plotview.h"
#include "compare/sectionprofile.h"
#include "geometry/sectiondetails.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// How the sections are laid over each other: as their files list them, or
// each on its own chord (leading edge at 0, trailing edge at 100 %).
enum class CompareLayout { AsListed, Normalised };

// The section the main window shows, compared with every entry.
struct ShownSection {
    QString name;
    std::vector<SectionPoint> points;
    QColor colour; // the main window's outline colour
};

// One row of the comparison table.
struct CompareRow {
    QString label;
    QColor colour;
    bool onShow = false;       // the section on show, which has no file of the set
    Library library = Library::Normal; // of an entry of the set
    QString file;              // the file name as shown
    QByteArray fileBytes;      // and as its folder names it
    SectionDetails details;    // measured on the points as compared
    std::optional<SectionDifference> difference; // against the section on show
};

// What the window shows: one curve and one row for the section on show
// (first) and for every entry of the set, in the set's order.
struct Comparison {
    std::vector<PlotCurve> curves;
    std::vector<CompareRow> rows;
};

Comparison makeComparison(const CompareSet& set, const std::optional<ShownSection>& onShow, CompareLayout layout,
                          const QLocale& locale);

// The points as the layout lays them: normalised ones on their own chord
// (left as listed when no chord can be found), in chord units.
std::vector<QPointF> laidOutPoints(const std::vector<SectionPoint>& points, CompareLayout layout);

// The readout under the pointer at x (chord units): x, then each curve's
// upper and lower surface there, e.g. "x 35.00 %   NACA 2412 8.10 / −3.92 %";
// "—" for a curve that does not reach x. decimals: those of the numbers.
QString readoutText(const std::vector<PlotCurve>& curves, double x, int decimals, const QLocale& locale);
