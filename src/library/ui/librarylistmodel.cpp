#include "librarylistmodel.h"

#include "base/errors.h"

LibraryListModel::LibraryListModel(QObject* parent) : QAbstractListModel(parent) {}

void LibraryListModel::setEntries(QStringList entries, Widest widest)
{
    beginResetModel();
    entries_ = std::move(entries);
    widest_ = widest;
    endResetModel();
}

QString LibraryListModel::text(int row) const
{
    if (row < 0 || row >= entries_.size())
        throw VendrelError(QStringLiteral("List index out of bounds (%1)").arg(row));
    return entries_[row];
}

void LibraryListModel::setText(int row, const QString& text)
{
    this->text(row);
    entries_[row] = text;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

int LibraryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= entries_.size())
        return {};
    return entries_[index.row()];
}
