/*
 * Checks how section files (a name line, then lines of X and Y) are read, written and named. The
 * tests climb from a single run of characters through the line reader to whole files on disk, then
 * go back from one formatted number to a saved file. Parsed values are compared almost exactly,
 * while values that went through written text are compared to five decimals. Save failures are
 * provoked with real folders, size limits and access rights. At the end a separately coded count
 * of lines and words is set against the parser over a corpus, and the samples must match the
 * writer byte for byte.
 */
#include "base/errors.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <locale.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Points = std::vector<SectionPoint>;

// Equal up to the last bits of the extended-precision result.
bool closeTo(long double actual, long double expected)
{
    // The overflow cases need this shortcut: infinity minus infinity is NaN, and a comparison with
    // NaN is false, so equal infinities would fail below.
    if (actual == expected)
        return true;
    // The scale never drops below 1, so expected values under 1 in size get a fixed tolerance of 4
    // epsilon and larger ones a relative tolerance.
    const long double scale = std::max(1.0L, std::fabs(expected));
    return std::fabs(actual - expected) <= 4 * std::numeric_limits<long double>::epsilon() * scale;
}

// A value read back from its written text: five decimals, and no more than
// 18 significant digits for large values.
bool withinWritten(long double back, long double value)
{
    // Half a unit of the fifth decimal is the most that rounding can move a value: -0.0000049 is
    // written as -0.00000 and comes back 0.0000049 away, just inside the limit.
    return std::fabs(back - value) <= 0.000005L + std::fabs(value) * 1e-17L;
}

// A fatal failure here leaves only this helper, and the calling test goes on. The sizes are
// compared first because the loop indexes both lists by the expected size.
void expectPoints(const Points& actual, const Points& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(closeTo(actual[i].x, expected[i].x)) << "point " << i << " x " << double(actual[i].x);
        EXPECT_TRUE(closeTo(actual[i].y, expected[i].y)) << "point " << i << " y " << double(actual[i].y);
    }
}

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with content that is not empty.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing alone truncates an existing file. The bytes are surely on disk only after
// the QFile is destroyed at the end, so the file may be read back once this returns. The ASSERT
// macros require the void return type.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// ---------------------------------------------------------------- number runs

struct RunCase {
    // Becomes the last part of the test's name, so it has to be unique within its table and hold
    // only letters and digits.
    const char* name;
    std::string run;
    long double value;
};

// googletest finds this through the namespace of its argument, so it has to stay beside the type.
// It makes failure reports show the case name instead of raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class NumberRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(NumberRunTest, GivesItsValue)
{
    const RunCase& c = GetParam();
    const long double value = parseNumberRun(c.run);
    EXPECT_TRUE(closeTo(value, c.value)) << c.run << " gave " << double(value);
}

const long double inf = std::numeric_limits<long double>::infinity();

// A run that is a number throughout gives its value. A broken one gives the digits met up to the
// break as a whole number, without sign, point or exponent mark: "0.5x" gives 05, so 5; "1.5e3x"
// gives 153; "1.2.3" breaks at the second point and gives 12; "1,25" breaks at the comma and gives
// 1. With no digit before the break the result is 0. The 1e4000 case needs a long double with a
// wider range than double.
INSTANTIATE_TEST_SUITE_P(
    Runs, NumberRunTest,
    ::testing::Values(RunCase{"Plain", "0.12345", 0.12345L}, RunCase{"SignedExponent", "-1.5E-2", -0.015L},
                      RunCase{"NoIntegerDigits", ".5", 0.5L}, RunCase{"NoDecimals", "5.", 5.0L},
                      RunCase{"LonePoint", ".", 0.0L}, RunCase{"LoneExponent", "e5", 0.0L},
                      RunCase{"DecimalComma", "1,25", 1.0L}, RunCase{"TrailingLetter", "0.5x", 5.0L},
                      RunCase{"SignAndPointIgnoredWhenBroken", "-0.25abc", 25.0L},
                      RunCase{"ExponentWithoutDigit", "1.5e", 15.0L}, RunCase{"Letters", "abc", 0.0L},
                      RunCase{"LoneSign", "-", 0.0L}, RunCase{"LonePlus", "+", 0.0L},
                      RunCase{"PlusSign", "+2.5", 2.5L}, RunCase{"CapitalExponentPlus", "2.5E+3", 2500.0L},
                      RunCase{"ExponentDigitsCountWhenBrokenAfter", "1.5e3x", 153.0L},
                      RunCase{"SecondPoint", "1.2.3", 12.0L}, RunCase{"ExponentSignWithoutDigit", "7e-", 7.0L},
                      RunCase{"LeadingZeros", "000.000125", 0.000125L},
                      RunCase{"TwentyFiveDigits", "1234567890.123456789012345", 1234567890.123456789012345L},
                      RunCase{"BrokenLongDigitRun", "12345678901234567890123x", 12345678901234567890123.0L},
                      RunCase{"OverflowIsInfinite", "1e5000", inf}, RunCase{"NegativeOverflow", "-1e5000", -inf},
                      RunCase{"UnderflowIsZero", "1e-5000", 0.0L},
                      RunCase{"HugeExponentDigits", "1e99999999999999999999", inf},
                      RunCase{"LargestExtendedRange", "1e4000", 1e4000L},
                      RunCase{"SixtyFourCharacters", "0." + std::string(61, '0') + "5", 5e-62L}),
    [](const auto& info) { return std::string(info.param.name); });

// A run stops after 64 characters; the rest starts the next number.
TEST(NumberRunLength, SixtyFiveCharactersSplitIntoTwoNumbers)
{
    // One digit and 63 zeros make exactly 64 characters, the longest run that is read whole, with
    // the value 1e63.
    const std::string run64 = "1" + std::string(63, '0');
    SectionReader exact(QByteArray::fromStdString(run64 + " 7"));
    EXPECT_TRUE(closeTo(exact.readNumber(), 1e63L));
    EXPECT_EQ(exact.readNumber(), 7.0L);

    // The word is now 66 characters long: the first 64 still give 1e63, and the remaining "25" is
    // a number of its own although no blank stands before it.
    SectionReader split(QByteArray::fromStdString(run64 + "25 7"));
    EXPECT_TRUE(closeTo(split.readNumber(), 1e63L));
    EXPECT_EQ(split.readNumber(), 25.0L);
    EXPECT_EQ(split.readNumber(), 7.0L);
    EXPECT_EQ(split.readNumber(), 0.0L) << "at the end of the data a number reads as 0";
}

TEST(NumberRunSign, NegativeZeroKeepsItsSign)
{
    // The sign bit is asked for directly because -0.0 == 0.0 is true, so a comparison of values
    // could not tell the two apart.
    EXPECT_TRUE(std::signbit(parseNumberRun("-0.0")));
    EXPECT_FALSE(std::signbit(parseNumberRun("0.0")));
}

// ---------------------------------------------------------------- whole files

struct FileCase {
    const char* name;
    QByteArray content;
    QByteArray sectionName;
    Points points;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class SectionContentTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(SectionContentTest, ReadsNameAndPoints)
{
    const FileCase& c = GetParam();
    const SectionFile file = parseSectionFile(c.content);
    EXPECT_EQ(file.name, c.sectionName);
    expectPoints(file.points, c.points);
}

// The reading, disk and writing tests share these points, and several of them spell out the
// matching text, so a change here has to be repeated in those texts.
const Points demoPoints = {{1, 0.00126L}, {0.5L, -0.05294L}, {0, 0}};

// A point takes the next two numbers, across line ends if need be, and then drops the rest of the
// line that held Y. In OneNumberTakesYFromNextLine, X is 0.5, Y is the 0.4 of the next line, and
// 0.1 is dropped. A lone number at the very end gets Y 0, but trailing blanks or control
// characters must not start a point. In LfCrIsTwoLineEnds the CR after the LF only makes an empty
// line, which is skipped.
INSTANTIATE_TEST_SUITE_P(
    Files, SectionContentTest,
    ::testing::Values(
        FileCase{"WorkedExampleCrLf", "Demo 12\r\n1.00000  0.00126\r\n0.50000 -0.05294\r\n0.00000  0.00000\r\n",
                 "Demo 12", demoPoints},
        FileCase{"CrOnly", "Demo 12\r1.00000  0.00126\r0.50000 -0.05294\r0.00000  0.00000\r", "Demo 12", demoPoints},
        FileCase{"LfOnly", "Demo 12\n1.00000  0.00126\n0.50000 -0.05294\n0.00000  0.00000\n", "Demo 12", demoPoints},
        FileCase{"LastLineWithoutLineEnd", "Demo 12\r\n1 0.00126\r\n0.5 -0.05294\r\n0 0", "Demo 12", demoPoints},
        FileCase{"CtrlZEndsTheData", QByteArray("N\r\n1 2\r\n3 4\x1a\r\n5 6\r\n"), "N", {{1, 2}, {3, 4}}},
        FileCase{"CtrlZInNameLine", QByteArray("Na\x1ame\r\n1 2\r\n"), "Na", {}},
        FileCase{"OneNumberTakesYFromNextLine", "N\r\n0.5\r\n0.4 0.1\r\n0.2 0.3\r\n", "N", {{0.5L, 0.4L}, {0.2L, 0.3L}}},
        FileCase{"ThreeNumbersGiveFirstTwo", "N\r\n1 2 3\r\n4 5\r\n", "N", {{1, 2}, {4, 5}}},
        FileCase{"BlankLinesSkipped", "N\r\n\r\n1 2\r\n   \r\n\r\n3 4\r\n", "N", {{1, 2}, {3, 4}}},
        FileCase{"TrailingEmptyLineAddsNoPoint", "N\r\n1 2\r\n\r\n", "N", {{1, 2}}},
        FileCase{"TrailingBlanksAddNoPoint", "N\r\n1 2\r\n  \t \r\n \n", "N", {{1, 2}}},
        FileCase{"TrailingControlCharactersAddNoPoint", QByteArray("N\r\n1 2\r\n\x01\x02\x1f\r\n"), "N",
                 {{1, 2}}},
        FileCase{"LastLineSingleNumberGetsYZero", "N\r\n1 2\r\n0.3\r\n", "N", {{1, 2}, {0.3L, 0}}},
        FileCase{"TabsSeparate", "N\r\n\t1\t\t2\t\r\n", "N", {{1, 2}}},
        FileCase{"DecimalComma", "N\r\n1,25 0,5\r\n", "N", {{1, 0}}},
        FileCase{"EmptyFile", "", "", {}},
        FileCase{"NameOnly", "Just a name", "Just a name", {}},
        FileCase{"NameOnlyWithLineEnd", "Just a name\r\n", "Just a name", {}},
        FileCase{"EmptyNameLine", "\r\n1 2\r\n", "", {{1, 2}}},
        FileCase{"NameKeepsBlanks", "  \tDemo 12 \t\r\n1 2\r\n", "  \tDemo 12 \t", {{1, 2}}},
        FileCase{"NameBytesKept", QByteArray("Caf\xe9 \xff\r\n1 2\r\n"), QByteArray("Caf\xe9 \xff"), {{1, 2}}},
        FileCase{"LfCrIsTwoLineEnds", "N\n\r1 2\n\r3 4", "N", {{1, 2}, {3, 4}}},
        FileCase{"ExponentsAndSigns", "N\r\n+1.0E+0 -2.5e-1\r\n", "N", {{1, -0.25L}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading a line stops in front of its end, so each readLine needs a skipLine after it to reach
// the next line.
TEST(SectionReaderTest, LineOperationsTreatEachLineEndAlike)
{
    SectionReader reader(QByteArray("a\rb\r\nc\nd"));
    EXPECT_EQ(reader.readLine(), "a");
    EXPECT_EQ(reader.readLine(), "") << "the line end stays unread";
    reader.skipLine();
    EXPECT_EQ(reader.readLine(), "b");
    // CR LF has to go as one line end here; if only the CR were passed, the next readLine would
    // give an empty string instead of "c".
    reader.skipLine();
    EXPECT_EQ(reader.readLine(), "c");
    reader.skipLine();
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "d");
    EXPECT_TRUE(reader.atEnd());
    // Skipping at the end of the data has to be harmless, because the last line may have no line
    // end.
    reader.skipLine();
    EXPECT_TRUE(reader.atEnd());
}

// Each test gets a fresh fixture and so its own temporary folder, which is deleted with its
// content when the fixture is destroyed.
class SectionFileOnDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(SectionFileOnDisk, MissingFileOrFolderReadsAsEmpty)
{
    // A folder with a file's name covers a path that exists but has no content to read; it has to
    // give the same empty result as a missing one.
    QDir(dir.path()).mkdir("folder.dat");
    for (const QString& name : {QStringLiteral("missing.dat"), QStringLiteral("folder.dat")}) {
        const SectionFile file = readSectionFile(path(name));
        EXPECT_TRUE(file.name.isEmpty()) << name.toStdString();
        EXPECT_TRUE(file.points.empty()) << name.toStdString();
        EXPECT_TRUE(readSectionName(path(name)).isEmpty()) << name.toStdString();
    }
}

TEST_F(SectionFileOnDisk, FileReadsLikeItsContent)
{
    const QByteArray content = "Demo 12\r\n1.00000  0.00126\r\n0.50000 -0.05294\r\n0.00000  0.00000\r\n";
    writeBytes(path("demo.dat"), content);
    const SectionFile file = readSectionFile(path("demo.dat"));
    EXPECT_EQ(file.name, "Demo 12");
    expectPoints(file.points, demoPoints);
}

TEST_F(SectionFileOnDisk, NameIsTheFirstLineOnly)
{
    const QByteArray longName(1000, 'n'); // longer than one small read
    // The Ctrl-Z content is written as two adjacent literals because a hex escape swallows each
    // hex digit that follows it, and the B would become part of the code.
    const struct {
        const char* file;
        QByteArray content;
        QByteArray name;
    } cases[] = {
        {"crlf.dat", "  NACA 0012 \r\n1 2\r\n", "  NACA 0012 "}, {"cr.dat", "A\rB\r", "A"},
        {"lf.dat", "A\nB\n", "A"},           {"ctrlz.dat", QByteArray("A\x1a" "B\r\n"), "A"},
        {"noend.dat", "Only", "Only"},       {"empty.dat", "", ""},
        {"long.dat", longName + "\r\n1 2\r\n", longName},
    };
    for (const auto& c : cases) {
        writeBytes(path(c.file), c.content);
        EXPECT_EQ(readSectionName(path(c.file)), c.name) << c.file;
    }
}

// ---------------------------------------------------------------- writing

struct NumberCase {
    const char* name;
    long double value;
    // A minimum only: shorter text is filled with blanks on the left, and longer text is never
    // cut, as 1e20 with width 9 shows.
    int width;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class FileNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FileNumberTest, WritesFiveDecimals)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(formatFileNumber(c.value, c.width), QByteArray(c.text));
}

// Halves round away from zero, and a negative value that rounds to zero keeps its minus sign.
// Rounding goes in two steps, first to 17 decimals or 18 significant digits, then to five
// decimals. So 0.123454999999999996 first becomes 0.12345500000000000 and then 0.12346, although
// rounding it once would give 0.12345.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FileNumberTest,
    ::testing::Values(NumberCase{"One", 1, 7, "1.00000"}, NumberCase{"SmallY", 0.00126L, 9, "  0.00126"},
                      NumberCase{"NegativeY", -0.05294L, 9, " -0.05294"}, NumberCase{"Zero", 0, 9, "  0.00000"},
                      NumberCase{"NegativeZero", -0.0L, 9, " -0.00000"},
                      NumberCase{"MinusOneMillionth", -0.000001L, 9, " -0.00000"},
                      NumberCase{"MinusFourMillionths", -0.000004L, 9, " -0.00000"},
                      NumberCase{"FiveMillionthsRoundUp", 0.000005L, 9, "  0.00001"},
                      NumberCase{"DoubleFiveMillionths", double(0.000005), 9, "  0.00001"},
                      NumberCase{"HalfAwayFromZero", -0.123455L, 9, " -0.12346"},
                      NumberCase{"BelowHalf", 0.1234549L, 9, "  0.12345"},
                      NumberCase{"CarryIntoInteger", 9.999995L, 7, "10.00000"},
                      NumberCase{"EighteenDigitsThenSixthDecimal", 12345.678905L, 9, "12345.67891"},
                      // Values at the line where taking 17 decimals (or 18 digits)
                      // decides the sixth decimal; glibc's printf shows their digits.
                      NumberCase{"SeventeenDecimalsJustBelowLine", 0.123454999999999995L, 9, "  0.12345"},
                      NumberCase{"SeventeenDecimalsJustAboveLine", 0.123454999999999996L, 9, "  0.12346"},
                      NumberCase{"SeventeenDecimalsCarryNegative", -2.000004999999999995L, 9, " -2.00001"},
                      NumberCase{"EighteenDigitsCarry", 12345.678904999999995L, 9, "12345.67891"},
                      NumberCase{"WideX", 10.5L, 7, "10.50000"}, NumberCase{"NegativeX", -0.5L, 7, "-0.50000"},
                      NumberCase{"TwoDigitY", 12.25L, 9, " 12.25000"},
                      NumberCase{"Large", 1e20L, 9, "100000000000000000000.00000"},
                      NumberCase{"VeryLarge", 1.5e30L, 0, "1500000000000000000000000000000.00000"},
                      NumberCase{"NoWidth", 0.5L, 0, "0.50000"}),
    [](const auto& info) { return std::string(info.param.name); });

// X fills at least 7 characters and Y at least 9, which normally leaves a blank between them.
// "-10.00000" and "123.40000" fill all 9 themselves, so there an extra blank has to be put in
// front.
TEST(PointLineTest, FieldWidthsAndSeparation)
{
    const struct {
        long double x, y;
        const char* line;
    } cases[] = {
        {1, 0.00126L, "1.00000  0.00126"},     {0.5L, -0.05294L, "0.50000 -0.05294"},
        {0.5L, 12.5L, "0.50000 12.50000"},      {0.5L, -9.5L, "0.50000 -9.50000"},
        {0.5L, -10, "0.50000 -10.00000"},       {0.5L, 123.4L, "0.50000 123.40000"},
        {-0.5L, 0.1L, "-0.50000  0.10000"},     {12.5L, -0.1L, "12.50000 -0.10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPointLine(c.x, c.y), QByteArray(c.line));
}

TEST(SectionContentWriting, WorkedExample)
{
    EXPECT_EQ(sectionFileContent("Demo 12", demoPoints),
              QByteArray("Demo 12\r\n1.00000  0.00126\r\n0.50000 -0.05294\r\n0.00000  0.00000\r\n"));
    // Without points the content is the name line alone, and the name's bytes go out unchanged,
    // outer blanks and non-UTF-8 bytes included.
    EXPECT_EQ(sectionFileContent(" raw \xe9 ", {}), QByteArray(" raw \xe9 \r\n"));
}

TEST(SectionContentWriting, ReadsBackRoundedToFiveDecimals)
{
    // The values include carries, such as 9.999996 to 10.00000, and Y values that fill or exceed
    // their field. Without a blank before -123.45000, X and Y would be read back as one broken
    // run.
    const Points points = {{1, 0},          {0.123456L, -0.0000049L}, {-0.25L, 9.999996L}, {0.5L, -10},
                           {0.5L, -123.45L}, {0.5L, 99.999996L},       {0.5L, 1234567.5L}, {-12.5L, -1e7L}};
    const SectionFile file = parseSectionFile(sectionFileContent("Back", points));
    EXPECT_EQ(file.name, "Back");
    ASSERT_EQ(file.points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(withinWritten(file.points[i].x, points[i].x)) << "point " << i;
        EXPECT_TRUE(withinWritten(file.points[i].y, points[i].y)) << "point " << i;
    }
}

TEST_F(SectionFileOnDisk, WriteReplacesTheFile)
{
    // The old content is longer than the new one, so overwriting it in place without truncating
    // would leave a tail that the byte comparison shows.
    writeBytes(path("a.dat"), "old content that is longer than the new one\r\n1 2\r\n3 4\r\n5 6\r\n");
    writeSectionFile(path("a.dat"), "Demo 12", demoPoints);
    EXPECT_EQ(readBytes(path("a.dat")), sectionFileContent("Demo 12", demoPoints));
    // Hidden entries are listed too, so that a leftover temporary file with a leading dot would be
    // seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.dat"});

    writeSectionFile(path("new.dat"), QByteArray("Caf\xe9"), {{0.5L, 0.25L}});
    EXPECT_EQ(readBytes(path("new.dat")), QByteArray("Caf\xe9\r\n0.50000  0.25000\r\n"));
}

// Every failure leaves the old file as it was, and no temporary file behind.
class SaveFailureTest : public SectionFileOnDisk {
protected:
    QByteArray old = "Old\r\n1.00000  0.00000\r\n";
    QString data;

    // The target lies in a subfolder, so a test can take away rights on it without touching the
    // temporary folder itself.
    void SetUp() override
    {
        data = path("Data");
        QDir(dir.path()).mkdir("Data");
        writeBytes(data + "/a.dat", old);
    }

    // Runs after failed and skipped tests as well, and before the temporary folder is destroyed. A
    // folder left at mode 0555 would keep an ordinary user from deleting the files in it.
    void TearDown() override
    {
        QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The name b.dat is accepted because one test makes a folder of that name; a temporary file
    // under another name fails the check.
    void expectOldFileIntact() const
    {
        EXPECT_EQ(readBytes(data + "/a.dat"), old);
        const QStringList left = QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(left == QStringList{"a.dat"} || left == (QStringList{"a.dat", "b.dat"}))
            << left.join(' ').toStdString();
    }
};

// Only SaveError is turned into text; another exception passes on to the caller. Success gives a
// text too, so a save that should have failed shows up as a plain mismatch of messages.
QString saveErrorMessage(const std::function<void()>& save)
{
    try {
        save();
        return QStringLiteral("no SaveError");
    } catch (const SaveError& e) {
        return e.message();
    }
}

TEST_F(SaveFailureTest, FolderWhereTheFileShouldBe)
{
    QDir(data).mkdir("b.dat");
    EXPECT_EQ(saveErrorMessage([&] { writeSectionFile(data + "/b.dat", "New", demoPoints); }),
              "Cannot save \"" + data + "/b.dat\": Filename refers to a directory");
    // The folder has to survive: a save may neither remove it nor put a file in its place.
    EXPECT_TRUE(QFileInfo(data + "/b.dat").isDir());
    expectOldFileIntact();
}

TEST_F(SaveFailureTest, MissingFolder)
{
    EXPECT_EQ(saveErrorMessage([&] { writeSectionFile(data + "/none/a.dat", "New", demoPoints); }),
              "Cannot save \"" + data + "/none/a.dat\": No such file or directory");
    expectOldFileIntact();
}

// The file size limit makes writes fail part way, as a full disk does.
TEST_F(SaveFailureTest, WriteFailsPartWay)
{
    for (std::size_t count : {std::size_t(100), std::size_t(5000)}) { // buffered and direct writes
        const Points many(count, SectionPoint{0.5L, 0.25L});
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG, which is the "File too large" expected below.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise the
        // soft one again afterwards.
        limited.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QString message = saveErrorMessage([&] { writeSectionFile(data + "/a.dat", "New", many); });
        // The limit holds for the whole process, so it is lifted before the checks, which may
        // write test output to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(message, "Cannot save \"" + data + "/a.dat\": File too large") << count;
        expectOldFileIntact();
    }
}

// The SaveError message of save, or "no SaveError". Root may write into any
// folder, so as root the save runs in a child process as the user "nobody"
// (uid 65534); nullopt when that user cannot be taken.
std::optional<QString> saveErrorAsOrdinaryUser(const std::function<void()>& save)
{
    if (geteuid() != 0)
        return saveErrorMessage(save);
    // The pipe has to exist before the fork so that both processes hold its ends; the child's
    // memory is a copy, and a message stored there would not reach the parent.
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The group goes first: once the user is changed, the process no longer has the right to
        // change its group.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const QByteArray message = saveErrorMessage(save).toUtf8();
        const bool sent = write(channel[1], message.constData(), std::size_t(message.size())) == message.size();
        // _exit skips destructors and exit handlers, so the child neither deletes the parent's
        // temporary folder nor prints buffered test output a second time.
        _exit(sent ? 0 : 4);
    }
    // While the parent held its own write end open, the pipe would never report its end, and the
    // loop below would wait forever.
    close(channel[1]);
    QByteArray message;
    char buffer[512];
    // A read may return only part of the message, so the pieces are joined until 0 marks the end.
    // Reading comes before waitpid because a child blocked on a full pipe would never exit.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Exit codes 3 (user not taken) and 4 (message not sent), as well as death by a signal, all
    // end up as "no answer", on which the caller skips its test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

TEST_F(SaveFailureTest, NoWriteAccess)
{
    // The read-only folder refuses any new file inside it. In the second case the folder would
    // allow a rename over the read-only file, so the writer itself has to refuse to replace it.
    const struct {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        QString reason;
    } cases[] = {
        {"read-only folder", 0555, 0644, "Permission denied"},
        {"read-only file", 0755, 0444, "Existing file " + data + "/a.dat is not writable"},
    };
    const QByteArray folder = QFile::encodeName(data);
    const QByteArray file = QFile::encodeName(data + "/a.dat");
    // QTemporaryDir gives access to its owner alone, so the other user could not even reach the
    // Data folder inside it.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    if (geteuid() == 0) { // the child's own folder and file, but without write rights
        ASSERT_EQ(chown(folder.constData(), 65534, 65534), 0);
        ASSERT_EQ(chown(file.constData(), 65534, 65534), 0);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both modes are set for each case, so the second one gets back the folder rights that the
        // first took away.
        ASSERT_EQ(chmod(folder.constData(), c.folderMode), 0);
        ASSERT_EQ(chmod(file.constData(), c.fileMode), 0);
        const auto message = saveErrorAsOrdinaryUser([&] { writeSectionFile(data + "/a.dat", "New", demoPoints); });
        if (!message)
            GTEST_SKIP() << "cannot run as an ordinary user here";
        EXPECT_EQ(*message, "Cannot save \"" + data + "/a.dat\": " + c.reason);
        expectOldFileIntact();
    }
}

// ---------------------------------------------------------------- names

TEST(SectionNameText, DecodesUtf8ElseLatin1AndKeepsBytes)
{
    EXPECT_EQ(decodeSectionName("NACA 0012"), "NACA 0012");
    EXPECT_EQ(decodeSectionName("Caf\xc3\xa9"), QString::fromUtf8("Café"));
    // Two different byte forms decode to the same text, so the text alone cannot say which bytes
    // the file held. That is why encoding, below, also takes the old bytes.
    EXPECT_EQ(decodeSectionName("Caf\xe9"), QString::fromUtf8("Café"));
    EXPECT_EQ(decodeSectionName("\xc3"), QString::fromUtf8("Ã")) << "a cut UTF-8 sequence is Latin-1";

    // Text that still equals the decoded old bytes gives those bytes back, so an untouched Latin-1
    // name is not rewritten. Once the text differs, as with "Café 2", the whole name becomes
    // UTF-8.
    EXPECT_EQ(encodeSectionName(QString::fromUtf8("Café"), "Caf\xe9"), QByteArray("Caf\xe9"));
    EXPECT_EQ(encodeSectionName(QString::fromUtf8("Café"), "Caf\xc3\xa9"), QByteArray("Caf\xc3\xa9"));
    EXPECT_EQ(encodeSectionName(QString::fromUtf8("Café 2"), "Caf\xe9"), QByteArray("Caf\xc3\xa9 2"));
    EXPECT_EQ(encodeSectionName("  x ", "  x "), QByteArray("  x "));
}

// ---------------------------------------------------------------- the corpus

long double plainValue(const QByteArray& word)
{
    // The fixed "C" locale keeps the point as decimal separator whatever locale the process runs
    // in. It is created once and kept until the process ends.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const long double value = strtold_l(word.constData(), &end, c);
    // A word counts only if it was used up to its last character; NaN marks the others, and reckon
    // then takes the file as not plain.
    return end == word.constData() + word.size() ? value : std::numeric_limits<long double>::quiet_NaN();
}

// The corpus files by an independent reckoning: lines split at CR, CR LF or LF,
// words split at codes up to 32 and cut every 64 characters. A point takes the
// next two words, then the rest of the second word's line is dropped.
struct Reckoning {
    QByteArray name;
    std::size_t points = 0;
    bool plain = true; // every line after the name holds nothing or two numbers
    // One entry for each line after the name, with empty entries for blank lines.
    std::vector<std::vector<QByteArray>> lines;
};

Reckoning reckon(QByteArray bytes)
{
    bytes = bytes.left(bytes.indexOf('\x1a') < 0 ? bytes.size() : bytes.indexOf('\x1a'));
    Reckoning r;
    QByteArray text = bytes;
    // CR LF has to be replaced first; otherwise its CR would turn into a line end of its own and
    // add an empty line.
    text.replace("\r\n", "\n").replace('\r', '\n');
    const QList<QByteArray> lines = text.split('\n');
    r.name = lines.value(0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::vector<QByteArray> words;
        QByteArray word;
        // The added blank closes the last word of the line, so no extra step is needed after the
        // loop.
        for (char c : lines[i] + ' ') {
            // Where char is signed, bytes from 0x80 up are negative and would pass for separators
            // without the cast.
            if (static_cast<unsigned char>(c) > 32) {
                word += c;
                continue;
            }
            for (qsizetype at = 0; at < word.size(); at += 64)
                words.push_back(word.mid(at, 64));
            word.clear();
        }
        if (!words.empty() && (words.size() != 2 || std::isnan(plainValue(words[0])) || std::isnan(plainValue(words[1]))))
            r.plain = false;
        r.lines.push_back(words);
    }
    std::size_t line = 0, word = 0;
    // Steps to the next word, over line ends and empty lines, and returns false when none is left.
    // Afterwards line is still the line of the word just taken, which the loop below relies on.
    auto next = [&]() -> bool {
        while (line < r.lines.size() && word >= r.lines[line].size()) {
            ++line;
            word = 0;
        }
        if (line == r.lines.size())
            return false;
        ++word;
        return true;
    };
    while (next()) {
        // Counted as soon as X is found, because a last X without a Y still makes a point.
        ++r.points;
        if (!next())
            break;
        // Drops what follows Y on its line: for "1 2 3" and then "4 5" the 3 is passed over, which
        // gives two points.
        ++line;
        word = 0;
    }
    return r;
}

TEST(CorpusTest, EveryFileReadsWithAllItsPointsAndWritesBack)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    // Without this check an empty or wrong folder would run the loop zero times.
    ASSERT_FALSE(files.isEmpty()) << "no corpus at " << VENDREL_CORPUS_DIR;
    std::size_t plainFiles = 0;
    for (const QString& fileName : files) {
        SCOPED_TRACE(fileName.toStdString());
        const QString path = corpus.filePath(fileName);
        const Reckoning expected = reckon(readBytes(path));
        const SectionFile file = readSectionFile(path);
        EXPECT_EQ(file.name, expected.name);
        EXPECT_EQ(readSectionName(path), expected.name);
        ASSERT_EQ(file.points.size(), expected.points);

        // In a plain file each line that is not empty is exactly one point, so i can move along
        // with those lines. In other files a point may span lines, and only the name and the count
        // are compared.
        if (expected.plain) {
            ++plainFiles;
            std::size_t i = 0;
            for (const auto& words : expected.lines) {
                if (words.empty())
                    continue;
                ASSERT_TRUE(closeTo(file.points[i].x, plainValue(words[0]))) << "point " << i;
                ASSERT_TRUE(closeTo(file.points[i].y, plainValue(words[1]))) << "point " << i;
                ++i;
            }
        }

        const SectionFile back = parseSectionFile(sectionFileContent(file.name, file.points));
        EXPECT_EQ(back.name, file.name);
        ASSERT_EQ(back.points.size(), file.points.size());
        for (std::size_t i = 0; i < file.points.size(); ++i) {
            ASSERT_TRUE(withinWritten(back.points[i].x, file.points[i].x)) << "point " << i;
            ASSERT_TRUE(withinWritten(back.points[i].y, file.points[i].y)) << "point " << i;
        }
    }
    EXPECT_GT(plainFiles, std::size_t(files.size()) / 2) << "the value check should cover most files";
}

// ---------------------------------------------------------------- samples

// The shipped samples are written exactly as the writer writes them; the
// Original forms are at 100 % relative thickness.
TEST(SampleLibrary, FilesAreInTheWrittenFormAndOriginalsAtFullThickness)
{
    // The samples are found from this source file's own path, two folders up, so the source tree
    // has to be there when the test runs.
    const QDir samples(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../samples");
    const QStringList normal = QDir(samples.filePath("Data")).entryList({"*.dat"}, QDir::Files);
    const QStringList original = QDir(samples.filePath("Original")).entryList({"*.epr"}, QDir::Files);
    EXPECT_GE(normal.size(), 8);
    EXPECT_GE(original.size(), 4);
    for (const QString& name : normal + original) {
        SCOPED_TRACE(name.toStdString());
        const QString path = samples.filePath((name.endsWith(".dat") ? "Data/" : "Original/") + name);
        const QByteArray bytes = readBytes(path);
        const SectionFile file = parseSectionFile(bytes);
        EXPECT_TRUE(file.name.startsWith("NACA "));
        // A fatal check, because the thickness loop below indexes up to point 60.
        ASSERT_EQ(file.points.size(), 61u);
        EXPECT_EQ(sectionFileContent(file.name, file.points), bytes);
        if (!name.endsWith(".epr"))
            continue;
        long double thickness = 0; // upper and lower points stand in mirrored order at the same X
        // Point i pairs with point 60 - i, so 0 to 29 meet 60 to 31, and point 30 in the middle is
        // its own mirror. The largest difference in Y is the thickness, and 1.0 stands for 100 %.
        for (std::size_t i = 0; i < 30; ++i)
            thickness = std::max(thickness, file.points[i].y - file.points[60 - i].y);
        EXPECT_NEAR(double(thickness), 1.0, 0.01);
    }
}

} // namespace
