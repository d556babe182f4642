#pragma once

#include "ribs/wingpanel.h"

#include <QLineF>
#include <QRectF>
#include <vector>

// What a plan view of the panel draws, in millimetres of the board: x along
// the span from the root (0) to the tip, y aft of the root's leading edge.
struct PanelPlan {
    QLineF leadingEdge;
    QLineF trailingEdge;
    std::vector<QLineF> ribs;  // each rib from its leading to its trailing edge
    std::vector<QLineF> spars; // each spar's middle line from root to tip
    QRectF bounds;             // everything above
};

// Cheap (no section is read), so a view can ask again on every change.
PanelPlan panelPlan(const WingPanel& panel);
