#pragma once

#include "library/sectionfile.h"

#include <cstddef>
#include <optional>
#include <vector>

// A section's points as its chord and figures are taken from: without
// repeated neighbours, without the stray points that remark lines before or
// after the outline read as, closed at the trailing edge when one end point
// stops short of it along the chord, and running from the trailing edge
// round the nose back to it (a list that runs from its nose round to its
// nose is cut at its trailing edge). The middle of its end points is then
// the middle of the trailing edge. Absent when a value is not finite or
// fewer than three points remain.
std::optional<std::vector<SectionPoint>> outlineFromTrailingEdge(const std::vector<SectionPoint>& points);

// The index of the point farthest from a place (the first of equals).
std::size_t farthestPointFrom(const std::vector<SectionPoint>& points, SectionPoint from);
