/*
 * Checks the list of sections picked for comparison: adding, removing, keeping it in the settings
 * and reading its files again. Each test gets new libraries from SetUp and makes its own set with
 * makeSet(), so a second set on the same folders can stand for the next run of the program. Colour
 * indices are followed through the tests, since an entry must keep its colour while others come
 * and go. Problems with a file show up in two ways: add() throws, while restore() and reload()
 * drop the entry and return a note.
 */
#include "compare/compareset.h"
#include "nacasection.h"
#include "settings/settingsstore.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Libraries with two Normal sections and one base section; the base file's
// Y values are those of a unit-thickness section, scaled when compared.
class CompareSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        writeSection(normal(), "naca2412.dat", "NACA 2412", Naca4{0.02, 0.4, 0.12}.points(40));
        writeSection(normal(), "naca0012.dat", "NACA 0012", Naca4{0, 0.4, 0.12}.points(40));
        writeSection(normal(), "naca4415.dat", "NACA 4415", Naca4{0.04, 0.4, 0.15}.points(40));
        writeSection(original(), "e387.epr", "E387", Naca4{0.03, 0.4, 1.0}.points(40));
    }

    NativePath normal() const { return NativePath::fromText(folders.dataDir()); }
    NativePath original() const { return NativePath::fromText(folders.originalDir()); }
    CompareSet makeSet() const { return CompareSet(normal(), original()); }

    // Writes through the system calls with the name as raw bytes, because one test uses a name
    // that is not valid UTF-8. A short write counts as a failure. The ASSERTs end this helper, not
    // the test that called it.
    static void writeSection(const NativePath& folder, const QByteArray& file, const QByteArray& name,
                             const std::vector<SectionPoint>& points)
    {
        const QByteArray path = folder.child(file).bytes();
        const QByteArray content = sectionFileContent(name, points);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << path.constData();
        ASSERT_EQ(::write(fd, content.constData(), std::size_t(content.size())), content.size());
        ::close(fd);
    }

    // Lists the colour indices in entry order, so one comparison checks both the order and the
    // colours.
    static std::vector<int> colours(const CompareSet& set)
    {
        std::vector<int> indices;
        for (const CompareEntry& entry : set.entries())
            indices.push_back(entry.colourIndex);
        return indices;
    }

    TestFolders folders;
    const QLocale c{QLocale::C};
};

TEST_F(CompareSetTest, AddsFromBothLibrariesAnOriginalAtItsThickness)
{
    CompareSet set = makeSet();
    // add() returns the entry's index. The 9.0 has no effect, as a Normal section keeps its listed
    // thickness.
    EXPECT_EQ(set.add(Library::Normal, "naca2412.dat", 9.0), 0);
    EXPECT_EQ(set.add(Library::Original, "e387.epr", 12.5), 1);
    ASSERT_EQ(set.entries().size(), 2u);

    const CompareEntry& normalEntry = set.entries()[0];
    EXPECT_EQ(normalEntry.label(c), QStringLiteral("NACA 2412"));
    EXPECT_FALSE(normalEntry.thicknessPercent); // a Normal section is compared as it is
    const std::vector<SectionPoint> listed = readSectionFile(normal().child("naca2412.dat")).points;
    ASSERT_EQ(normalEntry.points.size(), listed.size());
    // Both sides are narrowed to double for comparing and printing; an unchanged ordinate must
    // match exactly.
    EXPECT_EQ(double(normalEntry.points[5].y), double(listed[5].y));

    const CompareEntry& base = set.entries()[1];
    EXPECT_EQ(base.label(c), QStringLiteral("E387 base @ 12.5 %"));
    const std::vector<SectionPoint> unscaled = readSectionFile(original().child("e387.epr")).points;
    ASSERT_EQ(base.points.size(), unscaled.size());
    for (std::size_t i = 0; i < unscaled.size(); ++i) {
        EXPECT_DOUBLE_EQ(double(base.points[i].x), double(unscaled[i].x));
        // 12.5 % is a factor of 0.125 on Y, with X left alone. The tolerance allows for rounding
        // in the last digits.
        EXPECT_NEAR(double(base.points[i].y), double(unscaled[i].y) * 0.125, 1e-15);
    }
    EXPECT_NE(base.colourIndex, normalEntry.colourIndex);
}

TEST_F(CompareSetTest, AddingAgainReadsAtTheNewThicknessInPlace)
{
    CompareSet set = makeSet();
    set.add(Library::Original, "e387.epr", 10);
    set.add(Library::Normal, "naca0012.dat", std::nullopt);
    const int colour = set.entries()[0].colourIndex;
    // The same library and file is the same entry: it gives index 0 again, the list stays at two,
    // and the thickness changes from 10 to 15 with the colour unchanged.
    EXPECT_EQ(set.add(Library::Original, "e387.epr", 15), 0);
    ASSERT_EQ(set.entries().size(), 2u);
    EXPECT_EQ(set.entries()[0].label(c), QStringLiteral("E387 base @ 15 %"));
    EXPECT_EQ(set.entries()[0].colourIndex, colour);
}

TEST_F(CompareSetTest, ColoursStayWithTheirEntriesAndFreedOnesAreTakenFirst)
{
    CompareSet set = makeSet();
    set.add(Library::Normal, "naca2412.dat", std::nullopt);
    set.add(Library::Normal, "naca0012.dat", std::nullopt);
    set.add(Library::Original, "e387.epr", 11);
    const std::vector<int> first = colours(set);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));

    // Removing the middle entry leaves colours 0 and 2. The next section goes to the end of the
    // list but takes the freed 1, not 3, which gives 0, 2, 1.
    set.remove(1);
    EXPECT_EQ(colours(set), (std::vector<int>{first[0], first[2]}));
    set.add(Library::Normal, "naca4415.dat", std::nullopt);
    EXPECT_EQ(colours(set), (std::vector<int>{first[0], first[2], first[1]}));
    EXPECT_NE(ComparePalette::colour(0), ComparePalette::colour(1));
}

TEST_F(CompareSetTest, IsKeptBetweenRunsAndDropsAVanishedFileWithANote)
{
    // The file name has to come through the settings byte for byte; a detour through UTF-8 text
    // would lose these two bytes.
    const QByteArray oddName("d\xE9j\xE0.dat"); // Latin-1 bytes, not UTF-8
    writeSection(normal(), oddName, "Odd", Naca4{0, 0.4, 0.10}.points(30));
    // The temporary folder's clean-up cannot name this file: it goes here.
    const QByteArray oddPath = normal().child(oddName).bytes();
    // Serves as a scope guard: the deleter unlinks the file when the test ends, even after a
    // failed ASSERT. It points into oddPath, which must therefore be declared before it.
    const std::unique_ptr<const char, void (*)(const char*)> removeOdd(oddPath.constData(),
                                                                     [](const char* path) { ::unlink(path); });
    {
        CompareSet set = makeSet();
        set.add(Library::Normal, "naca2412.dat", std::nullopt);
        set.add(Library::Original, "e387.epr", 12.5);
        set.add(Library::Normal, oddName, std::nullopt);
        set.add(Library::Normal, "naca0012.dat", std::nullopt);
        // The four entries had colours 0 to 3, so those left have 1, 2 and 3. naca0012.dat, with
        // 3, is deleted before the restore, which leaves 1 and 2 below.
        set.remove(0);
        SettingsStore store;
        set.save(store);
    }
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/naca0012.dat"));

    CompareSet next = makeSet();
    const QStringList notes = next.restore(SettingsStore());
    ASSERT_EQ(next.entries().size(), 2u);
    EXPECT_EQ(next.entries()[0].label(c), QStringLiteral("E387 base @ 12.5 %"));
    EXPECT_EQ(next.entries()[0].colourIndex, 1);
    EXPECT_EQ(next.entries()[1].file, oddName);
    EXPECT_EQ(next.entries()[1].colourIndex, 2);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("naca0012.dat"))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("Normal"))) << notes[0].toStdString();
}

TEST_F(CompareSetTest, ReloadDropsAnEntryWhoseFileWentAway)
{
    CompareSet set = makeSet();
    set.add(Library::Normal, "naca2412.dat", std::nullopt);
    set.add(Library::Normal, "naca4415.dat", std::nullopt);
    ASSERT_TRUE(QFile::remove(folders.dataDir() + "/naca2412.dat"));
    const QStringList notes = set.reload();
    ASSERT_EQ(set.entries().size(), 1u);
    EXPECT_EQ(set.entries()[0].file, QByteArray("naca4415.dat"));
    // The remaining entry moves up to index 0 but keeps colour 1.
    EXPECT_EQ(set.entries()[0].colourIndex, 1);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("naca2412.dat")));
}

TEST_F(CompareSetTest, RefusesWhatCannotBeCompared)
{
    CompareSet set = makeSet();
    // In turn: a file that does not exist, a base section without a thickness, and one with a
    // thickness of zero.
    EXPECT_THROW(set.add(Library::Normal, "missing.dat", std::nullopt), CompareError);
    EXPECT_THROW(set.add(Library::Original, "e387.epr", std::nullopt), CompareError);
    EXPECT_THROW(set.add(Library::Original, "e387.epr", 0.0), CompareError);
    // A title line with no points after it.
    folders.writeFile("Data/empty.dat", "Nothing here\r\n");
    EXPECT_THROW(set.add(Library::Normal, "empty.dat", std::nullopt), CompareError);
    // A refused add() leaves no half-made entry behind.
    EXPECT_TRUE(set.isEmpty());
}

} // namespace
