/*
 * Checks the listing of a section folder and the names shown for its entries, using real files in
 * a temporary folder. The tests write files or folders, list them by suffix, then read each name
 * line and trim it for display. The large-folder test compares the batch reader and the one-step
 * catalogue with one expected list, so names must stay matched to their files. A final table
 * checks the trimming and decoding of a name line without touching the disk.
 */
#include "library/catalogue.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LibraryEntriesTest : public ::testing::Test {
protected:
    static QStringList listed(const QString& folder, const char* suffix)
    {
        return listLibraryEntries(NativePath::fromText(folder), suffix);
    }

    QTemporaryDir dir;

    // Returns nothing because the ASSERT macros need a void function; a failure leaves this helper
    // but not the calling test.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

TEST_F(LibraryEntriesTest, MissingFolderListsNothing)
{
    EXPECT_TRUE(listed(dir.filePath("Data"), ".dat").isEmpty());
}

TEST_F(LibraryEntriesTest, EmptyFolderOrNoMatchListsNothing)
{
    EXPECT_TRUE(listed(dir.path(), ".dat").isEmpty());
    write("notes.txt", "x");
    // The suffix has to stand at the end of the name, so ".dat" in the middle does not match.
    write("a.dat.bak", "x");
    write("a.epr", "x");
    EXPECT_TRUE(listed(dir.path(), ".dat").isEmpty());
}

TEST_F(LibraryEntriesTest, TakesEveryKindOfEntryInCaseInsensitiveOrder)
{
    write("b.dat", "B\r\n");
    write("A.dat", "A\r\n");
    write("C.dat", "C\r\n");
    write(".hidden.dat", "Hidden\r\n");
    write("NACA0012.DAT", "NACA 0012\r\n");
    write("other.epr", "Other\r\n");
    // A folder whose name ends in the suffix is listed like a file, while "inner" is not searched,
    // so deep.dat stays out.
    QDir(dir.path()).mkdir("sub.dat");
    QDir(dir.path()).mkdir("inner");
    write("inner/deep.dat", "Deep\r\n");

    const QStringList expected = {".hidden.dat", "A.dat", "b.dat", "C.dat", "NACA0012.DAT", "sub.dat"};
    EXPECT_EQ(listed(dir.path(), ".dat"), expected);
    EXPECT_EQ(listed(dir.path() + "/", ".dat"), expected) << "a folder path ending in a separator";
    EXPECT_EQ(listed(dir.path(), ".epr"), QStringList{"other.epr"});
}

TEST_F(LibraryEntriesTest, NamesDifferingOnlyInCaseStandInAFixedOrder)
{
    write("a.dat", "");
    write("B.dat", "");
    write("A.dat", "");
    write("b.dat", "");
    // Letter case breaks the tie, capital first, whatever the order in which the files were
    // created.
    const QStringList expected = {"A.dat", "a.dat", "B.dat", "b.dat"};
    EXPECT_EQ(listed(dir.path(), ".dat"), expected);
}

TEST_F(LibraryEntriesTest, ListedEntriesGiveTheirListNames)
{
    write("blanks.dat", "  \tNACA 0012 \t\r\n1 2\r\n");
    write("empty.dat", "\r\n1 2\r\n");
    write(".hidden.dat", "Hidden\r\n");
    QDir(dir.path()).mkdir("sub.dat");

    QStringList names;
    for (const QString& entry : listed(dir.path(), ".dat"))
        names << listNameForLine(readSectionName(dir.filePath(entry)));
    EXPECT_EQ(names, (QStringList{"Hidden", "NACA 0012", "", ""})); // .hidden, blanks, empty, sub
}

// A folder large enough to be read on several threads gives every entry its
// own name, in the listing's order, as reading the files one by one does;
// entries that are no readable file (a folder here) get an empty name.
TEST_F(LibraryEntriesTest, ListNamesOfALargeFolderFollowTheListing)
{
    QStringList expected;
    for (int i = 0; i < 1500; ++i) {
        // Padding to four digits makes name order equal number order: s0002 comes before s0010.
        const QString file = QStringLiteral("s%1.dat").arg(i, 4, 10, QLatin1Char('0'));
        // Entries 7, 507 and 1007 become folders, so empty names fall in the middle of the list.
        if (i % 500 == 7) {
            QDir(dir.path()).mkdir(file);
            expected << QString();
            continue;
        }
        write(file, "  Section " + QByteArray::number(i) + (i % 2 ? "\r\n1 2\r\n" : "\n"));
        expected << QStringLiteral("Section %1").arg(i);
    }
    const NativePath folder = NativePath::fromText(dir.path());
    const std::vector<LibraryEntry> entries = listLibraryFiles(folder, ".dat");
    ASSERT_EQ(entries.size(), 1500u);
    int calls = 0;
    EXPECT_EQ(readListNames(folder, entries, [&calls] { ++calls; }), expected);
    EXPECT_GT(calls, 0);
    // A missing folder still gives one empty name for each entry, so names and entries keep the
    // same length.
    EXPECT_EQ(readListNames(NativePath::fromText(dir.filePath("gone")), entries), QStringList(1500, QString()));

    // Read in the folder's own order and then sorted: each name stays with its file.
    const LibraryCatalogue catalogue = catalogueFolder(folder, ".dat");
    ASSERT_EQ(catalogue.entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(catalogue.entries[i].fileName, entries[i].fileName) << i;
    EXPECT_EQ(catalogue.names, expected);
}

TEST(ListNameForLine, TrimsCodesUpTo32)
{
    // The byte e9 before a blank is not valid UTF-8 and is read as Latin-1, while c3 a9 is decoded
    // as UTF-8; both give é. The no-break space has code 160, above 32, so it stays.
    const struct {
        QByteArray line;
        QString name;
    } cases[] = {
        {"NACA 0012", "NACA 0012"},
        {"  \tNACA  0012 \t", "NACA  0012"},
        {"\x01\x1f" "Clark Y\x0b", "Clark Y"},
        {"", ""},
        {" \t ", ""},
        {"Caf\xe9 ", QString::fromUtf8("Café")},
        {" Caf\xc3\xa9", QString::fromUtf8("Café")},
        {"\xa0x\xa0", QString::fromUtf8("\u00a0x\u00a0")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listNameForLine(c.line), c.name) << c.line.toStdString();
}

} // namespace
