// The figures cache: what it gives back is what measuring gives, it is
// never trusted for a file that changed, and a cache file that is damaged,
// foreign or of another format is rejected and rebuilt; two programs
// writing it leave a whole file that keeps what each wrote.

#include "figures/figurescache.h"
#include "figures/libraryfigures.h"
#include "figureslibrary.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <thread>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray readAll(const NativePath& path)
{
    QFile file(path.text());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const NativePath& path, const QByteArray& bytes)
{
    QFile file(path.text());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FiguresCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.writeNormal("a.dat", "A 9", 9);
        library.writeNormal("b.dat", "B 12", 12, 2);
        library.writeNormal("c.DAT", "C 15", 15, 4);
        library.writeBase("base.epr", "Base", 100);
    }

    // Collects with the cache file as it is on disk and writes it back.
    FiguresCollection collect(double thickness = 10)
    {
        FiguresCache cache;
        state = cache.load(library.cacheFile());
        FiguresCollection collection = collectLibraryFigures({library.root(), thickness, 2}, cache);
        cache.save(library.cacheFile());
        return collection;
    }

    const LibraryFigure& entry(const FiguresCollection& collection, const QByteArray& fileName)
    {
        for (const LibraryFigure& e : collection.entries) {
            if (e.fileName == fileName)
                return e;
        }
        throw std::runtime_error("no entry " + fileName.toStdString());
    }

    FiguresLibrary library;
    FiguresCache::LoadState state = FiguresCache::LoadState::Missing;
};

TEST_F(FiguresCacheTest, secondRunTakesEveryFigureFromTheCacheUnchanged)
{
    const FiguresCollection first = collect();
    EXPECT_EQ(state, FiguresCache::LoadState::Missing);
    EXPECT_EQ(first.measured, 4u);
    EXPECT_EQ(first.fromCache, 0u);
    const FiguresCollection second = collect();
    EXPECT_EQ(state, FiguresCache::LoadState::Loaded);
    EXPECT_EQ(second.measured, 0u);
    EXPECT_EQ(second.fromCache, 4u);
    for (const LibraryFigure& e : first.entries) {
        EXPECT_EQ(entry(second, e.fileName).measured.figures, e.measured.figures) << e.fileName.constData();
        EXPECT_EQ(entry(second, e.fileName).measured.nameLine, e.measured.nameLine);
    }
    // And they are what measuring the file itself gives.
    const MeasuredSection direct = measureSectionFile(library.dataFile("b.dat"), std::nullopt);
    EXPECT_EQ(entry(second, "b.dat").measured.figures, direct.figures);
    EXPECT_NEAR(*direct.figures.thickness, 12, 0.1);
}

TEST_F(FiguresCacheTest, aRewrittenFileIsMeasuredAgainEvenWithItsSizeAndTimeKept)
{
    collect();
    // The same size (the same point count and name length) and the old
    // modification time: the inode of the replaced file still tells it apart.
    struct stat before {};
    ASSERT_EQ(::stat(library.dataFile("a.dat").bytes().constData(), &before), 0);
    library.writeNormal("a.dat", "A 8", 8);
    EXPECT_EQ(QFileInfo(library.dataFile("a.dat").text()).size(), qint64(before.st_size));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, library.dataFile("a.dat").bytes().constData(), times, 0), 0);
    const FiguresCollection again = collect();
    EXPECT_EQ(again.measured, 1u);
    EXPECT_NEAR(*entry(again, "a.dat").measured.figures.thickness, 8, 0.1);
    EXPECT_EQ(entry(again, "a.dat").measured.nameLine, "A 8");

    // Written in place (same inode), a later modification time tells it.
    QFile file(library.dataFile("b.dat").text());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("1 0\r\n");
    file.close();
    const FiguresCollection third = collect();
    EXPECT_EQ(third.measured, 1u);
    EXPECT_EQ(entry(third, "b.dat").measured.figures.pointCount, 82u);
}

TEST_F(FiguresCacheTest, baseSectionsAreMeasuredAgainAtAnotherThickness)
{
    EXPECT_NEAR(*entry(collect(10), "base.epr").measured.figures.thickness, 10, 0.1);
    const FiguresCollection thicker = collect(14);
    EXPECT_EQ(thicker.measured, 1u);  // the Normal files keep their figures
    EXPECT_NEAR(*entry(thicker, "base.epr").measured.figures.thickness, 14, 0.1);
}

TEST_F(FiguresCacheTest, aRemovedFileLeavesTheListAndTheCache)
{
    collect();
    ASSERT_TRUE(QFile::remove(library.dataFile("c.DAT").text()));
    const FiguresCollection after = collect();
    EXPECT_EQ(after.entries.size(), 3u);
    FiguresCache cache;
    ASSERT_EQ(cache.load(library.cacheFile()), FiguresCache::LoadState::Loaded);
    EXPECT_EQ(cache.fileCount(), 3u);
}

// A cache file damaged in one way; each must be rejected, then rebuilt.
struct Damage {
    const char* name;
    QByteArray (*damage)(QByteArray content);
};

QByteArray withVersion(QByteArray content, quint32 version)
{
    std::memcpy(content.data() + 16, &version, sizeof version);
    return content;
}

const Damage damages[] = {
    {"empty", [](QByteArray) { return QByteArray(); }},
    {"cutInItsHeader", [](QByteArray c) { return c.left(20); }},
    {"cutInItsEntries", [](QByteArray c) { return c.left(c.size() / 2); }},
    {"lastByteMissing", [](QByteArray c) { return c.left(c.size() - 1); }},
    {"oneByteAdded", [](QByteArray c) { return c + 'x'; }},
    {"oneFigureChanged", [](QByteArray c) { c[c.size() / 2] = char(c[c.size() / 2] ^ 0x10); return c; }},
    {"newerFormat", [](QByteArray c) { return withVersion(c, FiguresCache::FormatVersion + 1); }},
    {"foreignFile", [](QByteArray) { return QByteArray("[General]\nkey=value\n"); }},
};

class DamagedCache : public FiguresCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCache, isRejectedAndRebuilt)
{
    const FiguresCollection good = collect();
    writeAll(library.cacheFile(), GetParam().damage(readAll(library.cacheFile())));
    FiguresCache cache;
    EXPECT_EQ(cache.load(library.cacheFile()), FiguresCache::LoadState::Rejected);
    EXPECT_FALSE(cache.rejectReason().isEmpty());
    EXPECT_EQ(cache.fileCount(), 0u);

    const FiguresCollection rebuilt = collect();
    EXPECT_EQ(state, FiguresCache::LoadState::Rejected);
    EXPECT_EQ(rebuilt.measured, 4u);
    for (const LibraryFigure& e : good.entries)
        EXPECT_EQ(entry(rebuilt, e.fileName).measured.figures, e.measured.figures);
    EXPECT_EQ(cache.load(library.cacheFile()), FiguresCache::LoadState::Loaded);
    EXPECT_EQ(cache.fileCount(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedCache, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiguresCacheTest, twoWritersLeaveAWholeFileThatKeepsBothLibraries)
{
    FiguresLibrary other;
    other.writeNormal("x.dat", "X", 11);
    FiguresCache first;
    FiguresCache second;
    collectLibraryFigures({library.root(), 10, 1}, first);
    collectLibraryFigures({other.root(), 10, 1}, second);
    const NativePath file = library.cacheFile();
    first.save(file);

    // Both write over and over while a reader checks every state it sees.
    std::atomic<bool> writing{true};
    std::atomic<int> rejected{0};
    std::thread reader([&] {
        while (writing) {
            FiguresCache seen;
            if (seen.load(file) == FiguresCache::LoadState::Rejected)
                ++rejected;
        }
    });
    const auto write = [file](const FiguresCache& cache) {
        for (int i = 0; i < 40; ++i)
            cache.save(file);
    };
    std::thread a(write, std::cref(first));
    std::thread b(write, std::cref(second));
    a.join();
    b.join();
    writing = false;
    reader.join();
    EXPECT_EQ(rejected, 0);

    // Written at the same time, the last one may have merged a file read
    // before the other's last write (the cache holds no lock: a lost folder
    // is only measured again). One after the other, each keeps the folders
    // the other wrote.
    second.save(file);
    first.save(file);
    FiguresCache merged;
    ASSERT_EQ(merged.load(file), FiguresCache::LoadState::Loaded);
    EXPECT_EQ(merged.fileCount(), 5u);
    FiguresCache forOther = merged;
    const FiguresCollection fromShared = collectLibraryFigures({other.root(), 10, 1}, forOther);
    EXPECT_EQ(fromShared.fromCache, 1u);
    EXPECT_EQ(fromShared.measured, 0u);
}

TEST(FiguresCachePath, followsXdgCacheHomeOnlyWhenItIsAbsolute)
{
    FiguresLibrary library;  // points XDG_CACHE_HOME at its own folder
    EXPECT_EQ(figuresCachePath(), library.cacheFile());
    const QByteArray home = qgetenv("HOME");
    qputenv("XDG_CACHE_HOME", "relative/cache");
    qputenv("HOME", "/home/someone");
    const QByteArray path = figuresCachePath().bytes();
    qputenv("HOME", home);
    EXPECT_EQ(path, QByteArray("/home/someone/.cache/Vendrel/figures.cache"));
}

TEST(FiguresListing, takesRegularFilesAndLinksToThemOnly)
{
    FiguresLibrary library;
    library.writeNormal("plain.dat", "Plain", 10);
    ASSERT_EQ(::symlink("plain.dat", library.dataFile("link.dat").bytes().constData()), 0);
    ASSERT_EQ(::symlink("missing.dat", library.dataFile("dangling.dat").bytes().constData()), 0);
    ASSERT_EQ(::mkfifo(library.dataFile("pipe.dat").bytes().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(library.dataFile("folder.dat").text()));
    library.writeNormal("other.txt", "Other", 10);
    QStringList names;
    for (const ListedFile& file : listRegularFiles(library.root().child("Data"), ".dat"))
        names.append(QString::fromUtf8(file.fileName));
    names.sort();
    EXPECT_EQ(names, QStringList({"link.dat", "plain.dat"}));
    EXPECT_TRUE(listRegularFiles(library.root().child("Missing"), ".dat").empty());
}

} // namespace
