// The shaping pipeline: its ranges, its order, and every operation on every
// real section giving a simple closed outline.

#include "compare/nacasection.h"
#include "geometry/blend.h"
#include "geometry/flap.h"
#include "geometry/normalisation.h"
#include "geometry/repanel.h"
#include "geometry/sectiondetails.h"
#include "geometry/sectionmodifier.h"
#include "geometry/simpleoutline.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"
#include "geometry/trailingedgegap.h"
#include "library/sectionfile.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <string>

namespace {

using Points = std::vector<SectionPoint>;

// Pairs the points by index, not by nearest neighbour, so a small result means that both lists
// hold the same points in the same order. The same outline listed the other way round would show a
// large distance.
long double largestDistance(const Points& a, const Points& b)
{
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. A
    // differing count marks the test as failed, and the loop then stops at the shorter list.
    EXPECT_EQ(a.size(), b.size());
    long double largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::hypot(a[i].x - b[i].x, a[i].y - b[i].y));
    return largest;
}

// The points turned by degrees about the origin, scaled and moved.
Points movedTurnedScaled(const Points& points, double degrees, double scale, SectionPoint offset)
{
    // The sum is done in long double, so the rounding stays far below the 1e-9 that the
    // normalising test allows.
    const long double angle = degrees * std::numbers::pi_v<long double> / 180;
    Points moved;
    // The turn and the scaling are both about the origin and the offset comes last, unscaled. With
    // 5°, scale 2 and offset {1, 1}, the point (1, 0) lands near (2.992, 1.174).
    for (const SectionPoint& p : points)
        moved.push_back({offset.x + scale * (p.x * std::cos(angle) - p.y * std::sin(angle)),
                         offset.y + scale * (p.x * std::sin(angle) + p.y * std::cos(angle))});
    return moved;
}

// ---------------------------------------------------------------------------
// Ranges
// ---------------------------------------------------------------------------

struct RangeCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // nothing but letters, digits and underscores.
    const char* name;
    // Fills in one operation on default options, which leaves the others unset and the problem
    // with a single source.
    std::function<void(ModifyOptions&)> set;
    const char* named; // a word the problem must hold
};

class ModifyRangeTest : public ::testing::TestWithParam<RangeCase> {};

// The same options go through the check alone and then through the whole pipeline, so a value the
// check names must also stop modifySection before it returns any points.
TEST_P(ModifyRangeTest, AValueOutOfRangeIsNamedAndNothingIsApplied)
{
    ModifyOptions options;
    GetParam().set(options);
    const std::optional<QString> problem = modifyOptionsProblem(options);
    // ASSERT ends the test here when no problem is reported; the next line would otherwise
    // dereference an empty optional.
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QString::fromUtf8(GetParam().named), Qt::CaseInsensitive)) << problem->toStdString();
    EXPECT_THROW(modifySection(Naca4{0.02, 0.4, 0.12}.points(60), options, nullptr), ShapingError);
}

// ThicknessCamberOptions takes thickness, its position, camber and its position, with {} for a
// value not set, so CamberAtTheEnd sets the last one alone. NoseFactorNaN has its own case because
// NaN compares false with both bounds: a check that asks whether the value is below the minimum or
// above the maximum would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ModifyRangeTest,
    ::testing::Values(
        RangeCase{"TooFewPoints", [](ModifyOptions& o) { o.repanel = RepanelOptions{5, 1, 1}; }, "number of points"},
        RangeCase{"NegativeBunching", [](ModifyOptions& o) { o.repanel = RepanelOptions{160, -1, 1}; }, "bunching"},
        RangeCase{"ThicknessZero", [](ModifyOptions& o) { o.thicknessCamber = ThicknessCamberOptions{0.0, {}, {}, {}}; },
                  "thickness"},
        RangeCase{"CamberAtTheEnd",
                  [](ModifyOptions& o) { o.thicknessCamber = ThicknessCamberOptions{{}, {}, {}, 100.0}; }, "camber"},
        RangeCase{"GapNegative", [](ModifyOptions& o) { o.trailingEdgeGap = TrailingEdgeGapOptions{-0.5, 0.3}; }, "gap"},
        RangeCase{"GapBlendZero", [](ModifyOptions& o) { o.trailingEdgeGap = TrailingEdgeGapOptions{0.5, 0}; },
                  "blending"},
        RangeCase{"NoseFactorNaN",
                  [](ModifyOptions& o) { o.noseRadius = NoseRadiusOptions{std::nan(""), 0.2}; }, "nose"},
        RangeCase{"FlapTooFarDown", [](ModifyOptions& o) { o.flap = FlapOptions{75, 0, 45}; }, "angle"},
        RangeCase{"HingeBehindTheSection", [](ModifyOptions& o) { o.flap = FlapOptions{100, 0, 10}; }, "hinge"},
        RangeCase{"BlendPastTheSecond", [](ModifyOptions& o) { o.blendRatioPercent = 101; }, "blend"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bounds belong to the ranges. They are read from ModifyRanges instead of written as numbers,
// so the test follows when a range changes.
TEST(SectionModifierTest, ValuesAtTheEndsOfTheirRangesAreAccepted)
{
    ModifyOptions options;
    options.repanel = RepanelOptions{int(ModifyRanges::pointCount.minimum), 0, ModifyRanges::bunching.maximum};
    options.flap = FlapOptions{ModifyRanges::hingeXPercent.maximum, 0, ModifyRanges::flapAngleDegrees.minimum};
    // Zero is a ratio that is set, not one left out. The check sees the options alone, so the
    // absent second section is no problem here; modifySection is what refuses it.
    options.blendRatioPercent = 0;
    EXPECT_FALSE(modifyOptionsProblem(options));
}

// ---------------------------------------------------------------------------
// The pipeline
// ---------------------------------------------------------------------------

TEST(SectionModifierTest, NoOperationReturnsThePointsAsGiven)
{
    // Placed off the origin, turned and doubled in size, so that a normalisation slipping in
    // unasked would show up as a distance.
    const Points points = movedTurnedScaled(Naca4{0.02, 0.4, 0.12}.points(40), 5, 2, {1, 1});
    const ModifyOptions options;
    ASSERT_TRUE(options.changesNothing());
    const Points result = modifySection(points, options, nullptr);
    // Compared with exactly 0: even a harmless round trip through another frame would leave
    // rounding and fail.
    EXPECT_EQ(largestDistance(result, points), 0);
}

TEST(SectionModifierTest, NormaliseRestoresAMovedTurnedAndScaledSection)
{
    // The reference is itself normalised, so the comparison does not depend on how exactly the
    // formula's points sit on the unit chord.
    const Points section = *normalisedSection(Naca4{0.02, 0.4, 0.12}.points(200));
    ModifyOptions options;
    options.normalise = true;
    const Points result = modifySection(movedTurnedScaled(section, 7, 3, {-0.4L, 2.5L}), options, nullptr);
    EXPECT_LT(largestDistance(result, section), 1e-9L);
}

// A null pointer and an empty list both count as no second section. Without a blend ratio a null
// pointer is accepted, as the tests above and below rely on.
TEST(SectionModifierTest, TheBlendNeedsASecondSection)
{
    ModifyOptions options;
    // Well inside the range, so the throw can come from the second section alone.
    options.blendRatioPercent = 30;
    const Points empty;
    EXPECT_THROW(modifySection(Naca4{0.02, 0.4, 0.12}.points(60), options, nullptr), ShapingError);
    EXPECT_THROW(modifySection(Naca4{0.02, 0.4, 0.12}.points(60), options, &empty), ShapingError);
}

// The operations go in the listed order, whatever order the options were
// filled in: the result is the one of calling them one after the other.
TEST(SectionModifierTest, OperationsAreAppliedInTheListedOrder)
{
    const Points section = movedTurnedScaled(Naca4{0.02, 0.4, 0.12}.points(100), -3, 1.5, {0.2L, 0.1L});
    const Points second = Naca4{0.04, 0.4, 0.15}.points(80);
    ModifyOptions options;
    // Filled in from last to first, the reverse of the order in which the operations are applied.
    options.blendRatioPercent = 30;
    options.flap = FlapOptions{70, 30, 12};
    options.trailingEdgeGap = TrailingEdgeGapOptions{0.8, 0.4};
    options.repanel = RepanelOptions{120, 1, 0.5};
    options.normalise = true;

    // Each call works on the result of the one before, and swapping two of them would give other
    // points. Thickness, camber and nose radius are not set here, so this sequence does not pin
    // their place in the order.
    Points expected = *normalisedSection(section);
    expected = repanelled(expected, *options.repanel);
    expected = withTrailingEdgeGap(expected, 0.8, 0.4);
    expected = withFlap(expected, *options.flap);
    expected = blendedSections(expected, second, 30);
    // Both sides run the same functions on the same values, so they must agree to the last bit.
    EXPECT_EQ(largestDistance(modifySection(section, options, &second), expected), 0);
}

// ---------------------------------------------------------------------------
// Simple closed outlines
// ---------------------------------------------------------------------------

struct OutlineCase {
    const char* name;
    // Listed in order round the outline. The side from the last point back to the first is
    // implied, and repeating the first point at the end is allowed.
    Points points;
    bool simple;
};

class SimpleOutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(SimpleOutlineTest, TellsASimpleClosedOutline)
{
    EXPECT_EQ(isSimpleClosedOutline(GetParam().points), GetParam().simple);
}

// FigureEight crosses at (0.5, 0.5). In ClosingSideCrosses the side from (2, 2) to (1, -1) meets
// the first side at x = 4/3, and in SurfacesCrossNearTheTail the surfaces meet near x = 0.967.
// Touching counts as crossing: in TouchingAtACorner the corner (1, 0) lies on the first side. A
// repeated point adds no side of any length and does no harm, but TwoPoints has just two distinct
// points and encloses nothing.
INSTANTIATE_TEST_SUITE_P(
    Outlines, SimpleOutlineTest,
    ::testing::Values(
        OutlineCase{"Square", {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, true},
        OutlineCase{"ClosedAtTheTrailingEdge", {{1, 0}, {0.5L, 0.1L}, {0, 0}, {0.5L, -0.1L}, {1, 0}}, true},
        OutlineCase{"RepeatedPoint", {{1, 0}, {0.5L, 0.1L}, {0.5L, 0.1L}, {0, 0}, {0.5L, -0.1L}}, true},
        OutlineCase{"FigureEight", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
        // The closing side (last point back to the first) crosses the first side but one.
        OutlineCase{"ClosingSideCrosses", {{0, 0}, {2, 0}, {2, 2}, {1, -1}}, false},
        OutlineCase{"SurfacesCrossNearTheTail",
                    {{1, -0.01L}, {0.8L, 0.05L}, {0, 0}, {0.8L, -0.05L}, {1, 0.01L}}, false},
        OutlineCase{"TouchingAtACorner", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, false},
        OutlineCase{"FoldsBackOnItself", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, false},
        OutlineCase{"NotFinite", {{1, 0}, {0.5L, std::numeric_limits<long double>::quiet_NaN()}, {0, 0}}, false},
        OutlineCase{"TwoPoints", {{1, 0}, {0, 0}, {1, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimpleOutlineTest, NacaSectionsAreSimple)
{
    EXPECT_TRUE(isSimpleClosedOutline(Naca4{0.02, 0.4, 0.12}.points(100)));
    // Thinner and with many more points, so the two surfaces run very close together near the
    // tail, where too generous a tolerance would report a crossing.
    EXPECT_TRUE(isSimpleClosedOutline(Naca4{0, 0.4, 0.06}.points(400)));
}

// ---------------------------------------------------------------------------
// Every operation on every real section
// ---------------------------------------------------------------------------

struct SweepOperation {
    const char* name;
    // Receives the section's own figures, so that an operation can ask for a change relative to
    // them.
    std::function<void(ModifyOptions&, const SectionDetails&)> set;
};

// A value moved from a section's own figure, kept in its range.
double near(const std::optional<double>& own, double factor, double step, ValueRange range)
{
    // A missing figure starts from the range's minimum. A thickness of 12 with factor 1.1 and step
    // 0 gives 13.2; a position of 30 with factor 1 and step 5 gives 35. The clamp keeps a section
    // near a bound from being refused for its range alone.
    return std::clamp(own.value_or(range.minimum) * factor + step, range.minimum, range.maximum);
}

const SweepOperation kSweepOperations[] = {
    {"normalise", [](ModifyOptions& o, const SectionDetails&) { o.normalise = true; }},
    {"repanel", [](ModifyOptions& o, const SectionDetails&) { o.repanel = RepanelOptions{}; }},
    // Thickness and camber as a designer changes them: a tenth more, their places 5 % further back.
    {"thickness",
     [](ModifyOptions& o, const SectionDetails& d) {
         o.thicknessCamber = ThicknessCamberOptions{near(d.thicknessPercent, 1.1, 0, ModifyRanges::thicknessPercent),
                                                    near(d.thicknessPositionPercent, 1, 5, ModifyRanges::positionPercent),
                                                    {}, {}};
     }},
    {"camber",
     [](ModifyOptions& o, const SectionDetails& d) {
         // The step of 0.1 matters for a symmetric section: its camber of 0 would stay 0 under the
         // factor alone, and the operation would ask for no change.
         o.thicknessCamber = ThicknessCamberOptions{{}, {}, near(d.camberPercent, 1.1, 0.1, ModifyRanges::camberPercent),
                                                    near(d.camberPositionPercent, 1, 5, ModifyRanges::positionPercent)};
     }},
    {"gap", [](ModifyOptions& o, const SectionDetails&) { o.trailingEdgeGap = TrailingEdgeGapOptions{0.5, 0.3}; }},
    {"nose", [](ModifyOptions& o, const SectionDetails&) { o.noseRadius = NoseRadiusOptions{1.5, 0.2}; }},
    {"flapDown", [](ModifyOptions& o, const SectionDetails&) { o.flap = FlapOptions{75, 30, 15}; }},
    {"flapUp", [](ModifyOptions& o, const SectionDetails&) { o.flap = FlapOptions{70, 50, -20}; }},
    {"blend", [](ModifyOptions& o, const SectionDetails&) { o.blendRatioPercent = 30; }},
};

// A section the operations can start from: the points as the file lists
// them, or where those are not one simple outline (stray points that remark
// lines read as), the outline the figures take; absent when neither is simple
// or has a chord.
std::optional<Points> sweepInput(const QString& path)
{
    const Points listed = readSectionFile(path).points;
    if (isSimpleClosedOutline(listed) && sectionChord(listed))
        return listed;
    const std::optional<Points> outline = outlineFromTrailingEdge(listed);
    // The empty optional is tested first, since the other two tests dereference it.
    if (!outline || !sectionChord(*outline) || !isSimpleClosedOutline(*outline))
        return std::nullopt;
    return outline;
}

TEST(SectionModifierSweepTest, EveryOperationOnEveryRealSectionGivesASimpleClosedOutline)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    // Sorted by name, so the lists of failures come out in the same order on each run.
    const QStringList files = corpus.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    // A wrong or empty directory would give no files, and the loop below would pass without
    // shaping anything.
    ASSERT_GT(files.size(), 2000);
    const Points second = Naca4{0.02, 0.4, 0.12}.points(80);

    int sections = 0;
    int skipped = 0;
    // For each operation: the results that cross themselves and those refused.
    std::map<std::string, std::vector<std::string>> notSimple;
    // Kept apart from notSimple because the two are judged differently: one crossing result fails
    // the test, while refusals may reach sections / 100 per operation in whole numbers, 21 for
    // 2150 sections.
    std::map<std::string, std::vector<std::string>> refused;
    for (const QString& file : files) {
        const std::optional<Points> input = sweepInput(corpus.filePath(file));
        if (!input) {
            ++skipped;
            continue;
        }
        ++sections;
        const SectionDetails details = computeSectionDetails(*input);
        for (const SweepOperation& operation : kSweepOperations) {
            // Fresh for each operation; otherwise the settings of the earlier ones would pile up
            // and a failure could not be put down to one of them.
            ModifyOptions options;
            operation.set(options, details);
            // Catches ShapingError alone, so any other exception still fails the test.
            try {
                if (!isSimpleClosedOutline(modifySection(*input, options, &second)))
                    notSimple[operation.name].push_back(file.toStdString());
            } catch (const ShapingError& error) {
                refused[operation.name].push_back(file.toStdString() + ": " + error.message().toStdString());
            }
        }
    }
    const auto listed = [](const std::map<std::string, std::vector<std::string>>& byOperation) {
        std::string text;
        for (const auto& [operation, lines] : byOperation) {
            text += operation + ": " + std::to_string(lines.size()) + "\n";
            // Shows at most eight lines per operation, while the count above them is the full one.
            for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 8); ++i)
                text += "  " + lines[i] + "\n";
        }
        return text;
    };
    std::printf("%d sections shaped, %d skipped (no simple outline to start from)\n", sections, skipped);
    // Guards against too much skipping: if the outline check began to turn good sections away, the
    // sweep would otherwise pass on the few left.
    EXPECT_GT(sections, 2100);
    EXPECT_TRUE(notSimple.empty()) << "results that cross themselves:\n" << listed(notSimple);
    // An operation may refuse a section it cannot shape without the outline
    // crossing itself (a thin tail turned far up), saying so; only a few may.
    for (const auto& [operation, files] : refused)
        EXPECT_LE(files.size(), std::size_t(sections / 100)) << operation;
    std::printf("results refused:\n%s", listed(refused).c_str());
}

} // namespace
