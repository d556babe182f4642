#include "library/ui/folderwatcher.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <ostream>
#include <sys/stat.h>
#include <thread>

namespace {

// Generous bounds for a busy machine: the waits end as soon as the change is seen.
constexpr int SeenWithinMs = 10000;
constexpr int QuickSettleMs = 50;

class FolderWatcherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    QString path(const QString& name) const { return root.filePath(name); }
    NativePath nativePath(const QString& name) const { return NativePath::fromText(path(name)); }

    // No change is told for a good while after the watcher would have told one.
    static void expectQuiet(QSignalSpy& changed, int waitMs)
    {
        const int before = int(changed.count());
        QTest::qWait(waitMs);
        EXPECT_EQ(changed.count(), before);
    }

    static bool waitForChange(QSignalSpy& changed, int before)
    {
        return QTest::qWaitFor([&] { return changed.count() > before; }, SeenWithinMs);
    }

    QTemporaryDir root;
};

// The burst lasts well over one settle period, each write well inside it: a
// watcher that tells each change, or that does not restart its wait on each
// one, tells more than once.
TEST_F(FolderWatcherTest, ABurstLongerThanTheSettleTimeIsToldOnceAfterIt)
{
    constexpr int SettleMs = 1000;
    FolderWatcher watcher(NativePath::fromText(root.path()), SettleMs, 60 * SettleMs);
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 16; ++i) {
        writeBytes(path(QStringLiteral("s%1.dat").arg(i)), "S\r\n0 0\r\n");
        QTest::qWait(150);
    }
    const qint64 burstMs = burst.elapsed();
    ASSERT_GT(burstMs, 2 * SettleMs);
    EXPECT_EQ(changed.count(), 0) << "told during the burst";
    ASSERT_TRUE(waitForChange(changed, 0));
    expectQuiet(changed, 2 * SettleMs);
    EXPECT_EQ(changed.count(), 1);
}

// Another program rewrites a file about 100 times a second; a file copied in
// meanwhile must be told within the longest wait, not when the storm ends.
TEST_F(FolderWatcherTest, AFileCopiedDuringARewriteStormIsToldWithinTheLongestWait)
{
    FolderWatcher watcher(NativePath::fromText(root.path()));
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    std::atomic<bool> storming = true;
    const QByteArray stormed = QFile::encodeName(path("storm.dat"));
    std::thread storm([&] {
        while (storming) {
            if (std::FILE* file = std::fopen(stormed.constData(), "wb")) {
                std::fputs("Storm\r\n0 0\r\n", file);
                std::fclose(file);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    QTest::qWait(1000);
    const int before = int(changed.count());
    writeBytes(path("copied.dat"), "Copied\r\n0 0\r\n");
    QElapsedTimer sinceCopy;
    sinceCopy.start();
    const bool told = QTest::qWaitFor([&] { return changed.count() > before; }, 3000);
    const qint64 toldAfterMs = sinceCopy.elapsed();
    storming = false;
    storm.join();
    ASSERT_TRUE(told) << "not told while the storm went on";
    EXPECT_LT(toldAfterMs, 1500);
}

TEST_F(FolderWatcherTest, RemovalsAndRenamesAreTold)
{
    writeBytes(path("a.dat"), "A\r\n");
    writeBytes(path("b.dat"), "B\r\n");
    FolderWatcher watcher(NativePath::fromText(root.path()), QuickSettleMs);
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    ASSERT_TRUE(QFile::remove(path("a.dat")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }, SeenWithinMs));
    ASSERT_TRUE(QFile::rename(path("b.dat"), path("c.dat")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 2; }, SeenWithinMs));
}

// Once the folder is watched, its parent is not: a file written beside the
// folder changes nothing the lists show.
TEST_F(FolderWatcherTest, AFolderMadeLaterIsWatchedAndItsParentLetGo)
{
    FolderWatcher watcher(nativePath("Data"), QuickSettleMs);
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_TRUE(watcher.isWatchingParent());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    writeBytes(path("beside-before.dat"), "X\r\n");
    ASSERT_TRUE(QDir(root.path()).mkdir("Data"));
    ASSERT_TRUE(waitForChange(changed, 0));
    EXPECT_TRUE(watcher.isWatching());
    EXPECT_FALSE(watcher.isWatchingParent());
    expectQuiet(changed, 10 * QuickSettleMs);

    writeBytes(path("beside.dat"), "Beside\r\n");
    expectQuiet(changed, 10 * QuickSettleMs);

    const int before = int(changed.count());
    writeBytes(path("Data/new.dat"), "New\r\n");
    EXPECT_TRUE(waitForChange(changed, before));
}

TEST_F(FolderWatcherTest, AFolderThereFromTheStartLeavesItsParentUnwatched)
{
    ASSERT_TRUE(QDir(root.path()).mkdir("Data"));
    FolderWatcher watcher(nativePath("Data"), QuickSettleMs);
    EXPECT_TRUE(watcher.isWatching());
    EXPECT_FALSE(watcher.isWatchingParent());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    writeBytes(path("beside.dat"), "Beside\r\n");
    ASSERT_TRUE(QDir(root.path()).mkdir("Other"));
    expectQuiet(changed, 10 * QuickSettleMs);
}

// The folder of the watched name is replaced (moved away or removed, and made
// again at once or later): the watcher tells it, watches the new folder and
// no longer the old one.
struct ReplacedCase {
    const char* name;
    bool moveAway;      // else remove
    bool makeAtOnce;    // else once the missing folder was told
    friend void PrintTo(const ReplacedCase& c, std::ostream* out) { *out << c.name; }
};

class FolderReplacedTest : public FolderWatcherTest, public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(FolderReplacedTest, TheNewFolderIsWatchedAndTheOldOneNot)
{
    const ReplacedCase& c = GetParam();
    ASSERT_TRUE(QDir(root.path()).mkdir("Data"));
    writeBytes(path("Data/a.dat"), "A\r\n");
    FolderWatcher watcher(nativePath("Data"), QuickSettleMs);
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);

    if (c.moveAway)
        ASSERT_TRUE(QDir(root.path()).rename("Data", "Data.old"));
    else
        ASSERT_TRUE(QDir(path("Data")).removeRecursively());
    if (!c.makeAtOnce) {
        ASSERT_TRUE(waitForChange(changed, 0));
        EXPECT_FALSE(watcher.isWatching());
        EXPECT_TRUE(watcher.isWatchingParent());
    }
    int before = int(changed.count());
    ASSERT_TRUE(QDir(root.path()).mkdir("Data"));
    ASSERT_TRUE(waitForChange(changed, before));
    EXPECT_TRUE(watcher.isWatching());
    EXPECT_FALSE(watcher.isWatchingParent());
    expectQuiet(changed, 10 * QuickSettleMs);

    if (c.moveAway) {
        writeBytes(path("Data.old/old.dat"), "Old\r\n");
        expectQuiet(changed, 10 * QuickSettleMs);
    }
    before = int(changed.count());
    writeBytes(path("Data/new.dat"), "New\r\n");
    EXPECT_TRUE(waitForChange(changed, before));
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderReplacedTest,
                         ::testing::Values(ReplacedCase{"MovedAndMadeAtOnce", true, true},
                                           ReplacedCase{"MovedAndMadeLater", true, false},
                                           ReplacedCase{"RemovedAndMadeAtOnce", false, true},
                                           ReplacedCase{"RemovedAndMadeLater", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program folder whose name is not valid UTF-8: its Data folder is watched
// by its bytes, and a file written there is told.
TEST_F(FolderWatcherTest, AFolderUnderANameThatIsNotTextIsWatched)
{
    const QByteArray program = QFile::encodeName(root.path()) + "/Pr\xff\xfeg";
    ASSERT_EQ(::mkdir(program.constData(), 0755), 0);
    const NativePath data(program + "/Data");
    ASSERT_EQ(::mkdir(data.bytes().constData(), 0755), 0);
    FolderWatcher watcher(data, QuickSettleMs);
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    std::FILE* file = std::fopen(data.child("new.dat").bytes().constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("New\r\n", file);
    std::fclose(file);
    EXPECT_TRUE(waitForChange(changed, 0));
}

} // namespace
