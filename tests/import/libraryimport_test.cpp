/*
 * Checks how single files and whole batches are brought into a library folder: the name a file
 * gets, what happens when that name is taken, which sources are turned away and how a batch is
 * cancelled. importSectionFile handles one file and asks a callback when names collide;
 * importFiles does the same for a list and can report after each file and watch a flag. The tests
 * work on real folders and compare both the returned outcomes and the files on disk. An empty
 * callback is passed where no collision can arise.
 */
#include "import/libraryimport.h"
#include "library/sectionfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

// The titles of the two texts differ, so the name read back tells old contents from new.
const QByteArray kOldFile = crlf({"Old section", "1.00000  0.00000", "0.00000  0.00000", "1.00000  0.00000"});
const QByteArray kNewSource = "New section\n1 0.01\n0 0\n1 -0.01\n";

// A file that cannot be opened gives empty bytes. Compared with the old file's contents that is a
// mismatch, so a missing file fails the check.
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
        // The callback gets the taken name and the next free one. Both are recorded before the
        // answer is given, so a test can tell that it was asked, how often and about what.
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
    // The free name is worked out before the answer is known, so it is in the question even when
    // the answer is to replace.
    EXPECT_EQ(questions, QStringList{"demo.dat / demo (2).dat"});
    EXPECT_EQ(libraryFiles(), QStringList{"demo.dat"});
    EXPECT_EQ(readSectionFile(library() + "/demo.dat").name, "New section");
}

TEST_F(NameCollision, KeepBothTakesTheNextFreeNameEachTime)
{
    const ImportOutcome first = importAnswering(CollisionChoice::KeepBoth);
    // The same source again: demo.dat and demo (2).dat are both taken by now, so the free name
    // offered moves on to demo (3).dat.
    const ImportOutcome second = importAnswering(CollisionChoice::KeepBoth);
    EXPECT_EQ(first.kind, ImportOutcome::Kind::Added);
    EXPECT_EQ(first.fileName, "demo (2).dat");
    EXPECT_EQ(second.fileName, "demo (3).dat");
    EXPECT_EQ(questions, (QStringList{"demo.dat / demo (2).dat", "demo.dat / demo (3).dat"}));
    EXPECT_EQ(libraryFiles(), (QStringList{"demo (2).dat", "demo (3).dat", "demo.dat"}));
    // Compared byte for byte, since reading it as a section would miss a file rewritten with the
    // same points.
    EXPECT_EQ(readAll(library() + "/demo.dat"), kOldFile);
    EXPECT_EQ(readSectionFile(library() + "/demo (3).dat").name, "New section");
}

TEST_F(NameCollision, SkipLeavesTheLibraryAsItWas)
{
    const ImportOutcome outcome = importAnswering(CollisionChoice::Skip);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Skipped);
    // A skipped outcome still names the library file that was in the way, although nothing was
    // written to it.
    EXPECT_EQ(outcome.fileName, "demo.dat");
    EXPECT_EQ(libraryFiles(), QStringList{"demo.dat"});
    EXPECT_EQ(readAll(library() + "/demo.dat"), kOldFile);
}

// A file that cannot be written is refused with the writer's reason and
// leaves what was there.
TEST_F(NameCollision, AFailedWriteIsRefusedWithItsReason)
{
    QFile::remove(library() + "/demo.dat");
    // A folder of that name stops the write for any user, whereas permission bits would not stop
    // root.
    QDir(library()).mkdir("demo.dat"); // a folder where the file would go
    const ImportOutcome outcome = importAnswering(CollisionChoice::Replace);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);
    // Only the opening words are compared; the rest of the message can vary.
    EXPECT_TRUE(outcome.reason.startsWith("Cannot save")) << outcome.reason.toStdString();
    EXPECT_TRUE(QFileInfo(library() + "/demo.dat").isDir());
}

TEST(ImportNames, LibraryFileNameIsTheBaseNameWithDat)
{
    // Only the last suffix is replaced, whatever its case: tp96-0.5.dat keeps its ".5" and
    // S1223.CSV its capitals. A leading dot does not start a suffix, so .hidden gains .dat instead
    // of losing its whole name.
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
    // Neither Program nor Data exists yet, so the import has to make both levels.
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
    // The sources keep the order they were given in, and a folder's files take its place sorted by
    // name. The hidden file and the one in the inner folder are left out.
    EXPECT_EQ(files, (QStringList{dir.filePath("single.dat"), dir.filePath("drop/A.txt"), dir.filePath("drop/b.dat")}));
}

// What is not a regular file is refused at once with what it is, never
// read: a pipe would wait for a writer for ever, a device never ends.
TEST(ImportSources, WhatIsNotARegularFileIsRefusedWithWhatItIs)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    // An ASSERT, because without the pipe its case below would meet a missing file and fail for a
    // misleading reason.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.dat")).constData(), 0600), 0);
    // The source is a link, and the expected reason speaks of a device: what counts is the thing
    // the link leads to.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.dat")));
    const std::pair<const char*, const char*> cases[] = {
        {"gone.dat", "the file does not exist"},
        {"folder", "is a folder"},
        {"pipe.dat", "is a pipe, not a file"},
        {"zero.dat", "is a device, not a file"},
    };
    for (const auto& [name, reason] : cases) {
        // The call returning at all is part of the test, since opening the pipe for reading would
        // block with no writer at the other end.
        const ImportOutcome outcome = importSectionFile(dir.filePath(name), dir.filePath("Data"), {});
        EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused) << name;
        EXPECT_EQ(outcome.reason.toStdString(), reason) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Data/pipe.dat")));
}

// Files of one import that share a base name keep what tells them apart,
// in the file name and in the section name, taken from the file name or the
// title; control characters in a file name do not reach the name line.
TEST(ImportBatch, FilesSharingABaseNameKeepTheirWholeNames)
{
    QTemporaryDir dir;
    // Has no title line, so files holding only this are named after their file name. The two rotor
    // files get the same title in front, which has to be told apart as well.
    const QByteArray outline = "1 0.01\n0.5 0.05\n0 0\n0.5 -0.04\n1 -0.01\n";
    for (const char* name : {"blade.c090", "blade.e090", "tip\r\n\x1a.txt"})
        writeBytes(dir.filePath(name), outline);
    writeBytes(dir.filePath("rotor.c090"), "Rotor\n" + outline);
    writeBytes(dir.filePath("rotor.e090"), "Rotor\n" + outline);
    const QStringList sources = {dir.filePath("blade.c090"), dir.filePath("blade.e090"), dir.filePath("tip\r\n\x1a.txt"),
                                 dir.filePath("rotor.c090"), dir.filePath("rotor.e090")};
    const std::vector<ImportOutcome> outcomes = importFiles(sources, dir.filePath("Data"), [](const QString&, const QString&) {
        ADD_FAILURE() << "no collision expected";
        return CollisionChoice::Skip;
    });
    ASSERT_EQ(outcomes.size(), 5u);
    // The blades and the rotors share a base name in pairs and keep their suffix ahead of .dat.
    // The tip shares its name with no other file, so it becomes plain tip.dat, without its control
    // characters. Equal titles are told apart by the suffix in brackets: Rotor (c090) and Rotor
    // (e090).
    const std::pair<const char*, const char*> expected[] = {
        {"blade.c090.dat", "blade.c090"}, {"blade.e090.dat", "blade.e090"}, {"tip.dat", "tip"},
        {"rotor.c090.dat", "Rotor (c090)"}, {"rotor.e090.dat", "Rotor (e090)"}};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].kind, ImportOutcome::Kind::Added) << outcomes[i].reason.toStdString();
        EXPECT_EQ(outcomes[i].fileName, expected[i].first);
        const SectionFile written = readSectionFile(dir.filePath("Data/") + expected[i].first);
        EXPECT_EQ(written.name, expected[i].second);
        EXPECT_EQ(written.points.size(), 5u);
    }
}

// The import runs on a thread of its own, tells each file as it is done,
// and stops before the next file once cancelled; what it wrote stays.
TEST(ImportBatch, CancelStopsBeforeTheNextFileAndKeepsWhatIsWritten)
{
    QTemporaryDir dir;
    QStringList sources;
    for (const char* name : {"a.dat", "b.dat", "c.dat"}) {
        writeBytes(dir.filePath(name), "1 0.01\n0.5 0.05\n0 0\n0.5 -0.04\n1 -0.01\n");
        sources << dir.filePath(name);
    }
    // Atomic because the flag is made for being set from one thread while the import reads it on
    // another.
    std::atomic<bool> cancel{false};
    std::vector<std::pair<qsizetype, qsizetype>> told;
    std::vector<ImportOutcome> outcomes;
    std::thread worker([&] {
        outcomes = importFiles(sources, dir.filePath("Data"), {}, [&](const ImportOutcome&, qsizetype done, qsizetype total) {
            told.emplace_back(done, total);
            // Set once the second file is reported as done, so the import has to notice it before
            // it starts on the third.
            cancel = done == 2;
        }, &cancel);
    });
    // The worker fills told and outcomes without a lock, so they may be read only after the join.
    worker.join();
    // The total stays at 3 after the cancelling, while outcomes holds only the two files that were
    // dealt with.
    EXPECT_EQ(told, (std::vector<std::pair<qsizetype, qsizetype>>{{1, 3}, {2, 3}}));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(QDir(dir.filePath("Data")).entryList(QDir::Files), (QStringList{"a.dat", "b.dat"}));
}

} // namespace
