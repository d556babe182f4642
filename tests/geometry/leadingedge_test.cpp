// The chord that normalising, comparing and templates measure from: the
// same leading edge as the figures, wherever the section lies.

#include "geometry/leadingedge.h"
#include "geometry/sectiondetails.h"
#include "library/sectionfile.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Points = std::vector<SectionPoint>;

// NACA 4412 with its thickness laid across the mean line, cosine-spaced,
// from the trailing edge over the upper surface and back.
Points naca4412(int perSide)
{
    const auto meanLine = [](long double x) {
        return x < 0.4L ? 0.04L / 0.16L * (0.8L * x - x * x) : 0.04L / 0.36L * (0.2L + 0.8L * x - x * x);
    };
    const auto slope = [](long double x) { return x < 0.4L ? 0.04L / 0.16L * (0.8L - 2 * x) : 0.04L / 0.36L * (0.8L - 2 * x); };
    const auto half = [](long double x) {
        return 0.6L * (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x + 0.2843L * x * x * x - 0.1036L * x * x * x * x);
    };
    Points points;
    for (int i = -(perSide - 1); i < perSide; ++i) {
        const long double x = 0.5L * (1 - std::cos(std::numbers::pi_v<long double> * std::abs(i) / (perSide - 1)));
        const long double angle = std::atan(slope(x));
        const long double side = i < 0 ? 1 : -1;
        points.push_back({x - side * half(x) * std::sin(angle), meanLine(x) + side * half(x) * std::cos(angle)});
    }
    return points;
}

SectionPoint placed(SectionPoint p)
{
    const long double turn = -0.4L;
    return {12 + 300 * (p.x * std::cos(turn) - p.y * std::sin(turn)), -5 + 300 * (p.x * std::sin(turn) + p.y * std::cos(turn))};
}

void expectAt(SectionPoint actual, SectionPoint expected, long double tolerance)
{
    EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(expected.x), static_cast<double>(tolerance));
    EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(expected.y), static_cast<double>(tolerance));
}

// A generated list is measured from its mean line's end, also when moved,
// turned and scaled, and when listed from the nose round to the nose.
TEST(SectionChord, generatedListRunsFromItsMeanLineEnd)
{
    const Points points = naca4412(80);
    const auto chord = sectionChord(points);
    ASSERT_TRUE(chord);
    expectAt(chord->leadingEdge, {0, 0}, 1e-15L);
    expectAt(chord->trailingEdge, {1, 0}, 1e-15L);

    Points moved;
    for (const SectionPoint& p : points)
        moved.push_back(placed(p));
    const auto movedChord = sectionChord(moved);
    ASSERT_TRUE(movedChord);
    expectAt(movedChord->leadingEdge, placed({0, 0}), 1e-9L);
    expectAt(movedChord->trailingEdge, placed({1, 0}), 1e-9L);

    Points loop(points.begin() + 79, points.end());
    loop.insert(loop.end(), points.begin() + 1, points.begin() + 80);
    const auto loopChord = sectionChord(loop);
    ASSERT_TRUE(loopChord);
    expectAt(loopChord->leadingEdge, {0, 0}, 1e-15L);
    expectAt(loopChord->trailingEdge, {1, 0}, 1e-15L);
}

// The chord the figures give is this chord's length, on real files.
TEST(SectionChord, isTheChordOfTheFigures)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    for (const char* file : {"e1210.dat", "e387.dat", "naca644421.dat", "goe777.dat", "mh112.dat"}) {
        SCOPED_TRACE(file);
        const Points points = readSectionFile(corpus.filePath(file)).points;
        const auto chord = sectionChord(points);
        const SectionDetails details = computeSectionDetails(points);
        ASSERT_TRUE(chord && details.chord);
        const long double length = std::hypot(chord->trailingEdge.x - chord->leadingEdge.x,
                                              chord->trailingEdge.y - chord->leadingEdge.y);
        EXPECT_NEAR(static_cast<double>(length), *details.chord, 1e-12);
    }
}

} // namespace
