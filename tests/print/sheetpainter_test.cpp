/*
 * Paints whole sheets into an image in memory and judges them by their dark pixels. The fixture
 * keeps the tables, the page and a layout of the same size, so a test loads points, paints, and
 * then looks for ink where the layout says it belongs and for blank paper around it. Ink stays on
 * the page between paints, so a test that paints twice has to clear it first. The last tests cover
 * tables and points that cannot be drawn.
 */
#include "base/errors.h"
#include "print/sheetlayout.h"
#include "print/sheetpainter.h"
#include "view/pointtables.h"
#include "support/tablepoints.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Points = TablePoints;

// count points spread along a thin symmetric section
Points sectionPoints(int count)
{
    Points points;
    for (int i = 0; i < count; ++i) {
        // The max keeps a single point from dividing by zero; it then lies at x = 0.
        const long double x = static_cast<long double>(i) / std::max(1, count - 1);
        points.emplace_back(x, 0.05L * std::sin(3.14159L * x));
    }
    return points;
}

// A 96 dpi page of 800 x 1132 pixels: M = 100, m = 50, Wp = 600, T = 566, B = 283.
class SheetPainterTest : public ::testing::Test {
protected:
    SheetPainterTest() : page(800, 1132, QImage::Format_RGB32), layout(800, 1132)
    {
        // 3780 dots per metre is 96 dpi. Font heights in pixels depend on it, so it is set before
        // anything is measured or painted.
        page.setDotsPerMeterX(3780);
        page.setDotsPerMeterY(3780);
        // A new QImage holds uninitialised pixels, which could count as ink.
        page.fill(Qt::white);
    }

    void paint(const QString& name)
    {
        // The painter lives only in this call, so painting has ended before a test reads pixels,
        // also when paintSheet throws.
        QPainter painter(&page);
        paintSheet(painter, page.size(), tables, name);
    }

    bool ink(int x, int y) const { return qGray(page.pixel(x, y)) < 128; }

    // Accepts ink in the 3 x 3 pixels around p, as a slanted line may be rasterised a pixel beside
    // the computed midpoint.
    bool inkNear(QPoint p) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(p.x() + dx, p.y() + dy))
                    return true;
        return false;
    }

    // The area must lie within the page, because pixel() has no defined result outside it. QRect's
    // bottom and right are the last pixels inside, hence the <=.
    int inkCount(const QRect& area) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += ink(x, y) ? 1 : 0;
        return count;
    }

    // Measures for the page as the device, so that the height matches what the painter uses there.
    int fontHeight(const QFont& font) const { return QFontMetrics(font, &page).height(); }

    PointTables tables;
    QImage page;
    SheetLayout layout;
};

TEST_F(SheetPainterTest, DrawsTheClosedOutlineFromTheHiddenTable)
{
    loadPoints(tables, {{1, 0}, {0.5L, 0.06L}, {0, 0}, {0.25L, -0.05L}});
    paint("Test section");

    const QPoint upper = layout.map(0.5L, 0.06L);      // (400, 247)
    const QPoint lower = layout.map(0.25L, -0.05L);    // (250, 313), below the base line
    EXPECT_EQ(upper, QPoint(400, 247));
    EXPECT_EQ(lower, QPoint(250, 313));
    EXPECT_TRUE(ink(upper.x(), upper.y()));
    EXPECT_TRUE(ink(lower.x(), lower.y()));
    EXPECT_TRUE(inkNear({250, 265}));   // halfway from (400, 247) to the leading edge (100, 283)
    EXPECT_TRUE(inkNear({475, 298}));   // halfway along the closing line from (250, 313) to (700, 283)
    EXPECT_FALSE(inkNear({400, 200}));  // above the section
    EXPECT_FALSE(inkNear({400, 330}));  // below it
}

TEST_F(SheetPainterTest, MiddleLineIsDashedAndRunsHalfAMarginBeyondTheChord)
{
    loadPoints(tables, {{1, 0}, {0.5L, 0.06L}, {0, 0}});
    paint("Test section");

    const int B = layout.B;
    EXPECT_TRUE(ink(50, B));
    EXPECT_FALSE(ink(49, B));
    EXPECT_FALSE(ink(751, B));
    // Columns 50 to 99 lie left of the leading edge at 100, so the outline adds no ink to the
    // count.
    const int leftPart = inkCount(QRect(50, B, 50, 1));    // only the middle line lies here
    EXPECT_GT(leftPart, 10);
    EXPECT_LT(leftPart, 50);                              // with gaps: dash-dot, not solid
    EXPECT_GT(inkCount(QRect(720, B, 31, 1)), 5);
    EXPECT_EQ(inkCount(QRect(50, B - 3, 50, 3)), 0);       // one pixel high
}

TEST_F(SheetPainterTest, TitleStandsOnTheTableTopFromTwiceTheMargin)
{
    loadPoints(tables, sectionPoints(5));
    paint("NACA 2412 Test");

    const int th = fontHeight(sheetTitleFont());
    const QRect band(0, layout.T - th, page.width(), th);
    EXPECT_GT(inkCount(band), 50);
    // The title starts at 2 * 100 = 200; the 3 pixels left out allow for a glyph reaching slightly
    // over its origin.
    EXPECT_EQ(inkCount(QRect(0, band.top(), 2 * layout.M - 3, th)), 0);
    EXPECT_GT(inkCount(QRect(2 * layout.M, band.top(), 20, th)), 0);
    EXPECT_EQ(inkCount(QRect(0, band.top() - 20, page.width(), 20)), 0); // nothing just above it
}

TEST_F(SheetPainterTest, TableContinuesInTheNextPairOnlyWhenAColumnIsFull)
{
    const int hx = fontHeight(sheetTitleFont());
    const int hl = fontHeight(sheetTableFont());
    // The same division as in the layout, with the title font's height for the header and the
    // table font's for a row. The fonts decide n, so the test derives it instead of fixing a
    // number.
    const int n = (layout.T - hx) / hl;
    ASSERT_GT(n, 5);
    const int M = layout.M;
    const int T = layout.T;
    const QRect firstPair(M, T, 2 * M, page.height() - T);
    const QRect secondPair(3 * M, T, 2 * M, page.height() - T);
    const QRect thirdPair(5 * M, T, page.width() - 5 * M, page.height() - T);

    loadPoints(tables, sectionPoints(n));
    paint("Full column");
    EXPECT_GT(inkCount(QRect(M + layout.m, T, 20, hx)), 0);     // "X" header
    EXPECT_GT(inkCount(QRect(2 * M + layout.m, T, 20, hx)), 0); // "Y" header
    EXPECT_GT(inkCount(QRect(M, T + hx + (n - 1) * hl, M, hl)), 0); // the last row of the pair
    // Everything below row n in the first pair must be blank down to the page's end.
    EXPECT_EQ(inkCount(QRect(M, T + hx + n * hl, 2 * M, page.height() - (T + hx + n * hl))), 0);
    EXPECT_EQ(inkCount(secondPair), 0);

    // Without this the ink of the first sheet would still be there and could satisfy the checks
    // below.
    page.fill(Qt::white);
    loadPoints(tables, sectionPoints(n + 1));
    paint("One more");
    EXPECT_GT(inkCount(firstPair), 0);
    EXPECT_GT(inkCount(QRect(3 * M + layout.m, T, 20, hx)), 0);  // headers of the second pair
    EXPECT_GT(inkCount(QRect(3 * M, T + hx, M, hl)), 0);         // its single row
    EXPECT_EQ(inkCount(QRect(3 * M, T + hx + hl, 2 * M, page.height() - (T + hx + hl))), 0);
    EXPECT_EQ(inkCount(thirdPair), 0);
}

TEST_F(SheetPainterTest, EmptyTablesFailBeforeAnythingIsDrawn)
{
    // Tables that were never loaded and tables loaded with no points must fail alike, with the
    // page still white.
    EXPECT_THROW(paint("Nothing"), ConversionError);
    EXPECT_EQ(inkCount(page.rect()), 0);

    loadPoints(tables, {});
    EXPECT_THROW(paint("Nothing"), ConversionError);
    EXPECT_EQ(inkCount(page.rect()), 0);
}

TEST_F(SheetPainterTest, PointOutsideTheDrawingRangeFails)
{
    // 600 * 1e12 pixels is far beyond an int, so the mapping's InvalidOperationError has to come
    // through paintSheet, not the ConversionError of empty tables.
    loadPoints(tables, {{0, 0}, {1e12L, 0}});
    EXPECT_THROW(paint("Too far"), InvalidOperationError);
}

} // namespace
