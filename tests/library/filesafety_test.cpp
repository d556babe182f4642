// Section files that are huge, oddly named or not what they seem: the reader
// keeps its memory to the points it reads, the catalogue reads and shows a
// bounded part of a long name line, and a save writes only a regular file
// inside the library folder, under any name the folder can hold.

#include "library/catalogue.h"
#include "base/errors.h"
#include "base/nativepath.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ends a shown name that was cut.
const QString kEllipsis(QChar(0x2026));

// Gives each test its own folder and works through POSIX calls on byte paths, so a test can create
// names that are not valid UTF-8.
class LibraryFolder : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    NativePath folder() const { return NativePath::fromText(dir.path()); }
    NativePath file(const QByteArray& name) const { return folder().child(name); }

    void write(const QByteArray& name, const QByteArray& bytes) const
    {
        // Creates the file or empties an existing one, but does not create parent folders; a test
        // using "Data/sub/real.dat" has to make them first.
        const int fd = ::open(file(name).bytes().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        ::close(fd);
    }

    QByteArray read(const NativePath& path) const
    {
        QByteArray bytes;
        const int fd = ::open(path.bytes().constData(), O_RDONLY);
        // The marker keeps a missing file distinct from an empty one when contents are compared.
        if (fd < 0)
            return "<missing>";
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        ::close(fd);
        return bytes;
    }

    // Every entry of a folder, hidden ones included: a failed save leaves no
    // temporary file behind.
    static QStringList entries(const QString& path)
    {
        // The System flag adds pipes and broken links, which the refused-save tests place in the
        // library and which would otherwise go unlisted.
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
    }

    QTemporaryDir dir;
};

long peakResidentKilobytes()
{
    // Linux reports this peak in kilobytes and it never falls, so the difference of two calls
    // shows only growth beyond the earlier peak.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// ---------------------------------------------------------------- reading

TEST_F(LibraryFolder, GigabyteOfBlanksIsReadWithoutHoldingIt)
{
    // A sparse file: the points, a gigabyte of zero bytes, then one more point.
    constexpr off_t kGap = off_t(1) << 30;
    write("big.dat", "Sparse\r\n1 2\r\n");
    const int fd = ::open(file("big.dat").bytes().constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Writing at offset 2^30 leaves a hole that reads as zero bytes and takes almost no disk
    // space. The text is 7 bytes long: two line ends of 2 bytes and "3 4". The file was opened
    // without O_TRUNC, so the first point is kept.
    ASSERT_EQ(::pwrite(fd, "\r\n3 4\r\n", 7, kGap), 7);
    ::close(fd);

    const long before = peakResidentKilobytes();
    const SectionFile section = readSectionFile(file("big.dat"));
    const long grown = peakResidentKilobytes() - before;

    EXPECT_EQ(section.name, "Sparse");
    ASSERT_EQ(section.points.size(), 2u);
    EXPECT_EQ(section.points[1].x, 3);
    EXPECT_EQ(section.points[1].y, 4);
    // The bound is 64 MiB; holding the whole file would add about 1,048,576 kilobytes.
    EXPECT_LT(grown, 64 * 1024) << "kilobytes";

    // The same data in memory reads alike, the piecewise reading changes nothing.
    const QByteArray small = QByteArray("Sparse\r\n1 2\r\n") + QByteArray(200000, '\0') + "\r\n3 4\r\n";
    write("small.dat", small);
    const SectionFile fromFile = readSectionFile(file("small.dat"));
    const SectionFile inMemory = parseSectionFile(small);
    // The 200000 zero bytes have to count as blanks in both readers, leaving the points on either
    // side intact.
    ASSERT_EQ(fromFile.points.size(), inMemory.points.size());
    EXPECT_EQ(fromFile.points.back().x, inMemory.points.back().x);
}

TEST_F(LibraryFolder, PointsAcrossPieceBoundariesReadAsInMemory)
{
    // Numbers, line ends (CR LF split over two pieces) and a Ctrl+Z placed at
    // every offset around the first piece boundaries.
    for (int pad = 4080; pad < 4110; ++pad) {
        // The literal is split after \x1a because the digit 7 would otherwise be taken as part of
        // the hex escape.
        for (const QByteArray& tail : {QByteArray("0.125 -0.5\r\n7 8\r\n"), QByteArray("0.125 -0.5\r\n\x1a" "7 8\r\n")}) {
            const QByteArray content = "N\r\n" + QByteArray(pad, ' ') + tail;
            write("p.dat", content);
            const SectionFile fromFile = readSectionFile(file("p.dat"));
            const SectionFile inMemory = parseSectionFile(content);
            ASSERT_EQ(fromFile.points.size(), inMemory.points.size()) << pad;
            for (std::size_t i = 0; i < inMemory.points.size(); ++i) {
                EXPECT_EQ(fromFile.points[i].x, inMemory.points[i].x) << pad;
                EXPECT_EQ(fromFile.points[i].y, inMemory.points[i].y) << pad;
            }
        }
    }
}

TEST_F(LibraryFolder, PipeOrFolderReadsAsEmptyWithoutWaiting)
{
    // Opening a pipe for reading normally blocks until a writer appears. None does here, so a
    // reader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(file("pipe.dat").bytes().constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    for (const QByteArray name : {"pipe.dat", "folder.dat"}) {
        EXPECT_TRUE(readSectionName(file(name)).isEmpty()) << name.toStdString();
        EXPECT_TRUE(readSectionFile(file(name)).points.empty()) << name.toStdString();
    }
}

// ---------------------------------------------------------------- names shown

struct ShownNameCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    QByteArray line;
    QString shown;
};

class ShownName : public LibraryFolder, public ::testing::WithParamInterface<ShownNameCase> {};

// The list reads only the start of the line; the caption and the sheet get
// the whole line: both show the same bounded text, and the loader still
// keeps the whole line for saving.
TEST_P(ShownName, BoundedReadAndWholeLineShowTheSameText)
{
    const ShownNameCase& c = GetParam();
    // The point line after the name shows that the loader finds the end of even a very long name
    // line: exactly one point must come back.
    write("n.dat", c.line + "\r\n0.5 0.25\r\n");
    const QByteArray listed = readSectionName(file("n.dat"));
    // The listing read may return one byte more than the limit, but not the 20,971,520 bytes of
    // the longest case.
    EXPECT_LE(listed.size(), kNameLineReadLimit + 1);
    EXPECT_EQ(listNameForLine(listed), c.shown);
    const SectionFile whole = readSectionFile(file("n.dat"));
    // The loader keeps the raw bytes, outer blanks included; trimming and cutting happen only for
    // display.
    EXPECT_EQ(whole.name, c.line);
    EXPECT_EQ(sectionDisplayName(whole.name), c.shown);
    EXPECT_EQ(whole.points.size(), 1u);
}

QByteArray repeated(const char* piece, int count)
{
    // The piece is taken as a C string, so it cannot contain a zero byte.
    return QByteArray(piece).repeated(count);
}

// At most 256 UTF-16 units are shown before the ellipsis, counted in decoded text and not in
// bytes: "a" with 3000 two-byte characters shows "a" and 255 of them. In the pair case the 256th
// unit would be the first half of a surrogate pair, so 255 letters remain. With 5000 leading
// blanks, the caption also shows just the ellipsis, although the whole line does contain "Name".
INSTANTIATE_TEST_SUITE_P(
    Lines, ShownName,
    ::testing::Values(
        ShownNameCase{"Short", " \tNACA 2412 ", "NACA 2412"},
        ShownNameCase{"Exactly256", repeated("a", 256), QString(256, 'a')},
        ShownNameCase{"Longer", repeated("a", 257), QString(256, 'a') + kEllipsis},
        ShownNameCase{"TwentyMegabytes", repeated("b", 20 << 20), QString(256, 'b') + kEllipsis},
        // The read stops inside a two-byte character: still UTF-8, not Latin-1.
        ShownNameCase{"CutInsideACharacter", "a" + repeated("\xc3\xa9", 3000),
                      "a" + QString(255, QChar(0xe9)) + kEllipsis},
        ShownNameCase{"Latin1", "caf\xe9" + repeated(" ", 10), QString("caf") + QChar(0xe9)},
        // Leading blanks beyond the bytes read: the text read is shown, cut.
        ShownNameCase{"BlanksBeyondTheBytesRead", repeated(" ", 5000) + "Name", kEllipsis},
        // A character pair at the cut is left out whole.
        ShownNameCase{"PairAtTheCut", repeated("a", 255) + "\xf0\x9f\x98\x80" "b",
                      QString(255, 'a') + kEllipsis}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- file names

TEST_F(LibraryFolder, NameThatIsNotUtf8IsListedReadAndSavedByItsBytes)
{
    // The byte e9 followed by a dot is not valid UTF-8, yet Linux accepts it in a file name.
    const QByteArray latin1Name("caf\xe9.dat");
    write(latin1Name, "Cafe\r\n0.5 0.25\r\n");
    write("b.dat", "B\r\n");

    const std::vector<LibraryEntry> listed = listLibraryFiles(folder(), ".dat");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].fileName, "b.dat");
    EXPECT_EQ(listed[1].fileName, latin1Name);
    EXPECT_EQ(listed[1].displayName, QString("caf") + QChar(0xe9) + ".dat");

    // Paths must be built from fileName. The display name holds é as a character, which would be
    // encoded as the two bytes c3 a9 in UTF-8 and name a different file.
    const NativePath path = folder().child(listed[1].fileName);
    EXPECT_EQ(readSectionName(path), "Cafe");
    EXPECT_EQ(readSectionFile(path).points.size(), 1u);

    writeSectionFile(folder(), listed[1].fileName, "Cafe", {{0.5L, 0.5L}, {1, 0}});
    // Coordinates are written with five decimals and two blanks between them, and lines end in CR
    // LF.
    EXPECT_EQ(read(path), "Cafe\r\n0.50000  0.50000\r\n1.00000  0.00000\r\n");
    EXPECT_EQ(listLibraryFiles(folder(), ".dat").size(), 2u); // replaced, no file added
}

TEST_F(LibraryFolder, LongestNamesSave)
{
    // Common Linux file systems allow 255 bytes in a name, so at that length a save has no room to
    // form a temporary name by appending to the file's own.
    for (int length : {249, 250, 255}) {
        const QByteArray name = QByteArray(length - 4, 'n') + ".dat";
        write(name, "Old\r\n");
        writeSectionFile(folder(), name, "New", {{1, 0}});
        EXPECT_EQ(read(file(name)), "New\r\n1.00000  0.00000\r\n") << length;
        // The same through the path given as text.
        EXPECT_NO_THROW(writeSectionFile(dir.filePath(QString::fromLatin1(name)), "Text", {}));
        EXPECT_EQ(read(file(name)), "Text\r\n") << length;
        QFile::remove(dir.filePath(QString::fromLatin1(name)));
    }
    // The saved files were removed in the loop, so anything left would be a stray temporary file.
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST_F(LibraryFolder, SaveKeepsTheFilePermissions)
{
    write("a.dat", "Old\r\n");
    // Mode 0640 differs from the 0644 that the helper asks for, so finding it after the save shows
    // that it was carried over from the old file.
    ASSERT_EQ(::chmod(file("a.dat").bytes().constData(), 0640), 0);
    writeSectionFile(folder(), "a.dat", "New", {});
    struct stat info {};
    ASSERT_EQ(::stat(file("a.dat").bytes().constData(), &info), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// ---------------------------------------------------------------- targets refused

struct RefusedTarget {
    const char* name;
    // Makes "a.dat" in the library something that must not be written.
    std::function<void(const QString& library, const QString& outside)> make;
    // The closing part of the error message, after the quoted path.
    const char* reason;
};

class RefusedSave : public LibraryFolder, public ::testing::WithParamInterface<RefusedTarget> {};

TEST_P(RefusedSave, ChangesNothing)
{
    const RefusedTarget& c = GetParam();
    ASSERT_TRUE(QDir(dir.path()).mkdir("Data"));
    // Lies beside the library folder, so a link to victim.dat leaves the library while its target
    // is still an ordinary writable file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    const QString library = dir.filePath("Data");
    const QString outside = dir.filePath("elsewhere");
    write("elsewhere/victim.dat", "Victim\r\n");
    c.make(library, outside);
    const QStringList before = entries(library);
    struct stat was {};
    // Uses lstat to record the link itself, which also works when its target is missing. It also
    // stops the test if make failed to create a.dat, since an ASSERT inside make leaves only that
    // function.
    ASSERT_EQ(::lstat(QFile::encodeName(library + "/a.dat").constData(), &was), 0);

    // Both forms of the save, folder with name and whole path as text, must refuse with the same
    // message.
    for (const auto& save : std::initializer_list<std::function<void()>>{
             [&] { writeSectionFile(NativePath::fromText(library), "a.dat", "New", {{1, 0}}); },
             [&] { writeSectionFile(library + "/a.dat", "New", {{1, 0}}); }}) {
        try {
            save();
            ADD_FAILURE() << "saved";
        } catch (const SaveError& error) {
            // The message names the path that was asked for, not the place a link leads to.
            EXPECT_EQ(error.message(), "Cannot save \"" + library + "/a.dat\": " + c.reason);
        }
    }
    EXPECT_EQ(entries(library), before);
    EXPECT_EQ(read(NativePath::fromText(outside + "/victim.dat")), "Victim\r\n");
    struct stat is {};
    ASSERT_EQ(::lstat(QFile::encodeName(library + "/a.dat").constData(), &is), 0);
    // The same inode and mode mean that a.dat was neither replaced nor recreated, even as an entry
    // of the same kind.
    EXPECT_EQ(is.st_ino, was.st_ino);
    EXPECT_EQ(is.st_mode, was.st_mode);
}

void link(const QString& target, const QString& path)
{
    // The target is stored as given, so a relative one is resolved from the folder holding the
    // link, not from the working directory.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}

// The cases also fix which reason wins: /dev/null is both outside the library and not a regular
// file, and the link reason is reported. A link to a missing file inside the library is refused
// instead of creating that file.
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedSave,
    ::testing::Values(
        RefusedTarget{"LinkOutOfTheLibrary",
                      [](const QString& library, const QString& outside) {
                          link(outside + "/victim.dat", library + "/a.dat");
                      },
                      "Link leads outside the library folder"},
        RefusedTarget{"RelativeLinkOut",
                      [](const QString& library, const QString&) { link("../elsewhere/victim.dat", library + "/a.dat"); },
                      "Link leads outside the library folder"},
        RefusedTarget{"LinkToADevice",
                      [](const QString& library, const QString&) { link("/dev/null", library + "/a.dat"); },
                      "Link leads outside the library folder"},
        RefusedTarget{"Pipe",
                      [](const QString& library, const QString&) {
                          // Opening a pipe for writing normally blocks while nobody reads it, so
                          // the save has to refuse without waiting.
                          ASSERT_EQ(::mkfifo(QFile::encodeName(library + "/a.dat").constData(), 0644), 0);
                      },
                      "Not a regular file"},
        RefusedTarget{"LinkInsideToAPipe",
                      [](const QString& library, const QString&) {
                          // The target lies inside the library, so the location check passes and
                          // the kind of file decides.
                          ASSERT_EQ(::mkfifo(QFile::encodeName(library + "/pipe").constData(), 0644), 0);
                          link("pipe", library + "/a.dat");
                      },
                      "Not a regular file"},
        RefusedTarget{"LinkToNothing",
                      [](const QString& library, const QString&) { link("missing.dat", library + "/a.dat"); },
                      "Link to a missing file"},
        RefusedTarget{"Folder",
                      [](const QString& library, const QString&) { ASSERT_TRUE(QDir(library).mkdir("a.dat")); },
                      "Filename refers to a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link that stays inside the library is followed: the file it names is
// replaced and the link stays a link.
TEST_F(LibraryFolder, LinkInsideTheLibraryReplacesTheFileItNames)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("Data/sub"));
    write("Data/sub/real.dat", "Old\r\n");
    // The link lies in Data, so "sub/real.dat" leads to Data/sub/real.dat.
    link("sub/real.dat", dir.filePath("Data/a.dat"));
    writeSectionFile(NativePath::fromText(dir.filePath("Data")), "a.dat", "New", {});
    EXPECT_EQ(read(file("Data/sub/real.dat")), "New\r\n");
    // Renaming a finished file onto a.dat itself would have replaced the link, leaving real.dat
    // with its old text.
    EXPECT_TRUE(QFileInfo(dir.filePath("Data/a.dat")).isSymLink());
    // A temporary file left beside the real target would show up here.
    EXPECT_EQ(entries(dir.filePath("Data/sub")), QStringList{"real.dat"});
}

} // namespace
