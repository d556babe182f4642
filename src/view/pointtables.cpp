/*
 * Keeps the points of a section in one store of rows and serves two tables from it, one rounded
 * for display and one at full precision, each through its own Qt model. The models hold no data:
 * they ask PointTables for row counts and texts, and a cell's text is formatted from the stored
 * number on request. A load runs clearTables, then appendPoint for the points, then finishTables;
 * between the first and the last both models are inside a reset and single changes are not
 * announced. Outside a load, each change is wrapped in the model notification that matches it.
 */
#include "view/pointtables.h"

#include "base/errors.h"
#include "view/pointtexts.h"

#include <algorithm>
#include <cmath>

// --- VisibleGridModel ---

VisibleGridModel::VisibleGridModel(PointTables& tables, QObject* parent)
    : QAbstractTableModel(parent), tables_(tables)
{
}

int VisibleGridModel::rowCount(const QModelIndex& parent) const
{
    // The fixed count stays below the row count, so the body has at least one row.
    return parent.isValid() ? 0 : tables_.visibleRowCount() - tables_.fixedRowCount();
}

int VisibleGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant VisibleGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return tables_.visibleText(index.column(), index.row() + tables_.fixedRowCount());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

QVariant VisibleGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Row 0 is the header only while it is fixed. With no fixed rows it is body row 0, and using
    // it here too would show it twice.
    if (role == Qt::DisplayRole)
        return tables_.fixedRowCount() > 0 ? tables_.visibleText(section, 0) : QString();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// --- HiddenGridModel ---

HiddenGridModel::HiddenGridModel(PointTables& tables, QObject* parent)
    : QAbstractTableModel(parent), tables_(tables)
{
}

int HiddenGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : tables_.hiddenRowCount();
}

int HiddenGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant HiddenGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return tables_.hiddenText(index.column(), index.row());
}

// --- PointTables ---

PointTables::PointTables(QObject* parent)
    : QObject(parent), visible_(*this), hidden_(*this)
{
    fitStore();
}

PointTables::~PointTables() = default;

void PointTables::clearTables()
{
    beginBulk();
    // The counts still describe the old tables until the two setters below have run.
    rows_ = std::deque<Row>();   // releases the memory of a large earlier section
    headerShown_ = false;
    setVisibleRowCount(1);
    headerShown_ = true;
    setHiddenRowCount(1);
    // The setters return early when a count is already 1. If both were, the store would still be
    // empty here, without the row the hidden table needs.
    fitStore();
}

void PointTables::appendPoint(long double x, long double y)
{
    const std::uint8_t exactX = exactFlagFor(0, x);
    const std::uint8_t exactY = exactFlagFor(1, y);
    if (appendInLoad(x, y, exactX | exactY))
        return;
    // The visible table grows before the writes, since setValue drops cells outside the table. The
    // hidden one grows after them, so that hiddenRows_ - 1 still names the spare row being filled.
    setVisibleRowCount(visibleRows_ + 1);
    setValue(0, visibleRows_ - 2, x, VisibleX, exactX);
    setValue(1, visibleRows_ - 2, y, VisibleY, exactY);
    setValue(0, hiddenRows_ - 1, x, HiddenX, exactX);
    setValue(1, hiddenRows_ - 1, y, HiddenY, exactY);
    setHiddenRowCount(hiddenRows_ + 1);
}

// The usual state inside a load: the hidden spare row is the last store row
// and the new visible row falls on it. The steps of appendPoint then come to
// filling that row and adding an empty one; nothing is told to the views.
bool PointTables::appendInLoad(long double x, long double y, std::uint8_t exact)
{
    // Equal counts put the new visible row (store row visibleRows_ - 1) on the spare row, and the
    // size test makes the appended row the next spare. First point after a clear: counts 1 and 1,
    // one store row; row 0 is filled, row 1 added, both counts become 2.
    const auto spare = static_cast<size_t>(hiddenRows_ - 1);
    if (!bulk_ || visibleRows_ != hiddenRows_ || rows_.size() != spare + 1)
        return false;
    rows_[spare] = Row(x, y, VisibleX | VisibleY | HiddenX | HiddenY | exact);
    rows_.emplace_back();
    ++visibleRows_;
    ++hiddenRows_;
    return true;
}

void PointTables::removeSpareHiddenRow()
{
    // Three points loaded after a clear leave 4 visible and 4 hidden rows; this brings the hidden
    // ones to 3, one for each point.
    setHiddenRowCount(hiddenRows_ - 1);
}

void PointTables::storePointValue(int column, int row, long double value)
{
    if (column < 0 || column > 1 || row < 1)
        return;
    setValue(column, row - 1, value, visibleFlag(column) | hiddenFlag(column), exactFlagFor(column, value));
}

void PointTables::finishTables()
{
    // A load without points leaves one visible row, and setFixedRowCount(1) would throw on it.
    if (visibleRows_ == 1)
        setVisibleRowCount(2);
    setFixedRowCount(1);
    endBulk();
}

void PointTables::setVisibleRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows == visibleRows_)
        return;
    // Taken before the resize, which lowers fixedRows_ itself. Going from 5 rows to 1 with 1 fixed
    // row turns row 0 from header into body, which no insert or remove notice can express, so the
    // model is reset.
    const bool fixedChanges = rows <= fixedRows_;
    if (bulk_) {
        resizeVisible(rows);
    } else if (fixedChanges) {
        visible_.beginResetModel();
        resizeVisible(rows);
        visible_.endResetModel();
    } else if (rows > visibleRows_) {
        // Model rows leave out the fixed ones: growing from 4 to 6 rows with 1 fixed inserts model
        // rows 3 to 4.
        visible_.beginInsertRows({}, visibleRows_ - fixedRows_, rows - fixedRows_ - 1);
        resizeVisible(rows);
        visible_.endInsertRows();
    } else {
        visible_.beginRemoveRows({}, rows - fixedRows_, visibleRows_ - fixedRows_ - 1);
        resizeVisible(rows);
        visible_.endRemoveRows();
    }
    if (fixedChanges)
        fixedRowsChanged();
}

void PointTables::setFixedRowCount(int rows)
{
    // Both checks come before any change, so a throw leaves the tables as they were.
    if (rows < 0)
        throw VendrelError(tr("Grid index out of range"));
    if (rows >= visibleRows_)
        throw VendrelError(tr("Fixed row count must be less than row count"));
    if (bulk_) {
        fixedRows_ = rows;
    } else {
        visible_.beginResetModel();
        fixedRows_ = rows;
        visible_.endResetModel();
    }
    // Runs even when the count stays the same, so the current cell is reset then too.
    fixedRowsChanged();
}

QString PointTables::visibleText(int column, int row) const
{
    if (column < 0 || column > 1 || row < 0 || row >= visibleRows_)
        return {};
    if (row == 0)
        return headerShown_ ? headerText(column) : QString();
    if (!hasValue(row - 1, visibleFlag(column)))
        return {};
    return formatDisplayValue(value(column, row - 1));
}

long double PointTables::visibleValue(int column, int row) const
{
    // Rounds the number directly to what the cell's text would read back as: 1.234567 gives
    // 1.23457. Empty cells, the header row and non-finite values fall through to the text, which
    // does not parse and so throws.
    if (column >= 0 && column <= 1 && row >= 1 && row < visibleRows_ &&
        hasValue(row - 1, visibleFlag(column))) {
        const long double v = value(column, row - 1);
        if (std::isfinite(v))
            return roundToDisplay(v);
    }
    return readLocaleNumber(visibleText(column, row));   // fails with the cell's text
}

void PointTables::setHiddenRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows == hiddenRows_)
        return;
    if (bulk_) {
        resizeHidden(rows);
    } else if (rows > hiddenRows_) {
        hidden_.beginInsertRows({}, hiddenRows_, rows - 1);
        resizeHidden(rows);
        hidden_.endInsertRows();
    } else {
        hidden_.beginRemoveRows({}, rows, hiddenRows_ - 1);
        resizeHidden(rows);
        hidden_.endRemoveRows();
    }
}

QString PointTables::hiddenText(int column, int row) const
{
    if (column < 0 || column > 1 || row < 0 || row >= hiddenRows_ ||
        !hasValue(row, hiddenFlag(column)))
        return {};
    return formatFullPrecision(value(column, row));
}

long double PointTables::hiddenValue(int column, int row) const
{
    // hasValue also refuses a negative row, so the store is indexed below only with a row it has.
    if (column >= 0 && column <= 1 && row < hiddenRows_ && hasValue(row, hiddenFlag(column))) {
        const long double v = value(column, row);
        if ((rows_[static_cast<size_t>(row)].flags & exactFlag(column)) != 0)
            return v;
        // Without the exact flag the value is cut to 15 significant digits, as its text is: one
        // third reads as 0.333333333333333.
        if (std::isfinite(v))
            return roundToFullPrecision(v);
    }
    return readLocaleNumber(hiddenText(column, row));   // fails with the cell's text
}

PointTables::Point PointTables::hiddenPoint(int row) const
{
    if (row >= 0 && row < hiddenRows_ &&
        (rows_[static_cast<size_t>(row)].flags & HiddenPointAsStored) == HiddenPointAsStored) {
        const Row& r = rows_[static_cast<size_t>(row)];
        return {r.get(0), r.get(1)};
    }
    Point point;
    point.y = hiddenValue(1, row);
    point.x = hiddenValue(0, row);
    return point;
}

QString PointTables::headerText(int column)
{
    return QString(12, QLatin1Char(' ')) + (column == 0 ? QLatin1Char('X') : QLatin1Char('Y'));
}

bool PointTables::hasValue(int storeRow, std::uint8_t flag) const
{
    return storeRow >= 0 && storeRow < static_cast<int>(rows_.size()) &&
           (rows_[static_cast<size_t>(storeRow)].flags & flag) != 0;
}

long double PointTables::value(int column, int storeRow) const
{
    // Does no range check; callers ask hasValue first.
    return rows_[static_cast<size_t>(storeRow)].get(column);
}

// Values that read back from their full-precision text as themselves get the
// exact flag of their column.
std::uint8_t PointTables::exactFlagFor(int column, long double value)
{
    return keepsFullPrecision(value) ? exactFlag(column) : 0;
}

// The store holds exactly the rows of the longer table.
void PointTables::fitStore()
{
    // The header row has no store row, hence the - 1: 4 visible and 3 hidden rows need 3. Rows
    // added here have no flags set and so are empty cells. The store never has fewer rows than the
    // hidden table, which forEachHiddenPoint relies on.
    const auto size = static_cast<size_t>(std::max(visibleRows_ - 1, hiddenRows_));
    rows_.resize(size);
}

void PointTables::discardRows(int fromStoreRow, std::uint8_t flags)
{
    // Only flags are cleared, because the other table may still show the same value. Without this,
    // rows kept for that table would reappear with old values when this one grows again.
    for (size_t i = static_cast<size_t>(std::max(fromStoreRow, 0)); i < rows_.size(); ++i)
        rows_[i].flags &= static_cast<std::uint8_t>(~flags);
}

// Writes a value into the cells named by flags that lie inside their table;
// outside a load the views are told about each written cell.
void PointTables::setValue(int column, int storeRow, long double value, std::uint8_t flags, std::uint8_t exact)
{
    // With 4 visible rows, store row 2 is the last one written for the visible table. Only the
    // hidden test below refuses a negative row, so visible flags need a storeRow of 0 or more.
    if (storeRow + 1 >= visibleRows_)
        flags &= static_cast<std::uint8_t>(~(VisibleX | VisibleY));
    if (storeRow < 0 || storeRow >= hiddenRows_)
        flags &= static_cast<std::uint8_t>(~(HiddenX | HiddenY));
    // Must come before the store is indexed: a row outside both tables may not exist there.
    if (flags == 0)
        return;
    Row& row = rows_[static_cast<size_t>(storeRow)];
    row.set(column, value);
    // The column's old exact flag goes first; left in place, it would let a new value that needs
    // rounding be read unrounded. The other column's flag is kept.
    row.flags = static_cast<std::uint8_t>((row.flags & ~exactFlag(column)) | flags | exact);
    if (bulk_)
        return;
    const int visibleRow = storeRow + 1 - fixedRows_;
    if ((flags & (VisibleX | VisibleY)) != 0 && visibleRow >= 0) {
        const QModelIndex cell = visible_.index(visibleRow, column);
        emit visible_.dataChanged(cell, cell, {Qt::DisplayRole});
    }
    if ((flags & (HiddenX | HiddenY)) != 0) {
        const QModelIndex cell = hidden_.index(storeRow, column);
        emit hidden_.dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

void PointTables::resizeVisible(int rows)
{
    // Keeps fixedRows_ below the row count; rows is at least 1 here, so the result is never
    // negative.
    if (rows <= fixedRows_)
        fixedRows_ = rows - 1;
    if (rows < visibleRows_)
        discardRows(rows - 1, VisibleX | VisibleY);
    visibleRows_ = rows;
    fitStore();
}

void PointTables::resizeHidden(int rows)
{
    if (rows < hiddenRows_)
        discardRows(rows, HiddenX | HiddenY);
    hiddenRows_ = rows;
    fitStore();
}

void PointTables::fixedRowsChanged()
{
    // Several changes inside a load collapse into one signal, sent by endBulk.
    if (bulk_)
        resetPending_ = true;
    else
        emit currentCellReset();
}

// A load changes every row: the views are reset once around it instead of
// being told about each row.
void PointTables::beginBulk()
{
    // A clear inside a running load must not begin a second reset, as endBulk ends just one per
    // model.
    if (bulk_)
        return;
    bulk_ = true;
    visible_.beginResetModel();
    hidden_.beginResetModel();
}

void PointTables::endBulk()
{
    if (!bulk_)
        return;
    // Cleared before the resets end, so that a change made in response to them is announced
    // normally.
    bulk_ = false;
    visible_.endResetModel();
    hidden_.endResetModel();
    if (resetPending_) {
        // Cleared before the signal: a receiver that starts another load may set it again, and
        // that request must survive.
        resetPending_ = false;
        emit currentCellReset();
    }
}
