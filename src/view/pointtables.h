#pragma once

#include <QAbstractTableModel>
#include <QObject>
#include <cstdint>
#include <vector>

class PointTables;

// StringGrid1 as a model for a QTableView: the grid's fixed rows (the header
// row 0 outside loads) become the horizontal header, the other rows the body.
// Model row r is grid row r + fixedRowCount().
class VisibleGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VisibleGridModel(PointTables& tables, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    friend class PointTables;
    PointTables& tables_;
};

// StringGrid2, the hidden full-precision table, as a model (never shown).
class HiddenGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HiddenGridModel(PointTables& tables, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    friend class PointTables;
    PointTables& tables_;
};

// The two point tables of the section on show: the visible table (header row
// and five-decimal texts) and its hidden full-precision twin. Visible row r
// and hidden row r - 1 hold the same point, so both are kept in one store of
// values; every cell text is made on demand from its value exactly as the
// table would hold it. A cell is empty or holds one value.
class PointTables : public QObject {
    Q_OBJECT
public:
    explicit PointTables(QObject* parent = nullptr);
    ~PointTables() override;

    // --- the operations of a load and of the cell editor ---
    void clearTables();                     // both emptied; visible: 1 row holding the header
    // Appends a point during a load, where the hidden table is one row
    // shorter than the visible one (its spare row receives the point).
    void appendPoint(long double x, long double y);
    void removeSpareHiddenRow();            // lowers the hidden row count by 1 (never below 1)
    // Row is a visible row (1 or more); a cell outside a table's rows is not written.
    void storePointValue(int column, int row, long double value);
    void finishTables();                    // visible >= 2 rows, 1 fixed row, current cell (0, 1)

    // --- StringGrid1 ---
    int visibleRowCount() const { return visibleRows_; }
    int fixedRowCount() const { return fixedRows_; }
    // At least 1 row; a count not above the fixed row count first lowers the
    // fixed rows to count - 1; removed rows lose their cells, new rows are empty.
    void setVisibleRowCount(int rows);
    // Throws VendrelError when rows is negative or not below the row count;
    // every change resets the current cell (currentCellReset).
    void setFixedRowCount(int rows);
    QString visibleText(int column, int row) const;
    long double visibleValue(int column, int row) const; // the text read back; throws ConversionError

    // --- StringGrid2 ---
    int hiddenRowCount() const { return hiddenRows_; }
    void setHiddenRowCount(int rows);       // at least 1; removed rows lose their cells
    QString hiddenText(int column, int row) const;
    long double hiddenValue(int column, int row) const;  // the text read back; throws ConversionError

    VisibleGridModel* visibleModel() { return &visible_; }
    HiddenGridModel* hiddenModel() { return &hidden_; }

    static QString headerText(int column); // twelve blanks and "X" or "Y"

signals:
    // The fixed row count changed: the current cell goes to column 0 of the
    // first row after the fixed rows and the table scrolls to its top left.
    // Inside a load it is sent once, when the load is finished.
    void currentCellReset();

private:
    struct Row {
        long double x = 0;
        long double y = 0;
    };
    // Which cells of a store row hold a value, in each table. The two tables
    // only differ where one of them has discarded rows the other still has.
    enum : std::uint8_t { VisibleX = 1, VisibleY = 2, HiddenX = 4, HiddenY = 8 };
    static std::uint8_t visibleFlag(int column) { return column == 0 ? VisibleX : VisibleY; }
    static std::uint8_t hiddenFlag(int column) { return column == 0 ? HiddenX : HiddenY; }

    bool hasValue(int storeRow, std::uint8_t flag) const;
    long double value(int column, int storeRow) const;
    void fitStore();
    void discardRows(int fromStoreRow, std::uint8_t flags);
    void setValue(int column, int storeRow, long double value, std::uint8_t flags);
    void resizeVisible(int rows);
    void resizeHidden(int rows);
    void fixedRowsChanged();
    void beginBulk();
    void endBulk();

    std::vector<Row> rows_;             // store row i = visible row i + 1 = hidden row i
    std::vector<std::uint8_t> present_; // the flags above per store row
    int visibleRows_ = 2;
    int fixedRows_ = 1;
    int hiddenRows_ = 1;
    bool headerShown_ = false;          // row 0 holds the header texts (after the first clear)
    bool bulk_ = false;                 // inside a load: views are told once, at the end
    bool resetPending_ = false;         // a current-cell reset waits for the end of the load
    VisibleGridModel visible_;
    HiddenGridModel hidden_;
};
