#include "geometry/noseradius.h"

#include "geometry/chordframe.h"
#include "geometry/shapingerror.h"

#include <cmath>

namespace {

constexpr double kSmallestFactor = 0.1;
constexpr double kLargestFactor = 10;

void checkValues(double factor, double blendChordFraction)
{
    if (!(factor >= kSmallestFactor && factor <= kLargestFactor))
        throw ShapingError(QStringLiteral("The nose radius factor must be from %1 to %2, not %3.")
                               .arg(kSmallestFactor)
                               .arg(kLargestFactor)
                               .arg(factor));
    if (!(blendChordFraction > 0 && blendChordFraction <= 1))
        throw ShapingError(QStringLiteral("The nose blending distance must be more than 0 and at most 1 chord, "
                                          "not %1.")
                               .arg(blendChordFraction));
}

// The height of the surface facing outline point i at its x: on the lower
// surface for a point of the upper one and the other way round.
long double facingHeight(const ChordFrame& frame, std::size_t i)
{
    const OutlineSpline& spline = frame.spline();
    const long double end = i < frame.leadingEdgeIndex() ? spline.knots().back() : 0;
    const long double s = parameterAtX(spline, frame.leadingEdgeParameter(), end, frame.outline()[i].x);
    return spline.point(s).y;
}

} // namespace

std::vector<SectionPoint> withNoseRadiusScaled(const std::vector<SectionPoint>& points, double factor,
                                               double blendChordFraction)
{
    checkValues(factor, blendChordFraction);
    const ChordFrame frame(points);
    const std::vector<SectionPoint>& outline = frame.outline();
    // Near a round nose the half thickness grows like the square root of
    // the distance from it, and the radius like the square of the
    // thickness: the thickness about the mean line is scaled by the root of
    // the factor at the nose, eased back to the section's own at the end of
    // the blending distance.
    const long double noseScale = std::sqrt(static_cast<long double>(factor));
    std::vector<SectionPoint> shaped = frame.listedOutline();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SectionPoint point = outline[i];
        const long double easing = 1 - smoothStep(point.x / blendChordFraction);
        if (easing == 0)
            continue; // beyond the blending distance the points stay exactly as they were
        const long double meanLine = (point.y + facingHeight(frame, i)) / 2;
        const long double scale = 1 + (noseScale - 1) * easing;
        const SectionPoint offset = frame.offsetToSection({0, (point.y - meanLine) * (scale - 1)});
        shaped[i] = {shaped[i].x + offset.x, shaped[i].y + offset.y};
    }
    if (outlineCrossesItself(shaped))
        throw ShapingError(QStringLiteral("Scaling the nose radius by %1 would make the surfaces cross.").arg(factor));
    return frame.inListedOrder(std::move(shaped));
}
