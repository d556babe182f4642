// The main window's paths from one part to the next, checked through its
// controls only: the redraw from the hidden table after an edit and after a
// resize, the search start of "&Find", "Save to normal" into an empty Normal
// library, and the page the sheet goes out on.

#include "print/ui/sheetprinter.h"
#include "settings/settingsstore.h"
#include "support/mainwindowfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"
#include "view/plotpainter.h"
#include "view/pointtables.h"
#include "view/ui/plotimage.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Point {
    long double x;
    long double y;
};

// The plot as the program draws it: the background and the closed outline
// of each point list in turn, on one canvas whose pen carries over.
QImage expectedPlot(QSize size, const std::vector<std::vector<Point>>& drawings)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    preparePlotPainter(painter);
    const SettingsStore store;
    const PlotMapping mapping(size.width(), size.height());
    for (const auto& points : drawings) {
        drawPlotBackground(painter, size.width(), size.height(), store);
        applyContourPen(painter, store);
        PlotPen pen(painter);
        pen.moveTo(mapping.map(points.front().x, points.front().y));
        for (std::size_t i = 1; i < points.size(); ++i)
            pen.lineTo(mapping.map(points[i].x, points[i].y));
        pen.lineTo(mapping.map(points.front().x, points.front().y));
    }
    return image;
}

const std::vector<Point> Loaded = {{1, 0}, {0.5L, 0.06L}, {0, 0}, {0.5L, -0.04L}};
const std::vector<Point> Edited = {{1, 0}, {0.5L, 0.3L}, {0, 0}, {0.5L, -0.04L}};

class MainWindowFlowTest : public MainWindowFixture {
protected:
    void SetUp() override { folders.makeLibraries(); }


    QString cell(const char* grid, int row, int column) const
    {
        return cellText(control<QTableView>(grid), row, column);
    }

    const QImage& plot() const { return control<PlotImageWidget>("PlotImage")->surface(); }
    QSize plotPanelSize() const { return control<QFrame>("Panel3")->contentsRect().size(); }

    // Types a value into the Y cell of the first point after the leading edge's
    // row (visible row 2) through the grid's own editor.
    void editSecondY(const QString& text) { editYCell(*window, 2, text); }
};

TEST_F(MainWindowFlowTest, EditRedrawsTheClosedOutlineFromTheHiddenTable)
{
    folders.writeFile("Data/b.dat", crlf({"Beta", "1.0 0.0", "0.5 0.06", "0.0 0.0", "0.5 -0.04"}));
    open();
    ASSERT_EQ(plot().size(), plotPanelSize());
    // A wide plot, so that exchanging width and height moves every point.
    ASSERT_GT(plot().width(), plot().height() + 50);
    EXPECT_EQ(plot(), expectedPlot(plot().size(), {Loaded}));

    editSecondY("0.3");
    EXPECT_EQ(cell("StringGrid2", 1, 1), "0.3");
    EXPECT_EQ(plot(), expectedPlot(plot().size(), {Loaded, Edited}));
}

TEST_F(MainWindowFlowTest, ResizeWithUnsavedChangesRedrawsThemAtTheNewSize)
{
    const QByteArray file = crlf({"Beta", "1.0 0.0", "0.5 0.06", "0.0 0.0", "0.5 -0.04"});
    folders.writeFile("Data/b.dat", file);
    open();
    editSecondY("0.3");
    const QSize before = plot().size();

    window->resize(window->size() + QSize(240, 130));
    QTest::qWait(20);
    ASSERT_NE(plotPanelSize(), before);
    EXPECT_EQ(plot().size(), plotPanelSize());
    // The edit is still there, on show and unsaved: nothing was read again.
    EXPECT_EQ(cell("StringGrid2", 1, 1), "0.3");
    EXPECT_EQ(cell("StringGrid1", 1, 1).trimmed(), "0.30000");
    EXPECT_TRUE(control<QAction>("Savechanged1")->isEnabled());
    EXPECT_EQ(folders.readFile("Data/b.dat"), file);
    EXPECT_EQ(plot(), expectedPlot(plot().size(), {Loaded, Edited, Edited}));
}

TEST_F(MainWindowFlowTest, FindStartsAtTheFirstEntryWhateverIsSelected)
{
    folders.writeFile("Data/a.dat", crlf({"Wing one", "1 0", "0 0"}));
    folders.writeFile("Data/b.dat", crlf({"Tail", "1 0", "0 0"}));
    folders.writeFile("Data/c.dat", crlf({"Wing two", "1 0", "0 0"}));
    open();
    auto* names = control<QListView>("ListBox1");
    names->setCurrentIndex(names->model()->index(1, 0));
    ASSERT_EQ(window->windowTitle(), "Vendrel : Tail");

    ModalDriver find([](QWidget* dialog) {
        auto* text = dialog->findChild<QLineEdit*>("Edit1");
        auto* ok = dialog->findChild<QPushButton*>("BitBtn1");
        ASSERT_TRUE(text && ok);
        text->setText("wing");
        ok->click();
    });
    control<QAction>("Find1")->trigger();
    ASSERT_TRUE(find.done());
    EXPECT_EQ(names->currentIndex().row(), 0);
    EXPECT_EQ(control<QListView>("ListBox2")->currentIndex().row(), 0);
    EXPECT_EQ(window->windowTitle(), "Vendrel : Wing one");

    // "Find next" goes on after the entry found.
    control<QAction>("Findnext1")->trigger();
    EXPECT_EQ(names->currentIndex().row(), 2);
    EXPECT_EQ(window->windowTitle(), "Vendrel : Wing two");
}

TEST_F(MainWindowFlowTest, SaveToNormalIntoAnEmptyLibraryMakesItShowable)
{
    folders.writeFile("Original/wing12.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
    open();
    auto* tabs = control<QTabWidget>("PageControl1");
    tabs->setCurrentIndex(1);
    control<ThicknessSpinEdit>("RxSpinEdit1")->setText("10");
    script->nameAnswers.push_back(QString("Wing at 10"));
    saveToNormalButton(*window)->click();
    ASSERT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('|').toStdString();
    ASSERT_EQ(control<QListView>("ListBox2")->model()->rowCount(), 1);

    tabs->setCurrentIndex(0);
    EXPECT_EQ(window->windowTitle(), "Vendrel : Wing at 10");
    EXPECT_EQ(cell("StringGrid1", 1, 1).trimmed(), "0.00800");
}

// The sheet is laid out for A4 portrait (595 x 842 points), not Letter.
TEST_F(MainWindowFlowTest, PdfSheetIsA4Portrait)
{
    PointTables tables;
    tables.clearTables();
    tables.appendPoint(1, 0);
    tables.appendPoint(0.5L, 0.06L);
    tables.appendPoint(0, 0);
    tables.removeSpareHiddenRow();
    tables.finishTables();
    const QString file = folders.programDir() + "/sheet.pdf";
    ASSERT_EQ(printSheetToPdf(file, tables, "Beta"), PrintOutcome::Printed);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(pdf.readAll());
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])").match(text);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 595.3, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), 841.9, 0.5);
}

} // namespace
