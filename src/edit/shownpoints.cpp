/*
 * Carries points between the tables and a plain vector: reading walks the hidden rows in order,
 * and filling clears the tables first, appends, then drops the spare hidden row before finishing.
 */
#include "shownpoints.h"

#include "view/pointtables.h"

std::vector<SectionPoint> shownSectionPoints(const PointTables& tables)
{
    std::vector<SectionPoint> points;
    // An upper bound, since rows without both values are skipped.
    points.reserve(static_cast<size_t>(tables.hiddenRowCount()));
    for (int row = 0; row < tables.hiddenRowCount(); ++row) {
        if (tables.hiddenText(0, row).isEmpty() || tables.hiddenText(1, row).isEmpty())
            continue;
        const PointTables::Point point = tables.hiddenPoint(row);
        points.push_back({point.x, point.y});
    }
    return points;
}

void showPoints(PointTables& tables, const std::vector<SectionPoint>& points)
{
    tables.clearTables();
    for (const SectionPoint& point : points)
        tables.appendPoint(point.x, point.y);
    tables.removeSpareHiddenRow();
    tables.finishTables();
}
