/*
 * Runs the window's add, export, print and template flows and compares the questions logged, their
 * order and the files left on disk. Answers are queued in the script before an action is
 * triggered, since the questions come while trigger() is running. The log keeps growing within a
 * test, so later expectations include the entries of earlier steps. The template dialog is the
 * exception: it is real and is worked by a ModalDriver, while the file question it leads to is
 * still answered by the script.
 */
#include "app/mainwindow.h"
#include "output/svgreadback.h"
#include "output/templatechoices.h"
#include "support/mainwindowfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each flow of the window driven end to end with every box answered by the
// script: nothing real is shown, and what was asked is in the log.
class MainWindowPromptsTest : public MainWindowFixture {
protected:
    // The section is written before open(), so each test starts with Bravo on show and bravo.dat
    // as the only file in Data.
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/bravo.dat", crlf({"Bravo", "1 0", "0.5 0.04", "0 0", "0.5 -0.04", "1 0"}));
        ASSERT_TRUE(outside.isValid());
        open();
        scriptEveryBox();
    }

    QString programFile(const QString& name) const { return folders.programDir() + "/" + name; }

    // Stands for a place beyond the library that files are added from; it is deleted together with
    // the fixture.
    QTemporaryDir outside;
};

// The added file is bravo.txt, yet it collides with bravo.dat: the name compared is the one the
// file would get in the library. Keeping both stores it under the free name that the question
// carried.
TEST_F(MainWindowPromptsTest, AddedSectionThatCollidesIsKeptBesideTheOldOne)
{
    const QString download = outside.filePath("bravo.txt");
    writeBytes(download, crlf({"Bravo mk2", "1 0", "0.5 0.08", "0 0", "0.5 -0.08", "1 0"}));
    script->sectionFileAnswers.push_back({download});
    script->collisionAnswers.push_back({CollisionChoice::KeepBoth, false});

    action("Addsections1")->trigger();

    EXPECT_EQ(log.flowQuestions, (QStringList{"files", "collision"}));
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_EQ(log.collisions[0].fileName, "bravo.dat");
    EXPECT_EQ(log.collisions[0].freeName, "bravo (2).dat");
    EXPECT_FALSE(log.collisions[0].offeredForAll);
    EXPECT_TRUE(log.importReports.empty()); // one file added: no summary
    // The line end matters here: "Bravo" alone would also match the new section's name, "Bravo
    // mk2".
    EXPECT_TRUE(folders.readFile("Data/bravo.dat").startsWith("Bravo\r\n"));
    EXPECT_TRUE(folders.readFile("Data/bravo (2).dat").startsWith("Bravo mk2"));
    EXPECT_EQ(window->windowTitle(), "Vendrel : Bravo mk2");
}

// No answer is queued, which counts as a cancelled file choice. The log must then stop at "files",
// with no collision question after it.
TEST_F(MainWindowPromptsTest, CancelledFileChoiceAddsNothing)
{
    action("Addsections1")->trigger();
    EXPECT_EQ(log.flowQuestions, QStringList{"files"});
    EXPECT_EQ(QDir(folders.programDir() + "/Data").entryList(QDir::Files), QStringList{"bravo.dat"});
    EXPECT_EQ(window->windowTitle(), "Vendrel : Bravo");
}

// Three exports in a row: one written, one cancelled at the size, one declined at the replace
// question. The answers are queued just before each run.
TEST_F(MainWindowPromptsTest, OutlineGoesToTheFileTheScriptNames)
{
    TemplateChoices size;
    size.chordMm = 150;
    script->outlineSizeAnswers.push_back(size);
    script->saveFileAnswers.push_back(programFile("rib.dxf"));

    action("Exportoutline1")->trigger();

    EXPECT_EQ(log.flowQuestions, (QStringList{"size", "file"}));
    ASSERT_EQ(log.saveFileQuestions.size(), 1u);
    EXPECT_EQ(log.saveFileQuestions[0].caption, "Export outline");
    EXPECT_TRUE(log.saveFileQuestions[0].suggestedPath.endsWith("/Bravo.svg"))
        << log.saveFileQuestions[0].suggestedPath.toStdString();
    EXPECT_EQ(log.saveFileQuestions[0].filters, (QStringList{"SVG drawing (*.svg)", "DXF drawing (*.dxf)"}));
    // LWPOLYLINE is a DXF entity, so the file followed the .dxf ending of the answer although an
    // .svg name was suggested.
    EXPECT_TRUE(folders.readFile("rib.dxf").contains("LWPOLYLINE"));
    EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.join('\n').toStdString();

    // The chord chosen is offered again; a declined replace keeps the file.
    const QByteArray written = folders.readFile("rib.dxf");
    // An empty answer cancels at the size, but the size offered is logged all the same: entry 1
    // holds the 150 mm of the first run.
    script->outlineSizeAnswers.push_back(std::nullopt);
    action("Exportoutline1")->trigger();
    ASSERT_EQ(log.outlineSizesOffered.size(), 2u);
    EXPECT_EQ(log.outlineSizesOffered[1].chordMm, 150);
    script->outlineSizeAnswers.push_back(size);
    script->saveFileAnswers.push_back(programFile("rib.dxf"));
    script->replaceAnswers.push_back(false);
    action("Exportoutline1")->trigger();
    // A single entry after two runs that named rib.dxf: the first found no such file and had
    // nothing to ask.
    EXPECT_EQ(log.replaceQuestions, QStringList{programFile("rib.dxf")});
    EXPECT_EQ(folders.readFile("rib.dxf"), written);
}

TEST_F(MainWindowPromptsTest, PrintWithoutAPrinterSavesThePdfTheScriptNames)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer is installed; the sheet would be printed";
    script->pdfOfferAnswers.push_back(true);
    script->pdfFileAnswers.push_back(programFile("sheet.pdf"));

    action("Print2")->trigger();

    EXPECT_EQ(log.flowQuestions, (QStringList{"pdf", "pdf file"}));
    ASSERT_EQ(log.pdfFileQuestions.size(), 1);
    EXPECT_TRUE(log.pdfFileQuestions[0].endsWith("/Bravo.pdf")) << log.pdfFileQuestions[0].toStdString();
    EXPECT_TRUE(folders.readFile("sheet.pdf").startsWith("%PDF"));
    EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.join('\n').toStdString();

    // Declined: no file dialog, no file.
    script->pdfOfferAnswers.push_back(false);
    action("Print2")->trigger();
    // Only one more "pdf" was added, so the declined offer did not go on to ask for a file.
    EXPECT_EQ(log.flowQuestions, (QStringList{"pdf", "pdf file", "pdf"}));
}

TEST_F(MainWindowPromptsTest, TemplateSavedAsPdfAsksTheScriptForItsFile)
{
    script->saveFileAnswers.push_back(programFile("template.pdf"));
    bool accepted = false;
    // Capturing by reference works because the callback runs inside trigger(), while the flag is
    // still in scope. A failed ASSERT leaves only the callback, with the flag still false.
    ModalDriver dialog([&accepted](QWidget* widget) {
        ASSERT_EQ(widget->objectName(), "TemplateDialog");
        widget->findChild<QDoubleSpinBox*>("ChordSpin")->setValue(120);
        widget->findChild<QComboBox*>("DestinationCombo")->setCurrentIndex(0); // "Save as PDF"
        // The click runs the whole save, including the scripted file question, before it returns,
        // so the result can be read straight after it.
        widget->findChild<QPushButton*>("PrintButton")->click();
        // A dialog that was not accepted is still open; rejecting it lets trigger() return, and
        // the test fails on the flag instead of hanging.
        accepted = qobject_cast<QDialog*>(widget)->result() == QDialog::Accepted;
        if (!accepted)
            qobject_cast<QDialog*>(widget)->reject();
    });

    action("Printtemplate1")->trigger();

    EXPECT_TRUE(dialog.done());
    EXPECT_TRUE(accepted);
    // Just the file question: the PDF offer made by the plain print command does not appear on
    // this path.
    EXPECT_EQ(log.flowQuestions, QStringList{"file"});
    ASSERT_EQ(log.saveFileQuestions.size(), 1u);
    EXPECT_EQ(log.saveFileQuestions[0].caption, "Save template as PDF");
    EXPECT_EQ(log.saveFileQuestions[0].filters, QStringList{"PDF files (*.pdf)"});
    EXPECT_TRUE(folders.readFile("template.pdf").startsWith("%PDF"));
    EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.join('\n').toStdString();

    // The chord set in the dialog is what the outline export offers next.
    script->outlineSizeAnswers.push_back(std::nullopt);
    action("Exportoutline1")->trigger();
    ASSERT_EQ(log.outlineSizesOffered.size(), 1u);
    EXPECT_EQ(log.outlineSizesOffered[0].chordMm, 120);
}

} // namespace
