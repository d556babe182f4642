#include "view/ui/pointgridview.h"

#include "view/pointtables.h"
#include "view/ui/panels.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kTextInset = 2;

// Draws a cell the way a string grid does: the text left-aligned, two pixels
// in from the left and top edges, clipped to the cell, leading blanks kept.
// The grid's model gives cells nothing but their text, so a cell that is
// neither selected nor the focused current one gets nothing from the style
// (the view has painted its background): only its text is drawn, at its
// baseline, without asking the style to lay out an empty item.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            paintStyled(painter, option, index);
            return;
        }
        drawCellText(painter, option, index.data(Qt::DisplayRole).toString());
    }

private:
    void paintStyled(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        drawCellText(painter, opt, text);
    }

    static void drawCellText(QPainter* painter, const QStyleOptionViewItem& opt, const QString& text)
    {
        if (text.isEmpty())
            return;
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        painter->drawText(QPoint(opt.rect.left() + kTextInset, opt.rect.top() + kTextInset + metrics.ascent()), text);
        painter->restore();
    }
};

} // namespace

PointGridView::PointGridView(PointTables& tables, QWidget* parent)
    : QTableView(parent), tables_(tables)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setModel(tables.visibleModel());
    setItemDelegate(new GridCellDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    paintScrollBarsOpaque(this);

    // Section sizes include the grid line drawn at each cell's right and bottom edge.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(RowHeight + 1);

    QHeaderView* columns = horizontalHeader();
    columns->setMinimumSectionSize(1);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setDefaultSectionSize(ColumnWidth + 1);
    columns->setStretchLastSection(false);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setFixedHeight(RowHeight + 1);
    // The header row is part of the grid: a double click on it counts like
    // one on the cells.
    connect(columns, &QHeaderView::sectionDoubleClicked, this, &PointGridView::cellDoubleClicked);

    connect(&tables, &PointTables::currentCellReset, this, &PointGridView::resetCurrentCell);
    connect(model(), &QAbstractItemModel::modelReset, this, &PointGridView::updateHeader);
    updateHeader();
    resetCurrentCell();
}

int PointGridView::currentColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

int PointGridView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return (current.isValid() ? current.row() : 0) + tables_.fixedRowCount();
}

void PointGridView::setCurrentCell(int column, int row)
{
    const QModelIndex cell = model()->index(row - tables_.fixedRowCount(), column);
    if (cell.isValid())
        setCurrentIndex(cell);
}

QRect PointGridView::cellRect(int column, int row) const
{
    if (column < 0 || column >= model()->columnCount())
        return {};
    if (row == 0 && tables_.fixedRowCount() > 0) {
        const QHeaderView* header = horizontalHeader();
        if (header->isHidden())
            return {};
        const QRect cell(header->sectionViewportPosition(column), 0, ColumnWidth, RowHeight);
        if (!cell.intersects(header->rect()))
            return {};
        return cell.translated(header->pos());
    }
    const QModelIndex index = model()->index(row - tables_.fixedRowCount(), column);
    if (!index.isValid())
        return {};
    const QRect cell = visualRect(index);
    if (!cell.intersects(viewport()->rect()))
        return {};
    return cell.translated(viewport()->pos());
}

void PointGridView::scrollToCell(int column, int row)
{
    const QModelIndex cell = model()->index(row - tables_.fixedRowCount(), column);
    if (cell.isValid())
        scrollTo(cell);
}

void PointGridView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit enterPressed();
    QTableView::keyPressEvent(event);
}

void PointGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit cellDoubleClicked();
}

// The first cell after the fixed rows becomes current; the table shows its top left.
void PointGridView::resetCurrentCell()
{
    setCurrentIndex(model()->index(0, 0));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

// The header shows the fixed row; without a fixed row there is none.
void PointGridView::updateHeader()
{
    horizontalHeader()->setVisible(tables_.fixedRowCount() > 0);
}
