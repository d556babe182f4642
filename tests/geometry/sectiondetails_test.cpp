// Section figures measured on points: against the closed-form NACA
// four-digit sections, on awkward point lists, and on the real files.

#include "geometry/sectiondetails.h"
#include "library/sectionfile.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using Points = std::vector<SectionPoint>;

// A NACA four- or five-digit section from its defining formulas.
struct NacaSection {
    long double camber = 0;         // m, in chords (four-digit)
    long double camberAt = 0;       // p, in chords (four-digit)
    long double thickness = 0;      // t, in chords
    bool openTrailingEdge = false;  // the original -0.1015 term instead of the closing -0.1036
    bool upright = false;           // thickness added to Y, as the base sections are made
    long double meanLineEnd = 0;    // r of a five-digit mean line (0 for a four-digit one)
    long double meanLineFactor = 0; // its k1

    bool cambered() const { return camber > 0 || meanLineEnd > 0; }

    long double halfThickness(long double x) const
    {
        const long double last = openTrailingEdge ? 0.1015L : 0.1036L;
        return std::max(0.0L, 5 * thickness * (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x
                                               + 0.2843L * x * x * x - last * x * x * x * x));
    }

    long double meanLine(long double x) const
    {
        if (meanLineEnd > 0) {
            const long double r = meanLineEnd;
            return x < r ? meanLineFactor / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x)
                         : meanLineFactor * r * r * r / 6 * (1 - x);
        }
        if (camber == 0)
            return 0;
        if (x < camberAt)
            return camber / (camberAt * camberAt) * (2 * camberAt * x - x * x);
        return camber / ((1 - camberAt) * (1 - camberAt)) * (1 - 2 * camberAt + 2 * camberAt * x - x * x);
    }

    long double meanLineAngle(long double x) const
    {
        if (meanLineEnd > 0) {
            const long double r = meanLineEnd;
            return std::atan(x < r ? meanLineFactor / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r))
                                   : -meanLineFactor * r * r * r / 6);
        }
        if (camber == 0)
            return 0;
        const long double run = x < camberAt ? camberAt * camberAt : (1 - camberAt) * (1 - camberAt);
        return std::atan(2 * camber / run * (camberAt - x));
    }

    // The surfaces at chord station x, thickness laid off at right angles to
    // the mean line (or upright).
    SectionPoint surface(long double x, int side) const
    {
        const long double angle = upright ? 0 : meanLineAngle(x);
        const long double half = side * halfThickness(x);
        return {x - half * std::sin(angle), meanLine(x) + half * std::cos(angle)};
    }

    // From the trailing edge over the upper surface to the leading edge and
    // back along the lower one, cosine-spaced, the leading edge once.
    Points points(int perSide) const
    {
        const auto station = [&](int i) {
            return 0.5L * (1 - std::cos(std::numbers::pi_v<long double> * i / (perSide - 1)));
        };
        Points result;
        for (int i = perSide - 1; i >= 0; --i)
            result.push_back(surface(station(i), +1));
        for (int i = 1; i < perSide; ++i)
            result.push_back(surface(station(i), -1));
        return result;
    }

    // Y of a surface at chord position X, found on the formula itself (the
    // surfaces lean where the mean line slopes, so X is not the station).
    long double surfaceAt(long double x, int side) const
    {
        long double lo = 0.001L;
        long double hi = 1;
        for (int i = 0; i < 100; ++i) {
            const long double mid = (lo + hi) / 2;
            (surface(mid, side).x < x ? lo : hi) = mid;
        }
        return surface((lo + hi) / 2, side).y;
    }
};

struct Peak {
    long double position = 0;
    long double value = 0;
};

// The largest value of f over the chord: a scan, then a fine scan around the best.
template <typename F>
Peak densePeak(F f)
{
    Peak best{0, -1e9L};
    for (long double x = 0.02L; x <= 0.98L; x += 0.001L) {
        if (const long double v = f(x); v > best.value)
            best = {x, v};
    }
    const long double centre = best.position;
    for (long double x = centre - 0.001L; x <= centre + 0.001L; x += 1e-6L) {
        if (const long double v = f(x); v > best.value)
            best = {x, v};
    }
    return best;
}

struct NacaCase {
    std::string name;
    NacaSection section;
};

void PrintTo(const NacaCase& c, std::ostream* out)
{
    *out << c.name;
}

class NacaFigures : public ::testing::TestWithParam<NacaCase> {};

void expectFormulaFigures(const NacaSection& naca, int perSide);

// Thickness and camber within 0.01 % of chord of the formula's surfaces
// compared at common X, their positions within 0.5 % of chord, the nose
// radius within 2 % of 1.1019 t² (the thickness form's own radius); for a
// file's usual density and for dense lists, whole and thinned (the point
// count stays the list's own).
TEST_P(NacaFigures, matchTheFormula)
{
    expectFormulaFigures(GetParam().section, 100);
    // Dense lists, whole and thinned: the farthest point from the trailing
    // edge lies many points round from the leading edge there.
    for (const int perSide : {1000, 15000}) {
        SCOPED_TRACE("dense " + std::to_string(perSide));
        expectFormulaFigures(GetParam().section, perSide);
    }
}

// 100,001 and 1,000,001 points: thinned, but keeping what the leading edge,
// the largest thickness and camber and the nose radius need.
TEST(NacaFiguresDense, keepTheirFiguresAtAMillionPoints)
{
    for (const int perSide : {50001, 500001}) {
        SCOPED_TRACE("points " + std::to_string(2 * perSide - 1));
        expectFormulaFigures(NacaSection{0.02L, 0.4L, 0.12L}, perSide);
    }
}

void expectFormulaFigures(const NacaSection& naca, int perSide)
{
    const SectionDetails details = computeSectionDetails(naca.points(perSide));

    const Peak thickness = densePeak([&](long double x) { return naca.surfaceAt(x, +1) - naca.surfaceAt(x, -1); });
    const Peak camber = densePeak([&](long double x) { return (naca.surfaceAt(x, +1) + naca.surfaceAt(x, -1)) / 2; });

    EXPECT_EQ(details.pointCount, std::size_t(2 * perSide - 1));
    ASSERT_TRUE(details.chord && details.thicknessPercent && details.thicknessPositionPercent);
    ASSERT_TRUE(details.camberPercent && details.leadingEdgeRadiusPercent && details.trailingEdgeGapPercent);
    // Thickness laid across the mean line: the chord runs from the mean
    // line's end (0, 0), where the list turns.
    EXPECT_NEAR(*details.chord, 1.0, naca.upright ? 0.001 : 1e-9);
    EXPECT_NEAR(*details.thicknessPercent, 100 * thickness.value, 0.01);
    EXPECT_NEAR(*details.thicknessPositionPercent, 100 * thickness.position, 0.5);
    EXPECT_NEAR(*details.camberPercent, 100 * camber.value, 0.01);
    if (naca.cambered()) {
        ASSERT_TRUE(details.camberPositionPercent);
        EXPECT_NEAR(*details.camberPositionPercent, 100 * camber.position, 0.5);
    } else {
        EXPECT_FALSE(details.camberPositionPercent) << *details.camberPositionPercent;
    }
    // A sloping mean line leans the nose: the outline's radius at its tip is
    // the thickness form's 1.1019 t², times the cosine of the mean line's
    // angle there. (Thickness added upright instead shears the nose, whose
    // sharpest point then has no closed form to check against; and the form
    // leaves out the mean line's own bend at the nose, below 0.3 for the
    // four-digit lines but over 3 for the 230 line.)
    if (!naca.upright && naca.meanLineEnd == 0) {
        const double radius
            = 110.19 * static_cast<double>(naca.thickness * naca.thickness * std::cos(naca.meanLineAngle(0)));
        EXPECT_NEAR(*details.leadingEdgeRadiusPercent, radius, 0.02 * radius);
    }
    const double gap = 200 * static_cast<double>(naca.halfThickness(1));
    EXPECT_NEAR(*details.trailingEdgeGapPercent, gap, 0.001);
}

NacaSection naca(int m, int p, int t, bool open = false, bool upright = false)
{
    return {m / 100.0L, p / 10.0L, t / 100.0L, open, upright};
}

// The 230 mean line (design lift 0.3, largest camber at 15 %).
NacaSection naca230(int t)
{
    return {0, 0, t / 100.0L, false, false, 0.2025L, 15.957L};
}

INSTANTIATE_TEST_SUITE_P(Sections, NacaFigures,
    ::testing::Values(NacaCase{"naca0006", naca(0, 0, 6)}, NacaCase{"naca0009", naca(0, 0, 9)},
        NacaCase{"naca0012", naca(0, 0, 12)}, NacaCase{"naca0018", naca(0, 0, 18)},
        NacaCase{"naca0024", naca(0, 0, 24)}, NacaCase{"naca0012open", naca(0, 0, 12, true)},
        NacaCase{"naca1408", naca(1, 4, 8)}, NacaCase{"naca2412", naca(2, 4, 12)},
        NacaCase{"naca2415", naca(2, 4, 15)}, NacaCase{"naca4412", naca(4, 4, 12)},
        NacaCase{"naca4415open", naca(4, 4, 15, true)}, NacaCase{"naca6409", naca(6, 4, 9)},
        NacaCase{"naca4415upright", naca(4, 4, 15, false, true)},
        NacaCase{"naca5612", naca(5, 6, 12)}, NacaCase{"naca2412upright", naca(2, 4, 12, false, true)},
        NacaCase{"naca23012", naca230(12)}, NacaCase{"naca23018", naca230(18)}, NacaCase{"naca23024", naca230(24)}),
    [](const auto& info) { return info.param.name; });

// The same outline handed over in the ways real files hold it gives the
// same figures.
struct Variant {
    std::string name;
    std::function<Points(Points)> change;
    double chord = 1;
    bool openTrailingEdge = false;
};

void PrintTo(const Variant& v, std::ostream* out)
{
    *out << v.name;
}

class SameSection : public ::testing::TestWithParam<Variant> {};

TEST_P(SameSection, givesTheSameFigures)
{
    const Points original = naca(2, 4, 12, GetParam().openTrailingEdge).points(100);
    const SectionDetails expected = computeSectionDetails(original);
    const Points changed = GetParam().change(original);
    const SectionDetails actual = computeSectionDetails(changed);

    EXPECT_EQ(actual.pointCount, changed.size());
    ASSERT_TRUE(actual.chord);
    EXPECT_NEAR(*actual.chord, GetParam().chord * *expected.chord, 1e-9 * GetParam().chord);
    const auto same = [](const std::optional<double>& a, const std::optional<double>& b, const char* what) {
        ASSERT_TRUE(a && b) << what;
        EXPECT_NEAR(*a, *b, 1e-6) << what;
    };
    same(actual.thicknessPercent, expected.thicknessPercent, "thickness");
    same(actual.thicknessPositionPercent, expected.thicknessPositionPercent, "thickness position");
    same(actual.camberPercent, expected.camberPercent, "camber");
    same(actual.camberPositionPercent, expected.camberPositionPercent, "camber position");
    same(actual.leadingEdgeRadiusPercent, expected.leadingEdgeRadiusPercent, "nose radius");
    same(actual.trailingEdgeGapPercent, expected.trailingEdgeGapPercent, "trailing edge gap");
    same(actual.area, expected.area, "area");
}

Points reversed(Points points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

Points leadingEdgeTwice(Points points)
{
    points.insert(points.begin() + 99, points[99]);
    return points;
}

// In millimetres, turned by 10 degrees and moved.
Points placedElsewhere(Points points)
{
    const long double turn = 10 * std::numbers::pi_v<long double> / 180;
    for (SectionPoint& p : points)
        p = {30 + 250 * (p.x * std::cos(turn) - p.y * std::sin(turn)), -12 + 250 * (p.x * std::sin(turn) + p.y * std::cos(turn))};
    return points;
}

// From the nose over the upper surface round the trailing edge and back
// along the lower surface to the nose.
Points fromTheNoseRound(Points points)
{
    const std::size_t nose = points.size() / 2;
    Points loop(points.begin() + static_cast<std::ptrdiff_t>(nose), points.end());
    loop.insert(loop.end(), points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nose) + 1);
    return reversed(loop);
}

// Remark lines after the points read as stray points.
Points remarksAfter(Points points)
{
    points.insert(points.end(), {{0, 0}, {0, 19}, {400, 0}, {0, 0}});
    return points;
}

// A header line before the points reads as one stray point.
Points headerBefore(Points points)
{
    points.insert(points.begin(), SectionPoint{-2, 3});
    return points;
}

INSTANTIATE_TEST_SUITE_P(Lists, SameSection,
    ::testing::Values(Variant{"reversed", reversed}, Variant{"leadingEdgeTwice", leadingEdgeTwice},
        Variant{"placedElsewhere", placedElsewhere, 250}, Variant{"remarksAfter", remarksAfter},
        Variant{"headerBefore", headerBefore}, Variant{"fromTheNoseRound", fromTheNoseRound},
        Variant{"openFromTheNoseRound", fromTheNoseRound, 1, true}, Variant{"openReversed", reversed, 1, true}),
    [](const auto& info) { return info.param.name; });

// A list whose surfaces are sampled at different stations pairs no points
// across a mean line: its leading edge is the outline's farthest point from
// the trailing edge, found on the spline between the listed points (about
// half a step round from the farthest listed one here), and the same
// wherever and however large the section is drawn.
TEST(SectionDetails, unpairedListIsMeasuredFromTheFarthestPointOfItsSpline)
{
    const NacaSection naca{0.04L, 0.4L, 0.15L};
    constexpr int perSide = 100;
    const auto station = [](long double i) {
        return 0.5L * (1 - std::cos(std::numbers::pi_v<long double> * i / (perSide - 1)));
    };
    Points points;
    for (int i = perSide - 1; i >= 1; --i)
        points.push_back(naca.surface(station(i), +1));
    for (int i = 0; i < perSide - 1; ++i)
        points.push_back(naca.surface(station(i + 0.5L), -1));
    points.push_back(naca.surface(1, -1));

    // The formula's own farthest point from the trailing edge (1, 0).
    long double farthest = 0;
    for (int side : {+1, -1}) {
        for (long double x = 0; x <= 0.01L; x += 1e-7L) {
            const SectionPoint p = naca.surface(x, side);
            farthest = std::max(farthest, std::hypot(1 - p.x, p.y));
        }
    }
    const SectionDetails d = computeSectionDetails(points);
    ASSERT_TRUE(d.chord && d.camberPercent && d.thicknessPercent);
    // Within the spline's reach of the formula's nose, and well beyond the
    // farthest listed point.
    long double farthestListed = 0;
    for (const SectionPoint& p : points)
        farthestListed = std::max(farthestListed, std::hypot(1 - p.x, p.y));
    EXPECT_NEAR(*d.chord, static_cast<double>(farthest), 5e-6);
    EXPECT_GT(*d.chord, static_cast<double>(farthestListed) + 2e-5) << static_cast<double>(farthestListed);

    const auto turnedAndScaled = [](Points list) {
        const long double turn = 0.3L;
        for (SectionPoint& p : list)
            p = {-7 + 40 * (p.x * std::cos(turn) - p.y * std::sin(turn)), 3 + 40 * (p.x * std::sin(turn) + p.y * std::cos(turn))};
        return list;
    };
    const std::pair<Points, long double> others[] = {{turnedAndScaled(points), 40}, {reversed(points), 1}};
    for (const auto& [other, scale] : others) {
        const SectionDetails o = computeSectionDetails(other);
        ASSERT_TRUE(o.chord && o.camberPercent && o.thicknessPercent && o.camberPositionPercent);
        EXPECT_NEAR(*o.chord / static_cast<double>(scale), *d.chord, 1e-9);
        EXPECT_NEAR(*o.thicknessPercent, *d.thicknessPercent, 1e-9);
        EXPECT_NEAR(*o.camberPercent, *d.camberPercent, 1e-9);
        EXPECT_NEAR(*o.camberPositionPercent, *d.camberPositionPercent, 1e-7);
    }
}

// Lists that cannot give a figure leave it absent instead of guessing.
TEST(SectionDetails, givesNoFigureItCannotMake)
{
    const std::vector<std::pair<std::string, Points>> cases{
        {"empty", {}},
        {"one point", {{1, 0}}},
        {"two points", {{1, 0}, {0, 0}}},
        {"the same point thrice", {{0.5L, 0.1L}, {0.5L, 0.1L}, {0.5L, 0.1L}}},
        {"a point beyond range", [] {
             Points p = naca(0, 0, 12).points(20);
             p[7].y = std::numeric_limits<long double>::infinity();
             return p;
         }()},
    };
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        const SectionDetails d = computeSectionDetails(points);
        EXPECT_EQ(d.pointCount, points.size());
        EXPECT_FALSE(d.chord || d.thicknessPercent || d.thicknessPositionPercent || d.camberPercent
                     || d.camberPositionPercent || d.leadingEdgeRadiusPercent || d.trailingEdgeGapPercent || d.area);
    }
}

// Four points, the last not back at the trailing edge: the closing stroke
// is part of the lower surface. Too few points near the nose for a radius.
TEST(SectionDetails, measuresAFewPointsAsDrawn)
{
    const SectionDetails d = computeSectionDetails({{1, 0}, {0.5L, 0.06L}, {0, 0}, {0.5L, -0.04L}});
    ASSERT_TRUE(d.chord && d.thicknessPercent && d.thicknessPositionPercent && d.area && d.trailingEdgeGapPercent);
    EXPECT_DOUBLE_EQ(*d.chord, 1.0);
    EXPECT_NEAR(*d.area, 0.05, 1e-12);
    EXPECT_NEAR(*d.trailingEdgeGapPercent, 0.0, 1e-9);
    // The surfaces pass through 0.06 and -0.04 at mid-chord.
    EXPECT_GE(*d.thicknessPercent, 10.0 - 1e-6);
    EXPECT_LT(*d.thicknessPercent, 12.0);
    EXPECT_NEAR(*d.thicknessPositionPercent, 50.0, 10.0);
    EXPECT_FALSE(d.leadingEdgeRadiusPercent);
}

// A base section at thickness 0 lies flat on the chord: no thickness, no
// camber and so no camber position, no nose.
TEST(SectionDetails, flatOutlineHasNoThicknessOrNose)
{
    Points points = naca(2, 4, 12).points(30);
    for (SectionPoint& p : points)
        p.y = 0;
    const SectionDetails d = computeSectionDetails(points);
    ASSERT_TRUE(d.chord && d.thicknessPercent && d.camberPercent && d.area);
    EXPECT_NEAR(*d.chord, 1.0, 1e-12);
    EXPECT_EQ(*d.thicknessPercent, 0.0);
    EXPECT_EQ(*d.camberPercent, 0.0);
    EXPECT_FALSE(d.camberPositionPercent);
    EXPECT_FALSE(d.leadingEdgeRadiusPercent);
    EXPECT_EQ(*d.area, 0.0);
}

TEST(SectionDetailsStatusText, showsFiguresInTheLocale)
{
    SectionDetails d;
    d.pointCount = 1234;
    d.thicknessPercent = 12.004;
    d.thicknessPositionPercent = 29.94;
    d.camberPercent = -2.0;
    d.camberPositionPercent = 40.0;
    d.leadingEdgeRadiusPercent = 1.5849;
    d.trailingEdgeGapPercent = 0.126;
    EXPECT_EQ(detailsStatusText(d, QLocale(QLocale::English, QLocale::UnitedStates)).toStdString(),
              "t 12.00 % at 29.9 %   f -2.00 % at 40.0 %   r 1.58 %   TE 0.13 %   1,234 points");
    EXPECT_EQ(detailsStatusText(d, QLocale(QLocale::German, QLocale::Germany)).toStdString(),
              "t 12,00 % at 29,9 %   f -2,00 % at 40,0 %   r 1,58 %   TE 0,13 %   1.234 points");
}

TEST(SectionDetailsStatusText, showsADashForAFigureThatIsAbsent)
{
    SectionDetails d;
    d.pointCount = 1;
    EXPECT_EQ(detailsStatusText(d, QLocale::c()), QStringLiteral("t \u2014 at \u2014   f \u2014 at \u2014   r \u2014   TE \u2014   1 point"));
    d.pointCount = 61;
    d.camberPercent = -0.000001;
    EXPECT_EQ(detailsStatusText(d, QLocale::c()), QStringLiteral("t \u2014 at \u2014   f 0.00 % at \u2014   r \u2014   TE \u2014   61 points"));
}

// Every real file gives figures that are numbers and sensible: thickness
// between 0 and 100 % of the chord, a chord above zero.
TEST(SectionDetailsCorpus, realFilesGiveSensibleFigures)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2174);
    for (const QString& file : files) {
        const SectionFile section = readSectionFile(corpus.filePath(file));
        const SectionDetails d = computeSectionDetails(section.points);
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(d.pointCount, section.points.size());
        for (const auto& figure : {d.chord, d.thicknessPercent, d.thicknessPositionPercent, d.camberPercent,
                 d.camberPositionPercent, d.leadingEdgeRadiusPercent, d.trailingEdgeGapPercent, d.area}) {
            if (figure) {
                EXPECT_TRUE(std::isfinite(*figure));
            }
        }
        ASSERT_TRUE(d.thicknessPercent);
        EXPECT_GE(*d.thicknessPercent, 0.0);
        EXPECT_LE(*d.thicknessPercent, 100.0);
        EXPECT_GT(d.chord.value_or(0), 0.0);
    }
}

// Strongly cambered files that list both surfaces at the same stations,
// normalised from their leading edge (0, 0) to the trailing edge (1, 0):
// the chord runs from that point. (The nose's tip found by symmetry had
// been snapped to a point up to four places round on the lower surface,
// which read Kennedy and Marsden's camber as 11.3 % instead of 7.7 %.)
TEST(SectionDetailsCorpus, filesListingBothSurfacesAtTheSameStationsKeepTheirLeadingEdge)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const struct {
        const char* file;
        double camberPercent;
    } cases[] = {{"kenmar.dat", 7.70}, {"goe14.dat", 6.93}, {"lnv109a.dat", 5.97}, {"sc1012r8.dat", 2.71}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SectionDetails d = computeSectionDetails(readSectionFile(corpus.filePath(c.file)).points);
        ASSERT_TRUE(d.chord && d.camberPercent);
        EXPECT_NEAR(*d.chord, 1.0, 1e-6);
        EXPECT_NEAR(*d.camberPercent, c.camberPercent, 0.01);
    }
}

// Every real file normalised from its farthest point (listed at (0, 0),
// with its trailing edge at x = 1) is measured from that point: its chord
// is the distance from there to the middle of its trailing edge (1, or a
// little more where the gap is uneven about the x axis). (Evenly spaced lists round the nose had
// been measured from a point one to four places round on the lower surface,
// with a shorter chord and more camber; sparse noses from where a spline
// through them bulged beyond the listed point.)
TEST(SectionDetailsCorpus, filesNormalisedFromTheirFarthestPointKeepIt)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    int checked = 0;
    for (const QString& file : corpus.entryList(QDir::Files, QDir::Name)) {
        const Points points = readSectionFile(corpus.filePath(file)).points;
        if (points.size() < 3)
            continue;
        const SectionPoint ends{(points.front().x + points.back().x) / 2, (points.front().y + points.back().y) / 2};
        const auto farther = [&](const SectionPoint& a, const SectionPoint& b) {
            return std::hypot(a.x - ends.x, a.y - ends.y) < std::hypot(b.x - ends.x, b.y - ends.y);
        };
        const SectionPoint farthest = *std::max_element(points.begin(), points.end(), farther);
        if (farthest.x != 0 || farthest.y != 0 || std::fabs(ends.x - 1) > 1e-9L)
            continue;
        SCOPED_TRACE(file.toStdString());
        const SectionDetails d = computeSectionDetails(points);
        ASSERT_TRUE(d.chord);
        EXPECT_NEAR(*d.chord, static_cast<double>(std::hypot(ends.x, ends.y)), 1e-9);
        ++checked;
    }
    EXPECT_GT(checked, 1000); // the real set holds over a thousand such files
}

// Eppler's e1210 and e393 list their nose at (0, 0), and Eppler's E387 lists
// its nose tip; measured from there, their camber is the published one. The
// NACA 64-series files, laid across their mean line, keep the design mean
// line's 2.21 % (a design lift of 0.4).
TEST(SectionDetailsCorpus, evenlySpacedNosesAreMeasuredFromTheirTip)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const struct {
        const char* file;
        double camberPercent;
        std::optional<double> camberPositionPercent;
    } cases[] = {{"e1210.dat", 5.20, 33.6}, {"e393.dat", 4.00, {}}, {"e387.dat", 3.78, {}},
                 {"naca644421.dat", 2.21, {}}, {"naca642415.dat", 2.21, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SectionDetails d = computeSectionDetails(readSectionFile(corpus.filePath(c.file)).points);
        ASSERT_TRUE(d.camberPercent && d.camberPositionPercent);
        EXPECT_NEAR(*d.camberPercent, c.camberPercent, 0.01);
        if (c.camberPositionPercent) {
            EXPECT_NEAR(*d.camberPositionPercent, *c.camberPositionPercent, 0.5);
        }
    }
}

// Eppler's e397 lists its nose at even steps for three places either side of
// a point on the lower surface, two points round from its leading edge
// (0.00001, 0.00013); that point must not be taken for the leading edge,
// which would shorten the chord to 0.99988.
TEST(SectionDetailsCorpus, evenStepsBesideTheNoseDoNotMoveTheLeadingEdge)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const SectionDetails d = computeSectionDetails(readSectionFile(corpus.filePath("e397.dat")).points);
    ASSERT_TRUE(d.chord);
    EXPECT_NEAR(*d.chord, 0.99999, 0.00002);
}

} // namespace
