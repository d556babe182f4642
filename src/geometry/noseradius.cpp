#include "geometry/noseradius.h"

#include "geometry/chordframe.h"
#include "geometry/geometrytexts.h"
#include "geometry/shapingerror.h"
#include "geometry/simpleoutline.h"

#include <cmath>

namespace {

constexpr double kSmallestFactor = 0.1;
constexpr double kLargestFactor = 10;

void checkValues(double factor, double blendChordFraction)
{
    if (!(factor >= kSmallestFactor && factor <= kLargestFactor))
        throw ShapingError(GeometryTexts::tr("The nose radius factor must be from %1 to %2, not %3.")
                               .arg(kSmallestFactor)
                               .arg(kLargestFactor)
                               .arg(factor));
    if (!(blendChordFraction > 0 && blendChordFraction <= 1))
        throw ShapingError(GeometryTexts::tr("The nose blending distance must be more than 0 and at most 1 chord, "
                                             "not %1.")
                               .arg(blendChordFraction));
}

// The nose's own axis: from the leading edge into the section, at right
// angles to the outline there. The nose is symmetric about it, also where
// it is inclined to the chord (the cambered NACA sections).
struct NoseAxis {
    SectionPoint inward; // unit, along the axis
    SectionPoint across; // unit, towards the upper surface
};

NoseAxis noseAxis(const ChordFrame& frame)
{
    const SectionPoint tangent = frame.spline().tangent(frame.leadingEdgeParameter());
    const long double size = std::hypot(tangent.x, tangent.y);
    if (!(size > 0))
        return {{1, 0}, {0, 1}};
    // The outline runs downwards round the nose (upper surface first).
    const SectionPoint across{-tangent.x / size, -tangent.y / size};
    return {{across.y, -across.x}, across};
}

// The point of the other surface at the same distance along the nose axis
// as outline point i.
SectionPoint facingPoint(const ChordFrame& frame, const NoseAxis& axis, std::size_t i)
{
    const OutlineSpline& spline = frame.spline();
    const long double s = spline.knots()[i];
    const long double end = s < frame.leadingEdgeParameter() ? spline.knots().back() : 0;
    const SectionPoint point = frame.outline()[i];
    const long double along = point.x * axis.inward.x + point.y * axis.inward.y;
    return spline.point(parameterAlong(spline, frame.leadingEdgeParameter(), end, axis.inward, along));
}

} // namespace

std::vector<SectionPoint> withNoseRadiusScaled(const std::vector<SectionPoint>& points, double factor,
                                               double blendChordFraction)
{
    checkValues(factor, blendChordFraction);
    const ChordFrame frame(points);
    const std::vector<SectionPoint>& outline = frame.outline();
    const NoseAxis axis = noseAxis(frame);
    // Near a round nose the half thickness grows like the square root of
    // the distance from it, and the radius like the square of the
    // thickness: the distance from the middle line, across the nose axis,
    // is scaled by the root of the factor at the nose, eased back to the
    // section's own at the end of the blending distance.
    const long double noseScale = std::sqrt(static_cast<long double>(factor));
    std::vector<SectionPoint> shaped = frame.listedOutline();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SectionPoint point = outline[i];
        const long double easing = 1 - smoothStep(point.x / blendChordFraction);
        if (easing == 0)
            continue; // beyond the blending distance the points stay exactly as they were
        const SectionPoint facing = facingPoint(frame, axis, i);
        const long double fromMiddle
            = ((point.x - facing.x) * axis.across.x + (point.y - facing.y) * axis.across.y) / 2;
        const long double move = fromMiddle * (noseScale - 1) * easing;
        const SectionPoint offset = frame.offsetToSection({move * axis.across.x, move * axis.across.y});
        shaped[i] = {shaped[i].x + offset.x, shaped[i].y + offset.y};
    }
    if (!isSimpleClosedOutline(shaped))
        throw ShapingError(
            GeometryTexts::tr("Scaling the nose radius by %1 would make the surfaces cross.").arg(factor));
    return frame.inListedOrder(std::move(shaped));
}
