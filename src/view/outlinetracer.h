#pragma once

#include "view/plotpainter.h"

class PointTables;

// Draws a section's outline on a plot of the given size with the contour pen
// of the settings, point by point as they come, and closes it back to the
// first point. A point whose pixel cannot be computed throws and leaves the
// outline as far as it got.
class OutlineTracer {
public:
    OutlineTracer(QPainter& painter, int width, int height, const SettingsStore& store);

    // Inline: it runs for every point of a drawing.
    void add(long double x, long double y)
    {
        const QPoint pixel = mapping_.map(x, y);
        if (empty_) {
            empty_ = false;
            firstX_ = x;
            firstY_ = y;
            pen_.moveTo(pixel);
        } else {
            pen_.lineTo(pixel);
        }
    }
    void close();   // back to the first point; nothing when no point was added

private:
    PlotMapping mapping_;
    PlotPen pen_;
    bool empty_ = true;
    long double firstX_ = 0;
    long double firstY_ = 0;
};

// The plot's background, then the closed outline of every point of the
// hidden table, on a plot of the given size.
void drawPlotFromHiddenTable(QPainter& painter, int width, int height, const PointTables& tables,
                             const SettingsStore& store);
