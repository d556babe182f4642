// The library run over a stand-in XFOIL: every section queued with the
// broken files listed, a second run served from the cache, a cancel that
// ends every job.

#include "fakexfoil.h"
#include "geometry/nacaformula.h"

#include "polars/libraryrun.h"
#include "support/testfolders.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture lays out four section files, one of them without points, and asks for two Reynolds
// numbers, so a run covers 4 × 2 = 8 polars. The tests put a fake XFOIL on PATH, start a
// LibraryRun on the fixture's engine, wait through the event loop and check the run's counts.
// GoogleTest builds the fixture anew for each test, so the cache starts empty and results carry
// over only between runs within one test.
class LibraryRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        for (int code : {12, 2412, 4415})
            folders.writeFile(QStringLiteral("Data/naca%1.dat").arg(code),
                              sectionFileContent(QByteArray("NACA ") + QByteArray::number(code),
                                                 NacaFormula::fourDigit(code).points(30)));
        folders.writeFile(QStringLiteral("Data/empty.dat"), "no points here\n");
        settings.reynoldsNumbers = {100000, 200000};
        settings.alphaFrom = -2;
        settings.alphaTo = 4;
        settings.alphaStep = 1;
    }

    std::vector<LibraryRunEntry> entries() const
    {
        return libraryRunEntries(NativePath::fromText(folders.dataDir()), ".dat");
    }

    static void waitForEnd(LibraryRun& run)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !run.isRunning(); }, 60000));
    }

    TestFolders folders;
    // Must stay above the engine, which takes this folder's path when it is built and has to be
    // gone before the folder is removed.
    QTemporaryDir cacheFolder;
    PolarEngine engine{NativePath::fromText(cacheFolder.path()), nullptr};
    PolarSettings settings;
};

TEST_F(LibraryRunTest, QueuesEverySectionAndResumesFromTheCache)
{
    const FakeXfoil xfoil;
    LibraryRun run(engine);
    QSignalSpy ended(&run, &LibraryRun::runFinished);
    run.start(entries(), settings);
    waitForEnd(run);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(run.total(), 8);
    EXPECT_EQ(run.finished(), 8);
    EXPECT_EQ(run.fromCache(), 0);
    // Both polars of empty.dat fail without starting XFOIL, which leaves 3 × 2 = 6 jobs.
    EXPECT_EQ(xfoil.jobCount(), 6);
    // The broken file fails at both numbers; the others miss 2°, and say so.
    int failed = 0;
    for (const LibraryRun::Problem& problem : run.problems()) {
        if (problem.failed) {
            ++failed;
            EXPECT_EQ(problem.label, QStringLiteral("empty.dat"));
            EXPECT_EQ(problem.reason, QStringLiteral("no section points in the file"));
        }
    }
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(run.problems().size(), 8u);
    EXPECT_TRUE(
        run.progressText().startsWith(QStringLiteral("8 of 8 polars (0 from the cache), 2 failed, 6 incomplete")))
        << run.progressText().toStdString();

    run.start(entries(), settings);
    waitForEnd(run);
    EXPECT_EQ(run.finished(), 8);
    // Incomplete polars are cached too; the two failures are met afresh, so 8 finish but 6 come
    // from the cache.
    EXPECT_EQ(run.fromCache(), 6);
    EXPECT_EQ(xfoil.jobCount(), 6); // nothing ran again
}

TEST_F(LibraryRunTest, CancelEndsEveryJob)
{
    // With exec the sleep takes the shell's place, so ending that process ends the sleep too; 600
    // s outlasts the waits below.
    const FakeXfoil xfoil("exec sleep 600\n");
    LibraryRun run(engine);
    run.start(entries(), settings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return xfoil.jobCount() > 0; }, 30000));
    run.cancel();
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(run.wasCancelled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.unfinishedCount() == 0; }, 10000));
    EXPECT_LT(run.finished(), run.total());
    EXPECT_TRUE(run.progressText().contains(QStringLiteral("cancelled")));
}

} // namespace
