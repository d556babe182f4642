/*
 * Expresses a section's points in the frame of a chord, either a given one or the one sectionChord
 * finds in the points themselves.
 */
#include "geometry/normalisation.h"

#include "geometry/pointvectors.h"

#include <cmath>

using namespace pointvectors;

std::optional<std::vector<SectionPoint>> pointsOnChord(const std::vector<SectionPoint>& points,
                                                       const SectionChord& chord)
{
    const SectionPoint along = chord.trailingEdge - chord.leadingEdge;
    const long double squaredLength = dot(along, along);
    // The negated comparison also turns away a NaN length, which would pass a plain test for <= 0.
    if (!(squaredLength > 0) || !std::isfinite(squaredLength))
        return std::nullopt;
    std::vector<SectionPoint> moved;
    moved.reserve(points.size());
    for (const SectionPoint& point : points) {
        const SectionPoint offset = point - chord.leadingEdge;
        // One factor of the length makes the axis a unit vector, the other scales to chords: with
        // a chord from (0, 0) to (2, 0), the point (1, 0.2) becomes (0.5, 0.1).
        moved.push_back({dot(offset, along) / squaredLength, cross(along, offset) / squaredLength});
    }
    return moved;
}

std::optional<std::vector<SectionPoint>> normalisedSection(const std::vector<SectionPoint>& points)
{
    const std::optional<SectionChord> chord = sectionChord(points);
    if (!chord)
        return std::nullopt;
    return pointsOnChord(points, *chord);
}
