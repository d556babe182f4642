#include "geometry/trailingedgegap.h"

#include "geometry/chordframe.h"
#include "geometry/pointvectors.h"
#include "geometry/shapingerror.h"

#include <cmath>

using namespace pointvectors;

namespace {

constexpr double kLargestGapPercent = 20;

void checkValues(double gapPercent, double blendChordFraction)
{
    if (!(gapPercent >= 0 && gapPercent <= kLargestGapPercent))
        throw ShapingError(QStringLiteral("The trailing-edge gap must be from 0 to %1 % of the chord, not %2.")
                               .arg(kLargestGapPercent)
                               .arg(gapPercent));
    if (!(blendChordFraction > 0 && blendChordFraction <= 1))
        throw ShapingError(QStringLiteral("The trailing-edge blending distance must be more than 0 and at most 1 "
                                          "chord, not %1.")
                               .arg(blendChordFraction));
}

// How far along the blending distance a point at x lies, 0 where the
// blending starts and 1 at its surface's end point (endX).
long double blendPosition(long double x, long double endX, long double blendStart)
{
    if (x <= blendStart)
        return 0;
    return endX > blendStart ? (x - blendStart) / (endX - blendStart) : 1;
}

} // namespace

std::vector<SectionPoint> withTrailingEdgeGap(const std::vector<SectionPoint>& points, double gapPercent,
                                              double blendChordFraction)
{
    checkValues(gapPercent, blendChordFraction);
    const ChordFrame frame(points);
    const std::vector<SectionPoint>& outline = frame.outline();
    const SectionPoint upperEnd = outline.front();
    const SectionPoint lowerEnd = outline.back();
    // The ends are set gap apart about the middle of the trailing edge,
    // along the line that joins them (across the chord when they meet), so
    // that the chord stays as it was and the gap is the one set.
    const SectionPoint middle = midpoint(upperEnd, lowerEnd);
    const long double oldGap = length(upperEnd - lowerEnd);
    const SectionPoint across = oldGap > 1e-9L ? SectionPoint{(upperEnd.x - lowerEnd.x) / oldGap,
                                                              (upperEnd.y - lowerEnd.y) / oldGap}
                                               : SectionPoint{0, 1};
    const long double halfGap = static_cast<long double>(gapPercent) / 200;
    const SectionPoint upperShift{middle.x + halfGap * across.x - upperEnd.x, middle.y + halfGap * across.y - upperEnd.y};
    const SectionPoint lowerShift{middle.x - halfGap * across.x - lowerEnd.x, middle.y - halfGap * across.y - lowerEnd.y};

    const long double blendStart = 1 - static_cast<long double>(blendChordFraction);
    std::vector<SectionPoint> shaped = frame.listedOutline();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (i == frame.leadingEdgeIndex())
            continue;
        const bool upper = i < frame.leadingEdgeIndex();
        const long double weight
            = smoothStep(blendPosition(outline[i].x, upper ? upperEnd.x : lowerEnd.x, blendStart));
        if (weight == 0)
            continue; // ahead of the blending distance the points stay exactly as they were
        const SectionPoint shift = upper ? upperShift : lowerShift;
        const SectionPoint offset = frame.offsetToSection({weight * shift.x, weight * shift.y});
        shaped[i] = {shaped[i].x + offset.x, shaped[i].y + offset.y};
    }
    // The ends land exactly where the gap puts them.
    shaped.front() = frame.pointToSection({middle.x + halfGap * across.x, middle.y + halfGap * across.y});
    shaped.back() = frame.pointToSection({middle.x - halfGap * across.x, middle.y - halfGap * across.y});
    if (outlineCrossesItself(shaped))
        throw ShapingError(QStringLiteral("Closing the trailing edge to %1 % over %2 of the chord would make the "
                                          "surfaces cross; try a longer blending distance.")
                               .arg(gapPercent)
                               .arg(blendChordFraction));
    return frame.inListedOrder(std::move(shaped));
}
