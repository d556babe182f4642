/*
 * Checks how the library folder is chosen, filled on a first start and supplied with samples.
 * resolveLibraryRoot() takes the option first, then the executable's folder if it holds Data/,
 * then the user's data folder; prepareLibraryRoot() makes such a choice ready or throws. The two
 * are tested apart, with the root built by hand for the second. Each test has its own temporary
 * folder, and ScopedEnvironment points the environment there where the result depends on it.
 */
#include "library/librarylocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

using Source = LibraryRoot::Source;

// Sets (or with nullopt unsets) an environment variable for one scope.
class ScopedEnvironment {
public:
    // The members are set before the body changes the variable, so they hold the old state; an
    // empty value is passed on as empty, which is not the same as nullopt.
    ScopedEnvironment(const char* name, std::optional<QByteArray> value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray saved_;
    // Needed beside saved_, because qgetenv() gives an empty array both for an unset variable and
    // for an empty one.
    bool wasSet_;
};

class LibraryLocationTest : public ::testing::Test {
protected:
    QTemporaryDir temp;

    // Joins without cleaning, so a trailing slash or a ./ in relative reaches the code under test.
    QString path(const QString& relative) const { return temp.path() + u'/' + relative; }

    void write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        // The marker keeps a missing file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A folder that does not exist also gives an empty list, so an empty result alone does not
    // prove that the folder is there.
    QStringList entries(const QString& relative) const
    {
        return QDir(path(relative)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // An installed sample folder, read-only as a package leaves it.
    QString makeSamples() const
    {
        write("samples/Data/naca0012.dat", "NACA 0012\n1 0\n");
        write("samples/Data/naca2412.dat", "NACA 2412\n1 0\n");
        write("samples/Original/naca00.epr", "NACA 00\n1 0\n");
        // If the samples kept the owner's write bit, the check that the copies are writable would
        // prove nothing.
        for (const char* file : {"Data/naca0012.dat", "Data/naca2412.dat", "Original/naca00.epr"})
            QFile::setPermissions(path(QStringLiteral("samples/") + QString::fromUtf8(file)),
                                  QFileDevice::ReadOwner | QFileDevice::ReadOther);
        return path("samples");
    }
};

TEST_F(LibraryLocationTest, FolderBesideTheExecutableWithDataIsUsed)
{
    const ScopedEnvironment dataHome("XDG_DATA_HOME", path("xdg").toLocal8Bit());
    QDir().mkpath(path("bin/Data"));
    const LibraryRoot root = resolveLibraryRoot(path("bin/"), {});
    EXPECT_EQ(root.source, Source::BesideExecutable);
    EXPECT_EQ(root.path, path("bin"));
}

TEST_F(LibraryLocationTest, WithoutDataFolderBesideTheExecutableTheUserFolderIsUsed)
{
    const ScopedEnvironment dataHome("XDG_DATA_HOME", path("xdg").toLocal8Bit());
    QDir().mkpath(path("bin/Original"));  // Original/ alone does not make a library folder
    // Only a folder named Data counts, so this file must not make bin a library folder.
    write("bin/Data", "a file, not a folder");
    const LibraryRoot root = resolveLibraryRoot(path("bin"), {});
    EXPECT_EQ(root.source, Source::UserData);
    EXPECT_EQ(root.path, path("xdg/Vendrel"));
}

TEST_F(LibraryLocationTest, UserFolderFollowsXdgDataHomeElseHome)
{
    const ScopedEnvironment home("HOME", path("home").toLocal8Bit());
    {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", path("xdg").toLocal8Bit());
        EXPECT_EQ(userLibraryRoot(), path("xdg/Vendrel"));
    }
    // Unset, empty and relative values all have to fall back to .local/share under HOME, which
    // points into the temporary folder too.
    for (const std::optional<QByteArray>& unusable :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""), std::optional<QByteArray>("relative/share")}) {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", unusable);
        EXPECT_EQ(userLibraryRoot(), path("home/.local/share/Vendrel")) << unusable.value_or("unset").constData();
        EXPECT_EQ(resolveLibraryRoot(path("bin"), {}).path, path("home/.local/share/Vendrel"));
    }
}

TEST_F(LibraryLocationTest, LibraryOptionWinsAndIsMadeAbsolute)
{
    QDir().mkpath(path("bin/Data"));
    // mine/libs does not exist: resolving only forms the path, and prepareLibraryRoot() checks for
    // the folder.
    const LibraryRoot given = resolveLibraryRoot(path("bin"), path("mine/./libs/"));
    EXPECT_EQ(given.source, Source::Option);
    EXPECT_EQ(given.path, path("mine/libs"));

    const LibraryRoot relative = resolveLibraryRoot(path("bin"), "libs");
    EXPECT_EQ(relative.path, QDir::current().absoluteFilePath("libs"));
}

TEST_F(LibraryLocationTest, LibraryOptionMustNameAnExistingFolderAndIsNotFilled)
{
    const QString samples = makeSamples();
    EXPECT_THROW(prepareLibraryRoot({path("nowhere"), Source::Option}, samples), LibraryLocationError);
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));

    QDir().mkpath(path("mine"));
    prepareLibraryRoot({path("mine"), Source::Option}, samples);
    EXPECT_TRUE(entries("mine").isEmpty());
}

TEST_F(LibraryLocationTest, FirstStartFillsTheUserFolderWithEditableSamples)
{
    prepareLibraryRoot({path("share/Vendrel"), Source::UserData}, makeSamples());
    EXPECT_EQ(entries("share/Vendrel"), QStringList({"Data", "Original"}));
    EXPECT_EQ(entries("share/Vendrel/Data"), QStringList({"naca0012.dat", "naca2412.dat"}));
    EXPECT_EQ(entries("share/Vendrel/Original"), QStringList({"naca00.epr"}));
    EXPECT_EQ(read("share/Vendrel/Data/naca2412.dat"), "NACA 2412\n1 0\n");
    EXPECT_TRUE(QFileInfo(path("share/Vendrel/Data/naca0012.dat")).permissions() & QFileDevice::WriteOwner);
}

// There is no Data/ yet, so this counts as a first start though Original/ and a half-filled
// Data.seeding/ exist. Files already there win over samples of the same name, missing ones are
// added, and Data.seeding/ is gone at the end with its file now in Data/.
TEST_F(LibraryLocationTest, FirstStartKeepsFilesThatAreThere)
{
    write("share/Vendrel/Original/naca00.epr", "my own\n");
    write("share/Vendrel/Data.seeding/naca0012.dat", "left by an interrupted start\n");
    prepareLibraryRoot({path("share/Vendrel"), Source::UserData}, makeSamples());
    EXPECT_EQ(read("share/Vendrel/Original/naca00.epr"), "my own\n");
    EXPECT_EQ(read("share/Vendrel/Data/naca0012.dat"), "left by an interrupted start\n");
    EXPECT_EQ(read("share/Vendrel/Data/naca2412.dat"), "NACA 2412\n1 0\n");
    EXPECT_EQ(entries("share/Vendrel"), QStringList({"Data", "Original"}));
}

TEST_F(LibraryLocationTest, LaterStartsLeaveTheLibraryAsTheUserMadeIt)
{
    const QString samples = makeSamples();
    // An existing Data/ marks a later start: no sample comes back, and the missing Original/ is
    // made but left empty.
    write("share/Vendrel/Data/mine.dat", "mine\n");  // the samples were deleted, Original/ too
    prepareLibraryRoot({path("share/Vendrel"), Source::UserData}, samples);
    EXPECT_EQ(entries("share/Vendrel/Data"), QStringList({"mine.dat"}));
    EXPECT_TRUE(QFileInfo(path("share/Vendrel/Original")).isDir());
    EXPECT_TRUE(entries("share/Vendrel/Original").isEmpty());
}

TEST_F(LibraryLocationTest, WithoutSamplesTheLibrariesStartEmpty)
{
    prepareLibraryRoot({path("share/Vendrel"), Source::UserData}, {});
    EXPECT_TRUE(QFileInfo(path("share/Vendrel/Data")).isDir());
    EXPECT_TRUE(entries("share/Vendrel/Data").isEmpty());
    EXPECT_TRUE(entries("share/Vendrel/Original").isEmpty());
}

TEST_F(LibraryLocationTest, AFolderThatCannotBeMadeIsReported)
{
    // A plain file in the path stops the folder from being made even for a user whom permissions
    // do not stop.
    write("blocked", "a file where the data folder should be");
    try {
        prepareLibraryRoot({path("blocked/Vendrel"), Source::UserData}, makeSamples());
        FAIL() << "expected LibraryLocationError";
    } catch (const LibraryLocationError& error) {
        EXPECT_TRUE(error.message().contains(path("blocked/Vendrel"))) << error.what();
    }
}

TEST_F(LibraryLocationTest, SamplesAreFoundBesideTheExecutableThenAtThePrefix)
{
    QDir().mkpath(path("usr/bin"));
    QDir().mkpath(path("usr/share/vendrel/samples"));
    QDir().mkpath(path("prefix/samples"));
    const QString relative = "../share/vendrel/samples";
    // From usr/bin the relative path leads to usr/share, which wins though the prefix folder
    // exists; from opt/bin it leads to opt/share, which is missing, so the prefix is taken; with
    // neither there, the result is an empty string.
    EXPECT_EQ(findSampleFolder(path("usr/bin"), relative, path("prefix/samples")), path("usr/share/vendrel/samples"));
    EXPECT_EQ(findSampleFolder(path("opt/bin"), relative, path("prefix/samples")), path("prefix/samples"));
    EXPECT_EQ(findSampleFolder(path("opt/bin"), relative, path("nowhere")), QString());
}

} // namespace
