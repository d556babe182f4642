/*
 * Checks a set of shaping options against their permitted ranges and runs the chosen operations
 * over a section's points as a pipeline. The range checks and the operations are both built as
 * lists from the same options, and the names in them stay untranslated until a message needs them.
 * A value out of range stops everything before the first operation runs. After that each operation
 * receives the previous one's result, and the outline is tested for crossings between them.
 * Failures found here leave as ShapingError with a text for the user.
 */
#include "geometry/sectionmodifier.h"

#include "geometry/blend.h"
#include "geometry/geometrytexts.h"
#include "geometry/normalisation.h"
#include "geometry/noseradius.h"
#include "geometry/shapingerror.h"
#include "geometry/simpleoutline.h"
#include "geometry/trailingedgegap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// One row of the range table. An empty value means the option is not set, and modifyOptionsProblem
// passes over such a row.
struct RangeCheck {
    std::optional<double> value;
    ValueRange range;
    const char* what; // "The flap angle", marked for translation
    const char* unit; // " %", "°", "" or a marked text such as " of the chord"
};

// A text of the tables below in the user's language; the bare symbols and
// the empty unit are not in the translation files and come back unchanged.
QString translated(const char* text) { return *text ? QCoreApplication::translate("Geometry", text) : QString(); }

// The value must be present, as it is read without a test. All five texts go in through a single
// arg call, so a percent sign inside an inserted unit cannot be mistaken for a place marker. A
// flap angle of 45 gives "The flap angle must be from -30 to 30°, not 45".
QString rangeProblem(const RangeCheck& check)
{
    // The 'g' format drops trailing zeros, so limits read as 0.1 or 2000 without padding.
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    return GeometryTexts::tr("%1 must be from %2 to %3%4, not %5")
        .arg(translated(check.what), number(check.range.minimum), number(check.range.maximum), translated(check.unit),
             number(*check.value));
}

// The order of the rows decides which problem is reported when several values are out of range. A
// value without a row here goes unchecked into its operation, so a new option needs one.
std::vector<RangeCheck> rangeChecks(const ModifyOptions& o)
{
    std::vector<RangeCheck> checks;
    // The count is an integer and is widened to double to share the table with the other values.
    if (o.repanel) {
        checks.push_back({double(o.repanel->pointCount), ModifyRanges::pointCount,
                          QT_TRANSLATE_NOOP("Geometry", "The number of points"), ""});
        checks.push_back({o.repanel->leadingEdgeBunching, ModifyRanges::bunching,
                          QT_TRANSLATE_NOOP("Geometry", "The leading-edge bunching"), ""});
        checks.push_back({o.repanel->trailingEdgeBunching, ModifyRanges::bunching,
                          QT_TRANSLATE_NOOP("Geometry", "The trailing-edge bunching"), ""});
    }
    if (o.thicknessCamber) {
        const ThicknessCamberOptions& t = *o.thicknessCamber;
        checks.push_back(
            {t.thicknessPercent, ModifyRanges::thicknessPercent, QT_TRANSLATE_NOOP("Geometry", "The thickness"), " %"});
        checks.push_back({t.thicknessAtPercent, ModifyRanges::positionPercent,
                          QT_TRANSLATE_NOOP("Geometry", "The place of the largest thickness"), " %"});
        checks.push_back(
            {t.camberPercent, ModifyRanges::camberPercent, QT_TRANSLATE_NOOP("Geometry", "The camber"), " %"});
        checks.push_back({t.camberAtPercent, ModifyRanges::positionPercent,
                          QT_TRANSLATE_NOOP("Geometry", "The place of the largest camber"), " %"});
    }
    if (o.trailingEdgeGap) {
        checks.push_back({o.trailingEdgeGap->gapPercent, ModifyRanges::gapPercent,
                          QT_TRANSLATE_NOOP("Geometry", "The trailing-edge gap"), " %"});
        // This value is a fraction, not a percentage: 0.3 is 30 % of the chord, hence the worded
        // unit instead of " %".
        checks.push_back({o.trailingEdgeGap->blendChordFraction, ModifyRanges::blendChordFraction,
                          QT_TRANSLATE_NOOP("Geometry", "The trailing-edge blending distance"),
                          QT_TRANSLATE_NOOP("Geometry", " of the chord")});
    }
    if (o.noseRadius) {
        checks.push_back({o.noseRadius->factor, ModifyRanges::noseFactor,
                          QT_TRANSLATE_NOOP("Geometry", "The nose radius factor"), ""});
        checks.push_back({o.noseRadius->blendChordFraction, ModifyRanges::blendChordFraction,
                          QT_TRANSLATE_NOOP("Geometry", "The nose blending distance"),
                          QT_TRANSLATE_NOOP("Geometry", " of the chord")});
    }
    if (o.flap) {
        checks.push_back({o.flap->hingeXPercent, ModifyRanges::hingeXPercent,
                          QT_TRANSLATE_NOOP("Geometry", "The hinge position"),
                          QT_TRANSLATE_NOOP("Geometry", " % of chord")});
        checks.push_back({o.flap->hingeYPercentOfThickness, ModifyRanges::hingeYPercent,
                          QT_TRANSLATE_NOOP("Geometry", "The hinge height"),
                          QT_TRANSLATE_NOOP("Geometry", " % of the thickness")});
        checks.push_back({o.flap->angleDegrees, ModifyRanges::flapAngleDegrees,
                          QT_TRANSLATE_NOOP("Geometry", "The flap angle"), "°"});
    }
    // No test is needed around this row: the ratio is itself optional, and an empty one is skipped
    // later.
    checks.push_back(
        {o.blendRatioPercent, ModifyRanges::blendRatioPercent, QT_TRANSLATE_NOOP("Geometry", "The blend ratio"), " %"});
    return checks;
}

using Operation = std::function<std::vector<SectionPoint>(const std::vector<SectionPoint>&)>;
struct Step {
    const char* name; // as the user knows the operation
    Operation apply;
};

// Only builds the list; nothing is computed until apply is called. The options are copied into the
// lambdas, but blendWith is kept as a pointer, so the second section must outlive the list. The
// order of the blocks is the order of application: changing it changes the result.
std::vector<Step> steps(const ModifyOptions& o, const std::vector<SectionPoint>* blendWith)
{
    std::vector<Step> list;
    if (o.normalise)
        list.push_back({QT_TRANSLATE_NOOP("Geometry", "Normalising"), [](const std::vector<SectionPoint>& points) {
                            // An empty result means there is nothing to normalise on, and it
                            // becomes an error so that the pipeline does not go on with no points.
                            std::optional<std::vector<SectionPoint>> result = normalisedSection(points);
                            if (!result)
                                throw ShapingError(GeometryTexts::tr("The section has no chord to normalise it on."));
                            return std::move(*result);
                        }});
    if (o.repanel)
        list.push_back({QT_TRANSLATE_NOOP("Geometry", "Repanelling"),
                        [r = *o.repanel](const auto& points) { return repanelled(points, r); }});
    if (o.thicknessCamber)
        list.push_back({QT_TRANSLATE_NOOP("Geometry", "Setting the thickness and camber"),
                        [t = *o.thicknessCamber](const auto& points) { return withThicknessAndCamber(points, t); }});
    if (o.trailingEdgeGap)
        list.push_back({QT_TRANSLATE_NOOP("Geometry", "Setting the trailing-edge gap"),
                        [g = *o.trailingEdgeGap](const auto& points) {
                            return withTrailingEdgeGap(points, g.gapPercent, g.blendChordFraction);
                        }});
    if (o.noseRadius)
        list.push_back(
            {QT_TRANSLATE_NOOP("Geometry", "Scaling the nose radius"), [n = *o.noseRadius](const auto& points) {
                 return withNoseRadiusScaled(points, n.factor, n.blendChordFraction);
             }});
    if (o.flap)
        list.push_back({QT_TRANSLATE_NOOP("Geometry", "The flap"),
                        [f = *o.flap](const auto& points) { return withFlap(points, f); }});
    // Tests whether a ratio is given, not its size: a ratio of 0 still adds the step and so still
    // needs a second section.
    if (o.blendRatioPercent)
        list.push_back(
            {QT_TRANSLATE_NOOP("Geometry", "Blending"), [ratio = *o.blendRatioPercent, blendWith](const auto& points) {
                 // The range checks do not cover a missing second section, so it is noticed here,
                 // after the earlier operations have run.
                 if (!blendWith || blendWith->empty())
                     throw ShapingError(GeometryTexts::tr("Choose a second section to blend with."));
                 return blendedSections(points, *blendWith, ratio);
             }});
    return list;
}


} // namespace

// Looks at which options are set, not at their effect: a nose factor of 1 or a blend ratio of 0
// still counts as a change.
bool ModifyOptions::changesNothing() const
{
    return !normalise && !repanel && !thicknessCamber && !trailingEdgeGap && !noseRadius && !flap
        && !blendRatioPercent;
}

std::optional<QString> modifyOptionsProblem(const ModifyOptions& options)
{
    // Written as "not within range" so that NaN, which fails every comparison, is reported too.
    // The limits themselves pass: a flap angle of 30 is accepted, 30.5 is not.
    for (const RangeCheck& check : rangeChecks(options))
        if (check.value && !(std::isfinite(*check.value) && check.range.contains(*check.value)))
            return rangeProblem(check);
    return std::nullopt;
}

std::vector<SectionPoint> modifySection(const std::vector<SectionPoint>& points, const ModifyOptions& options,
                                        const std::vector<SectionPoint>* blendWith)
{
    // The problem text comes without a full stop, which is added here for the finished message.
    if (const std::optional<QString> problem = modifyOptionsProblem(options))
        throw ShapingError(*problem + QLatin1Char('.'));
    // Work goes on in a copy, so the caller's points stay as they were even when a later step
    // throws.
    std::vector<SectionPoint> result = points;
    bool simple = isSimpleClosedOutline(result);
    for (const Step& step : steps(options, blendWith)) {
        result = step.apply(result);
        // An outline that was simple must stay so: a crossing one is never handed on.
        const bool stillSimple = isSimpleClosedOutline(result);
        // Only a change from simple to crossing is refused. A section that crosses itself from the
        // start may pass through and stay crossing.
        if (simple && !stillSimple)
            throw ShapingError(GeometryTexts::tr("%1 would make the outline cross itself; try a smaller change.")
                                   .arg(translated(step.name)));
        // The next step is judged against this result, not the original: once a step has made a
        // crossing outline simple, a later one may not make it cross again.
        simple = stillSimple;
    }
    return result;
}

