// A cache entry reads back as written, and only for its own key; an entry
// that is cut short or has a byte changed anywhere reads as missing.

#include "polars/polarcache.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the fixed output that the tests store, load, encode and decode. Its two pressure files
// share the angle 4 and differ in the viscous flag and the content, so mixing them up would show.
// One test goes through a folder on disk, one compares keys alone, and one works on the encoded
// bytes in memory.
XfoilOutput sampleOutput()
{
    return {"   alpha    CL\n  ------ --------\n   1.000   0.1200\n",
            {{4, true, "#  x  Cp\n 1.0 0.2\n"}, {4, false, "#  x  Cp\n 1.0 0.3\n"}}};
}

void expectSame(const XfoilOutput& a, const XfoilOutput& b)
{
    EXPECT_EQ(a.polarFile, b.polarFile);
    // The sizes must agree before the loop indexes both lists; a failed ASSERT leaves only this
    // helper, not the calling test.
    ASSERT_EQ(a.pressures.size(), b.pressures.size());
    for (std::size_t i = 0; i < a.pressures.size(); ++i) {
        EXPECT_EQ(a.pressures[i].alpha, b.pressures[i].alpha);
        EXPECT_EQ(a.pressures[i].viscous, b.pressures[i].viscous);
        EXPECT_EQ(a.pressures[i].content, b.pressures[i].content);
    }
}

TEST(PolarCacheTest, StoresAndLoadsAnEntry)
{
    QTemporaryDir dir;
    // Neither folder level exists yet inside the temporary one, so storing also depends on the
    // cache creating them.
    const PolarCache cache(NativePath::fromText(dir.filePath(QStringLiteral("Vendrel/polars"))));
    const QByteArray key =
        PolarCache::key({{1, 0}, {0, 0.1L}, {0, -0.1L}}, PolarSettings{}, 2e5, QStringLiteral("6.99"));
    EXPECT_FALSE(cache.load(key));
    cache.store(key, sampleOutput());
    const std::optional<XfoilOutput> loaded = cache.load(key);
    ASSERT_TRUE(loaded);
    expectSame(*loaded, sampleOutput());
}

TEST(PolarCacheTest, KeyFollowsPointsSettingsAndVersion)
{
    const std::vector<SectionPoint> points{{1, 0}, {0, 0.1L}, {0, -0.1L}};
    const QByteArray key = PolarCache::key(points, PolarSettings{}, 2e5, QStringLiteral("6.99"));
    EXPECT_EQ(PolarCache::key(points, PolarSettings{}, 2e5, QStringLiteral("6.99")), key);
    EXPECT_NE(PolarCache::key(points, PolarSettings{}, 2e5, QStringLiteral("6.97")), key);
    EXPECT_NE(PolarCache::key(points, PolarSettings{}, 3e5, QStringLiteral("6.99")), key);
    // A single coordinate moved from 0.1 to 0.11 is enough to make another key.
    EXPECT_NE(PolarCache::key({{1, 0}, {0, 0.11L}, {0, -0.1L}}, PolarSettings{}, 2e5, QStringLiteral("6.99")), key);
    PolarSettings repanelled;
    repanelled.repanel = false;
    EXPECT_NE(PolarCache::key(points, repanelled, 2e5, QStringLiteral("6.99")), key);
}

TEST(PolarCacheTest, DamagedOrForeignEntriesReadAsMissing)
{
    const QByteArray entry = PolarCache::encode("key", sampleOutput());
    // Shows that the untouched entry decodes, so the refusals below come from the change made in
    // each case.
    ASSERT_TRUE(PolarCache::decode("key", entry));
    EXPECT_FALSE(PolarCache::decode("other key", entry));
    EXPECT_FALSE(PolarCache::decode("key", entry.left(entry.size() - 1)));
    EXPECT_FALSE(PolarCache::decode("key", entry + 'x'));
    EXPECT_FALSE(PolarCache::decode("key", QByteArray()));
    for (qsizetype at = 0; at < entry.size(); ++at) {
        QByteArray damaged = entry;
        // Flipping the lowest bit always yields a different byte, and the fresh copy keeps the
        // damage to one byte at a time, wherever in the entry it falls.
        damaged[at] = char(damaged[at] ^ 0x01);
        EXPECT_FALSE(PolarCache::decode("key", damaged)) << "byte " << at;
    }
}

} // namespace
