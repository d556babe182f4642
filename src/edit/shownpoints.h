#pragma once

#include "library/sectionfile.h"

#include <vector>

class PointTables;

// The points of the section on show at full precision, as the hidden table
// holds them: an Original section is already at its thickness. A row
// without both values (the blank row of a section without points) is no
// point and is left out.
std::vector<SectionPoint> shownSectionPoints(const PointTables& tables);
