// The engine against Debian's XFOIL: what it reads equals what XFOIL wrote,
// the cache gives back the same, and the numbers agree with thin-airfoil
// theory and with symmetry.

#include "geometry/nacaformula.h"
#include "polars/polarrun.h"

#include <QFile>
#include <QStandardPaths>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace {

// The code is padded to four digits, so 12 gives the name NACA 0012.
PolarSection nacaSection(int code)
{
    const QString name = QStringLiteral("NACA %1").arg(code, 4, 10, QLatin1Char('0'));
    return {name, name.toLatin1(), NacaFormula::fourDigit(code).points(80)};
}

class XfoilEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the body of the test from running, also for the fixtures derived
        // from this one.
        if (QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty())
            GTEST_SKIP() << "xfoil is not installed (scripts/install-deps.sh installs it)";
    }
};

// The rows of a polar file read on their own: every field after the dashed
// line, as text; of an angle given twice (where the sweeps up and down begin)
// the first row.
std::vector<std::vector<std::string>> polarRows(const QByteArray& file)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(file.toStdString());
    std::string line;
    bool afterDashes = false;
    while (std::getline(in, line)) {
        // The flag is set at the end of the loop, after this check, so the dashed line itself is
        // not taken as a row.
        if (afterDashes) {
            std::istringstream fields(line);
            std::vector<std::string> row;
            for (std::string field; fields >> field;)
                row.push_back(field);
            const auto sameAngle = [&](const std::vector<std::string>& earlier) { return earlier[0] == row[0]; };
            // The test for an empty row must come first: sameAngle reads row[0], which a blank
            // line does not have.
            if (!row.empty() && std::none_of(rows.begin(), rows.end(), sameAngle))
                rows.push_back(row);
        }
        afterDashes = afterDashes || line.find("------") != std::string::npos;
    }
    return rows;
}

// Compares exactly and without a tolerance, texts as well as values, since a polar from the cache
// or computed again must not differ in a digit. The sizes are asserted because the loops index
// both results together.
void expectSamePolar(const PolarResult& a, const PolarResult& b)
{
    ASSERT_TRUE(a.polar && b.polar);
    ASSERT_EQ(a.polar->points.size(), b.polar->points.size());
    for (std::size_t i = 0; i < a.polar->points.size(); ++i) {
        EXPECT_EQ(a.polar->points[i].texts, b.polar->points[i].texts);
        EXPECT_EQ(a.polar->points[i].values, b.polar->points[i].values);
    }
    ASSERT_EQ(a.pressures.size(), b.pressures.size());
    for (std::size_t i = 0; i < a.pressures.size(); ++i)
        EXPECT_EQ(a.pressures[i].points, b.pressures[i].points);
}

TEST_F(XfoilEngineTest, ParsedPolarIsXfoilsFileToTheLastDigit)
{
    PolarRun run;
    PolarSettings settings = leanSettings(-1, 2, 1, 1e6);
    settings.pressureAlphas = {1};
    const PolarResult result = run.runOne(nacaSection(2412), settings);
    ASSERT_EQ(result.status, PolarResult::Status::Complete) << result.reason.toStdString();
    // Ties the test to this version of XFOIL. The version is also part of the cache key built
    // below.
    EXPECT_EQ(run.engine().xfoilVersion(), QStringLiteral("6.99"));

    // Builds the key from the same outline, settings, Reynolds number and version as the job,
    // which leads to the raw files XFOIL wrote for it. The parsed result can then be held against
    // a separate reading of them.
    const QByteArray key = PolarCache::key(nacaSection(2412).points, settings, 1e6, run.engine().xfoilVersion());
    const std::optional<XfoilOutput> files = run.engine().cache().load(key);
    ASSERT_TRUE(files);
    const auto rows = polarRows(files->polarFile);
    ASSERT_EQ(rows.size(), result.polar->points.size());
    for (const auto& row : rows) {
        const double alpha = std::strtod(row[0].c_str(), nullptr);
        // Matched by angle and not by position, so the order of the rows in the file does not
        // matter. Comparing doubles with == works because both sides come from the same decimal
        // text.
        const auto point = std::find_if(result.polar->points.begin(), result.polar->points.end(),
                                        [&](const PolarPoint& p) { return p.alpha() == alpha; });
        ASSERT_NE(point, result.polar->points.end()) << row[0];
        for (int column = 0; column < PolarPoint::ColumnCount; ++column) {
            EXPECT_EQ(point->texts[column].toStdString(), row[std::size_t(column)]);
            EXPECT_EQ(point->values[column], std::strtod(row[std::size_t(column)].c_str(), nullptr));
        }
    }
    // Cp at 1°, viscous and inviscid, around the whole section.
    ASSERT_EQ(result.pressures.size(), 2u);
    EXPECT_TRUE(result.pressures[0].viscous);
    EXPECT_FALSE(result.pressures[1].viscous);
    EXPECT_GT(result.pressures[1].points.size(), 100u);
    EXPECT_NE(result.pressures[0].points, result.pressures[1].points);
}

TEST_F(XfoilEngineTest, CachedPolarEqualsTheComputedOneAndADamagedEntryIsComputedAgain)
{
    // Owns the temporary cache folder that the second engine uses, so it has to outlive that
    // engine; being declared first, it is destroyed last.
    PolarRun first;
    PolarSettings settings = leanSettings(0, 2, 1, 5e5);
    settings.pressureAlphas = {2};
    const PolarResult computed = first.runOne(nacaSection(4412), settings);
    ASSERT_EQ(computed.status, PolarResult::Status::Complete) << computed.reason.toStdString();
    EXPECT_FALSE(computed.fromCache);

    // A second engine (a later run of the program) over the same folder.
    PolarEngine again(NativePath::fromText(first.cacheFolder()), nullptr);
    QEventLoop loop;
    std::vector<PolarResult> results;
    QObject::connect(&again, &PolarEngine::jobFinished, [&](const PolarResult& r) { results.push_back(r); });
    QObject::connect(&again, &PolarEngine::idle, &loop, &QEventLoop::quit);
    again.submit(nacaSection(4412), settings);
    // Relies on the results arriving through the event loop. Were idle sent from inside submit(),
    // the quit would come before exec() and have no effect.
    loop.exec();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].fromCache);
    expectSamePolar(computed, results[0]);

    const NativePath entry =
        again.cache().entryPath(PolarCache::key(nacaSection(4412).points, settings, 5e5, again.xfoilVersion()));
    QFile file(QFile::decodeName(entry.bytes()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Changes one bit of the middle byte. getChar() moves the position on, hence the second seek.
    // The file keeps its length, so the damage shows only in its contents.
    file.seek(file.size() / 2);
    char byte = 0;
    file.getChar(&byte);
    file.seek(file.size() / 2);
    file.putChar(char(byte ^ 0x20));
    file.close();
    again.submit(nacaSection(4412), settings);
    loop.exec();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].fromCache);
    expectSamePolar(computed, results[1]);
    // The damaged entry must also have been replaced: the same key loads again.
    EXPECT_TRUE(again.cache().load(PolarCache::key(nacaSection(4412).points, settings, 5e5, again.xfoilVersion())));
}

// A name line of two numbers would make XFOIL read the file as one without a
// name and take the name for the first point.
TEST_F(XfoilEngineTest, ANameOfNumbersStaysAName)
{
    PolarRun run;
    PolarSection section = nacaSection(12);
    // Replaces just the name bytes; the label and the outline stay those of NACA 0012.
    section.name = "0.5 0.02";
    const PolarResult result = run.runOne(section, leanSettings(2, 2, 1, std::nullopt));
    ASSERT_EQ(result.status, PolarResult::Status::Complete) << result.reason.toStdString();
    // Uses a PolarRun of its own and so an empty cache. The key does not include the name, so a
    // shared cache could hand back the first result and the comparison would show nothing.
    const PolarResult plain = PolarRun().runOne(nacaSection(12), leanSettings(2, 2, 1, std::nullopt));
    EXPECT_EQ(result.polar->points.front().texts, plain.polar->points.front().texts);
}

// A remark line after the outline reads as a point at 0 0, which would send
// the outline back to the nose (XFOIL then stops with a floating-point
// exception); XFOIL gets the outline without it.
TEST_F(XfoilEngineTest, AStrayPointAfterTheOutlineIsLeftOut)
{
    PolarSection section = nacaSection(2412);
    section.points.push_back({0, 0});
    const PolarSettings settings = leanSettings(2, 2, 1, 2e5);
    const PolarResult result = PolarRun().runOne(section, settings);
    ASSERT_EQ(result.status, PolarResult::Status::Complete) << result.reason.toStdString();
    const PolarResult plain = PolarRun().runOne(nacaSection(2412), settings);
    ASSERT_EQ(plain.status, PolarResult::Status::Complete) << plain.reason.toStdString();
    EXPECT_EQ(result.polar->points.front().texts, plain.polar->points.front().texts);
}

// Thin-airfoil theory: α(L=0) = -1/π ∫₀^π dz/dx (cos θ - 1) dθ with x = (1 - cos θ)/2.
double thinAirfoilZeroLiftDegrees(const NacaFormula& section)
{
    constexpr int steps = 20000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        // The midpoint of each step, which keeps θ off 0 and π and so x off the two ends of the
        // chord.
        const double theta = (i + 0.5) * std::numbers::pi / steps;
        sum += section.camberSlope((1 - std::cos(theta)) / 2) * (std::cos(theta) - 1);
    }
    // The factors are, in order, the step width, the 1/π of the formula and the change from
    // radians to degrees. For NACA 2412 this comes to about -2.1°.
    return -sum * (std::numbers::pi / steps) / std::numbers::pi * 180 / std::numbers::pi;
}

// Takes the parameter through WithParamInterface because XfoilEngineTest already derives from
// Test; TestWithParam would bring in a second Test base.
class ZeroLiftAngleTest : public XfoilEngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZeroLiftAngleTest, InviscidZeroLiftAngleIsThinAirfoilTheorys)
{
    const int code = GetParam();
    PolarRun run;
    // The sweep has to enclose the zero-lift angle of every section tested; the most cambered,
    // 6409, has it near -6°.
    const PolarResult result = run.runOne(nacaSection(code), leanSettings(-8, 0, 1, std::nullopt));
    ASSERT_EQ(result.status, PolarResult::Status::Complete) << result.reason.toStdString();
    const std::optional<double> alpha = polarFigures(*result.polar).alphaZeroLift;
    ASSERT_TRUE(alpha);
    EXPECT_NEAR(*alpha, thinAirfoilZeroLiftDegrees(NacaFormula::fourDigit(code)), 0.3);
}

INSTANTIATE_TEST_SUITE_P(Naca, ZeroLiftAngleTest, ::testing::Values(2412, 4412, 6409),
                         [](const auto& info) { return "naca" + std::to_string(info.param); });

class LiftSlopeTest : public XfoilEngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(LiftSlopeTest, InviscidLiftSlopeHasTheThicknessCorrection)
{
    const int code = GetParam();
    PolarRun run;
    const PolarResult result = run.runOne(nacaSection(code), leanSettings(-2, 2, 2, std::nullopt));
    ASSERT_EQ(result.status, PolarResult::Status::Complete) << result.reason.toStdString();
    const auto& points = result.polar->points;
    // Rise of Cl between the outer angles, -2° and 2°, over the 4° between them turned into
    // radians, about 0.0698.
    const double slope = (points.back().cl() - points.front().cl()) /
        ((points.back().alpha() - points.front().alpha()) * std::numbers::pi / 180);
    const double expected = 2 * std::numbers::pi * (1 + 0.77 * NacaFormula::fourDigit(code).t);
    // Compares the ratio, so the tolerance is 2 % of the expected slope for either section.
    EXPECT_NEAR(slope / expected, 1, 0.02) << slope << " per radian";
}

// Adding 100 and cutting off the first digit keeps the leading zero: 6 becomes 106 and then 06,
// which gives naca0006.
INSTANTIATE_TEST_SUITE_P(Naca, LiftSlopeTest, ::testing::Values(6, 12),
                         [](const auto& info) { return "naca00" + std::to_string(100 + info.param).substr(1); });

TEST_F(XfoilEngineTest, ViscousPolarOfASymmetricSectionIsSymmetric)
{
    PolarRun run;
    const PolarResult result = run.runOne(nacaSection(12), leanSettings(-3, 3, 1, 1e6));
    ASSERT_EQ(result.status, PolarResult::Status::Complete) << result.reason.toStdString();
    const auto& points = result.polar->points;
    // All seven angles must be there, because the loop pairs points by mirrored index: 0 with 6 is
    // -3° with 3°, and so on inwards. The middle point, 0°, has no partner and is left out.
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t i = 0; i < 3; ++i) {
        const PolarPoint& down = points[i];
        const PolarPoint& up = points[points.size() - 1 - i];
        ASSERT_EQ(down.alpha(), -up.alpha());
        // Near symmetry is what is asked, not equality, since each viscous point is the end of an
        // iteration. Cl changes sign and gets an absolute tolerance; Cd stays positive and is
        // compared as a ratio.
        EXPECT_NEAR(down.cl(), -up.cl(), 0.005) << "at ±" << up.alpha();
        EXPECT_NEAR(down.cd() / up.cd(), 1, 0.02) << "at ±" << up.alpha();
    }
}

} // namespace
