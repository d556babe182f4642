#pragma once

#include "geometry/leadingedge.h"
#include "geometry/outlinespline.h"
#include "library/sectionfile.h"

#include <cstddef>
#include <vector>

// A section laid on its own chord, for the operations that shape it: the
// outline the figures measure (stray points left off), listed from the
// trailing edge over the upper surface round the nose and back (turned
// round when the section runs the other way), in chords with the leading
// edge at (0, 0) and the middle of the trailing edge at (1, 0). The shaped
// points go back into the section's own place, size and listing order.
class ChordFrame {
public:
    // Throws ShapingError when the points give no chord (too few, values
    // that are not finite, a degenerate outline).
    explicit ChordFrame(const std::vector<SectionPoint>& points);

    // The outline on the chord, upper surface first.
    const std::vector<SectionPoint>& outline() const { return outline_; }
    // The same outline as listed (same order as outline(), section's units).
    const std::vector<SectionPoint>& listedOutline() const { return listedOutline_; }
    // A spline through outline() and the parameter of the leading edge on it.
    const OutlineSpline& spline() const { return spline_; }
    long double leadingEdgeParameter() const { return leadingEdgeParameter_; }
    // The index of the outline point nearest the leading edge: the points
    // before it form the upper surface, those after it the lower one.
    std::size_t leadingEdgeIndex() const { return leadingEdgeIndex_; }

    SectionPoint pointToSection(SectionPoint onChord) const;
    SectionPoint offsetToSection(SectionPoint onChord) const; // a displacement, without the move
    // Points listed upper surface first (like outline()) put back in the
    // order the section was listed in; toSection moves them from the chord
    // into the section's frame first.
    std::vector<SectionPoint> inListedOrder(std::vector<SectionPoint> points) const;
    std::vector<SectionPoint> toSection(const std::vector<SectionPoint>& onChord) const;

private:
    SectionChord chord_;
    std::vector<SectionPoint> listedOutline_;
    std::vector<SectionPoint> outline_;
    OutlineSpline spline_;
    long double leadingEdgeParameter_ = 0;
    std::size_t leadingEdgeIndex_ = 0;
    bool reversed_ = false;
};

// The parameter between from and to (either may be the larger) where the
// spline's point lies at distance along the unit direction (measured from
// the origin), by halving; the end nearer when the distance does not lie
// between the ends'. parameterAtX goes along the x axis.
long double parameterAlong(const OutlineSpline& spline, long double from, long double to, SectionPoint direction,
                           long double distance);
long double parameterAtX(const OutlineSpline& spline, long double from, long double to, long double x);

// A smooth step from 0 at t <= 0 to 1 at t >= 1, flat to the second
// derivative at both ends, so that a change eased in with it adds no jump
// in the curvature of the outline.
long double smoothStep(long double t);

