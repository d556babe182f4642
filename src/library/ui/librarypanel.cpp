#include "librarypanel.h"

#include "library/catalogue.h"
#include "library/findmatch.h"
#include "library/sectionfile.h"
#include "library/ui/librarylistmodel.h"
#include "view/ui/panels.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr qint64 EventBudgetMs = 16;

// With uniform row sizes a list view sizes every row like the first; this
// delegate gives that size from the widest entry instead, so the view's
// horizontal extent covers it.
class WidestEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = static_cast<const LibraryListModel*>(index.model());
        const LibraryListModel::Widest widest = model->widest(index.column());
        if (widest.row >= model->rowCount())
            return QStyledItemDelegate::sizeHint(option, index);
        QSize size = QStyledItemDelegate::sizeHint(option, index.siblingAtRow(widest.row));
        size.rwidth() += widest.extraWidth;
        return size;
    }
};

// Measuring every entry's text exactly (with shaping and kerning) costs more
// than reading the folder, so rows are compared by the sum of their
// characters' advances, from a small cache. Kerning only narrows Latin text,
// so that sum bounds each entry's width; the widest row is widened to its
// sum, which covers every entry.
class CharacterAdvances {
public:
    explicit CharacterAdvances(const QFontMetrics& metrics) : metrics_(metrics) { latin1_.fill(-1); }

    int sum(const QString& text)
    {
        int width = 0;
        for (const QChar c : text)
            width += advance(c);
        return width;
    }

private:
    int advance(QChar c)
    {
        if (c.unicode() >= latin1_.size())
            return metrics_.horizontalAdvance(c);
        int& cached = latin1_[c.unicode()];
        if (cached < 0)
            cached = metrics_.horizontalAdvance(c);
        return cached;
    }

    const QFontMetrics& metrics_;
    std::array<int, 256> latin1_;
};

LibraryListModel::Widest widestEntry(const std::vector<LibraryListModel::Entry>& entries,
                                     QString LibraryListModel::Entry::*text, const QFontMetrics& metrics)
{
    CharacterAdvances advances(metrics);
    LibraryListModel::Widest widest;
    int most = -1;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const int width = advances.sum(entries[row].*text);
        if (width > most) {
            most = width;
            widest.row = int(row);
        }
    }
    if (most > 0)
        widest.extraWidth = std::max(0, most - metrics.horizontalAdvance(entries[std::size_t(widest.row)].*text));
    return widest;
}

// A list of a pair: one entry is always selected once the list has entries.
// It selects whole rows of the library's model, so its selection says which
// entries are chosen whichever column it shows; the current entry is the one
// on show, and Ctrl+click and Shift+click select more entries beside it.
// A click on the empty area below the last entry or a drag onto it would
// clear the selection, and a Ctrl+click on the entry on show would leave it
// unselected, so they change nothing. A selection made by the program (no
// event) is the one entry. A double click anywhere in the list is reported,
// on an entry or below them.
class PairedListView : public QListView {
public:
    using QListView::QListView;
    std::function<void()> onDoubleClick;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        if (!event)
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        const QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
        if ((flags & QItemSelectionModel::Toggle) && index.row() == currentIndex().row()
            && selectionModel()->isRowSelected(index.row()))
            return QItemSelectionModel::NoUpdate;
        return flags;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QListView::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && onDoubleClick)
            onDoubleClick();
    }
};

// Handles pending events whenever the budget has run out since the last time.
class EventPacer {
public:
    explicit EventPacer(bool active) : active_(active) { clock_.start(); }
    void tick()
    {
        if (active_ && clock_.elapsed() >= EventBudgetMs)
            flush();
    }
    void flush()
    {
        if (!active_)
            return;
        QCoreApplication::processEvents();
        clock_.restart();
    }

private:
    bool active_;
    QElapsedTimer clock_;
};

} // namespace

LibraryPanel::LibraryPanel(const NativePath& folder, const QString& suffix, const ListNames& names,
                           const ListNames& files, QWidget* parent)
    : QWidget(parent), folder_(folder), suffix_(suffix), model_(new LibraryListModel(this)),
      nameList_(makeList(names.list, LibraryListModel::NameColumn)),
      fileList_(makeList(files.list, LibraryListModel::FileColumn))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildList(names, tr("Kelfarn name"), nameList_), 1);
    QWidget* filesPanel = buildList(files, tr("Kelfarn data file"), fileList_);
    filesPanel->setFixedWidth(246);
    row->addWidget(filesPanel);
    connectList(nameList_, &LibraryPanel::nameRowChosen);
    connectList(fileList_, &LibraryPanel::fileRowChosen);
    static_cast<PairedListView*>(nameList_)->onDoubleClick = [this] { emit nameDoubleClicked(); };
}

QListView* LibraryPanel::makeList(const QString& name, int column)
{
    auto* list = new PairedListView;
    list->setObjectName(name);
    list->setModel(model_);
    list->setModelColumn(column);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setItemDelegate(new WidestEntryDelegate(list));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    paintScrollBarsOpaque(list);
    return list;
}

QWidget* LibraryPanel::buildList(const ListNames& names, const QString& heading, QListView* list)
{
    QFrame* outer = makePanel(names.outerPanel, this, QFrame::Raised);
    auto* inner = makePanel(names.innerPanel, outer, QFrame::Plain);
    // The outer panel's own frame keeps its one-pixel bevel free.
    fillLayout(outer)->addWidget(inner);
    auto* innerLayout = fillLayout(inner);
    innerLayout->addWidget(makeHeading(names.heading, heading, inner));
    list->setParent(inner);
    innerLayout->addWidget(list, 1);
    return outer;
}

void LibraryPanel::connectList(QListView* view, void (LibraryPanel::*chosen)(int))
{
    // The other list of the pair shows the same entries selected.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
        if (mirroring_)
            return;
        mirroring_ = true;
        QListView* other = view == nameList_ ? fileList_ : nameList_;
        other->selectionModel()->select(view->selectionModel()->selection(), QItemSelectionModel::ClearAndSelect);
        mirroring_ = false;
    });
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, chosen](const QModelIndex& current) {
                if (!selecting_)
                    emit(this->*chosen)(current.row());
            });
}

void LibraryPanel::startReading()
{
    reading_ = QtConcurrent::run(
        [folder = folder_, suffix = QFile::encodeName(suffix_)] { return catalogueFolder(folder, suffix); });
}

// The reading started earlier, else a reading now.
LibraryCatalogue LibraryPanel::takeCatalogue(const std::function<void()>& between)
{
    if (!reading_.isValid())
        return catalogueFolder(folder_, QFile::encodeName(suffix_), between);
    LibraryCatalogue catalogue = reading_.takeResult();
    reading_ = {};
    return catalogue;
}

bool LibraryPanel::scan(Pacing pacing)
{
    EventPacer pacer(pacing == Pacing::KeepResponsive);
    fill(takeCatalogue([&pacer] { pacer.tick(); }));
    pacer.flush();
    select(count() > 0 ? 0 : -1);
    pacer.flush();
    found_ = count() > 0;
    return found_;
}

int LibraryPanel::relist(const QByteArray& keepFileBytes)
{
    scan(Pacing::Straight);
    const int row = keepFileBytes.isEmpty() ? -1 : rowOfFile(keepFileBytes);
    if (row >= 0)
        select(row);
    return row;
}

// Pairs each listed file with its name line's text, one entry per row, and
// measures the widest entry of each column for the views' row size.
void LibraryPanel::fill(LibraryCatalogue catalogue)
{
    std::vector<LibraryListModel::Entry> entries;
    entries.reserve(catalogue.entries.size());
    for (std::size_t i = 0; i < catalogue.entries.size(); ++i) {
        LibraryEntry& file = catalogue.entries[i];
        entries.push_back({catalogue.names.value(qsizetype(i)), std::move(file.displayName),
                           std::move(file.fileName)});
    }
    const auto widestName = widestEntry(entries, &LibraryListModel::Entry::name, nameList_->fontMetrics());
    const auto widestFile = widestEntry(entries, &LibraryListModel::Entry::file, fileList_->fontMetrics());
    selecting_ = true;
    model_->setEntries(std::move(entries), widestName, widestFile);
    selecting_ = false;
}

int LibraryPanel::count() const
{
    return model_->rowCount();
}

int LibraryPanel::currentRow() const
{
    return fileList_->currentIndex().row();
}

void LibraryPanel::select(int row)
{
    selecting_ = true;
    nameList_->setCurrentIndex(model_->index(row, LibraryListModel::NameColumn));
    fileList_->setCurrentIndex(model_->index(row, LibraryListModel::FileColumn));
    selecting_ = false;
}

// The list the user chose in selects for itself (one entry, or more with
// Ctrl and Shift) and the other list copies its selection; only the current
// entry is moved here, so that both lists are on it.
void LibraryPanel::follow(int row)
{
    selecting_ = true;
    for (QListView* list : {nameList_, fileList_})
        list->selectionModel()->setCurrentIndex(model_->index(row, list->modelColumn()), QItemSelectionModel::NoUpdate);
    selecting_ = false;
}

QList<int> LibraryPanel::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : nameList_->selectionModel()->selectedRows(LibraryListModel::NameColumn))
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void LibraryPanel::addListAction(QAction* action)
{
    for (QListView* list : {nameList_, fileList_}) {
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        list->addAction(action);
    }
}

int LibraryPanel::rowOfFile(const QByteArray& fileBytes) const
{
    return model_->rowOfFile(fileBytes);
}

QString LibraryPanel::name(int row) const
{
    return model_->entry(row).name;
}

QString LibraryPanel::file(int row) const
{
    return model_->entry(row).file;
}

QByteArray LibraryPanel::fileBytes(int row) const
{
    return model_->entry(row).fileBytes;
}

void LibraryPanel::setName(int row, const QString& text)
{
    model_->setName(row, boundedDisplayText(text));
}

bool LibraryPanel::selectMatch(const FindRequest& request, SearchStart start)
{
    const int hit = findEntry(model_->columnTexts(LibraryListModel::NameColumn),
                              model_->columnTexts(LibraryListModel::FileColumn), request,
                              findStartIndex(start, currentRow()));
    if (hit < 0)
        return false;
    select(hit);
    return true;
}
