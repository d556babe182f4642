#pragma once

#include <utility>
#include <vector>

class PointTables;

using TablePoints = std::vector<std::pair<long double, long double>>;

// Fills the tables with the points as a load of a section file does.
void loadPoints(PointTables& tables, const TablePoints& points);
