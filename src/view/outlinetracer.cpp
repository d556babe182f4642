/*
 * Traces a section's points over the plot as one closed line, mapping and drawing each point as it
 * arrives.
 */
#include "outlinetracer.h"

#include "view/pointtables.h"

#include <QPainter>

namespace {
// The contour pen goes on before the PlotPen takes the painter's pen.
QPainter& withContourPen(QPainter& painter, const SettingsStore& store)
{
    applyContourPen(painter, store);
    return painter;
}
} // namespace

OutlineTracer::OutlineTracer(QPainter& painter, int width, int height, const SettingsStore& store)
    : mapping_(width, height), pen_(withContourPen(painter, store))
{
}

void OutlineTracer::close()
{
    // The stroke stops one pixel short of the first point, whose pixel is already covered.
    if (!empty_)
        pen_.lineTo(mapping_.map(firstX_, firstY_));
}

void drawPlotFromHiddenTable(QPainter& painter, int width, int height, const PointTables& tables,
                             const SettingsStore& store)
{
    // Has to come first: its fill would cover the outline, and it changes the painter's pen.
    drawPlotBackground(painter, width, height, store);
    OutlineTracer outline(painter, width, height, store);
    tables.forEachHiddenPoint([&outline](long double x, long double y) { outline.add(x, y); });
    outline.close();
}
