/*
 * Keeps the rows of one library in a single vector and serves them to views as display text.
 * Replacing the entries resets the whole model, while renaming a row changes one cell and signals
 * just that. Lookups by row or by file bytes read the same vector.
 */
#include "librarylistmodel.h"

#include "base/errors.h"

#include <algorithm>

LibraryListModel::LibraryListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LibraryListModel::setEntries(std::vector<Entry> entries, Widest widestName, Widest widestFile)
{
    beginResetModel();
    entries_ = std::move(entries);
    // Set before the reset ends, so views that measure rows afterwards get widths matching the new
    // entries.
    widestName_ = widestName;
    widestFile_ = widestFile;
    endResetModel();
}

const LibraryListModel::Entry& LibraryListModel::entry(int row) const
{
    if (row < 0 || row >= rowCount())
        throw VendrelError(tr("List index out of bounds (%1)").arg(row));
    return entries_[std::size_t(row)];
}

void LibraryListModel::setName(int row, const QString& text)
{
    // Called only for its range check, which throws before the unchecked access below.
    entry(row);
    entries_[std::size_t(row)].name = text;
    const QModelIndex changed = index(row, NameColumn);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

int LibraryListModel::rowOfFile(const QByteArray& fileBytes) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&fileBytes](const Entry& entry) { return entry.fileBytes == fileBytes; });
    // The distance from the start is the row; with duplicates the first wins.
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

QStringList LibraryListModel::columnTexts(Column column) const
{
    QStringList texts;
    texts.reserve(qsizetype(entries_.size()));
    for (const Entry& entry : entries_)
        texts.append(column == NameColumn ? entry.name : entry.file);
    return texts;
}

int LibraryListModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(entries_.size());
}

int LibraryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& entry = entries_[std::size_t(index.row())];
    return index.column() == NameColumn ? entry.name : entry.file;
}
