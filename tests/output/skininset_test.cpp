#include "output/outputerror.h"
#include "output/skininset.h"
#include "outlinechecks.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

constexpr double chordMm = 200;

struct InsetCase {
    QString file;
    std::optional<double> thickness; // Original sections are shown at a thickness
    std::string name;
};

// Every inset corner lies at the skin distance from the outline (within 1 %)
// and inside it, and no edge of the inset crosses another.
void expectTrueInset(const Polygon& outline, double skin, const std::string& label)
{
    const std::vector<Polygon> inset = skinInset(outline, skin);
    ASSERT_FALSE(inset.empty()) << label << " skin " << skin;
    int far = 0;
    int outside = 0;
    for (const Polygon& piece : inset) {
        for (const QPointF& point : piece) {
            if (std::abs(distanceToOutline(point, outline) - skin) > 0.01 * skin)
                ++far;
            if (!insideOutline(point, outline))
                ++outside;
        }
    }
    EXPECT_EQ(far, 0) << label << " skin " << skin << ": corners off the skin distance";
    EXPECT_EQ(outside, 0) << label << " skin " << skin << ": corners outside the outline";
    EXPECT_FALSE(anyEdgesCross(inset)) << label << " skin " << skin << ": the inset crosses itself";
}

Polygon outlineOf(const QString& file, std::optional<double> thickness)
{
    std::vector<SectionPoint> points = readSectionFile(file).points;
    if (thickness)
        points = scaledToThickness(points, *thickness);
    return outlineAtChord(points, chordMm, file);
}

// Thickness of the section as a share of the chord: highest minus lowest y.
double relativeThickness(const Polygon& outline)
{
    const QRectF bounds = boundsOf({outline});
    return bounds.height() / bounds.width();
}

std::vector<InsetCase> sampleCases()
{
    std::vector<InsetCase> cases;
    for (const QString& file : sectionFilesIn(samplesDir() + "/Data", {"*.dat"}))
        cases.push_back({file, std::nullopt, QFileInfo(file).baseName().toStdString()});
    for (const QString& file : sectionFilesIn(samplesDir() + "/Original", {"*.epr"}))
        cases.push_back({file, 9.0, QFileInfo(file).baseName().toStdString() + "_at_9"});
    return cases;
}

class SampleInsetTest : public ::testing::TestWithParam<InsetCase> {};

TEST_P(SampleInsetTest, InsetKeepsTheSkinDistanceInsideWithoutCrossing)
{
    const Polygon outline = outlineOf(GetParam().file, GetParam().thickness);
    for (double skin : {0.5, 1.5, 3.0})
        expectTrueInset(outline, skin, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(NacaSamples, SampleInsetTest, ::testing::ValuesIn(sampleCases()),
                         [](const auto& info) { return info.param.name; });

TEST(SampleInsetListTest, SamplesAreThere)
{
    EXPECT_GE(sampleCases().size(), 8u) << samplesDir().toStdString();
}

// The thin real sections (at most 8 % thick) whose outline is one simple
// polygon: the thin trailing edges are where an inset goes wrong.
TEST(RealSectionInsetTest, ThinRealSectionsGetATrueInset)
{
    int checked = 0;
    for (const QString& file : sectionFilesIn(VENDREL_CORPUS_DIR, {"*.dat"})) {
        Polygon outline;
        try {
            outline = outlineOf(file, std::nullopt);
        } catch (const OutputError&) {
            continue; // not one outline in chord units
        }
        const QRectF bounds = boundsOf({outline});
        if (relativeThickness(outline) > 0.08 || bounds.width() < 0.9 * chordMm || anyEdgesCross({outline}))
            continue;
        expectTrueInset(outline, 0.8, QFileInfo(file).fileName().toStdString());
        ++checked;
    }
    EXPECT_GE(checked, 20) << "too few thin sections found to say anything";
}

TEST(SkinInsetTest, EndsWhereTheSectionIsThinnerThanTwiceTheSkin)
{
    // A wedge 10 mm thick at its base, 100 mm long: with a 2 mm skin the
    // inside ends where the wedge is 4 mm thick, 60 mm from the base.
    const Polygon wedge{{0, 5}, {100, 0}, {0, -5}};
    const std::vector<Polygon> inset = skinInset(wedge, 2);
    ASSERT_EQ(inset.size(), 1u);
    const QRectF bounds = boundsOf(inset);
    const double halfAngle = std::atan(5.0 / 100.0);
    EXPECT_NEAR(bounds.right(), 100 - 2 / std::sin(halfAngle), 0.01);
    EXPECT_NEAR(bounds.left(), 2, 0.01);
}

TEST(SkinInsetTest, NoInsetWithoutSkinOrWhenTheSkinFillsTheSection)
{
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(skinInset(square, 0).empty());
    EXPECT_TRUE(skinInset(square, 5.01).empty());
    ASSERT_EQ(skinInset(square, 4).size(), 1u);
    EXPECT_NEAR(boundsOf(skinInset(square, 4)).width(), 2, 1e-3);
}

TEST(SkinInsetTest, AWaistThinnerThanTwiceTheSkinSplitsTheInset)
{
    // Two 20 mm squares joined by a neck 3 mm high.
    const Polygon dumbbell{{0, 0}, {20, 0}, {20, 8.5}, {40, 8.5}, {40, 0}, {60, 0},
                           {60, 20}, {40, 20}, {40, 11.5}, {20, 11.5}, {20, 20}, {0, 20}};
    EXPECT_EQ(skinInset(dumbbell, 1).size(), 1u);
    EXPECT_EQ(skinInset(dumbbell, 2).size(), 2u);
}

// A skin that leaves nothing inside is refused, naming the largest skin that
// leaves something: half the depth for a square, half the thickness for a
// symmetric section.
TEST(SkinInsetTest, ASkinThatFillsTheSectionIsRefusedNamingTheLargest)
{
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_DOUBLE_EQ(largestSkinInset(square), 4.99);
    EXPECT_EQ(checkedSkinInset(square, 4.99, "Box").size(), 1u);
    EXPECT_TRUE(checkedSkinInset(square, 0, "Box").empty());
    try {
        checkedSkinInset(square, 5.5, "Box");
        ADD_FAILURE() << "no error";
    } catch (const OutputError& error) {
        EXPECT_EQ(error.message(),
                  "A skin inset of 5.5 mm leaves nothing inside 'Box' at this chord; the largest inset it allows is 4.99 mm.");
    }

    const Polygon naca0012 = outlineAtChord(readSectionFile(samplesDir() + "/Data/naca0012.dat").points, 100, "");
    const double largest = largestSkinInset(naca0012);
    EXPECT_NEAR(largest, 6.0, 0.02);
    EXPECT_FALSE(checkedSkinInset(naca0012, largest, "NACA 0012").empty());
    EXPECT_THROW(checkedSkinInset(naca0012, largest + 0.02, "NACA 0012"), OutputError);
}

} // namespace
