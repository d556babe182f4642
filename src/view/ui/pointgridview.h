#pragma once

#include <QRect>
#include <QTableView>

class PointTables;

// StringGrid1, the visible point table on screen: a view over the tables'
// VisibleGridModel that behaves like a string grid. Its fixed header row is
// the horizontal header; rows are counted as grid rows (model row plus the
// fixed rows), so the first point is row 1.
class PointGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int ColumnWidth = 91;   // cell interior; a grid line follows each cell
    static constexpr int RowHeight = 18;

    explicit PointGridView(PointTables& tables, QWidget* parent = nullptr);

    int currentColumn() const;
    int currentRow() const;
    void setCurrentCell(int column, int row);   // ignored for a fixed row or a cell outside the table
    // The cell's interior measured from the widget's top left; an empty
    // rectangle when the cell is scrolled out of view.
    QRect cellRect(int column, int row) const;
    void scrollToCell(int column, int row);

signals:
    void enterPressed();        // Enter or Return pressed; the view still handles the key
    void cellDoubleClicked();   // a double click anywhere on the grid: cells, header or the area below the rows

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void resetCurrentCell();
    void updateHeader();

    PointTables& tables_;
};
