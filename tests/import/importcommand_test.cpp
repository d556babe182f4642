/*
 * Runs importCommand on real files in a temporary folder and checks the three things a caller
 * sees: the exit code, the text on both streams and the files left in the library. Each test
 * starts from the same folder, filled by SetUp, and goes through run, which collects the two
 * streams in strings.
 */
#include "import/importcommand.h"
#include "library/sectionfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder with a good section, a text that is not one, and a library that
// already holds a section named like the good one.
class ImportCommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkpath("Data");
        // The title differs from that of the file to be imported, so the name read back tells
        // whether the library file was replaced.
        writeBytes(path("Data/wing.dat"), crlf({"Old wing", "1.00000  0.00000", "0.00000  0.00000", "1.00000  0.00000"}));
        writeBytes(path("wing.dat"), "Wing 14\n1 0\n0.5 0.07\n0 0\n0.5 -0.03\n1 0\n");
        writeBytes(path("tail.csv"), "Tail;\n1;0\n0,5;0,04\n0;0\n0,5;-0,04\n1;0\n");
        writeBytes(path("readme.txt"), "Sections for the 2026 glider.\n");
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }

    // The streams live only for the call, so both strings are complete when it returns and can be
    // compared at once.
    int run(const QStringList& files, bool replace = false)
    {
        QTextStream out(&outText);
        QTextStream err(&errText);
        return importCommand(files, path("Data"), replace, out, err);
    }

    QTemporaryDir dir;
    QString outText;
    QString errText;
};

TEST_F(ImportCommandLine, OneLinePerFileAndFailureWhenAnyIsRefused)
{
    const int code = run({path("wing.dat"), path("tail.csv"), path("readme.txt")});
    // One refused file is enough for 1, although tail.csv of the same call is added and stays in
    // the library.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(outText, path("wing.dat") + ": skipped, wing.dat is already in the library\n"
                  + path("tail.csv") + ": added as tail.dat\n"
                  + path("readme.txt") + ": refused: no lines of X Y numbers\n");
    EXPECT_TRUE(errText.isEmpty());
    EXPECT_EQ(readSectionFile(path("Data/wing.dat")).name, "Old wing");
    EXPECT_EQ(readSectionFile(path("Data/tail.dat")).points.size(), 5u);
}

TEST_F(ImportCommandLine, ReplaceOnlyWhenAskedAndSuccessWhenNothingIsRefused)
{
    const int code = run({path("wing.dat")}, true);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(outText, path("wing.dat") + ": replaced wing.dat\n");
    EXPECT_EQ(readSectionFile(path("Data/wing.dat")).name, "Wing 14");
}

// The line of a file that was scaled says so.
TEST_F(ImportCommandLine, TheLineOfAScaledSectionSaysFromWhat)
{
    // X runs from 0 to 175, so the chord is 175 mm and the point at 87.5 lies at half chord.
    writeBytes(path("sd7037.csv"), "x (mm),y (mm)\n175,0.2\n87.5,10\n0,0\n87.5,-5\n175,-0.2\n");
    EXPECT_EQ(run({path("sd7037.csv")}), 0);
    EXPECT_EQ(outText, path("sd7037.csv") + ": added as sd7037.dat, scaled from a 175 mm chord\n");
    EXPECT_EQ(readSectionFile(path("Data/sd7037.dat")).points.size(), 5u);
}

TEST_F(ImportCommandLine, NoFilesIsAUsageMistakeOnTheErrorStream)
{
    // A call without files has a code of its own, apart from the 1 of a refused file.
    EXPECT_EQ(run({}), 2);
    EXPECT_TRUE(outText.isEmpty());
    EXPECT_EQ(errText, "vendrel --import: no section files given\n");
    EXPECT_EQ(readSectionFile(path("Data/wing.dat")).name, "Old wing");
}

} // namespace
