#pragma once

#include "library/sectionfile.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The figures that tell what a section is, measured on its points as shown.
// Lengths are in % of the chord unless said otherwise; a figure that the
// points cannot give (too few points, a degenerate outline) is absent,
// never a guess.
struct SectionDetails {
    std::size_t pointCount = 0;
    std::optional<double> chord;                    // leading to trailing edge, in the points' units
    std::optional<double> thicknessPercent;         // largest distance between the surfaces, across the chord
    std::optional<double> thicknessPositionPercent; // its distance from the leading edge
    std::optional<double> camberPercent;            // middle line's largest distance from the chord, signed
    std::optional<double> camberPositionPercent;    // absent when the middle line lies on the chord
    std::optional<double> leadingEdgeRadiusPercent;
    std::optional<double> trailingEdgeGapPercent;
    std::optional<double> area;                     // inside the closed outline, in chord²
};

// The trailing edge is the middle of the first and last points; the outline
// is split at the leading edge, its point farthest from the trailing edge
// (or, on a round nose, the listed point at the nose's tip), and both
// surfaces are compared at common positions along the chord by spline
// interpolation. Points may run either way round, may repeat a point, need
// not be normalised, and may be followed by the stray points that remark
// lines in a file read as.
SectionDetails computeSectionDetails(const std::vector<SectionPoint>& points);

// The value, or 0 when it rounds to zero at that many decimals, so that no
// figure shows as "-0.00".
double withoutNegativeZero(double value, int decimals);

// One line for the status bar, for example
// "t 12.00 % at 29.9 %   f 2.00 % at 40.0 %   r 1.58 %   TE 0.13 %   61 points",
// numbers in the given locale, "—" for a figure that is absent.
QString detailsStatusText(const SectionDetails& details, const QLocale& locale);
