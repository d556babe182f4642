#pragma once

#include "output/outlinechecks.h"
#include "ribs/ribgeometry.h"
#include "ribs/wingpanel.h"

#include <QDir>
#include <QString>

// The repository's example panel and its sections, for the rib tests.

inline QString panelsDir() { return QDir::cleanPath(samplesDir() + QStringLiteral("/../examples")); }

inline QString examplePanelFile() { return panelsDir() + QStringLiteral("/tapered-wing.vpanel"); }

// E387 at the root to NACA 2412 at the tip, as the example panel has them.
inline PanelSections taperedSections()
{
    return {loadPanelSection(panelsDir() + QStringLiteral("/e387.dat")),
            loadPanelSection(QDir::cleanPath(samplesDir() + QStringLiteral("/Data/naca2412.dat")))};
}

inline PanelSections straightSections()
{
    const PanelSection naca = loadPanelSection(QDir::cleanPath(samplesDir() + QStringLiteral("/Data/naca2412.dat")));
    return {naca, naca};
}

// A 600 mm panel, 250 mm to 150 mm, 12 ribs, no cut-outs.
inline WingPanel plainPanel()
{
    WingPanel panel;
    panel.rootSection = QStringLiteral("e387.dat");
    panel.tipSection = QStringLiteral("../samples/Data/naca2412.dat");
    panel.rootChordMm = 250;
    panel.tipChordMm = 150;
    panel.spanMm = 600;
    panel.ribCount = 12;
    return panel;
}

// The same with the spars, stock, sheeting and washout of a real build.
inline WingPanel builtPanel()
{
    WingPanel panel = plainPanel();
    panel.washoutDegrees = 2;
    panel.spars = {{30, 30, 6, 6, SparSide::Top}, {30, 30, 6, 6, SparSide::Bottom}};
    panel.leadingEdge = {LeadingEdgeStock::Shape::Square, 5};
    panel.skinMm = 1.5;
    return panel;
}
