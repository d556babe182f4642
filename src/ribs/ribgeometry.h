#pragma once

#include "library/sectionfile.h"
#include "output/outlinegeometry.h"
#include "ribs/wingpanel.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One section of a panel, read and ready to blend: its file, the name it is
// shown with and its points as shown (a base section at the default thickness).
struct PanelSection {
    QString file;
    QString name;
    std::vector<SectionPoint> points;
};

struct PanelSections {
    PanelSection root;
    PanelSection tip;
};

// The file a panel's section name refers to: an absolute path as it is; else
// the file of that name relative to the panel file's folder, then in each
// library root given (DIR itself, DIR/Data and DIR/Original), the first one
// that exists. Throws RibsError naming the places looked in.
QString findSectionFile(const QString& name, const QString& panelFolder, const QStringList& libraryRoots);

// Reads a section file as a panel section. Throws RibsError for a file that
// cannot be read, OutputError for one that is no outline.
PanelSection loadPanelSection(const QString& file);

// Finds and reads the panel's root and tip sections (see findSectionFile).
PanelSections loadPanelSections(const WingPanel& panel, const QString& panelFolder, const QStringList& libraryRoots);

// One rib of the panel as it is cut, in millimetres, y upwards, laid on the
// building board: x along the board from where the rib's leading edge lies
// without washout, so that every notch lies at its spar's plan position.
struct Rib {
    int number = 1; // from 1 at the root
    int count = 1;  // ribs in the panel
    double stationMm = 0;
    double chordMm = 0;
    double blendPercent = 0; // 0: the root section, 100: the tip's
    double washoutDegrees = 0;
    QString label;              // "Rib 3 / 12 — 231.5 mm — E387→NACA 2412 62 %"
    Polygon section;            // the blended section at the chord, turned by the washout, before any cut
    Polygon outline;            // the rib: skin taken off, notches and stock cut out (one simple closed outline)
    std::vector<Polygon> holes; // the lightening holes, each inside the outline
};

// The rib at the index (0 at the root) of ribStations(panel). Checks nothing
// of the panel itself (see checkPanel); throws RibsError when the cut-outs
// cut the rib apart, leave nothing of it, or a hole does not fit inside it.
Rib makeRib(const WingPanel& panel, const PanelSections& sections, int index);

// Every rib of the panel, root first, after checkPanel.
std::vector<Rib> makeRibs(const WingPanel& panel, const PanelSections& sections);

// Where a vertical line (square to the board) at x meets the outline: the
// lowest and highest y; absent when it misses the outline.
struct VerticalSpan {
    double low = 0;
    double high = 0;
};
std::optional<VerticalSpan> verticalSpanAt(const Polygon& outline, double x);

// The polygon turned by the angle (degrees, anticlockwise) about the centre.
Polygon turned(const Polygon& polygon, QPointF centre, double degrees);
