/*
 * Feeds section files in many foreign layouts to the importer and compares what lands in the
 * library with points listed by hand. All tests but the last go through importBytes, which saves
 * the bytes under a given name, imports them into an empty library and reads the written file
 * back, so parsing, scaling, ordering and writing are checked as one path. Three parameterised
 * suites share that path: layouts that must all give one outline, texts that must be refused, and
 * stored fixtures that do either. The tests at the end take files from the corpus folder, the last
 * one calling parseForeignSection directly and writing nothing.
 */
#include "import/libraryimport.h"
#include "import/sectionimport.h"
#include "geometry/outlinearea.h"
#include "library/sectionfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Points = std::vector<SectionPoint>;

// A small section in this program's order: blunt trailing edge, upper
// surface, leading edge, lower surface.
const Points kDemo = {{1, 0.001L}, {0.5L, 0.06L}, {0.1L, 0.04L}, {0, 0}, {0.1L, -0.03L}, {0.5L, -0.04L}, {1, -0.001L}};

// The sizes are asserted first so that the loop cannot index past the shorter list; that ASSERT
// leaves this function only, and the calling test goes on. The default tolerance suits points that
// five decimals hold exactly. Tests whose points get rounded on writing have to pass a wider one.
void expectPoints(const Points& actual, const Points& expected, long double tolerance = 1e-12L)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(double(actual[i].x), double(expected[i].x), double(tolerance)) << "point " << i;
        EXPECT_NEAR(double(actual[i].y), double(expected[i].y), double(tolerance)) << "point " << i;
    }
}

// Imports bytes saved as fileName into a fresh library and reads the
// written file back as the program reads its own files.
struct Imported {
    ImportOutcome outcome;
    // Filled only when the outcome is Added; otherwise it stays as default-built, so tests check
    // the outcome before they look at it.
    SectionFile file;
    QStringList libraryFiles;
};

// The temporary folder is deleted on return, so everything a test may want to see of the library
// is gathered into the result first.
Imported importBytes(const QString& fileName, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(fileName);
    writeBytes(source, bytes);
    const QString library = dir.filePath("Data");
    Imported result;
    // The library starts out empty and gets one file, so a question about a taken name is itself a
    // failure. Skip is returned only because the callback must answer something.
    result.outcome = importSectionFile(source, library, [](const QString&, const QString&) {
        ADD_FAILURE() << "no collision expected";
        return CollisionChoice::Skip;
    });
    // Listed for refused files as well, where the list has to be empty; a library folder that was
    // never made gives an empty list too.
    result.libraryFiles = QDir(library).entryList(QDir::Files);
    if (result.outcome.kind == ImportOutcome::Kind::Added)
        result.file = readSectionFile(library + "/" + result.outcome.fileName);
    return result;
}

struct LayoutCase {
    const char* name;
    const char* fileName;
    QByteArray bytes;
    QByteArray expectedName;
};

// GoogleTest finds this overload by the argument's type and uses it in its messages, which then
// show the case's name instead of a dump of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ImportLayouts : public ::testing::TestWithParam<LayoutCase> {};

// The demo section as UTF-16 text (the byte-order mark is added where it is used).
constexpr char16_t kUtf16Demo[] =
    u"Demo 12\r\n1 0.001\r\n0.5 0.06\r\n0.1 0.04\r\n0 0\r\n0.1 -0.03\r\n0.5 -0.04\r\n1 -0.001\r\n";
// The first bytes of a PNG picture, with number lines after them.
constexpr char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR 1 0\n0 0\n";

TEST_P(ImportLayouts, WritesTheSectionInOutlineOrder)
{
    const LayoutCase& c = GetParam();
    const Imported imported = importBytes(c.fileName, c.bytes);
    ASSERT_EQ(imported.outcome.kind, ImportOutcome::Kind::Added) << imported.outcome.reason.toStdString();
    // Only the last suffix goes, so "demo 12.txt" is expected as "demo 12.dat".
    EXPECT_EQ(imported.outcome.fileName, QFileInfo(c.fileName).completeBaseName() + ".dat");
    EXPECT_EQ(imported.file.name, c.expectedName);
    expectPoints(imported.file.points, kDemo);
}

// Every case writes the same seven points, so one expected list serves them all. Two surfaces of 4
// points each are 8 lines but 7 points, the shared leading edge counting once; a loop that ends
// where it began loses its repeated point likewise. The UTF-16 text is copied as it lies in
// memory, which fits the little-endian mark put before it, and the 2 bytes taken off its size are
// the closing null character.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ImportLayouts,
    ::testing::Values(
        LayoutCase{"Own", "demo.dat",
                   crlf({"Demo 12", "1.00000  0.00100", "0.50000  0.06000", "0.10000  0.04000", "0.00000  0.00000",
                         "0.10000 -0.03000", "0.50000 -0.04000", "1.00000 -0.00100"}),
                   "Demo 12"},
        LayoutCase{"OwnWithLineFeedsAndTabs", "demo.dat",
                   "Demo 12\n1\t0.001\n0.5\t0.06\n0.1\t0.04\n0\t0\n0.1\t-0.03\n0.5\t-0.04\n1\t-0.001\n", "Demo 12"},
        LayoutCase{"TwoSurfacesWithCounts", "demo.txt",
                   "Demo 12\n 4.  4.\n\n0 0\n0.1 0.04\n0.5 0.06\n1 0.001\n\n0 0\n0.1 -0.03\n0.5 -0.04\n1 -0.001\n",
                   "Demo 12"},
        LayoutCase{"TwoSurfacesWithCountsNoGaps", "demo.txt",
                   "Demo 12\r\n4 4\r\n0 0\r\n0.1 0.04\r\n0.5 0.06\r\n1 0.001\r\n0 0\r\n0.1 -0.03\r\n0.5 -0.04\r\n1 -0.001\r\n",
                   "Demo 12"},
        LayoutCase{"TwoSurfacesLowerFirstWithoutCounts", "demo.txt",
                   "Demo 12\n0 0\n0.1 -0.03\n0.5 -0.04\n1 -0.001\n\n1 0.001\n0.5 0.06\n0.1 0.04\n0 0\n", "Demo 12"},
        LayoutCase{"ColumnsWithCommentsTitleAndHeader", "demo.xy",
                   "# exported from a CAD program\n#\n\nDemo 12\nX/c  Y/c\n1 0.001\n0.5 0.06 # crest\n0.1 0.04\n0 0\n"
                   "0.1 -0.03\n0.5 -0.04\n1 -0.001\n\nSource: wind tunnel notes, 1998\n",
                   "Demo 12"},
        LayoutCase{"ColumnsWithHeaderOnlyTakeTheFileName", "demo 12.txt",
                   "x y\n1 0.001\n0.5 0.06\n0.1 0.04\n0 0\n0.1 -0.03\n0.5 -0.04\n1 -0.001\n", "demo 12"},
        LayoutCase{"SeveralTextLinesAndFortranNumbers", "demo.dat",
                   "Demo 12\nCoordinates as built, not as designed.\n  -2.0  3.0  -2.6  3.4\n"
                   "1.0D+00 1.0D-03\n0.5E+00 0.6E-01\n0.1 0.04\n0 0\n0.1 -3.0e-2\n.5 -.04\n+1. -0.001\n",
                   "Demo 12"},
        LayoutCase{"CommaSeparated", "demo.csv",
                   "\"Demo 12\",\nx,y\n1.0,0.001\n0.5, 0.06\n0.1,0.04\n0,0\n0.1,-0.03\n0.5,-0.04\n1.0,-0.001\n", "Demo 12"},
        LayoutCase{"SemicolonsWithDecimalCommas", "demo.csv",
                   "Demo 12;;\r\nx;y;\r\n1;0,001;\r\n0,5;0,06;\r\n0,1;0,04;\r\n0;0;\r\n0,1;-0,03;\r\n0,5;-0,04;\r\n1;-0,001;\r\n",
                   "Demo 12"},
        LayoutCase{"BlanksWithDecimalCommas", "demo.txt",
                   "Demo 12\n1 0,001\n0,5 0,06\n0,1 0,04\n0 0\n0,1 -0,03\n0,5 -0,04\n1 -0,001\n", "Demo 12"},
        LayoutCase{"Reversed", "demo.dat",
                   "Demo 12\n1 -0.001\n0.5 -0.04\n0.1 -0.03\n0 0\n0.1 0.04\n0.5 0.06\n1 0.001\n", "Demo 12"},
        LayoutCase{"LoopFromTheLeadingEdgeClockwise", "demo.dat",
                   "Demo 12\n0 0\n0.1 0.04\n0.5 0.06\n1 0.001\n1 -0.001\n0.5 -0.04\n0.1 -0.03\n0 0\n", "Demo 12"},
        LayoutCase{"LoopFromTheLeadingEdgeCounterClockwise", "demo.dat",
                   "Demo 12\n0 0\n0.1 -0.03\n0.5 -0.04\n1 -0.001\n1 0.001\n0.5 0.06\n0.1 0.04\n", "Demo 12"},
        // Read as double, 0.999995 would be written 0.99999; the program
        // reads the same text as long double and writes 1.00000.
        LayoutCase{"SixDecimalTiesRoundAsTheProgramReadsThem", "demo.dat",
                   "Demo 12\n0.999995 0.001\n0.5 0.06\n0.1 0.04\n0 0\n0.1 -0.03\n0.5 -0.04\n0.999995 -0.001\n", "Demo 12"},
        LayoutCase{"Utf16WithByteOrderMark", "demo.txt",
                   QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(kUtf16Demo), sizeof kUtf16Demo - 2),
                   "Demo 12"}),
    [](const auto& info) { return std::string(info.param.name); });

// A section with a sharp trailing edge given as a loop from the leading edge
// gains its trailing edge again at the end, so the lower surface reaches it.
TEST(ImportOrder, LoopWithSharpTrailingEdgeIsClosedAtTheTrailingEdge)
{
    // Traced through: the loop runs 0, 0.5, 1, 0.5 in X. Begun at the trailing edge it reads 1,
    // 0.5, 0, 0.5, and the point at 1 is added once more, so four points become five.
    const Imported imported = importBytes("sharp.dat", "Sharp\n0 0\n0.5 0.05\n1 0\n0.5 -0.04\n");
    ASSERT_EQ(imported.outcome.kind, ImportOutcome::Kind::Added);
    expectPoints(imported.file.points, {{1, 0}, {0.5L, 0.05L}, {0, 0}, {0.5L, -0.04L}, {1, 0}});
}

// Counted surfaces are the two surfaces even when the lower one stops short
// of the trailing edge (a cut-out for a flap).
TEST(ImportOrder, CountedSurfacesNeedNotEndAtTheSameTrailingEdge)
{
    // The upper surface is turned round to run 1, 0.5, 0 and the lower one follows with 0.4 and
    // 0.8. The six lines give five points as the leading edge is shared, and no point is added to
    // close the outline at X = 1.
    const Imported imported = importBytes("flap.dat", "Flap\n3 3\n0 0\n0.5 0.06\n1 0.001\n0 0\n0.4 -0.04\n0.8 -0.02\n");
    ASSERT_EQ(imported.outcome.kind, ImportOutcome::Kind::Added);
    expectPoints(imported.file.points, {{1, 0.001L}, {0.5L, 0.06L}, {0, 0}, {0.4L, -0.04L}, {0.8L, -0.02L}});
}

struct RefusalCase {
    const char* name;
    QByteArray bytes;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ImportRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ImportRefusals, GivesTheReasonAndWritesNothing)
{
    // All cases are saved under the same name, so the refusal depends on the bytes alone.
    const Imported imported = importBytes("notes.txt", GetParam().bytes);
    EXPECT_EQ(imported.outcome.kind, ImportOutcome::Kind::Refused);
    // The whole text is compared, so any change to the wording of a reason has to be made here as
    // well.
    EXPECT_EQ(imported.outcome.reason.toStdString(), GetParam().reason);
    EXPECT_TRUE(imported.libraryFiles.isEmpty()) << imported.libraryFiles.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ImportRefusals,
    ::testing::Values(
        RefusalCase{"Empty", "", "the file is empty"},
        RefusalCase{"PlainText", "Shopping list\n3 apples and 2 pears\nmilk, bread\n", "no lines of X Y numbers"},
        RefusalCase{"OneColumn", "Numbers\n1\n2\n3\n4\n", "no lines of X Y numbers"},
        RefusalCase{"Binary", QByteArray(kPngStart, sizeof kPngStart - 1), "not a text file"},
        RefusalCase{"ControlCharacters", QByteArray(40, '\x01') + "\n1 0\n0 0\n1 0\n", "not a text file"},
        RefusalCase{"TwoPoints", "Line\n1 0\n0 0\n", "only 2 points; a section needs at least three"},
        RefusalCase{"OnePoint", "Dot\n0.5 0.5\n", "only 1 point; a section needs at least three"},
        RefusalCase{"AllAtOneX", "Stick\n0.5 0\n0.5 0.1\n0.5 -0.1\n", "all points have the same X"},
        RefusalCase{"CountsThatDoNotMatch", "Cut short\n61. 61.\n0 0\n0.5 0.05\n1 0\n0 0\n0.5 -0.04\n1 0\n",
                    "line 2: the point counts 61 and 61 do not match the 6 points that follow"},
        RefusalCase{"CountsBeyondAnyFile", "Odd\n1e30 4e30\n0 0\n0.5 0.05\n1 0\n", "line 2: 1e30 is too large for a coordinate"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files as other programs write them, from tests/data/import: each comes in
// as the section it holds, at chord 1 in this program's order, or is
// refused with a reason that is true of it; nothing is written on refusal.
struct ForeignFileCase {
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores, and it must differ from the other cases.
    const char* name;
    // Serves twice, as the fixture to read and as the name it is imported under, so a file without
    // a title is expected to yield its own base name, as turbine-solver.dat does.
    const char* file;
    Points points;              // empty: refused
    QByteArray sectionName;
    const char* noteOrReason;   // the note of an added file, or the refusal
};

void PrintTo(const ForeignFileCase& c, std::ostream* os) { *os << c.name; }

class ForeignFiles : public ::testing::TestWithParam<ForeignFileCase> {};

// ADD_FAILURE does not leave the function: a fixture that cannot be opened is reported by name,
// and the test then goes on with empty bytes.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(VENDREL_CORPUS_DIR "/../import/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return file.readAll();
}

TEST_P(ForeignFiles, ComeInRightOrAreRefusedWithTheTrueReason)
{
    const ForeignFileCase& c = GetParam();
    const Imported imported = importBytes(c.file, fixture(c.file));
    // The empty list of points is what marks a refusal, so a case with points left out by mistake
    // is tested as one. The section name is not looked at on this path.
    if (c.points.empty()) {
        EXPECT_EQ(imported.outcome.kind, ImportOutcome::Kind::Refused);
        EXPECT_EQ(imported.outcome.reason.toStdString(), c.noteOrReason);
        EXPECT_TRUE(imported.libraryFiles.isEmpty());
        return;
    }
    ASSERT_EQ(imported.outcome.kind, ImportOutcome::Kind::Added) << imported.outcome.reason.toStdString();
    EXPECT_EQ(imported.file.name, c.sectionName);
    // An empty string here demands that there be no note, so a file that needed no interpreting
    // must not claim any.
    EXPECT_EQ(imported.outcome.note.toStdString(), c.noteOrReason);
    expectPoints(imported.file.points, c.points);
}

// The demo outline with two nose points, 0.001 above and below the axis, in place of the single
// one at 0 0. Both have to survive the import, which makes eight points instead of seven: surfaces
// joined at the nose must drop a point only when it is really the same one.
const Points kSplitNose = {{1, 0.001L}, {0.5L, 0.06L}, {0.1L, 0.04L}, {0, 0.001L},
                           {0, -0.001L}, {0.1L, -0.03L}, {0.5L, -0.04L}, {1, -0.001L}};

// A symmetric section of 41 points, 0.05 apart in X, closed at the trailing
// edge: lone-reference-point.dat's outline.
const Points kFine = {
    {1, 0}, {0.95L, 0.00704L}, {0.9L, 0.01365L}, {0.85L, 0.01987L}, {0.8L, 0.02572L}, {0.75L, 0.0312L},
    {0.7L, 0.03634L}, {0.65L, 0.0411L}, {0.6L, 0.04547L}, {0.55L, 0.04941L}, {0.5L, 0.05286L}, {0.45L, 0.05576L},
    {0.4L, 0.058L}, {0.35L, 0.05947L}, {0.3L, 0.06001L}, {0.25L, 0.05941L}, {0.2L, 0.05737L}, {0.15L, 0.05345L},
    {0.1L, 0.04683L}, {0.05L, 0.03555L}, {0, 0}, {0.05L, -0.03555L}, {0.1L, -0.04683L}, {0.15L, -0.05345L},
    {0.2L, -0.05737L}, {0.25L, -0.05941L}, {0.3L, -0.06001L}, {0.35L, -0.05947L}, {0.4L, -0.058L}, {0.45L, -0.05576L},
    {0.5L, -0.05286L}, {0.55L, -0.04941L}, {0.6L, -0.04547L}, {0.65L, -0.0411L}, {0.7L, -0.03634L}, {0.75L, -0.0312L},
    {0.8L, -0.02572L}, {0.85L, -0.01987L}, {0.9L, -0.01365L}, {0.95L, -0.00704L}, {1, 0}};

// The demo outline with both ends at 1 0, so the trailing edge is sharp and its point stands first
// and last.
const Points kSharpDemo = {{1, 0}, {0.5L, 0.06L}, {0.1L, 0.04L}, {0, 0}, {0.1L, -0.03L}, {0.5L, -0.04L}, {1, 0}};

// Many different layouts lead to the same few lists of points, so a case differs from its
// neighbours mainly in the note or reason. Several remarks on one file are joined by a semicolon,
// the scaling before the curves. Reasons name a line of the fixture, so adding or removing a line
// there shifts the number expected here. A lone point is covered from each side: left aside when
// the outline is whole without it, refused when it lies on the path or beyond the outline, and
// taken as the trailing edge when that is what it completes.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ForeignFiles,
    ::testing::Values(
        ForeignFileCase{"OutlineCamberAndChordInMillimetres", "plotter-export.csv", kDemo, "SD7037-092-88",
                        "scaled from a 175 mm chord; 3 curves: the outline and 2 more (taken: the outline)"},
        ForeignFileCase{"PerCentOfChord", "percent-table.txt", kDemo, "Demo per cent", "scaled from per cent of chord"},
        ForeignFileCase{"ReferencePointAndCountLine", "turbine-solver.dat", kDemo, "turbine-solver",
                        "the point on line 2 is a reference point, not part of the outline"},
        ForeignFileCase{"SurfacesBothFromTheTrailingEdgeWithoutAGap", "both-from-trailing-edge.dat", kDemo, "Demo 12", ""},
        ForeignFileCase{"SortedByXInPairs", "sorted-by-x.csv", kDemo, "sorted-by-x", ""},
        ForeignFileCase{"SortedByXWithoutPairs", "sorted-by-x-unpaired.csv", {}, "",
                        "line 5: X = 0.3 has one point where the others have two; the surfaces cannot be told apart"},
        ForeignFileCase{"Truncated", "truncated.dat", {}, "", "line 5: the file ends in the middle of a line"},
        ForeignFileCase{"OneSurface", "one-surface.dat", {}, "", "only one surface"},
        ForeignFileCase{"FixedHeaderBeforeTheName", "fixed-header.geo", kDemo, "Demo 12", ""},
        ForeignFileCase{"CtrlZInTheTitle", "ctrl-z-title.dat", kDemo, "Demo 12", ""},
        ForeignFileCase{"ValueTooLargeForTheFormat", "huge-value.dat", {}, "", "line 7: 1e308 is too large for a coordinate"},
        ForeignFileCase{"PointFarOffTheSection", "far-point.dat", {}, "", "line 7: a point far off all the others"},
        ForeignFileCase{"NotANumber", "nan-value.dat", {}, "", "line 4: nan is not a finite number"},
        ForeignFileCase{"Infinite", "inf-value.dat", {}, "", "line 6: -inf is not a finite number"},
        ForeignFileCase{"ThreeNumberOutlineBesideTwoNumberCamber", "three-number-outline.txt", kDemo, "Demo 12",
                        "2 curves: the outline and 1 more (taken: the outline)"},
        ForeignFileCase{"TwoNumberOutlineBesideThreeNumberCamber", "two-number-outline.txt", kDemo, "Demo 12",
                        "2 curves: the outline and 1 more (taken: the outline)"},
        ForeignFileCase{"SurfacesWithTheirOwnNosePoints", "unshared-nose.dat", kSplitNose, "Split nose", ""},
        ForeignFileCase{"CountedSurfacesWithTheirOwnNosePoints", "unshared-nose-counted.dat", kSplitNose, "Split nose", ""},
        ForeignFileCase{"SurfacesFromTheTrailingEdgeWithTheirOwnNosePoints", "unshared-nose-from-trailing-edge.dat", kSplitNose,
                        "Split nose", ""},
        ForeignFileCase{"LowerSurfaceFirstWithItsOwnNosePoint", "unshared-nose-lower-first.dat", kSplitNose, "Split nose", ""},
        ForeignFileCase{"SortedByXWithTwoNosePoints", "unshared-nose-sorted.csv", kSplitNose, "unshared-nose-sorted", ""},
        // A point alone between other lines is a curve of one point: left
        // aside only when the outline is whole without it.
        ForeignFileCase{"LonePointBesideAWholeOutline", "lone-reference-point.dat", kFine, "Fine 12",
                        "2 curves: the outline and 1 more (taken: the outline)"},
        ForeignFileCase{"LonePointOnTheOutlinesPath", "lone-last-point.dat", {}, "",
                        "line 9: a point on a line of its own lies on the outline's path; "
                        "whether the outline passes through it is not clear"},
        ForeignFileCase{"LonePointBeyondTheOutline", "lone-point-beyond.dat", {}, "",
                        "line 10: a point on a line of its own lies beyond the outline; whether it belongs to it is not clear"},
        ForeignFileCase{"LoneTrailingEdgePointAfterAComment", "lone-trailing-edge.dat", kSharpDemo, "Sharp apart",
                        "the point on line 8 is the trailing edge, written first and last"},
        // As many lines of three numbers as of two: no count of numbers
        // wins; the shape of each curve decides.
        ForeignFileCase{"TheOutlineTwiceInTwoAndThreeNumbers", "tie-two-outlines.txt", {}, "",
                        "2 closed curves; which one is the outline is not clear"},
        ForeignFileCase{"SurfacesInTwoAndInThreeNumbers", "tie-surfaces-by-columns.txt", kDemo, "Demo 12", ""},
        ForeignFileCase{"CountedSurfacesInThreeNumbers", "counted-xyz.dat", kDemo, "Demo 12", ""},
        ForeignFileCase{"CrossingItself", "crossed.dat", {}, "", "line 4: the outline crosses itself"},
        ForeignFileCase{"Spike", "spike.dat", {}, "", "line 6: a spike, far out of the outline"}),
    [](const auto& info) { return std::string(info.param.name); });

// Real files in this program's own layout import to the points the program
// itself reads from them, rounded to the five decimals a file holds.
TEST(ImportRealFiles, OwnLayoutFilesKeepTheirNameAndPoints)
{
    for (const char* name : {"s1223.dat", "naca747a315.dat", "rae2822.dat", "tasopt-b.dat", "ag24.dat"}) {
        // Adds the file's name to every failure below, including those raised inside expectPoints,
        // which knows only point numbers.
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(VENDREL_CORPUS_DIR "/") + name;
        // The expected points come from the program's own reader instead of a list, so the two
        // readers are checked against each other.
        const SectionFile original = readSectionFile(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const Imported imported = importBytes(name, file.readAll());
        // Being an ASSERT inside the loop, this ends the test at the first file refused, and the
        // names after it are not tried.
        ASSERT_EQ(imported.outcome.kind, ImportOutcome::Kind::Added) << imported.outcome.reason.toStdString();
        EXPECT_EQ(imported.file.name, original.name.trimmed());
        Points expected = original.points;
        if (QByteArray(name) == "tasopt-b.dat")
            expected.erase(expected.begin()); // the program's own reader takes its line of limits as a point
        if (QByteArray(name) == "ag24.dat")
            expected.resize(expected.size() - 2); // and the two lines of notes after the points
        // Rounding to five decimals moves a value by at most half of the last one, 5e-6, and the
        // tolerance leaves a little above that: 0.123456 is written as 0.12346, which is 4e-6 off.
        expectPoints(imported.file.points, expected, 6e-6L);
    }
}

// The same real section written by hand in the two-surface layout (each
// surface from the leading edge, counts first) comes back in outline order.
TEST(ImportRealFiles, TwoSurfaceCopyOfARealSectionMatchesTheOriginal)
{
    const SectionFile original = readSectionFile(QStringLiteral(VENDREL_CORPUS_DIR "/rae2822.dat"));
    // Of several points with the same smallest X the first is taken, and the outline is divided
    // there.
    const auto leading = std::min_element(original.points.begin(), original.points.end(),
        [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; });
    // A reverse iterator refers to the element before its base, so the base is one past the
    // leading edge for the surface to start on it. With five points and the leading edge at index
    // 2, upper becomes 2, 1, 0 and lower 2, 3, 4: the leading edge is in both, and the two counts
    // add up to one more than the points.
    const Points upper(std::make_reverse_iterator(leading + 1), original.points.rend());
    const Points lower(leading, original.points.end());
    // The counts are written with a point after them, as in "3. 3.", so they look like a pair of
    // coordinates and have to be told from one by the lines that follow.
    QByteArray text = "RAE 2822 two-surface\n" + QByteArray::number(qsizetype(upper.size())) + ". "
        + QByteArray::number(qsizetype(lower.size())) + ".\n";
    // Each surface gets a blank line ahead of it, so the first is set off from the counts and the
    // second from the first.
    for (const Points* surface : {&upper, &lower}) {
        text += "\n";
        for (const SectionPoint& p : *surface)
            text += formatPointLine(p.x, p.y) + "\n";
    }
    const Imported imported = importBytes("rae2822.txt", text);
    ASSERT_EQ(imported.outcome.kind, ImportOutcome::Kind::Added) << imported.outcome.reason.toStdString();
    EXPECT_EQ(imported.file.name, "RAE 2822 two-surface");
    // Compared with the undivided original, so the leading edge written twice has to come back as
    // one point; otherwise the sizes differ.
    expectPoints(imported.file.points, original.points, 6e-6L);
}


// Every file of the real collection is a section: each comes in, starts at
// the trailing edge and runs over the upper surface first.
TEST(ImportRealFiles, EveryRealFileComesInStartingAtTheTrailingEdge)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const QStringList names = corpus.entryList({"*.dat"}, QDir::Files);
    // A wrong or empty folder would leave the loop with nothing to do and the test would pass,
    // hence the least number of files.
    ASSERT_GT(names.size(), 2000);
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ImportedSection section;
        try {
            // Parsed without being written to a library, so the points below are those of the
            // parser, not rounded by a file. Refusal arrives here as an exception, not as an
            // outcome.
            section = parseForeignSection(file.readAll(), name);
        } catch (const ImportError& error) {
            // Recorded without stopping, so that one run names all the files that are refused.
            ADD_FAILURE() << name.toStdString() << ": " << error.what();
            continue;
        }
        const auto rightmost = std::max_element(section.points.begin(), section.points.end(),
            [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; });
        // The outline's first point may lie short of the rightmost one by 0.005 of that point's X:
        // with the rightmost at 1, it has to be at 0.995 or beyond. Exact equality would fail on
        // sections whose two trailing-edge points differ slightly in X.
        EXPECT_LE(double(rightmost->x - section.points.front().x), 0.005 * double(rightmost->x))
            << name.toStdString();
        // The sign gives the direction. From the trailing edge over the upper surface and back
        // below is counter-clockwise, which makes the area positive: for 1 0, 0.5 0.05, 0 0, 0.5
        // -0.04 the usual cross sum is 0.05 + 0.04 = 0.09. Run the other way round it would be
        // -0.09.
        EXPECT_GT(double(twiceSignedArea(section.points)), 0.0) << name.toStdString();
    }
}

} // namespace
