#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// What to change of a section's thickness and camber lines; each absent
// value is left as it is.
struct ThicknessCamberOptions {
    std::optional<double> thicknessPercent;   // largest thickness, % of chord
    std::optional<double> thicknessAtPercent; // where it lies, % of chord
    std::optional<double> camberPercent;      // largest camber, % of chord
    std::optional<double> camberAtPercent;    // where it lies
};

// Thickness and camber lines scaled, high points moved by a smooth mapping of x
// that leaves the ends in place. Works on the section's own chord frame and
// returns it in the same frame as given. Throws ShapingError.
std::vector<SectionPoint> withThicknessAndCamber(const std::vector<SectionPoint>& points,
                                                 const ThicknessCamberOptions& options);
