#pragma once

#include "figures/figuresfilter.h"

#include <QSortFilterProxyModel>

class FiguresModel;

// The rows of a FiguresModel that match a filter, sortable by any column:
// figures by value with absent ones last in either order, names and files by text without
// regard to letter case.
class FiguresFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit FiguresFilterModel(FiguresModel* figures, QObject* parent = nullptr);

    void setFilter(const FiguresFilter& filter);
    const FiguresFilter& filter() const { return filter_; }
    // The entry a row of this model shows.
    const LibraryFigure& entry(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    FiguresModel* figures_;
    FiguresFilter filter_;
};
