#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// Both sections respaced to common stations and interpolated: ratioPercent 0
// gives first (respaced), 100 gives second (respaced).
// The result lies in the chord frame of first (its leading edge, trailing
// edge and scale); second is laid onto that chord before blending.
// Throws ShapingError for a ratio out of range or a section without a chord.
std::vector<SectionPoint> blendedSections(const std::vector<SectionPoint>& first,
                                          const std::vector<SectionPoint>& second, double ratioPercent);
