// The figures along the bottom of the main window follow the section on
// show: after a load, after a committed edit and after a change of the
// thickness of an Original section. They are measured beside the window's
// thread, so the tests wait for them.

#include "geometry/ui/detailsstatus.h"
#include "support/mainwindowfixture.h"
#include "support/testfiles.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A symmetric section of thickness t (in chord units): a diamond, thickest
// at half chord, so its figures are known exactly.
QByteArray diamond(const QByteArray& name, double t)
{
    const QByteArray half = QByteArray::number(t / 2, 'f', 5);
    return crlf({name, "1.0 0.0", "0.5 " + half, "0.0 0.0", "0.5 -" + half});
}

class DetailsStatusTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        folders.makeLibraries();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        QLocale::setDefault(QLocale::system());
    }
    // The figures of the section last shown, once they are ready.
    QString status() const
    {
        const auto* details = window->findChild<DetailsStatus*>();
        EXPECT_TRUE(QTest::qWaitFor([details] { return !details->isMeasuring(); }, 10000));
        return control<QLabel>("SectionDetails")->text();
    }
};

TEST_F(DetailsStatusTest, FollowsLoadsEditsAndTheThickness)
{
    folders.writeFile("Data/a.dat", diamond("Diamond ten", 0.10));
    folders.writeFile("Data/b.dat", diamond("Diamond twenty", 0.20));
    folders.writeFile("Original/base.epr", diamond("Base", 1.00));
    open();
    EXPECT_TRUE(status().startsWith("t 10.00 % at 50.0 %")) << status().toStdString();
    EXPECT_TRUE(status().endsWith("4 points")) << status().toStdString();

    // Sections passed over quickly never show their figures: the last one's stay.
    chooseRow(list("ListBox1"), 1);
    chooseRow(list("ListBox1"), 0);
    chooseRow(list("ListBox1"), 1);
    EXPECT_TRUE(status().startsWith("t 20.00 % at 50.0 %")) << status().toStdString();

    // Y of the upper point at half chord raised from 0.1 to 0.15: 25 % thick.
    editYCell(*window, 2, "0.15");
    EXPECT_TRUE(status().startsWith("t 25.00 % at 50.0 %")) << status().toStdString();
    action("Undo1")->trigger();
    EXPECT_TRUE(status().startsWith("t 20.00 % at 50.0 %")) << status().toStdString();
    action("Redo1")->trigger();
    EXPECT_TRUE(status().startsWith("t 25.00 % at 50.0 %")) << status().toStdString();

    // The Original section is measured as shown, at the chosen thickness.
    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("12");
    EXPECT_TRUE(status().startsWith("t 12.00 % at 50.0 %")) << status().toStdString();
}

TEST_F(DetailsStatusTest, SaysWhatCannotBeMeasured)
{
    folders.writeFile("Data/a.dat", crlf({"Two points", "1 0", "0 0"}));
    open();
    EXPECT_FALSE(status().contains(QRegularExpression("[0-9]\\.[0-9]"))) << status().toStdString();
    EXPECT_TRUE(status().contains(QStringLiteral("—"))) << status().toStdString();
    EXPECT_TRUE(status().endsWith("2 points")) << status().toStdString();
}

} // namespace
