/*
 * Checks one section's life through loading, editing, renaming and saving, against real files in a
 * temporary folder. Loading fills the point tables and traces the outline, while Section keeps the
 * name, its bytes as read, the last saved name and the changed flag. The tests show which of these
 * survive a failed load or a failed save.
 */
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
    void load(const QString& file, std::optional<long double> percent = std::nullopt)
    {
        tables.clearTables();
        section.beginLoad();
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Declared after the image, so the painter is destroyed before the image it paints on.
        QPainter painter(&image);
        const SettingsStore store;
        OutlineTracer outline(painter, image.width(), image.height(), store);
        section.load(folders.programPath().child(file.toUtf8()), percent, tables, outline);
        tables.finishTables();
    }

    TestFolders folders;
    PointTables tables;
    Section section;
};

TEST_F(SectionTest, LoadTakesTheNameLineAndEveryPointScaledWhenAsked)
{
    folders.writeFile("w.epr", QByteArray("Caf\xe9 12\r\n1 0\r\n0.5 0.08\r\n0 0\r\n"));
    section.setModified(true);
    load("w.epr", 12.5L);
    EXPECT_EQ(section.name(), QString::fromLatin1("Caf\xe9 12"));
    EXPECT_EQ(section.savedName(), section.name());
    EXPECT_EQ(section.nameBytes(), QByteArray("Caf\xe9 12"));
    EXPECT_TRUE(section.hasName());
    EXPECT_FALSE(section.isModified());
    EXPECT_EQ(tables.hiddenRowCount(), 3);
    // Scaled by 12.5 percent: 0.08 * 0.125 = 0.01, while X stays 0.5. Hidden rows count from 0, so
    // row 1 is the second point.
    EXPECT_EQ(tables.hiddenText(1, 1), "0.01");
    EXPECT_EQ(tables.hiddenText(0, 1), "0.5");

    load("w.epr");
    EXPECT_EQ(tables.hiddenText(1, 1), "0.08");
}

TEST_F(SectionTest, PointThatCannotBeDrawnEndsTheLoadButKeepsTheName)
{
    folders.writeFile("far.dat", crlf({"Far", "1 0", "1e30 0", "0 0"}));
    EXPECT_THROW(load("far.dat"), InvalidOperationError);
    EXPECT_TRUE(section.hasName());
    EXPECT_EQ(section.name(), "Far");
}

TEST_F(SectionTest, SaveKeepsTheNameBytesOfAnUnchangedNameAndClearsTheChanges)
{
    folders.writeFile("a.dat", QByteArray("Caf\xe9\r\n1 0\r\n0 0\r\n"));
    load("a.dat");
    // Rows count from 1 here, unlike in hiddenText, so this is the Y of the first point, written
    // as 0.25000.
    tables.storePointValue(1, 1, 0.25L);
    section.setModified(true);
    section.save(folders.programPath(), "a.dat", tables);
    EXPECT_EQ(folders.readFile("a.dat"), QByteArray("Caf\xe9\r\n1.00000  0.25000\r\n0.00000  0.00000\r\n"));
    EXPECT_FALSE(section.isModified());

    section.rename(QStringLiteral("New"));
    section.setModified(true);
    // The missing folder makes the save fail; the changed flag and the saved name stay, so the
    // rename can still be taken back.
    EXPECT_THROW(section.save(folders.programPath().child("missing"), "a.dat", tables), SaveError);
    EXPECT_TRUE(section.isModified());
    EXPECT_EQ(section.savedName(), QString::fromLatin1("Caf\xe9"));
    section.restoreSavedName();
    EXPECT_EQ(section.name(), QString::fromLatin1("Caf\xe9"));
}

} // namespace
