#include "figures/figuresfiltermodel.h"

#include "figures/figuresmodel.h"

FiguresFilterModel::FiguresFilterModel(FiguresModel* figures, QObject* parent)
    : QSortFilterProxyModel(parent), figures_(figures)
{
    setSourceModel(figures);
    setSortRole(FiguresModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void FiguresFilterModel::setFilter(const FiguresFilter& filter)
{
    filter_ = filter;
    invalidateFilter();
}

const LibraryFigure& FiguresFilterModel::entry(int row) const
{
    return figures_->entry(mapToSource(index(row, 0)).row());
}

bool FiguresFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return filter_.matches(figures_->entry(sourceRow));
}

bool FiguresFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (left.column() < FiguresModel::FirstFigureColumn)
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
    // Absent figures go after every value in both orders. The descending
    // sort asks lessThan(right, left), so there an absent figure must be the
    // lesser one to stay at the end.
    if (!a.isValid() || !b.isValid()) {
        const bool absentLast = sortOrder() == Qt::AscendingOrder ? !b.isValid() : !a.isValid();
        return a.isValid() != b.isValid() && absentLast;
    }
    return a.toDouble() < b.toDouble();
}
