/*
 * Checks how the settings store keeps text in an ini file and how it behaves when the file or a
 * value is not as expected. Most tests put the file in place as raw bytes or through one store,
 * then look at it through another, so that they test what reached the disk and not just what the
 * writing object remembers. Absent values are expected to give the caller's default, values of
 * another type and failed writes to throw SettingsError, and unreadable files to set readFailed()
 * while reads still give defaults.
 */
#include "base/errors.h"
#include "settings/settingsstore.h"
#include "support/testfolders.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The test framework builds a new fixture for each test, so every test starts with an empty folder
// and no store file until it makes one.
class SettingsStoreTest : public ::testing::Test {
protected:
    QString storePath() const { return dir_.path() + "/Dovrain.ini"; }

    void writeIni(const QByteArray& content) const { writeBytes(storePath(), content); }

    QTemporaryDir dir_;
};

struct TextCase {
    const char* label;
    QString text;
};

// Found by the test framework through the type's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }

class SettingsStoreRoundTrip : public SettingsStoreTest, public ::testing::WithParamInterface<TextCase> {};

// The inner scope destroys the writing store before the second one opens, so nothing still pending
// in the first can be missed.
TEST_P(SettingsStoreRoundTrip, TextReadsBackExactlyFromAFreshStore)
{
    {
        SettingsStore store(storePath());
        store.writeText("Options", "Value", GetParam().text);
    }
    SettingsStore reopened(storePath());
    EXPECT_EQ(reopened.readText("Options", "Value", "default"), GetParam().text);
}

// Most of these texts hold something that ini syntax treats specially: blanks at the ends may be
// trimmed, a comma splits a list, a leading at sign marks a typed value, and quotes and
// backslashes escape. The labels become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsStoreRoundTrip,
    ::testing::Values(TextCase{"Plain", "Solid"}, TextCase{"LeadingBlanks", "  Solid"},
        TextCase{"TrailingBlanks", "Solid  "}, TextCase{"Comma", "a,b"}, TextCase{"OnlyCommasAndBlanks", " , ,"},
        TextCase{"Empty", ""}, TextCase{"AtSign", "@Variant(x)"}, TextCase{"QuotesAndBackslash", "say \"hi\" \\ ;#"},
        TextCase{"EqualsSign", "x=y"}, TextCase{"NonAscii", QString::fromUtf8("Größe ½")},
        TextCase{"ControlCharacters", "tab\there\nline"}, TextCase{"Negative", "-1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, MissingFileSectionOrValueGivesTheDefault)
{
    SettingsStore missingFile(storePath());
    EXPECT_EQ(missingFile.readText("Options", "Anything", "fallback"), "fallback");
    EXPECT_FALSE(QFile::exists(storePath())) << "reading must not create the store file";

    // Value exists, but only in Main, so asking Options for it must give "-1" and not the 1 of the
    // other section.
    writeIni("[Main]\nValue=1\n");
    SettingsStore store(storePath());
    EXPECT_EQ(store.readText("Options", "Value", "-1"), "-1");
    EXPECT_EQ(store.readText("Main", "Other", ""), "");
    EXPECT_EQ(store.readText("Main", "Value", "x"), "1");
}

TEST_F(SettingsStoreTest, SectionsKeepTheirValuesApart)
{
    SettingsStore store(storePath());
    store.writeText("Main", "Left", "10");
    store.writeText("Options", "Left", "20");
    EXPECT_EQ(store.readText("Main", "Left", ""), "10");
    EXPECT_EQ(store.readText("Options", "Left", ""), "20");
}

TEST_F(SettingsStoreTest, HandWrittenQuotedTextAndZeroCharacter)
{
    // The doubled backslash puts the two characters \0 in the file, which the reader turns into a
    // zero character; the text then ends there, giving "ab". An entry with nothing after the
    // equals sign exists, so it reads as empty and not as the default.
    writeIni("[Options]\nquoted=\"a,b\"\nzero=ab\\0cd\nblank=\n");
    SettingsStore store(storePath());
    EXPECT_EQ(store.readText("Options", "quoted", ""), "a,b");
    EXPECT_EQ(store.readText("Options", "zero", ""), "ab");
    EXPECT_EQ(store.readText("Options", "blank", "default"), "");
}

struct NonTextCase {
    const char* label;
    const char* line;
};

void PrintTo(const NonTextCase& c, std::ostream* os) { *os << c.label; }

class SettingsStoreNonText : public SettingsStoreTest, public ::testing::WithParamInterface<NonTextCase> {};

TEST_P(SettingsStoreNonText, ReadThrowsTheTypeError)
{
    // The good entry follows the bad one to show that a value of the wrong type spoils only its
    // own read.
    writeIni(QByteArray("[Options]\n") + GetParam().line + "\nok=fine\n");
    SettingsStore store(storePath());
    try {
        store.readText("Options", "x", "default");
        FAIL() << "no error for " << GetParam().line;
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.message(), "Invalid data type for 'x'");
    }
    EXPECT_EQ(store.readText("Options", "ok", ""), "fine");
}

// An unquoted comma makes a list even when nothing follows it, so "a," is refused as "a,b" is,
// while the quoted form is plain text.
INSTANTIATE_TEST_SUITE_P(Values, SettingsStoreNonText,
    ::testing::Values(NonTextCase{"UnquotedList", "x=a,b"}, NonTextCase{"TrailingComma", "x=a,"},
        NonTextCase{"Variant", "x=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"},
        // A list whose size field asks for gigabytes: refused, nothing allocated for it.
        NonTextCase{"VariantOfHugeSize", "x=@Variant(\\0\\0\\0\\t2\\0\\0\\0\\x3)"}, NonTextCase{"ByteArray", "x=@ByteArray(abc)"},
        NonTextCase{"Invalid", "x=@Invalid()"}),
    [](const auto& info) { return std::string(info.param.label); });

// A serialised value in the file (never written by the program) is not
// deserialised when the store writes either: it becomes an empty byte
// array, the other values and the new one are kept.
TEST_F(SettingsStoreTest, WritingOverASerialisedValueKeepsTheRest)
{
    writeIni("[Options]\nhuge=@Variant(\\0\\0\\0\\t2\\0\\0\\0\\x3)\nok=fine\n");
    {
        SettingsStore store(storePath());
        store.writeText("Options", "new", "value");
    }
    SettingsStore store(storePath());
    EXPECT_EQ(store.readText("Options", "ok", ""), "fine");
    EXPECT_EQ(store.readText("Options", "new", ""), "value");
    // The entry is still there as an empty byte array, which is not text, so reading it throws
    // instead of giving the default.
    EXPECT_THROW(store.readText("Options", "huge", ""), SettingsError);
    // The read above would throw for the old form too, so only the raw bytes show that the
    // serialised value is gone.
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("@Variant("));
}

TEST_F(SettingsStoreTest, UnwritableStoreReportsTheMissingSection)
{
    // A regular file where the folder should be: nobody, root included, can write there.
    QFile blocker(dir_.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(dir_.path() + "/blocker/Dovrain.ini");
    try {
        store.writeText("Options", "ComboBox1_Text", "Solid");
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.message(), "Failed to create key Options");
    }
    // The refused text must not linger in the store's memory: a read after the failed write gives
    // the default.
    EXPECT_EQ(store.readText("Options", "ComboBox1_Text", "none"), "none");
}

TEST_F(SettingsStoreTest, ReadOnlyFileReportsTheValueName)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root";
    writeIni("[Options]\nOld=1\n");
    ASSERT_TRUE(QFile::setPermissions(storePath(), QFile::ReadOwner));
    // The folder is locked as well as the file, because replacing a file by renaming another over
    // it needs write permission on the folder only.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    SettingsStore store(storePath());
    try {
        store.writeText("Options", "New", "2");
        // This records the failure without leaving the test, unlike FAIL(), so the permissions
        // below are restored in either case.
        ADD_FAILURE() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.message(), "Failed to set data for 'New'");
    }
    // The temporary folder can't be emptied and removed while it is read-only.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(store.readText("Options", "Old", ""), "1");
}

TEST_F(SettingsStoreTest, BrokenFileGivesDefaultsWithoutThrowing)
{
    // The length is given because the bytes include zeros, which would end a C string early. The
    // lines take 9, 6 and 5 bytes, then come 2 zeros and 7 letters, 29 in all; change the number
    // together with the text.
    writeIni(QByteArray("[Options\nx\x01\xff\xfe=\n[]]=\n\0\0garbage", 29));
    SettingsStore store(storePath());
    EXPECT_TRUE(store.readFailed());
    EXPECT_EQ(store.readText("Options", "ComboBox1_Text", "Solid"), "Solid");
}

TEST_F(SettingsStoreTest, UnreadableStoreGivesDefaults)
{
    // A folder in the file's place can't be read or written as a file even by root, so this case
    // needs no permission check.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Dovrain.ini"));
    SettingsStore store(storePath());
    EXPECT_TRUE(store.readFailed());
    EXPECT_EQ(store.readText("Options", "ColorComboBox1_ColorValue", "-1"), "-1");
    EXPECT_THROW(store.writeText("Options", "ColorComboBox1_ColorValue", "0"), SettingsError);
}

// Every character a text may hold (all but the zero character, which ends a
// text) reads back from a fresh store, alone, between others and all
// together, and never makes the store judge its own file unreadable.
TEST_F(SettingsStoreTest, EveryCharacterFrom1To255ReadsBack)
{
    QString all;
    // The file is kept from one code to the next, so from the second pass on the writes replace
    // the three values of the pass before.
    for (char16_t code = 1; code <= 255; ++code) {
        const QChar c(code);
        all += c;
        // For the comma these are ",", "a,b" and ",x,", which covers the character alone, inside a
        // text and at both ends.
        const QStringList texts{QString(c), QString("a") + c + "b", QString(c) + "x" + c};
        {
            SettingsStore store(storePath());
            for (int i = 0; i < texts.size(); ++i)
                store.writeText("Options", QString("Text%1").arg(i), texts[i]);
        }
        SettingsStore reopened(storePath());
        // Defaults would hide an unreadable file behind three confusing mismatches, so the test
        // stops here and names the code.
        ASSERT_FALSE(reopened.readFailed()) << "code " << int(code);
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(reopened.readText("Options", QString("Text%1").arg(i), "default"), texts[i])
                << "code " << int(code);
    }
    {
        SettingsStore store(storePath());
        store.writeText("Options", "All", all);
    }
    SettingsStore reopened(storePath());
    EXPECT_FALSE(reopened.readFailed());
    EXPECT_EQ(reopened.readText("Options", "All", "default"), all);
}

// Opening the store on a pipe would wait for a writer forever; run it in a
// child that an alarm ends, so a wait fails the test instead of hanging it.
TEST_F(SettingsStoreTest, PipeIsAnUnreadableStoreAndNeverWaitedFor)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(storePath()).constData(), 0644), 0);
    // Expectations failing in the child would be recorded only in its own copy of memory, so it
    // gathers its result in ok and passes it on as the exit status.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The alarm signal ends the process by default, which the parent sees as WIFSIGNALED and
        // can tell apart from a wrong answer.
        alarm(20);
        SettingsStore store(storePath());
        bool ok = store.readFailed() && store.readText("Options", "Value", "default") == "default";
        try {
            store.writeText("Options", "Value", "1");
            ok = false;
        } catch (const SettingsError& error) {
            ok = ok && error.message() == "Failed to create key Options";
        }
        // Leaves without running destructors or the framework's own ending; otherwise the child
        // would delete the temporary folder that the parent still checks.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "the store waited on the pipe";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat info {};
    // Looks at the file's type without opening it, since opening the pipe could block the parent
    // too.
    ASSERT_EQ(lstat(QFile::encodeName(storePath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is left as it was";
}

// A store opened after the file changed sees the change, however it was
// made: the values of an unchanged file are taken from memory, so every kind
// of change must show in what is compared.
struct ChangeCase {
    const char* label;
    std::function<void(const QString& path, const QByteArray& bytes)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }

class SettingsStoreChange : public SettingsStoreTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SettingsStoreChange, ChangedFileIsReadAfresh)
{
    writeIni("[Main]\nValue=1\n");
    EXPECT_EQ(SettingsStore(storePath()).readText("Main", "Value", ""), "1");
    // The second read gives the store the chance to answer from memory, the state in which a
    // missed change would show.
    EXPECT_EQ(SettingsStore(storePath()).readText("Main", "Value", ""), "1");
    // Both contents are 15 bytes long, so a comparison of sizes alone would go on giving "1".
    GetParam().change(storePath(), "[Main]\nValue=2\n"); // the same size
    EXPECT_EQ(SettingsStore(storePath()).readText("Main", "Value", ""), "2");

    // A store's own write is seen by the next one too.
    SettingsStore(storePath()).writeText("Main", "Value", "3");
    EXPECT_EQ(SettingsStore(storePath()).readText("Main", "Value", ""), "3");
    // Changes the file once more after a store's own write, so values remembered from that write
    // must also give way.
    GetParam().change(storePath(), "[Main]\nValue=4\n");
    EXPECT_EQ(SettingsStore(storePath()).readText("Main", "Value", ""), "4");
}

// Keeps the same file and so the same inode, and needs it to exist, as no O_CREAT is given. The
// assertions leave only this function and not the test that calls it.
void rewriteInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    close(fd);
}

INSTANTIATE_TEST_SUITE_P(Changes, SettingsStoreChange,
    ::testing::Values(
        ChangeCase{"RewrittenInPlace", rewriteInPlace},
        ChangeCase{"ReplacedByAnotherFile",
                   [](const QString& path, const QByteArray& bytes) {
                       // The new file is made in the same folder, so the rename stays on one file
                       // system and puts a different inode under the old path.
                       writeBytes(path + ".new", bytes);
                       ASSERT_EQ(rename(QFile::encodeName(path + ".new").constData(),
                                        QFile::encodeName(path).constData()), 0);
                   }},
        ChangeCase{"ModificationTimeSetBack",
                   [](const QString& path, const QByteArray& bytes) {
                       // The times are taken before the rewrite and put back after it, so size,
                       // inode and modification time all match the old file. What still differs is
                       // the status change time, which utimensat can't set and which the kernel
                       // moves on itself.
                       struct stat before {};
                       ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
                       rewriteInPlace(path, bytes);
                       const timespec times[2] = {before.st_atim, before.st_mtim};
                       ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
                   }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SettingsStoreLocation, FollowsTheConfigurationFolderAtEveryCall)
{
    // Points XDG_CONFIG_HOME at a temporary folder, so the default store below does not touch the
    // user's own settings.
    TestFolders folders;
    EXPECT_EQ(SettingsStore::defaultPath(), folders.settingsFile());
    {
        SettingsStore store;
        store.writeText("Main", "Probe", "1");
    }
    EXPECT_TRUE(QFile::exists(folders.settingsFile()));

    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", "");
    // The path must follow the new environment although defaultPath() was already called, so an
    // answer kept from the first call would fail here.
    EXPECT_EQ(SettingsStore::defaultPath(), home.path() + "/.config/Dovrain.ini");
    // Only HOME is put back by hand; the destructor of folders restores XDG_CONFIG_HOME.
    qputenv("HOME", savedHome);
}

} // namespace
