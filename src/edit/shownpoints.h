#pragma once

#include "library/sectionfile.h"

#include <vector>

class PointTables;

// The points of the section on show at full precision, as the hidden table
// holds them: an Original section is already at its thickness. A row
// without both values (the blank row of a section without points) is no
// point and is left out.
std::vector<SectionPoint> shownSectionPoints(const PointTables& tables);

// The tables filled with points as a load fills them (the hidden table in
// full precision, the visible one with its header row), replacing what they held.
void showPoints(PointTables& tables, const std::vector<SectionPoint>& points);
