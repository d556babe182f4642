#pragma once

#include "library/sectionfile.h"

#include <cmath>

// Points of a section taken as plane vectors, for the geometry of outlines.
namespace pointvectors {

inline SectionPoint operator-(SectionPoint a, SectionPoint b) { return {a.x - b.x, a.y - b.y}; }
inline long double dot(SectionPoint a, SectionPoint b) { return a.x * b.x + a.y * b.y; }
inline long double cross(SectionPoint a, SectionPoint b) { return a.x * b.y - a.y * b.x; }
inline long double length(SectionPoint a) { return std::hypot(a.x, a.y); }
inline SectionPoint midpoint(SectionPoint a, SectionPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Coordinates on a chord line, both in chords: x along it (0 at the leading
// edge, 1 at the trailing edge) and y across it, towards the left of the
// direction from the leading to the trailing edge.
class ChordAxes {
public:
    ChordAxes(SectionPoint leadingEdge, SectionPoint trailingEdge)
        : leadingEdge_(leadingEdge)
        , trailingEdge_(trailingEdge)
        , along_(trailingEdge - leadingEdge)
        , squared_(dot(along_, along_))
        , chord_(length(along_))
    {
    }

    SectionPoint leadingEdge() const { return leadingEdge_; }
    SectionPoint trailingEdge() const { return trailingEdge_; }
    long double chord() const { return chord_; }

    long double x(SectionPoint p) const { return dot(p - leadingEdge_, along_) / squared_; }
    long double y(SectionPoint p) const { return cross(along_, p - leadingEdge_) / squared_; }
    SectionPoint onChord(SectionPoint p) const { return {x(p), y(p)}; }
    // How fast x grows along a direction (a tangent of the outline).
    long double xSlope(SectionPoint direction) const { return dot(direction, along_) / squared_; }
    // A point given on the chord, back where the section lies.
    SectionPoint asGiven(SectionPoint onChord) const
    {
        return {leadingEdge_.x + onChord.x * along_.x - onChord.y * along_.y,
                leadingEdge_.y + onChord.x * along_.y + onChord.y * along_.x};
    }

private:
    SectionPoint leadingEdge_;
    SectionPoint trailingEdge_;
    SectionPoint along_;
    long double squared_;
    long double chord_;
};

} // namespace pointvectors
