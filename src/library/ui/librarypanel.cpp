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
        const LibraryListModel::Widest widest = model->widest();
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

LibraryListModel::Widest widestEntry(const QStringList& entries, const QFontMetrics& metrics)
{
    CharacterAdvances advances(metrics);
    LibraryListModel::Widest widest;
    int most = -1;
    for (int row = 0; row < entries.size(); ++row) {
        const int width = advances.sum(entries[row]);
        if (width > most) {
            most = width;
            widest.row = row;
        }
    }
    if (most > 0)
        widest.extraWidth = std::max(0, most - metrics.horizontalAdvance(entries[widest.row]));
    return widest;
}

// A list of a pair: one entry is always selected once the list has entries.
// A click on the empty area below the last entry, a drag onto it or a
// Ctrl+click on the selected entry would clear the selection of this list
// alone and leave the pair showing different entries, so they change nothing.
// A double click anywhere in the list is reported, on an entry or below them.
class PairedListView : public QListView {
public:
    using QListView::QListView;
    std::function<void()> onDoubleClick;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent*) const override
    {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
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

LibraryPanel::LibraryPanel(const QString& folder, const QString& suffix, const ListNames& names,
                           const ListNames& files, QWidget* parent)
    : LibraryPanel(NativePath::fromText(folder), suffix, names, files, parent)
{
}

LibraryPanel::LibraryPanel(const NativePath& folder, const QString& suffix, const ListNames& names,
                           const ListNames& files, QWidget* parent)
    : QWidget(parent), folder_(folder), suffix_(suffix), nameModel_(new LibraryListModel(this)),
      fileModel_(new LibraryListModel(this)), nameList_(makeList(names.list, nameModel_)),
      fileList_(makeList(files.list, fileModel_))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildList(names, QStringLiteral("Kelfarn name"), nameList_), 1);
    QWidget* filesPanel = buildList(files, QStringLiteral("Kelfarn data file"), fileList_);
    filesPanel->setFixedWidth(246);
    row->addWidget(filesPanel);
    connectList(nameList_, &LibraryPanel::nameRowChosen);
    connectList(fileList_, &LibraryPanel::fileRowChosen);
    static_cast<PairedListView*>(nameList_)->onDoubleClick = [this] { emit nameDoubleClicked(); };
}

QListView* LibraryPanel::makeList(const QString& name, LibraryListModel* model)
{
    auto* list = new PairedListView;
    list->setObjectName(name);
    list->setModel(model);
    list->setItemDelegate(new WidestEntryDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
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
    LibraryCatalogue catalogue = takeCatalogue([&pacer] { pacer.tick(); });
    const std::vector<LibraryEntry>& entries = catalogue.entries;
    QStringList names = std::move(catalogue.names);
    QStringList files;
    fileBytes_.clear();
    files.reserve(qsizetype(entries.size()));
    fileBytes_.reserve(qsizetype(entries.size()));
    for (const LibraryEntry& entry : entries) {
        files.append(entry.displayName);
        fileBytes_.append(entry.fileName);
    }
    fill(fileModel_, fileList_, files);
    fill(nameModel_, nameList_, names);
    pacer.flush();
    select(count() > 0 ? 0 : -1);
    pacer.flush();
    found_ = !entries.empty();
    return found_;
}

int LibraryPanel::relist(const QByteArray& keepFileBytes)
{
    scan(Pacing::Straight);
    const int row = rowOfFile(keepFileBytes);
    if (row >= 0)
        select(row);
    return row;
}

int LibraryPanel::rowOfFile(const QByteArray& fileBytes) const
{
    return fileBytes.isEmpty() ? -1 : static_cast<int>(fileBytes_.indexOf(fileBytes));
}

void LibraryPanel::fill(LibraryListModel* model, QListView* view, QStringList entries)
{
    const LibraryListModel::Widest widest = widestEntry(entries, view->fontMetrics());
    selecting_ = true;
    model->setEntries(std::move(entries), widest);
    selecting_ = false;
}

int LibraryPanel::count() const
{
    return fileModel_->rowCount();
}

int LibraryPanel::currentRow() const
{
    return fileList_->currentIndex().row();
}

void LibraryPanel::select(int row)
{
    selecting_ = true;
    nameList_->setCurrentIndex(nameModel_->index(row));
    fileList_->setCurrentIndex(fileModel_->index(row));
    selecting_ = false;
}

QString LibraryPanel::currentFile() const
{
    return file(currentRow());
}

QString LibraryPanel::file(int row) const
{
    return fileModel_->text(row);
}

QByteArray LibraryPanel::fileBytes(int row) const
{
    file(row); // the same check of the row
    return fileBytes_[row];
}

QString LibraryPanel::name(int row) const
{
    return nameModel_->text(row);
}

void LibraryPanel::setName(int row, const QString& text)
{
    nameModel_->setText(row, text);
}

const QStringList& LibraryPanel::names() const
{
    return nameModel_->entries();
}

const QStringList& LibraryPanel::files() const
{
    return fileModel_->entries();
}

bool LibraryPanel::selectMatch(const FindRequest& request, SearchStart start)
{
    const int hit =
        findEntry(names(), files(), request, findStartIndex(start == SearchStart::FromFirst, currentRow()));
    if (hit < 0)
        return false;
    select(hit);
    return true;
}
