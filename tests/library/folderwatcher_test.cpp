#include "library/ui/folderwatcher.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Generous bounds: the waits end as soon as the change is seen.
constexpr int SeenWithinMs = 10000;
constexpr int SettleMs = 1000;

class FolderWatcherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    QString path(const QString& name) const { return root.filePath(name); }
    QTemporaryDir root;
};

TEST_F(FolderWatcherTest, ABurstOfChangesIsToldOnce)
{
    FolderWatcher watcher(root.path(), SettleMs);
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    for (int i = 0; i < 40; ++i)
        writeBytes(path(QStringLiteral("s%1.dat").arg(i)), "S\r\n0 0\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, SeenWithinMs));
    QTest::qWait(2 * SettleMs);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FolderWatcherTest, RemovalsAndRenamesAreTold)
{
    writeBytes(path("a.dat"), "A\r\n");
    writeBytes(path("b.dat"), "B\r\n");
    FolderWatcher watcher(root.path(), 50);
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    ASSERT_TRUE(QFile::remove(path("a.dat")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }, SeenWithinMs));
    ASSERT_TRUE(QFile::rename(path("b.dat"), path("c.dat")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 2; }, SeenWithinMs));
}

TEST_F(FolderWatcherTest, AFolderMadeLaterIsWatchedOnceItIsThere)
{
    FolderWatcher watcher(path("Data"), 50);
    EXPECT_FALSE(watcher.isWatching());
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    ASSERT_TRUE(QDir(root.path()).mkdir("Data"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.isWatching(); }, SeenWithinMs));
    const int before = changed.count();
    writeBytes(path("Data/new.dat"), "New\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > before; }, SeenWithinMs));
}

} // namespace
