#pragma once

#include <QAbstractTableModel>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>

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
    // Both values of a hidden row, as hiddenValue reads them: Y first, so
    // when both cells fail it is Y's error that is thrown.
    struct Point {
        long double x = 0;
        long double y = 0;
    };
    Point hiddenPoint(int row) const;
    // Calls f(x, y) with hiddenPoint(row) of every hidden row in order; the
    // first row that does not read ends the walk with its error.
    template <class F>
    void forEachHiddenPoint(F&& f) const;

    VisibleGridModel* visibleModel() { return &visible_; }
    HiddenGridModel* hiddenModel() { return &hidden_; }

    static QString headerText(int column); // twelve blanks and "X" or "Y"

signals:
    // The fixed row count changed: the current cell goes to column 0 of the
    // first row after the fixed rows and the table scrolls to its top left.
    // Inside a load it is sent once, when the load is finished.
    void currentCellReset();

private:
    // One store row: its two values, each kept in the bytes a long double
    // really uses (10 of the 16 it occupies on x86, where the rest is
    // padding), and the flags below. A large section keeps one row per
    // point, so the padding is left out.
    class Row {
    public:
        Row() = default;
        Row(long double x, long double y, std::uint8_t rowFlags) : flags(rowFlags)
        {
            set(0, x);
            set(1, y);
        }
        long double get(int column) const
        {
            long double value = 0;
            std::memcpy(&value, bytes_ + offset(column), kValueBytes);
            return value;
        }
        void set(int column, long double value) { std::memcpy(bytes_ + offset(column), &value, kValueBytes); }

        std::uint8_t flags = 0;

    private:
#if defined(__x86_64__) || defined(__i386__)
        static constexpr std::size_t kValueBytes =
            std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
#else
        static constexpr std::size_t kValueBytes = sizeof(long double);
#endif
        static constexpr std::size_t offset(int column) { return column == 0 ? 0 : kValueBytes; }
        unsigned char bytes_[2 * kValueBytes] = {};
    };
    // Which cells of a store row hold a value, in each table. The two tables
    // only differ where one of them has discarded rows the other still has.
    // ExactX/ExactY: the stored value reads back from its full-precision
    // text as itself, so the hidden table gives it without rounding.
    enum : std::uint8_t {
        VisibleX = 1, VisibleY = 2, HiddenX = 4, HiddenY = 8, ExactX = 16, ExactY = 32,
        HiddenPointAsStored = HiddenX | HiddenY | ExactX | ExactY,
    };
    static std::uint8_t visibleFlag(int column) { return column == 0 ? VisibleX : VisibleY; }
    static std::uint8_t hiddenFlag(int column) { return column == 0 ? HiddenX : HiddenY; }
    static std::uint8_t exactFlag(int column) { return column == 0 ? ExactX : ExactY; }
    static std::uint8_t exactFlagFor(int column, long double value);

    bool hasValue(int storeRow, std::uint8_t flag) const;
    long double value(int column, int storeRow) const;
    void fitStore();
    void discardRows(int fromStoreRow, std::uint8_t flags);
    void setValue(int column, int storeRow, long double value, std::uint8_t flags, std::uint8_t exact);
    bool appendInLoad(long double x, long double y, std::uint8_t exact);
    void resizeVisible(int rows);
    void resizeHidden(int rows);
    void fixedRowsChanged();
    void beginBulk();
    void endBulk();

    // Store row i = visible row i + 1 = hidden row i, with the flags above.
    // Deques grow in blocks without moving what they hold, so a load never
    // holds two copies.
    std::deque<Row> rows_;
    int visibleRows_ = 2;
    int fixedRows_ = 1;
    int hiddenRows_ = 1;
    bool headerShown_ = false;          // row 0 holds the header texts (after the first clear)
    bool bulk_ = false;                 // inside a load: views are told once, at the end
    bool resetPending_ = false;         // a current-cell reset waits for the end of the load
    VisibleGridModel visible_;
    HiddenGridModel hidden_;
};

// The redraw walks every row: a row whose values are kept as they read is
// handed over directly, any other goes through hiddenPoint.
template <class F>
void PointTables::forEachHiddenPoint(F&& f) const
{
    auto values = rows_.begin();
    for (int row = 0; row < hiddenRows_; ++row, ++values) {
        if ((values->flags & HiddenPointAsStored) == HiddenPointAsStored) {
            f(values->get(0), values->get(1));
        } else {
            const Point point = hiddenPoint(row);
            f(point.x, point.y);
        }
    }
}
