#pragma once

#include "library/sectionfile.h"

#include <vector>

// The points form one closed outline (the last point joined back to the
// first) whose sides never cross or touch one another, with finite values
// and at least three distinct points. Repeated neighbours are allowed.
// Every shaping operation hands on only outlines that pass, when it was
// given one that does.
bool isSimpleClosedOutline(const std::vector<SectionPoint>& points);
