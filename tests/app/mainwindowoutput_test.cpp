/*
 * Drives the window's template and outline commands through the dialogs they really open, then
 * checks the menu, the enabled states, the notices and the files written. The fixture only makes
 * the library folders, so a test writes its samples itself and calls open(). A ModalDriver has to
 * exist before the action is triggered, because trigger() does not return until the modal dialog
 * has closed. Exported SVG is read back and measured, so the expected sizes follow from the sample
 * points and the chord.
 */
#include "app/mainwindow.h"
#include "output/svgreadback.h"
#include "support/mainwindowfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QTest>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class MainWindowOutputTest : public MainWindowFixture {
protected:
    void SetUp() override { folders.makeLibraries(); }

    // Puts one section in each library. The first is 0.1 of the chord thick (0.05 either side),
    // while the second reaches 0.5 either side, so its height at full size equals its thickness
    // setting.
    void writeSamples()
    {
        folders.writeFile("Data/plain.dat", crlf({"Plain", "1 0", "0.5 0.05", "0 0", "0.5 -0.05", "1 0"}));
        folders.writeFile("Original/base.epr", crlf({"Base", "1 0", "0.5 0.5", "0 0", "0.5 -0.5", "1 0"}));
    }

    // Exports the outline through the real dialogs: the size dialog at the
    // chord given, then the save dialog with the file name typed.
    void exportOutlineAs(double chordMm, const QString& path)
    {
        // Shared because the lambdas capture by copy: the inner callback must set the same flag
        // that is checked at the end. If its ASSERT fails, only the callback returns, and the flag
        // stays false.
        auto fileAnswered = std::make_shared<bool>(false);
        ModalDriver size([=](QWidget* dialog) {
            dialog->findChild<QDoubleSpinBox*>("ChordSpin")->setValue(chordMm);
            qobject_cast<QDialog*>(dialog)->accept();
            ModalDriver file([=](QWidget* widget) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                ASSERT_NE(dialog, nullptr);
                // The name of the line edit in Qt's own file dialog; a native dialog would have no
                // such child.
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                // Called by name because accept() is protected in QFileDialog.
                QMetaObject::invokeMethod(dialog, "accept");
                *fileAnswered = true;
            });
        });
        action("Exportoutline1")->trigger();
        EXPECT_TRUE(size.done());
        EXPECT_TRUE(*fileAnswered);
    }

    // The height of the outline in millimetres, from the file as written.
    static double outlineHeight(const QByteArray& svg)
    {
        const ReadBack back = readSvg(svg);
        EXPECT_EQ(back.outlines.size(), 1u);
        // EXPECT_EQ does not stop the function, so an empty result must leave here before
        // outlines[0] is read.
        if (back.outlines.empty())
            return 0;
        const auto [low, high] = std::minmax_element(back.outlines[0].begin(), back.outlines[0].end(),
                                                     [](const auto& a, const auto& b) { return a.y() < b.y(); });
        return high->y() - low->y();
    }
};

TEST_F(MainWindowOutputTest, TheCommandsFollowPrintInTheLibraryMenu)
{
    writeSamples();
    open();
    QStringList names;
    for (QAction* entry : control<QMenu>("Print1")->actions())
        names << entry->objectName();
    const int print = names.indexOf("Print2");
    ASSERT_GE(print, 0);
    // Separators are in actions() too, so the four names match only if nothing at all stands
    // between the entries.
    EXPECT_EQ(names.mid(print, 4), QStringList({"Print2", "Printtemplate1", "Ribset1", "Exportoutline1"}));
    EXPECT_EQ(action("Printtemplate1")->text(), "Print &template…");
    EXPECT_EQ(action("Ribset1")->text(), "&Rib set…");
    EXPECT_EQ(action("Exportoutline1")->text(), "E&xport outline…");
}

TEST_F(MainWindowOutputTest, TheOutlineIsTheSectionAsShown)
{
    writeSamples();
    open();
    const QString normalFile = folders.programDir() + "/plain.svg";
    exportOutlineAs(200, normalFile);
    // 0.05 either side of the chord line makes 0.1 * 200 mm = 20 mm.
    EXPECT_NEAR(outlineHeight(folders.readFile("plain.svg")), 20.0, 0.01);

    // An Original section goes out at its thickness: 0.5 * 12 % of 100 mm, twice.
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");
    exportOutlineAs(100, folders.programDir() + "/base.svg");
    EXPECT_NEAR(outlineHeight(folders.readFile("base.svg")), 12.0, 0.01);
    EXPECT_TRUE(log.notices.isEmpty());
}

TEST_F(MainWindowOutputTest, TheTemplateDialogOpensOnTheSectionOnShow)
{
    writeSamples();
    open();
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    ModalDriver dialog([](QWidget* widget) {
        EXPECT_EQ(widget->objectName(), "TemplateDialog");
        widget->findChild<QDoubleSpinBox*>("ChordSpin")->setValue(100);
        EXPECT_EQ(widget->findChild<QLabel*>("StatusLabel")->text(), "1 page");
        EXPECT_TRUE(widget->findChild<QPushButton*>("PrintButton")->isEnabled());
        // Ends the modal loop without printing, so trigger() can return.
        qobject_cast<QDialog*>(widget)->reject();
    });
    action("Printtemplate1")->trigger();
    EXPECT_TRUE(dialog.done());
}

TEST_F(MainWindowOutputTest, WithoutASectionOnShowTheCommandsAreOffAndSaySo)
{
    open();
    // Sent by hand, so the states are brought up to date without opening the menu.
    emit control<QMenu>("Print1")->aboutToShow();
    EXPECT_FALSE(action("Printtemplate1")->isEnabled());
    EXPECT_FALSE(action("Exportoutline1")->isEnabled());
    // A disabled QAction ignores trigger(), so it is switched on by force to reach the check
    // behind the command.
    action("Printtemplate1")->setEnabled(true);
    action("Printtemplate1")->trigger();
    EXPECT_EQ(log.notices, QStringList({"No section is on show."}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    writeSamples();
    QTRY_VERIFY(control<QListView>("ListBox1")->model()->rowCount() > 0); // listed when the folder settles
    window->showSection();
    emit control<QMenu>("Print1")->aboutToShow();
    EXPECT_TRUE(action("Printtemplate1")->isEnabled());
    EXPECT_TRUE(action("Exportoutline1")->isEnabled());
}

} // namespace
