#pragma once

#include "geometry/flap.h"
#include "geometry/repanel.h"
#include "geometry/thicknesscamber.h"
#include "library/sectionfile.h"

#include <QString>
#include <optional>
#include <vector>

// The shaping operations of the Modify window and of `vendrel --modify` as
// one pipeline: each operation may be left off; those given are applied in
// the order the fields are listed below.

struct TrailingEdgeGapOptions {
    double gapPercent = 0;            // the gap, % of chord
    double blendChordFraction = 0.3;  // how far ahead of the trailing edge the change reaches
};

struct NoseRadiusOptions {
    double factor = 1;                // the leading-edge radius is multiplied by it
    double blendChordFraction = 0.2;  // how far behind the nose the change reaches
};

struct ModifyOptions {
    bool normalise = false;                               // onto its own chord, (0, 0) to (1, 0)
    std::optional<RepanelOptions> repanel;                // respaced by arc length
    std::optional<ThicknessCamberOptions> thicknessCamber; // set only where a value is given
    std::optional<TrailingEdgeGapOptions> trailingEdgeGap;
    std::optional<NoseRadiusOptions> noseRadius;
    std::optional<FlapOptions> flap;
    std::optional<double> blendRatioPercent;              // 0: this section, 100: the other one

    bool changesNothing() const;
};

// The range every value of the options must lie in (both ends included).
// The window's controls and the command line take them from here.
struct ValueRange {
    double minimum;
    double maximum;
    bool contains(double value) const { return value >= minimum && value <= maximum; }
};
namespace ModifyRanges {
inline constexpr ValueRange pointCount{20, 2000};
inline constexpr ValueRange bunching{0, 3};
inline constexpr ValueRange thicknessPercent{0.1, 50};
inline constexpr ValueRange positionPercent{5, 95};   // where the thickness or camber is largest
inline constexpr ValueRange camberPercent{-15, 15};
inline constexpr ValueRange gapPercent{0, 10};
inline constexpr ValueRange blendChordFraction{0.01, 1}; // trailing edge and nose alike
inline constexpr ValueRange noseFactor{0.2, 5};
inline constexpr ValueRange hingeXPercent{5, 95};
inline constexpr ValueRange hingeYPercent{0, 100};
inline constexpr ValueRange flapAngleDegrees{-30, 30};
inline constexpr ValueRange blendRatioPercent{0, 100};
} // namespace ModifyRanges

// The first value of the options outside its range, named for the user
// ("the flap angle must be from -30 to 30°, not 45"); absent when all are in range.
std::optional<QString> modifyOptionsProblem(const ModifyOptions& options);

// The section with the operations of options applied in order. blendWith is
// the second section of the blend (needed only when the blend is on). The
// result is in the frame of the given points unless normalise is on.
// Throws ShapingError for a value out of range, a missing second section, an
// operation that cannot be applied to the points, or one that would make a
// simple outline cross itself (see isSimpleClosedOutline).
std::vector<SectionPoint> modifySection(const std::vector<SectionPoint>& points, const ModifyOptions& options,
                                        const std::vector<SectionPoint>* blendWith);

