/*
 * Drives the template dialog and the outline export as a user would: controls are found by object
 * name and set, then page counts, status text, stored settings and written files are checked. The
 * fixture gives each test its own settings, output folder and section points. Most tests answer
 * questions from a script, whose answers are copied when a dialog or export is started, so they
 * have to be set beforehand. The last two tests use the real prompts, where a driver must be in
 * place before the call that blocks on a modal window.
 */
#include "output/ui/outlineexport.h"
#include "output/templatelayout.h"
#include "output/ui/templatedialog.h"
#include "outlinechecks.h"
#include "settings/settingsstore.h"
#include "app/dialogprompts.h"
#include "support/modaldriver.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"
#include "support/testprinting.h"
#include "svgreadback.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Standing answers for the output questions, given to the scripted prompts
// afresh for each dialog or export; the log records what was asked.
struct PromptScript {
    QString fileName;                 // empty: cancel the file dialog
    bool replace = false;
    std::optional<TemplateChoices> outlineSize; // empty: cancel
    // Has to stay ahead of the members below: the prompts keep its address and the references bind
    // to its parts, and members are initialised in declaration order.
    ScriptedPrompts::Log log;
    ScriptedPrompts scripted{&log};
    // A reference into the log, so clearing it in a test clears the log itself.
    QStringList& asked = log.flowQuestions; // "file", "replace", "size"
    QStringList& errors = log.warnings;
    std::vector<TemplateChoices>& sizesOffered = log.outlineSizesOffered;

    // Overwrites the answer lists with one answer each, so one left unused, such as a replace
    // answer that was never needed, cannot reach the next dialog. Changing a field afterwards has
    // no effect until this is called again.
    ScriptedPrompts& prompts()
    {
        scripted.saveFileAnswers = {fileName};
        scripted.replaceAnswers = {replace};
        scripted.outlineSizeAnswers = {outlineSize};
        return scripted;
    }
};

// Gives empty bytes for a file that cannot be opened, so a missing file fails the content check
// instead of ending the test.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OutputDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(output.isValid());
        points = readSectionFile(samplesDir() + "/Data/naca2412.dat").points;
    }

    // Shows the dialog without running it modally, so the test goes on at once and can set
    // controls and read results directly. The points and scripted answers are those in place at
    // this call.
    std::unique_ptr<TemplateDialog> openDialog()
    {
        auto dialog = std::make_unique<TemplateDialog>("NACA 2412", points, std::nullopt, script.prompts());
        dialog->show();
        return dialog;
    }

    // Uses EXPECT because a googletest ASSERT returns without a value and so cannot stand in a
    // function that returns one. A wrong name is reported here, before the caller uses the
    // pointer.
    template <class T>
    static T* control(QWidget& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TestFolders settings; // the settings store in a temporary folder
    QTemporaryDir output;
    std::vector<SectionPoint> points;
    PromptScript script;
};

TEST_F(OutputDialogsTest, PreviewShowsEveryPageForTheChoices)
{
    auto dialog = openDialog();
    auto* chord = control<QDoubleSpinBox>(*dialog, "ChordSpin");
    auto* orientation = control<QComboBox>(*dialog, "OrientationCombo");
    auto* paper = control<QComboBox>(*dialog, "PaperCombo");
    auto* status = control<QLabel>(*dialog, "StatusLabel");
    EXPECT_EQ(chord->value(), 200);
    EXPECT_EQ(paper->currentData().toString(), "A4");
    EXPECT_EQ(control<QComboBox>(*dialog, "DestinationCombo")->currentText(), "Save as PDF");

    struct Case {
        double chord;
        int orientation;
        const char* paper;
        int pages;
    };
    // A4 with 10 mm margins draws 190 mm across upright, 277 mm lying.
    for (const Case& c : {Case{150, 0, "A4", 1}, Case{250, 0, "A4", 2}, Case{250, 1, "A4", 1}, Case{600, 0, "A4", 4},
                          Case{600, 1, "A3", 2}}) {
        // Pages overlap by 10 mm, so n upright A4 sheets cover 190 + 180 (n - 1) mm. Three reach
        // 550 mm, too short for a 600 mm chord, so it takes four; A3 lying draws 400 mm and two
        // sheets reach 790 mm.
        chord->setValue(c.chord);
        orientation->setCurrentIndex(c.orientation);
        // The paper is looked up by item data, not by the text shown.
        paper->setCurrentIndex(paper->findData(c.paper));
        EXPECT_EQ(dialog->previewPageCount(), c.pages) << c.chord << " mm on " << c.paper;
        EXPECT_EQ(status->text(), c.pages == 1 ? QString("1 page") : QString("%1 pages").arg(c.pages));
    }
    EXPECT_TRUE(control<QPushButton>(*dialog, "PrintButton")->isEnabled());
}

TEST_F(OutputDialogsTest, SaveAsPdfAsksBeforeReplacingAFile)
{
    const QString pdf = output.filePath("rib.pdf");
    script.fileName = pdf;
    auto dialog = openDialog();
    control<QPushButton>(*dialog, "PrintButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(contentOf(pdf).startsWith("%PDF"));
    // The file did not exist yet, so no replace question was put.
    EXPECT_EQ(script.asked, QStringList{"file"});

    QFile(pdf).remove();
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
    old.close();
    // Declining has to come first: it leaves "older" in the file, which the content check can tell
    // from a PDF. The other way round, the declined pass would find the PDF already written.
    for (bool replace : {false, true}) {
        script.asked.clear();
        script.replace = replace;
        dialog = openDialog();
        control<QPushButton>(*dialog, "PrintButton")->click();
        EXPECT_EQ(script.asked, (QStringList{"file", "replace"}));
        EXPECT_EQ(contentOf(pdf).startsWith("%PDF"), replace);
        // A declined replace keeps the dialog open, so the user can try another name; a finished
        // save closes it.
        EXPECT_EQ(dialog->isVisible(), !replace);
    }
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();

    // The folder "missing" is not created, so the file cannot be opened for writing.
    script.fileName = output.filePath("missing/rib.pdf");
    dialog = openDialog();
    control<QPushButton>(*dialog, "PrintButton")->click();
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].startsWith("Cannot save \"")) << script.errors[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OutputDialogsTest, ChoicesAreKeptInTheirOwnSection)
{
    auto dialog = openDialog();
    control<QDoubleSpinBox>(*dialog, "ChordSpin")->setValue(321.5);
    control<QCheckBox>(*dialog, "GridCheck")->setChecked(false);
    control<QCheckBox>(*dialog, "SkinInsetCheck")->setChecked(true);
    control<QDoubleSpinBox>(*dialog, "SkinSpin")->setValue(2.25);
    auto* paper = control<QComboBox>(*dialog, "PaperCombo");
    paper->setCurrentIndex(paper->findData("A3"));
    control<QComboBox>(*dialog, "OrientationCombo")->setCurrentIndex(1);
    // Closed by cancelling, not by printing: the choices are to be kept either way.
    dialog->reject();

    const SettingsStore store;
    // The raw texts are checked, not only the values read back, because they are the stored
    // format: a switch is "0", a number has no padding zeros, the orientation is a word.
    EXPECT_EQ(store.readText("Template", "Chord", ""), "321.5");
    EXPECT_EQ(store.readText("Template", "Grid", ""), "0");
    EXPECT_EQ(store.readText("Template", "Skin", ""), "2.25");
    EXPECT_EQ(store.readText("Template", "Orientation", ""), "Landscape");

    dialog = openDialog();
    const TemplateChoices restored = dialog->choices();
    EXPECT_EQ(restored.chordMm, 321.5);
    EXPECT_FALSE(restored.grid);
    // Left alone above, so this shows its default coming through next to the changed choices.
    EXPECT_TRUE(restored.chordLine);
    EXPECT_TRUE(restored.skinInset);
    EXPECT_EQ(restored.skinMm, 2.25);
    EXPECT_EQ(restored.paper, "A3");
    EXPECT_TRUE(restored.landscape);
    // Nobody has clicked the check box in this dialog, so the spin box must have been enabled from
    // the restored choice.
    EXPECT_TRUE(control<QDoubleSpinBox>(*dialog, "SkinSpin")->isEnabled());
}

// The longest chord stored from an earlier run, a section listed in
// millimetres: the dialog opens with as many pages as the section in chord
// units takes. A skin that fills the section, or a hostile point, is named
// in the status line and nothing can be printed.
TEST_F(OutputDialogsTest, OpensAtTheLongestChordAndRefusesWhatCannotBePrinted)
{
    TemplateChoices stored;
    stored.chordMm = 2000;
    SettingsStore store;
    // Written before the dialog opens, because the stored chord is what it is to start from.
    writeTemplateChoices(store, stored);
    auto dialog = openDialog();
    const int pagesInChordUnits = dialog->previewPageCount();
    // On upright A4, eleven sheets across reach 190 + 10 x 180 = 1990 mm, just short of the chord,
    // so a twelfth column is needed.
    EXPECT_GT(pagesInChordUnits, 10);
    EXPECT_LE(pagesInChordUnits, TemplateLayout::maximumPages);
    dialog->reject();

    // Both coordinates grow alike, so the shape is the same with a chord of 175. If the chord
    // setting were applied without dividing by the listed chord, the outline would be 175 x 2000
    // mm, or 350 m, long.
    for (SectionPoint& point : points)
        point = {point.x * 175, point.y * 175};
    dialog = openDialog();
    auto* status = control<QLabel>(*dialog, "StatusLabel");
    auto* print = control<QPushButton>(*dialog, "PrintButton");
    EXPECT_EQ(control<QDoubleSpinBox>(*dialog, "ChordSpin")->value(), 2000);
    EXPECT_EQ(dialog->previewPageCount(), pagesInChordUnits);
    EXPECT_EQ(status->text(), QString("%1 pages").arg(pagesInChordUnits));

    control<QDoubleSpinBox>(*dialog, "ChordSpin")->setValue(200);
    control<QCheckBox>(*dialog, "SkinInsetCheck")->setChecked(true);
    // The section is 12 % thick, 24 mm at this chord, so an inset beyond about 12 mm leaves
    // nothing.
    control<QDoubleSpinBox>(*dialog, "SkinSpin")->setValue(50);
    EXPECT_TRUE(status->text().contains("the largest inset it allows is")) << status->text().toStdString();
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(dialog->previewPageCount(), 1) << "the earlier pages are not left in sight";
    control<QCheckBox>(*dialog, "SkinInsetCheck")->setChecked(false);
    // The spin box still holds 50 mm, but with the switch off the skin no longer counts.
    EXPECT_TRUE(print->isEnabled()) << status->text().toStdString();
    dialog->reject();

    // The value is huge but finite, so a test for infinity or "nan" alone would not catch it. It
    // goes into the middle of the list, leaving the end points as they were.
    points.insert(points.begin() + 30, SectionPoint{1e300L, 0});
    dialog = openDialog();
    EXPECT_TRUE(control<QLabel>(*dialog, "StatusLabel")->text().contains("is not a section"));
    EXPECT_FALSE(control<QPushButton>(*dialog, "PrintButton")->isEnabled());
}

TEST_F(OutputDialogsTest, ExportOutlineWritesTheChosenFormatAtTheChosenSize)
{
    TemplateChoices size;
    size.chordMm = 180;
    size.skinInset = true;
    size.skinMm = 1.2;
    script.outlineSize = size;
    script.fileName = output.filePath("rib.svg");
    exportOutline("NACA 2412", points, script.prompts());
    EXPECT_EQ(script.asked, (QStringList{"size", "file"}));
    const ReadBack svg = readSvg(contentOf(script.fileName));
    // The section and its inset; the section comes first, which the width check below relies on.
    ASSERT_EQ(svg.outlines.size(), 2u);
    EXPECT_NEAR(boundsOf({svg.outlines[0]}).width(), 180, 0.01);

    // The size chosen is offered again next time.
    script.fileName = output.filePath("rib.dxf");
    exportOutline("NACA 2412", points, script.prompts());
    ASSERT_EQ(script.sizesOffered.size(), 2u);
    // The script was not told to carry the size over: this is what the second export put before
    // the user, so it came from the first one's answer.
    EXPECT_EQ(script.sizesOffered[1].chordMm, 180);
    EXPECT_TRUE(contentOf(script.fileName).contains("LWPOLYLINE"));

    // Declined replace, cancelled size: nothing changes.
    script.asked.clear();
    // The previous export left rib.dxf in place, so this one meets an existing file.
    script.replace = false;
    const QByteArray before = contentOf(script.fileName);
    exportOutline("NACA 2412", points, script.prompts());
    EXPECT_EQ(script.asked, (QStringList{"size", "file", "replace"}));
    EXPECT_EQ(contentOf(script.fileName), before);
    script.asked.clear();
    script.outlineSize.reset();
    exportOutline("NACA 2412", points, script.prompts());
    // The size is asked first, and cancelling it ends the export before a file name is asked for.
    EXPECT_EQ(script.asked, QStringList{"size"});
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
}

TEST_F(OutputDialogsTest, ExportOutlineTellsWhatWentWrong)
{
    script.outlineSize = TemplateChoices();
    script.fileName = output.filePath("missing/rib.svg");
    exportOutline("NACA 2412", points, script.prompts());
    script.fileName = output.filePath("rib.txt");
    exportOutline("NACA 2412", points, script.prompts());
    // The file name is still rib.txt, yet the error expected is the one about the section, so the
    // points are judged before the suffix.
    exportOutline("Empty", {}, script.prompts()); // no section on show
    script.outlineSize->skinInset = true;
    script.outlineSize->skinMm = 30; // the section is 24 mm thick at 200 mm
    script.fileName = output.filePath("rib.svg");
    exportOutline("NACA 2412", points, script.prompts());
    // Stops here on a wrong count, because the checks below index into the list.
    ASSERT_EQ(script.errors.size(), 4);
    EXPECT_TRUE(script.errors[3].contains("the largest inset it allows is")) << script.errors[3].toStdString();
    EXPECT_TRUE(script.errors[0].startsWith("Cannot save \"")) << script.errors[0].toStdString();
    EXPECT_TRUE(script.errors[1].contains(".svg or .dxf")) << script.errors[1].toStdString();
    EXPECT_TRUE(script.errors[2].contains("is not a section")) << script.errors[2].toStdString();
    // A failed export must not leave even an empty file behind.
    EXPECT_TRUE(QDir(output.path()).isEmpty());
}

// The real prompts: the size dialog, a save dialog that completes a bare
// name with the suffix of the suggested format, and the replace question.
TEST_F(OutputDialogsTest, RealPromptsAskAndAnswer)
{
    DialogPrompts prompts;
    TemplateChoices choices;
    // Set up before the call below, which does not return until the dialog closes; the callback
    // fills in the controls and accepts last.
    ModalDriver size([](QWidget* dialog) {
        dialog->findChild<QDoubleSpinBox*>("ChordSpin")->setValue(432.1);
        dialog->findChild<QCheckBox*>("SkinInsetCheck")->setChecked(true);
        dialog->findChild<QDoubleSpinBox*>("SkinSpin")->setValue(0.6);
        qobject_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_TRUE(prompts.askOutlineSize(choices));
    EXPECT_TRUE(size.done());
    EXPECT_EQ(choices.chordMm, 432.1);
    EXPECT_EQ(choices.effectiveSkinMm(), 0.6);

    ModalDriver file([this](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // SVG is listed first, so this filter must have been picked from the suffix of the
        // suggested name.
        EXPECT_EQ(dialog->selectedNameFilter(), "DXF drawing (*.dxf)");
        // This is the object name inside Qt's own file dialog; a native system dialog would have
        // no such child to find.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("named"); // typed without a suffix
        // QFileDialog declares accept() protected, so it is invoked by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(prompts.askSaveFileName("Export outline", output.filePath("suggested.dxf"),
                                      {"SVG drawing (*.svg)", "DXF drawing (*.dxf)"}),
              output.filePath("named.dxf"));
    EXPECT_TRUE(file.done());

    ModalDriver replace([](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().endsWith("rib.svg already exists. Replace it?")) << box->text().toStdString();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::No)->click();
    });
    // No rib.svg was written here and the question still appears, so looking whether the file
    // exists is left to the caller.
    EXPECT_FALSE(prompts.confirmReplace(output.filePath("rib.svg")));
    EXPECT_TRUE(replace.done());
}

// The real file dialog asked from the template dialog opens over it, not
// behind it over the main window.
TEST_F(OutputDialogsTest, RealFileDialogOpensOverTheTemplateDialog)
{
    DialogPrompts real;
    TemplateDialog dialog("NACA 2412", points, std::nullopt, real);
    // Shared, so that both nested callbacks and the final check use the same slot.
    auto fileDialogParent = std::make_shared<QWidget*>(nullptr);
    // Runs inside exec() below. The inner driver has to exist before the click, which blocks in
    // the file dialog until that driver rejects it.
    ModalDriver print([fileDialogParent](QWidget* widget) {
        widget->findChild<QComboBox*>("DestinationCombo")->setCurrentIndex(0); // "Save as PDF"
        ModalDriver file([fileDialogParent](QWidget* modal) {
            *fileDialogParent = modal->parentWidget();
            qobject_cast<QDialog*>(modal)->reject();
        });
        widget->findChild<QPushButton*>("PrintButton")->click();
        // Cancelling the file dialog does not close the template dialog, so it is rejected here to
        // let exec() return.
        qobject_cast<QDialog*>(widget)->reject();
    });
    dialog.exec();
    EXPECT_TRUE(print.done());
    EXPECT_EQ(*fileDialogParent, &dialog);
}

} // namespace
