#include "edit/section.h"

#include "base/errors.h"
#include "settings/settingsstore.h"
#include "support/testfiles.h"
#include "support/testfolders.h"
#include "view/outlinetracer.h"
#include "view/pointtables.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

class SectionTest : public ::testing::Test {
protected:
    // Loads a file of the temporary folder as the window does: tables
    // cleared first, the outline traced on a small image.
    void load(const QString& file, int entry, bool scaled, long double percent)
    {
        tables.clearTables();
        section.beginLoad();
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const SettingsStore store;
        OutlineTracer outline(painter, image.width(), image.height(), store);
        section.load(folders.programDir() + "/" + file, entry, scaled, percent, tables, outline);
        tables.finishTables();
    }

    TestFolders folders;
    PointTables tables;
    Section section;
};

TEST_F(SectionTest, LoadTakesTheNameLineTheEntryAndEveryPointScaledWhenAsked)
{
    folders.writeFile("w.epr", QByteArray("Caf\xe9 12\r\n1 0\r\n0.5 0.08\r\n0 0\r\n"));
    section.setModified(true);
    load("w.epr", 3, true, 12.5L);
    EXPECT_EQ(section.name(), QString::fromLatin1("Caf\xe9 12"));
    EXPECT_EQ(section.savedName(), section.name());
    EXPECT_EQ(section.nameBytes(), QByteArray("Caf\xe9 12"));
    EXPECT_EQ(section.entry(), 3);
    EXPECT_TRUE(section.hasName());
    EXPECT_FALSE(section.isModified());
    EXPECT_EQ(tables.hiddenRowCount(), 3);
    EXPECT_EQ(tables.hiddenText(1, 1), "0.01");
    EXPECT_EQ(tables.hiddenText(0, 1), "0.5");

    load("w.epr", 0, false, 12.5L);
    EXPECT_EQ(tables.hiddenText(1, 1), "0.08");
}

TEST_F(SectionTest, PointThatCannotBeDrawnEndsTheLoadButKeepsTheName)
{
    folders.writeFile("far.dat", crlf({"Far", "1 0", "1e30 0", "0 0"}));
    EXPECT_THROW(load("far.dat", 1, false, 0), InvalidOperationError);
    EXPECT_TRUE(section.hasName());
    EXPECT_EQ(section.name(), "Far");
}

TEST_F(SectionTest, SaveKeepsTheNameBytesOfAnUnchangedNameAndClearsTheChanges)
{
    folders.writeFile("a.dat", QByteArray("Caf\xe9\r\n1 0\r\n0 0\r\n"));
    load("a.dat", 0, false, 0);
    tables.storePointValue(1, 1, 0.25L);
    section.setModified(true);
    section.save(folders.programDir() + "/a.dat", tables);
    EXPECT_EQ(folders.readFile("a.dat"), QByteArray("Caf\xe9\r\n1.00000  0.25000\r\n0.00000  0.00000\r\n"));
    EXPECT_FALSE(section.isModified());

    section.rename(QStringLiteral("New"));
    section.setModified(true);
    EXPECT_THROW(section.save(folders.programDir() + "/missing/a.dat", tables), SaveError);
    EXPECT_TRUE(section.isModified());
    EXPECT_EQ(section.savedName(), QString::fromLatin1("Caf\xe9"));
    section.restoreSavedName();
    EXPECT_EQ(section.name(), QString::fromLatin1("Caf\xe9"));
}

TEST_F(SectionTest, GuardAsksOnlyForChangesAndAFileClickRestoresTheName)
{
    struct Case {
        bool modified;
        bool askOnlyWhenModified;
        Section::GuardStep step;
    };
    const Case cases[] = {
        {false, true, Section::GuardStep::Proceed},
        {false, false, Section::GuardStep::RestoreName},
        {true, true, Section::GuardStep::AskToSave},
        {true, false, Section::GuardStep::AskToSave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modified " << c.modified << ", ask only " << c.askOnlyWhenModified);
        section.setModified(c.modified);
        EXPECT_EQ(section.guardStep(c.askOnlyWhenModified), c.step);
    }
}

} // namespace
