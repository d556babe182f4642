#pragma once

#include "library/sectionfile.h"

#include <optional>
#include <vector>

// Both sections respaced to common stations and interpolated: ratioPercent 0
// gives first (respaced), 100 gives second (respaced).
// Each section is laid on its own chord (the figures' leading edge) and
// each surface sampled at the same cosine-spaced stations along the chord
// (as many per surface as the longer section has points on one, 41 at the
// least), the leading edge at station 0 and each surface's own end point at
// the trailing edge; the result lies on the chord of first, in its place,
// size and listing order. ratioPercent 0..100. Throws ShapingError for a
// ratio out of range, a section without a chord, or a blend that crosses itself.
std::vector<SectionPoint> blendedSections(const std::vector<SectionPoint>& first,
                                          const std::vector<SectionPoint>& second, double ratioPercent);
