#pragma once

#include "geometry/leadingedge.h"
#include "library/sectionfile.h"

#include <optional>
#include <vector>

// A section brought onto its own chord: moved, turned and scaled so that its
// leading edge lies at (0, 0) and the middle of its trailing edge at (1, 0).
// The chord is the one sectionChord finds, by the same leading-edge rule as
// the figures, so a normalised section measures the same figures in % of
// chord as it did as listed.

// The points in the frame of the given chord: each point's distance along the
// chord and across it (towards the side left of the leading-to-trailing-edge
// direction, the upper side of a section listed the usual way), in chords.
// Absent when the chord has no length.
std::optional<std::vector<SectionPoint>> pointsOnChord(const std::vector<SectionPoint>& points,
                                                       const SectionChord& chord);

// The points on their own chord; absent where no chord can be found (too few
// points, values that are not finite, a degenerate outline).
std::optional<std::vector<SectionPoint>> normalisedSection(const std::vector<SectionPoint>& points);
