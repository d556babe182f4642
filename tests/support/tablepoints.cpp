/*
 * Refills the tables in a fixed order: clear, append, remove the spare row, finish.
 */
#include "support/tablepoints.h"

#include "view/pointtables.h"

void loadPoints(PointTables& tables, const TablePoints& points)
{
    tables.clearTables();
    for (const auto& [x, y] : points)
        tables.appendPoint(x, y);
    tables.removeSpareHiddenRow();
    tables.finishTables();
}
