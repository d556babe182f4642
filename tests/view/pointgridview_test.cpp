/*
 * Drives a shown PointGridView with key, mouse and scroll actions and checks the current cell, the
 * cell rectangles and the signals that follow. The view is built on the fixture's PointTables, and
 * load refills those tables without touching the view, which has to follow by itself. Cells are
 * given as column, then row; row 0 is the fixed header row, so the first body cell is (0, 1).
 */
#include "view/pointtables.h"
#include "view/ui/pointgridview.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

class PointGridViewTest : public ::testing::Test {
protected:
    PointGridViewTest() : view_(tables_)
    {
        QLocale::setDefault(QLocale::c());
        view_.resize(206, 300);
        view_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
    }
    ~PointGridViewTest() override { QLocale::setDefault(saved_); }

    void load(int points)
    {
        tables_.clearTables();
        for (int i = 0; i < points; ++i)
            tables_.appendPoint(i / 100.0L, i / 1000.0L);
        tables_.removeSpareHiddenRow();
        tables_.finishTables();
        QCoreApplication::processEvents();
    }

    // Copies the default locale during member initialisation, before the constructor body replaces
    // it.
    QLocale saved_;
    PointTables tables_;
    PointGridView view_;
};

TEST_F(PointGridViewTest, BeforeTheFirstLoadTheFirstBodyCellIsCurrent)
{
    EXPECT_EQ(view_.currentColumn(), 0);
    EXPECT_EQ(view_.currentRow(), 1);
}

TEST_F(PointGridViewTest, EveryLoadPutsTheCurrentCellAtTheTop)
{
    load(100);
    view_.setCurrentCell(1, 80);
    view_.scrollToCell(1, 80);
    EXPECT_EQ(view_.currentRow(), 80);
    EXPECT_GT(view_.verticalScrollBar()->value(), 0);

    load(100);
    EXPECT_EQ(view_.currentColumn(), 0);
    EXPECT_EQ(view_.currentRow(), 1);
    EXPECT_EQ(view_.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view_.horizontalScrollBar()->value(), 0);
}

TEST_F(PointGridViewTest, FixedRowsCannotBecomeCurrent)
{
    load(5);
    // Row 0 is fixed, so the whole request is dropped: the column stays 0 as well, not just the
    // row.
    view_.setCurrentCell(1, 0);
    EXPECT_EQ(view_.currentRow(), 1);
    EXPECT_EQ(view_.currentColumn(), 0);
}

TEST_F(PointGridViewTest, CellRectanglesFollowTheGridLayout)
{
    load(100);
    EXPECT_EQ(view_.horizontalHeader()->height(), 19);
    EXPECT_EQ(view_.cellRect(0, 0), QRect(0, 0, 91, 18));
    EXPECT_EQ(view_.cellRect(0, 1), QRect(0, 19, 91, 18));
    // Cells are 91 by 18 with one pixel between them, so column 1 starts at 92 and row 3 at 3 * 19
    // = 57.
    EXPECT_EQ(view_.cellRect(1, 3), QRect(92, 57, 91, 18));
    EXPECT_TRUE(view_.cellRect(1, 90).isEmpty());
    EXPECT_EQ(view_.cellRect(1, 90), QRect());

    view_.scrollToCell(1, 90);
    EXPECT_FALSE(view_.cellRect(1, 90).isEmpty());
    EXPECT_EQ(view_.cellRect(1, 1), QRect());
}

TEST_F(PointGridViewTest, EnterAndDoubleClickAreReported)
{
    load(10);
    QSignalSpy enter(&view_, &PointGridView::enterPressed);
    QSignalSpy doubleClick(&view_, &PointGridView::cellDoubleClicked);

    QTest::keyClick(&view_, Qt::Key_Return);
    QTest::keyClick(&view_, Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(enter.count(), 2);

    // cellRect counts from the corner of the view, header included, but the mouse event needs
    // viewport coordinates.
    const QPoint cell = view_.cellRect(1, 4).center() - view_.viewport()->pos();
    QTest::mouseDClick(view_.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(doubleClick.count(), 1);
    EXPECT_EQ(view_.currentColumn(), 1);
    EXPECT_EQ(view_.currentRow(), 4);

    // Off the cells (below the rows, on the header row) the double click is
    // reported all the same and the current cell stays.
    const QPoint belowRows(10, view_.viewport()->height() - 2);
    // Header and ten points end at 11 * 19 = 209, so the bottom of the 300 pixel view is free of
    // cells.
    ASSERT_FALSE(view_.indexAt(belowRows).isValid());
    QTest::mouseDClick(view_.viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(doubleClick.count(), 2);
    QTest::mouseDClick(view_.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
    EXPECT_EQ(doubleClick.count(), 3);
    EXPECT_EQ(view_.currentColumn(), 1);
    EXPECT_EQ(view_.currentRow(), 4);
}

} // namespace
