#include "import/libraryimport.h"
#include "library/sectionfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kOldFile = crlf({"Old section", "1.00000  0.00000", "0.00000  0.00000", "1.00000  0.00000"});
const QByteArray kNewSource = "New section\n1 0.01\n0 0\n1 -0.01\n";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A library holding demo.dat and a file demo.txt to be imported over it.
class NameCollision : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkpath("Data");
        writeBytes(library() + "/demo.dat", kOldFile);
        writeBytes(source(), kNewSource);
    }
    QString library() const { return dir.filePath("Data"); }
    QString source() const { return dir.filePath("demo.txt"); }
    QStringList libraryFiles() const { return QDir(library()).entryList(QDir::Files, QDir::Name); }

    // Imports the source, answering the question with choice, and records it.
    ImportOutcome importAnswering(CollisionChoice choice)
    {
        return importSectionFile(source(), library(), [this, choice](const QString& fileName, const QString& freeName) {
            questions << fileName + " / " + freeName;
            return choice;
        });
    }

    QTemporaryDir dir;
    QStringList questions;
};

TEST_F(NameCollision, ReplaceWritesOverTheOldFile)
{
    const ImportOutcome outcome = importAnswering(CollisionChoice::Replace);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Replaced);
    EXPECT_EQ(outcome.fileName, "demo.dat");
    EXPECT_EQ(questions, QStringList{"demo.dat / demo (2).dat"});
    EXPECT_EQ(libraryFiles(), QStringList{"demo.dat"});
    EXPECT_EQ(readSectionFile(library() + "/demo.dat").name, "New section");
}

TEST_F(NameCollision, KeepBothTakesTheNextFreeNameEachTime)
{
    const ImportOutcome first = importAnswering(CollisionChoice::KeepBoth);
    const ImportOutcome second = importAnswering(CollisionChoice::KeepBoth);
    EXPECT_EQ(first.kind, ImportOutcome::Kind::Added);
    EXPECT_EQ(first.fileName, "demo (2).dat");
    EXPECT_EQ(second.fileName, "demo (3).dat");
    EXPECT_EQ(questions, (QStringList{"demo.dat / demo (2).dat", "demo.dat / demo (3).dat"}));
    EXPECT_EQ(libraryFiles(), (QStringList{"demo (2).dat", "demo (3).dat", "demo.dat"}));
    EXPECT_EQ(readAll(library() + "/demo.dat"), kOldFile);
    EXPECT_EQ(readSectionFile(library() + "/demo (3).dat").name, "New section");
}

TEST_F(NameCollision, SkipLeavesTheLibraryAsItWas)
{
    const ImportOutcome outcome = importAnswering(CollisionChoice::Skip);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Skipped);
    EXPECT_EQ(outcome.fileName, "demo.dat");
    EXPECT_EQ(libraryFiles(), QStringList{"demo.dat"});
    EXPECT_EQ(readAll(library() + "/demo.dat"), kOldFile);
}

// A file that cannot be written is refused with the writer's reason and
// leaves what was there.
TEST_F(NameCollision, AFailedWriteIsRefusedWithItsReason)
{
    QFile::remove(library() + "/demo.dat");
    QDir(library()).mkdir("demo.dat"); // a folder where the file would go
    const ImportOutcome outcome = importAnswering(CollisionChoice::Replace);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);
    EXPECT_TRUE(outcome.reason.startsWith("Cannot save")) << outcome.reason.toStdString();
    EXPECT_TRUE(QFileInfo(library() + "/demo.dat").isDir());
}

TEST(ImportNames, LibraryFileNameIsTheBaseNameWithDat)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/x/naca2412.dat", "naca2412.dat"}, {"e387.txt", "e387.dat"},       {"tp96-0.5.dat", "tp96-0.5.dat"},
        {"clarky", "clarky.dat"},                {"S1223.CSV", "S1223.dat"},    {".hidden", ".hidden.dat"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(importFileName(source), expected) << source;
}

TEST(ImportNames, MissingLibraryFolderIsMade)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("wing.txt"), kNewSource);
    const QString library = dir.filePath("Program/Data");
    const ImportOutcome outcome = importSectionFile(dir.filePath("wing.txt"), library, {});
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Added);
    EXPECT_EQ(readSectionFile(library + "/wing.dat").points.size(), 3u);
}

TEST(ImportSources, AFolderStandsForTheFilesDirectlyInIt)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("drop/inner");
    for (const char* name : {"drop/b.dat", "drop/A.txt", "drop/.hidden.dat", "drop/inner/c.dat", "single.dat"})
        writeBytes(dir.filePath(name), kNewSource);
    const QStringList files = importSourceFiles({dir.filePath("single.dat"), dir.filePath("drop")});
    EXPECT_EQ(files, (QStringList{dir.filePath("single.dat"), dir.filePath("drop/A.txt"), dir.filePath("drop/b.dat")}));
}

TEST(ImportSources, AMissingFileIsRefusedAsUnreadable)
{
    QTemporaryDir dir;
    const ImportOutcome outcome = importSectionFile(dir.filePath("gone.dat"), dir.filePath("Data"), {});
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);
    EXPECT_TRUE(outcome.reason.startsWith("cannot be read: ")) << outcome.reason.toStdString();
    EXPECT_EQ(refusalText(outcome), "gone.dat: " + outcome.reason);
}

} // namespace
