/*
 * Runs the main window on a folder tree of its own and checks what survives a restart, a change of
 * options or a change of size. The fixture writes one section into each library, start() opens a
 * window on them and stored() reads back the settings the window has written. The restart tests
 * close and destroy the first window before opening a second, which then has to take its state
 * from the settings.
 */
#include "app/mainwindow.h"
#include "settings/settingsstore.h"
#include "settings/ui/colorcombobox.h"
#include "support/modaldriver.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"
#include "support/windowcontrols.h"
#include "view/pointtables.h"
#include "view/ui/plotimage.h"
#include "view/ui/thicknessspinedit.h"

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MainFormStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/a.dat", "A\r\n1 0\r\n0.5 0.1\r\n0 0\r\n0.5 -0.1\r\n");
        folders.writeFile("Original/w.epr", "W\r\n1 0\r\n0.5 1\r\n0 0\r\n");
    }
    // The default locale belongs to the whole process, so a German one left behind would reach the
    // tests that run next.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    std::unique_ptr<MainWindow> start()
    {
        auto form = std::make_unique<MainWindow>(folders.programPath(), std::make_unique<ScriptedPrompts>(&log));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // The fallback text makes an absent setting differ from one stored as empty.
    QString stored(const QString& section, const QString& name)
    {
        return SettingsStore().readText(section, name, "<missing>");
    }

    TestFolders folders;
    ScriptedPrompts::Log log;
};

TEST_F(MainFormStateTest, TabAndThicknessAreStoredWithAPointAndRestoredAtTheNextStart)
{
    // Set before start(), so that the window is built with the comma as decimal sign; the settings
    // must still get "12.5" for the typed "12,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        auto form = start();
        findControl<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
        findControl<ThicknessSpinEdit>(*form, "RxSpinEdit1")->setText("12,5");
        form->close();
    }
    EXPECT_EQ(stored("Main", "PageControl1_ActivePage"), "TabSheet2");
    EXPECT_EQ(stored("Main", "RxSpinEdit1_Value"), "12.5");
    EXPECT_NE(stored("Main", "NormPos"), "<missing>");

    auto form = start();
    EXPECT_EQ(findControl<QTabWidget>(*form, "PageControl1")->currentIndex(), 1);
    EXPECT_EQ(findControl<ThicknessSpinEdit>(*form, "RxSpinEdit1")->value(), 12.5L);
    // The restored thickness reloads the Original section at 12.5 %.
    EXPECT_EQ(form->windowTitle(), "Vendrel : W");
    // The point 0.5 1 of w.epr at 12.5 % gives 1 * 0.125 = 0.125, shown with a German comma and
    // five decimals.
    EXPECT_EQ(form->tables().visibleText(1, 2), "   0,12500");
    form->close();
}

TEST_F(MainFormStateTest, OptionsDialogStoresTheChoiceAndTheNextDrawingUsesIt)
{
    auto form = start();
    // The driver has to exist before the action is triggered, because the modal dialog holds up
    // the test's own code. A failed ASSERT leaves just this lambda.
    ModalDriver choose([](QWidget* dialog) {
        auto* contour = dialog->findChild<ColorComboBox*>("ColorComboBox3");
        ASSERT_NE(contour, nullptr);
        // 16711680 is 0xFF0000 with blue in the high byte, the reverse of QRgb, where the same
        // number would be red.
        contour->setColorValue(16711680); // Blue
        auto* ok = dialog->findChild<QPushButton*>("bOk");
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    findControl<QAction>(*form, "Options1")->trigger();
    EXPECT_TRUE(choose.done());
    EXPECT_EQ(stored("Options", "ColorComboBox3_ColorValue"), "16711680");

    // The section was drawn again: its outline is blue now.
    const QImage& plot = findControl<PlotImageWidget>(*form, "PlotImage")->surface();
    // Counts exact matches, so blended edge pixels do not add to the sum.
    int bluePixels = 0;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x)
            bluePixels += plot.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_GT(bluePixels, 50);
    form->close();
}

TEST_F(MainFormStateTest, MaximizedWindowStartsMaximized)
{
    {
        auto form = start();
        form->showMaximized();
        QTest::qWait(50);
        ASSERT_TRUE(form->isMaximized());
        form->close();
    }
    EXPECT_EQ(stored("Main", "ShowCmd"), "3");
    auto form = start();
    EXPECT_TRUE(form->isMaximized());
    form->close();
}

TEST_F(MainFormStateTest, WindowCannotBeMadeSmallerThanItsMinimum)
{
    auto form = start();
    form->resize(300, 200);
    EXPECT_GE(form->width(), 640);
    EXPECT_GE(form->height(), 450);
    form->close();
}

TEST_F(MainFormStateTest, ResizeDrawsThePlotAtTheNewPanelSize)
{
    auto form = start();
    form->resize(1000, 700);
    QTest::qWait(20);
    ASSERT_NE(findControl<PlotImageWidget>(*form, "PlotImage"), nullptr);
    EXPECT_EQ(findControl<PlotImageWidget>(*form, "PlotImage")->surface().size(), findControl<QFrame>(*form, "Panel3")->contentsRect().size());
    // Equal sizes alone would also hold if neither panel nor plot had grown.
    EXPECT_GT(findControl<PlotImageWidget>(*form, "PlotImage")->surface().width(), 700);
    form->close();
}

} // namespace
