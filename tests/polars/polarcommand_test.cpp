// vendrel --polar: the arguments it refuses (main() exits with 2 on them),
// the settings it reads, and the CSV files it writes.

#include "fakexfoil.h"

#include "app/commandline.h"
#include "geometry/nacaformula.h"
#include "polars/polarcommand.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The parser expects the program's name as the first entry, as in the list Qt gives to main(), so
// it is put in front here.
CommandLine parsed(const QStringList& arguments)
{
    return parseCommandLine(QStringList{QStringLiteral("vendrel")} + arguments);
}

// message is a fragment the refusal must contain, not its whole text.
struct RefusedCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class PolarArgumentsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PolarArgumentsTest, RefusedWithAMessage)
{
    const CommandLine line = parsed(GetParam().arguments);
    EXPECT_EQ(line.action, CommandLine::Action::Error);
    EXPECT_TRUE(line.message.contains(QLatin1String(GetParam().message))) << line.message.toStdString();
}

// Each row has a single fault and is otherwise complete, so the expected message can come from
// nothing else. In reTooLow the first number is valid, which shows that the later ones are checked
// too. In reTwice the two spellings differ, so the numbers are what is compared and not the text.
const RefusedCase refusedCases[] = {
    {"noFile", {"--polar", "--re", "200000"}, "--polar needs at least one FILE."},
    {"noRe", {"--polar", "a.dat"}, "--polar needs --re"},
    {"reTooLow", {"--polar", "a.dat", "--re", "200000,50"}, "Each Reynolds number of --re must be"},
    {"reNotANumber", {"--polar", "a.dat", "--re", "2e5,fast"}, "'fast'"},
    {"reTwice", {"--polar", "a.dat", "--re", "2e5,200000"}, "--re names 200000 twice."},
    {"alphaShape", {"--polar", "a.dat", "--re", "2e5", "--alpha", "-4:12"}, "--alpha needs FROM:TO:STEP"},
    {"alphaDown", {"--polar", "a.dat", "--re", "2e5", "--alpha=12:-4:0.5"}, "--alpha must run upwards"},
    {"alphaStepZero", {"--polar", "a.dat", "--re", "2e5", "--alpha=-4:12:0"}, "STEP of --alpha must be"},
    {"machHigh", {"--polar", "a.dat", "--re", "2e5", "--mach", "1.2"}, "--mach must be"},
    {"ncritZero", {"--polar", "a.dat", "--re", "2e5", "--ncrit", "0"}, "--ncrit must be"},
    {"reWithoutPolar", {"--details", "a.dat", "--re", "2e5"}, "--re goes only with --polar."},
    {"twoCommands", {"--polar", "--details", "a.dat", "--re", "2e5"}, "Give only one of"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PolarArgumentsTest, ::testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolarArgumentsTest, ReadsTheSettings)
{
    // The value -2:6:0.25 begins with a dash and follows as an argument of its own; it must still
    // be taken as the value of --alpha and not as another option.
    const CommandLine line = parsed({"--polar", "a.dat", "b.dat", "--re", "200000,5e5", "--mach", "0.1", "--ncrit", "7",
                                     "--alpha", "-2:6:0.25", "-o", "out"});
    ASSERT_EQ(line.action, CommandLine::Action::Polar) << line.message.toStdString();
    EXPECT_EQ(line.files, (QStringList{"a.dat", "b.dat"}));
    EXPECT_EQ(line.polarSettings.reynoldsNumbers, (std::vector<double>{2e5, 5e5}));
    EXPECT_EQ(line.polarSettings.mach, 0.1);
    EXPECT_EQ(line.polarSettings.ncrit, 7);
    // From -2 to 6 in steps of 0.25 is 8 / 0.25 + 1 = 33 angles. The default range also has 16 /
    // 0.5 + 1 = 33, so the count alone cannot tell them apart; the check of alphaFrom does.
    EXPECT_EQ(line.polarSettings.alphas().size(), 33u);
    EXPECT_EQ(line.polarSettings.alphaFrom, -2);
    EXPECT_EQ(line.outputPath, QStringLiteral("out"));
    EXPECT_EQ(parsed({"--polar", "a.dat", "--re", "2e5"}).polarSettings.alphas().size(), 33u); // -4:12:0.5
}

TEST(PolarCommandTest, WritesOneCsvPerFileAndReynoldsNumber)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty())
        GTEST_SKIP() << "xfoil is not installed";
    QTemporaryDir dir;
    // The cache is moved into the temporary folder so that polars kept from other runs cannot
    // answer for XFOIL. The old value is put back straight after the command, ahead of the
    // assertions, because a failing ASSERT leaves the test at once.
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    const QString section = dir.filePath(QStringLiteral("naca0012.dat"));
    writeSectionFile(NativePath::fromText(section), "NACA 0012", NacaFormula{}.points(60));
    PolarSettings settings;
    settings.reynoldsNumbers = {1e6, 3e6};
    settings.alphaFrom = 0;
    settings.alphaTo = 2;
    settings.alphaStep = 1;
    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    const QString missing = dir.filePath(QStringLiteral("missing.dat"));
    // One good file and one missing file in the same call: the missing one must turn the exit code
    // into 1 without costing the other its CSV files.
    const int code = polarCommand({section, missing}, settings, dir.filePath(QStringLiteral("out")), out, err);
    qputenv("XDG_CACHE_HOME", savedCache);

    EXPECT_EQ(code, 1) << printed.toStdString(); // the missing file
    EXPECT_TRUE(printed.contains(missing + QStringLiteral(": failed: the file does not exist")));
    // File names carry the Reynolds number written out in full, so 1e6 becomes 1000000.
    for (const char* re : {"1000000", "3000000"}) {
        QFile csv(dir.filePath(QStringLiteral("out/naca0012_re%1.csv").arg(QLatin1String(re))));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << printed.toStdString();
        const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
        // trimmed() takes off the last line end, which leaves the header and the rows of 0°, 1°
        // and 2°. Index 2 is therefore the row of 1°.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], "alpha,Cl,Cd,Cdp,Cm,Top_Xtr,Bot_Xtr");
        const QList<QByteArray> atOne = lines[2].split(',');
        ASSERT_EQ(atOne.size(), 7);
        EXPECT_EQ(atOne[0], "1.000");
        // Thin-airfoil theory gives 2π per radian, about 0.11 per degree; the tolerance leaves
        // room for what thickness and friction change.
        EXPECT_NEAR(atOne[1].toDouble(), 0.1, 0.02); // Cl at 1° of a symmetric section
        EXPECT_EQ(lines[3].split(',').size(), 7);
        // Both values go through one arg() call, which fills the places in a single pass. A
        // percent sign and digit in the temporary path would not be replaced in turn.
        EXPECT_TRUE(printed.contains(QStringLiteral("%1 Re %2: 3 of 3 angles -> ").arg(section, QLatin1String(re))));
    }
}

struct StemsCase {
    const char* name;
    QStringList files;
    QStringList stems;
};

class PolarCsvStemsTest : public ::testing::TestWithParam<StemsCase> {};

TEST_P(PolarCsvStemsTest, GivesEveryFileANameOfItsOwn) { EXPECT_EQ(polarCsvStems(GetParam().files), GetParam().stems); }

// A number is given only if no file in the list has that stem by itself. In numberTakenByAFile the
// second naca would become naca-2, but the third file is already called that, so it moves on to
// naca-3; this needs all the names to be known before the first number is given. Only the last
// suffix is cut off, so naca.2412.dat keeps its inner dot.
const StemsCase stemsCases[] = {
    {"distinct", {"a/naca.dat", "b/clark.dat"}, {"naca", "clark"}},
    {"sameNameInThreeFolders", {"a/naca.dat", "b/naca.dat", "c/naca.dat"}, {"naca", "naca-2", "naca-3"}},
    {"numberTakenByAFile", {"a/naca.dat", "b/naca.dat", "naca-2.dat"}, {"naca", "naca-3", "naca-2"}},
    {"sameFileTwice", {"naca.dat", "naca.dat"}, {"naca", "naca-2"}},
    {"dotsInTheName", {"a/naca.2412.dat", "b/naca.2412.dat"}, {"naca.2412", "naca.2412-2"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PolarCsvStemsTest, ::testing::ValuesIn(stemsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two sections of the same file name in two folders give two CSV files, each
// line naming its section file and the CSV written for it.
TEST(PolarCommandTest, SameFileNameInTwoFoldersGivesTwoCsvFiles)
{
    const FakeXfoil xfoil; // 6 of the 7 angles from -2° to 4°
    QTemporaryDir dir;
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    const QString first = dir.filePath(QStringLiteral("a/naca.dat"));
    const QString second = dir.filePath(QStringLiteral("b/naca.dat"));
    writeSectionFile(NativePath::fromText(first), "NACA 0012", NacaFormula{}.points(60));
    // The second outline differs from the first on purpose. The cache key is made from the points
    // and not from the file name, so equal outlines could be answered by one entry.
    writeSectionFile(NativePath::fromText(second), "NACA 2412", NacaFormula::fourDigit(2412).points(60));
    PolarSettings settings;
    settings.reynoldsNumbers = {100000};
    settings.alphaFrom = -2;
    settings.alphaTo = 4;
    settings.alphaStep = 1;
    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    const QString folder = dir.filePath(QStringLiteral("out"));
    polarCommand({first, second}, settings, folder, out, err);
    qputenv("XDG_CACHE_HOME", savedCache);

    // Pairs each section file with the CSV it must get: the first in the argument list keeps the
    // plain name and the second takes the number.
    for (const auto& [file, csv] : {std::pair{first, QStringLiteral("naca_re100000.csv")},
                                    std::pair{second, QStringLiteral("naca-2_re100000.csv")}}) {
        const QString path = QDir(folder).filePath(csv);
        EXPECT_TRUE(QFile::exists(path)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("%1 Re 100000: 6 of 7 angles -> %2").arg(file, path)))
            << printed.toStdString();
    }
    // Two files at one Reynolds number make two jobs.
    EXPECT_EQ(xfoil.jobCount(), 2);
}

} // namespace
