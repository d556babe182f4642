/*
 * Drives a whole editing session against real files, with scripted answers in place of the
 * dialogs. The guard table opens a section, may change it, alters the file on disk and then asks
 * whether the user may leave; the other tests cover undo and redo, relisting, failed loads,
 * reshaping and saving as a new file. Answers must be queued before the call that asks for them,
 * and what was shown or asked is read from the log afterwards. Files are read back from disk to
 * see what was really written.
 */
#include "edit/sectionsession.h"

#include "settings/settingsstore.h"
#include "support/scriptedprompts.h"
#include "support/testfiles.h"
#include "support/testfolders.h"
#include "view/loaddrawing.h"
#include "view/outlinetracer.h"
#include "view/pointtables.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sys/stat.h>

namespace {

// A load drawn on a small image, as the plot would.
class ImageDrawing : public LoadDrawing {
public:
    void prepare() override { image_.fill(Qt::white); }
    OutlineTracer& outline() override
    {
        painter_.emplace(&image_);
        outline_.emplace(*painter_, image_.width(), image_.height(), store_);
        return *outline_;
    }
    void show() override
    {
        // Tracer before painter, the reverse of their making, as the tracer was built on the
        // painter.
        outline_.reset();
        painter_.reset();
    }

private:
    // The image and the store stand before the painter and the tracer, so that they outlive them
    // even when show() is not reached.
    QImage image_{200, 100, QImage::Format_RGB32};
    const SettingsStore store_;
    std::optional<QPainter> painter_;
    std::optional<OutlineTracer> outline_;
};

const QByteArray sectionBytes = crlf({"Wing", "1 0", "0.5 0.05", "0 0", "0.5 -0.05", "1 0"});

class SectionSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/w.dat", sectionBytes);
    }

    void load(const QByteArray& file = "w.dat")
    {
        ImageDrawing drawing;
        session.load(Library::Normal, folders.programPath().child("Data"), file, 0, drawing);
    }

    // An edit of the Y value of the second point, as the grid makes it.
    void editSecondPoint(long double y)
    {
        // The edit is announced before the value changes and closed after it. Row 2 is the second
        // point, since rows count from 1 here, and column 1 is Y.
        session.cellEditBegins(2);
        session.tables().storePointValue(1, 2, y);
        session.cellEditEnded(true);
    }

    QByteArray fileBytes() const { return folders.readFile("Data/w.dat"); }

    TestFolders folders;
    // The order matters: prompts writes to log and session asks through prompts, so each is made
    // before the one that uses it.
    ScriptedPrompts::Log log;
    ScriptedPrompts prompts{&log};
    SectionSession session{prompts};
};

// What happens to the file on disk before the user leaves the section.
enum class OnDisk { AsRead, Removed, Rewritten, MadeAFifo, ReadInPart };

struct GuardCase {
    const char* name;
    bool modified;
    LeaveBy leaveBy;
    OnDisk onDisk;
    std::deque<bool> saveAnswers;     // "Save changed?"
    std::deque<bool> confirmAnswers;  // file gone / changed by another program
    bool mayLeave;
    bool written;        // the section on show went into the file
    bool nameRestored;   // the caption shows the saved name again
    int errors;
};

void PrintTo(const GuardCase& c, std::ostream* out)
{
    *out << c.name;
}

// SectionSessionTest is already a test class, so the parameter comes in through WithParamInterface
// instead of TestWithParam, which would bring a second Test base.
class GuardTable : public SectionSessionTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTable, DecidesAsksAndSaves)
{
    const GuardCase& c = GetParam();
    // A file read in part has to be there before the load; the other disk changes come after it.
    // The point at 1E12 cannot be drawn, which ends the load.
    if (c.onDisk == OnDisk::ReadInPart)
        folders.writeFile("Data/w.dat", crlf({"Wing", "1 0", "0.5 0.05", "1E12 0", "0.5 -0.05", "1 0"}));
    load();
    const QByteArray before = fileBytes();
    if (c.modified) {
        editSecondPoint(0.07L);
        prompts.nameAnswers.push_back(QStringLiteral("Renamed"));
        session.rename();
    }
    const QString otherVersion = QStringLiteral("Other\r\n1 0\r\n0 0\r\n");
    switch (c.onDisk) {
    case OnDisk::Removed:
        QFile::remove(folders.dataDir() + "/w.dat");
        break;
    case OnDisk::Rewritten:
        // The other version is written beside the file and renamed over it, so the path leads to a
        // new file rather than to the old one with new bytes.
        folders.writeFile("Data/w.dat.new", otherVersion.toLatin1());
        ASSERT_EQ(::rename(QFile::encodeName(folders.dataDir() + "/w.dat.new").constData(),
                           QFile::encodeName(folders.dataDir() + "/w.dat").constData()),
                  0);
        break;
    case OnDisk::MadeAFifo:
        QFile::remove(folders.dataDir() + "/w.dat");
        // The path now exists but is a named pipe, not a data file; the save is expected to fail
        // even though both answers are yes.
        ASSERT_EQ(::mkfifo(QFile::encodeName(folders.dataDir() + "/w.dat").constData(), 0600), 0);
        break;
    case OnDisk::AsRead:
    case OnDisk::ReadInPart:
        break;
    }
    prompts.saveAnswers = c.saveAnswers;
    prompts.confirmAnswers = c.confirmAnswers;

    EXPECT_EQ(session.mayLeave(c.leaveBy), c.mayLeave);

    // The question about a gone or changed file is not in this count: AGoneFileWrittenAgainOnYes
    // has an answer for each and still expects 1.
    EXPECT_EQ(log.confirmations, c.modified ? 1 : 0) << "\"Save changed?\" asked once, and only for changes";
    EXPECT_EQ(log.defaultErrors.size(), c.errors);
    // After a No the user may leave, yet the section still counts as changed; in this table it is
    // a save that clears the flag.
    EXPECT_EQ(session.isModified(), c.modified && !c.written);
    EXPECT_EQ(session.name(), c.nameRestored || !c.modified ? QStringLiteral("Wing") : QStringLiteral("Renamed"));
    if (c.written) {
        EXPECT_TRUE(fileBytes().startsWith("Renamed\r\n1.00000  0.00000\r\n0.50000  0.07000\r\n"));
    } else if (c.onDisk == OnDisk::Rewritten) {
        EXPECT_EQ(fileBytes(), otherVersion.toLatin1()) << "the other program's version is kept";
    } else if (c.onDisk == OnDisk::AsRead || c.onDisk == OnDisk::ReadInPart) {
        EXPECT_EQ(fileBytes(), before);
    }
}

// A Yes to saving is not enough to leave: the save must also succeed. When it does not, the
// section stays on show with its changes, and just the failed write of the pipe case counts as an
// error.
const GuardCase guardCases[] = {
    {"UnchangedNameListGoesOn", false, LeaveBy::NameList, OnDisk::AsRead, {}, {}, true, false, false, 0},
    {"UnchangedFileListGoesOn", false, LeaveBy::FileList, OnDisk::AsRead, {}, {}, true, false, false, 0},
    {"NoDropsTheChangesAndRestoresTheName", true, LeaveBy::NameList, OnDisk::AsRead, {false}, {}, true, false, true, 0},
    {"NoFromTheFileListToo", true, LeaveBy::FileList, OnDisk::AsRead, {false}, {}, true, false, true, 0},
    {"YesSavesAndGoesOn", true, LeaveBy::NameList, OnDisk::AsRead, {true}, {}, true, true, false, 0},
    {"AFailedSaveStaysAndTells", true, LeaveBy::NameList, OnDisk::MadeAFifo, {true}, {true}, false, false, false, 1},
    {"APartlyReadFileIsNotOverwrittenUnasked", true, LeaveBy::NameList, OnDisk::ReadInPart, {true}, {}, false, false,
     false, 0},
    {"AGoneFileWrittenAgainOnYes", true, LeaveBy::NameList, OnDisk::Removed, {true}, {true}, true, true, false, 0},
    {"AGoneFileNotWrittenAgainStays", true, LeaveBy::NameList, OnDisk::Removed, {true}, {false}, false, false, false,
     0},
    {"AFileChangedElsewhereKeptOnNo", true, LeaveBy::NameList, OnDisk::Rewritten, {true}, {false}, false, false, false,
     0},
    {"AFileChangedElsewhereReplacedOnYes", true, LeaveBy::FileList, OnDisk::Rewritten, {true}, {true}, true, true,
     false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, GuardTable, ::testing::ValuesIn(guardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionSessionTest, GuardStepsFollowChangesAndTheList)
{
    EXPECT_EQ(guardStepFor(false, LeaveBy::NameList), GuardStep::Proceed);
    // An unchanged section left through the file list gets its name restored, while through the
    // name list it goes straight on. With changes the list makes no difference.
    EXPECT_EQ(guardStepFor(false, LeaveBy::FileList), GuardStep::RestoreName);
    EXPECT_EQ(guardStepFor(true, LeaveBy::NameList), GuardStep::AskToSave);
    EXPECT_EQ(guardStepFor(true, LeaveBy::FileList), GuardStep::AskToSave);
}

// Renames go on working when the file on show is gone: the caption and the
// undo history follow, and no list row is asked for.
TEST_F(SectionSessionTest, RenamesAfterTheFileVanishedAndUndoes)
{
    load();
    // Watched from after the load, so two renames and two undos make the four signals expected
    // below.
    QSignalSpy names(&session, &SectionSession::nameChanged);
    QFile::remove(folders.dataDir() + "/w.dat");
    prompts.nameAnswers = {QStringLiteral("First"), QStringLiteral("Second")};
    session.rename();
    session.rename();
    EXPECT_EQ(session.name(), "Second");
    session.undo();
    EXPECT_EQ(session.name(), "First");
    session.undo();
    EXPECT_EQ(session.name(), "Wing");
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(names.count(), 4);
    EXPECT_TRUE(log.defaultErrors.isEmpty());
}

TEST_F(SectionSessionTest, RelistingKeepsChangesAndFollowsTheFileOtherwise)
{
    load();
    EXPECT_EQ(session.relisted(Library::Normal, true), RelistStep::KeepShowing);
    EXPECT_EQ(session.relisted(Library::Original, false), RelistStep::KeepShowing) << "another library";
    // The false matters for the library on show: with Original it left the section where it was,
    // with Normal another one is to be shown.
    EXPECT_EQ(session.relisted(Library::Normal, false), RelistStep::ShowAnother);

    folders.writeFile("Data/w.dat", crlf({"Rewritten", "1 0", "0 0"}));
    EXPECT_EQ(session.relisted(Library::Normal, true), RelistStep::ReadAgain);

    editSecondPoint(0.07L);
    // The file still differs from what was read, but the unsaved edit now outweighs that: the call
    // that gave ReadAgain gives KeepShowing.
    EXPECT_EQ(session.relisted(Library::Normal, true), RelistStep::KeepShowing);
    EXPECT_EQ(session.relisted(Library::Normal, false), RelistStep::KeepShowing) << "unsaved changes stay on show";
}

TEST_F(SectionSessionTest, AFailedLoadKeepsTheNameAndTellsOnce)
{
    folders.writeFile("Data/bad.dat", crlf({"Bad", "1 0", "1E12 0", "0 0"}));
    QSignalSpy figures(&session, &SectionSession::figuresChanged);
    // The load error is handled inside the session and reported once, the name line is kept, and
    // the figures are still announced.
    load("bad.dat");
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data file."}));
    EXPECT_TRUE(session.hasName());
    EXPECT_EQ(session.name(), "Bad");
    EXPECT_EQ(figures.count(), 1);
}

} // namespace

namespace {

std::vector<SectionPoint> shownPoints(const SectionSession& session)
{
    std::vector<SectionPoint> points;
    // Takes the unrounded long double values of the hidden table, not the five-decimal text on
    // show, so that small differences are seen.
    session.tables().forEachHiddenPoint([&](long double x, long double y) { points.push_back({x, y}); });
    return points;
}

bool samePoints(const std::vector<SectionPoint>& a, const std::vector<SectionPoint>& b)
{
    // The form with both ends also compares the lengths, so lists of five and six points differ;
    // values are compared exactly, with no tolerance.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SectionPoint& p, const SectionPoint& q) { return p.x == q.x && p.y == q.y; });
}

// A shaping replaces every point (here with another count of points) as one
// step: undo gives the points as read back and the section unchanged again,
// redo the shaped ones, and the save writes them.
TEST_F(SectionSessionTest, ReshapeIsOneStepOfTheHistory)
{
    load();
    const std::vector<SectionPoint> read = shownPoints(session);
    const std::vector<SectionPoint> shaped{{1, 0.001L}, {0.6L, 0.06L}, {0, 0}, {0.3L, -0.04L}, {0.7L, -0.02L},
                                           {1, -0.001L}};
    QSignalSpy figures(&session, &SectionSession::figuresChanged);
    EXPECT_TRUE(session.reshape(shaped));
    EXPECT_TRUE(samePoints(shownPoints(session), shaped));
    EXPECT_EQ(session.tables().visibleText(1, 2).trimmed(), "0.06000");
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(figures.count(), 1);

    // One undo takes back the whole list, from six points to the five read, and the changed flag
    // with it.
    session.undo();
    EXPECT_TRUE(samePoints(shownPoints(session), read));
    EXPECT_FALSE(session.isModified());
    session.redo();
    EXPECT_TRUE(samePoints(shownPoints(session), shaped));
    session.save();
    EXPECT_EQ(readSectionFile(folders.dataDir() + "/w.dat").points.size(), shaped.size());
    EXPECT_FALSE(session.isModified());
}

TEST_F(SectionSessionTest, ReshapeOfAnOriginalSectionIsRefusedWithANotice)
{
    folders.writeFile("Original/b.epr", sectionBytes);
    ImageDrawing drawing;
    session.load(Library::Original, folders.programPath().child("Original"), "b.epr", 10, drawing);
    const std::vector<SectionPoint> read = shownPoints(session);
    EXPECT_FALSE(session.reshape({{1, 0}, {0, 0}, {1, 0}}));
    EXPECT_TRUE(samePoints(shownPoints(session), read));
    EXPECT_EQ(log.notices.size(), 1);
    EXPECT_FALSE(session.isModified());
}

// "Save as…" writes a new file under the name given; a second save of that
// file name asks, and "Keep both" writes beside it.
TEST_F(SectionSessionTest, ShapedSectionIsSavedAsANewFile)
{
    load();
    const std::vector<SectionPoint> shaped{{1, 0}, {0.5L, 0.07L}, {0, 0}, {0.5L, -0.03L}, {1, 0}};
    QSignalSpy written(&session, &SectionSession::libraryWritten);
    // The file name comes from the file on show, w.dat, and not from the name Wing thick, which is
    // stored inside the new file.
    EXPECT_EQ(session.saveShapedAs(folders.programPath().child("Data"), "Wing thick", shaped), "w mod.dat");
    const SectionFile file = readSectionFile(folders.programPath().child("Data").child("w mod.dat"));
    EXPECT_EQ(file.name, "Wing thick");
    // An exact comparison, so values such as 0.07 must read back from the text as the same long
    // double.
    EXPECT_TRUE(samePoints(file.points, shaped));
    EXPECT_EQ(written.count(), 1);

    prompts.collisionAnswers.push_back({CollisionChoice::KeepBoth, false});
    EXPECT_EQ(session.saveShapedAs(folders.programPath().child("Data"), "Wing again", shaped), "w mod (2).dat");
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_EQ(log.collisions[0].fileName, "w mod.dat");
    EXPECT_EQ(readSectionFile(folders.programPath().child("Data").child("w mod.dat")).name, "Wing thick");
    EXPECT_FALSE(session.isModified()); // the section on show is not changed by it
}

} // namespace
