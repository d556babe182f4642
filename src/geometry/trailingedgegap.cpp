#include "geometry/trailingedgegap.h"

#include "geometry/chordframe.h"
#include "geometry/geometrytexts.h"
#include "geometry/leadingedge.h"
#include "geometry/pointvectors.h"
#include "geometry/shapingerror.h"
#include "geometry/simpleoutline.h"

#include <cmath>

using namespace pointvectors;

namespace {

constexpr double kLargestGapPercent = 20;

void checkValues(double gapPercent, double blendChordFraction)
{
    if (!(gapPercent >= 0 && gapPercent <= kLargestGapPercent))
        throw ShapingError(GeometryTexts::tr("The trailing-edge gap must be from 0 to %1 % of the chord, not %2.")
                               .arg(kLargestGapPercent)
                               .arg(gapPercent));
    if (!(blendChordFraction > 0 && blendChordFraction <= 1))
        throw ShapingError(GeometryTexts::tr("The trailing-edge blending distance must be more than 0 and at most 1 "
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

// The outline with its ends set gap (in chords of frame) apart.
std::vector<SectionPoint> withGapOnFrame(const ChordFrame& frame, long double gap, long double blendChordFraction)
{
    const std::vector<SectionPoint>& outline = frame.outline();
    const SectionPoint upperEnd = outline.front();
    const SectionPoint lowerEnd = outline.back();
    // The ends are set gap apart about the middle of the trailing edge,
    // along the line that joins them (across the chord when they meet), so
    // that the trailing edge stays where it was.
    const SectionPoint middle = midpoint(upperEnd, lowerEnd);
    const long double oldGap = length(upperEnd - lowerEnd);
    const SectionPoint across = oldGap > 1e-9L ? SectionPoint{(upperEnd.x - lowerEnd.x) / oldGap,
                                                              (upperEnd.y - lowerEnd.y) / oldGap}
                                               : SectionPoint{0, 1};
    const SectionPoint newUpperEnd{middle.x + gap / 2 * across.x, middle.y + gap / 2 * across.y};
    const SectionPoint newLowerEnd{middle.x - gap / 2 * across.x, middle.y - gap / 2 * across.y};
    const SectionPoint upperShift = newUpperEnd - upperEnd;
    const SectionPoint lowerShift = newLowerEnd - lowerEnd;

    const long double blendStart = 1 - blendChordFraction;
    std::vector<SectionPoint> shaped = frame.listedOutline();
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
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
    shaped.front() = frame.pointToSection(newUpperEnd);
    shaped.back() = frame.pointToSection(newLowerEnd);
    return shaped;
}

// The length of the chord the figures find on the points, in chords of frame.
long double chordIn(const ChordFrame& frame, const std::vector<SectionPoint>& points)
{
    const std::optional<SectionChord> chord = sectionChord(points);
    if (!chord)
        throw ShapingError(GeometryTexts::tr("The section has no chord after setting its trailing-edge gap."));
    return length(chord->trailingEdge - chord->leadingEdge) / length(frame.offsetToSection({1, 0}));
}

} // namespace

std::vector<SectionPoint> withTrailingEdgeGap(const std::vector<SectionPoint>& points, double gapPercent,
                                              double blendChordFraction)
{
    checkValues(gapPercent, blendChordFraction);
    const ChordFrame frame(points);
    const long double gap = static_cast<long double>(gapPercent) / 100;
    // The gap is a share of the chord the figures measure on the result;
    // where moving the trailing edge moves the leading edge the figures find
    // (a list that no longer pairs its points across a mean line), the
    // chord changes a little, and the gap is set again on the new chord.
    std::vector<SectionPoint> shaped = withGapOnFrame(frame, gap, blendChordFraction);
    for (int round = 0; round < 4 && gap > 0; ++round) {
        const long double chord = chordIn(frame, shaped);
        if (std::fabs(length(shaped.front() - shaped.back()) / length(frame.offsetToSection({chord, 0})) - gap)
            < 1e-15L)
            break;
        shaped = withGapOnFrame(frame, gap * chord, blendChordFraction);
    }
    if (!isSimpleClosedOutline(shaped))
        throw ShapingError(
            GeometryTexts::tr("Setting the trailing-edge gap to %1 % over %2 of the chord would make the "
                              "surfaces cross; try a longer blending distance.")
                .arg(gapPercent)
                .arg(blendChordFraction));
    return frame.inListedOrder(std::move(shaped));
}
