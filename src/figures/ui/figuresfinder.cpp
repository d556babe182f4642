/*
 * Narrows the library's sections by ranges of figures and a piece of text, and passes the listed
 * or selected entries on by signals. An edit in a range or text field rebuilds the whole filter
 * and hands it to results_, which stands between figures_ and the table, so row numbers here are
 * rows of results_. Aerodynamic figures take a second path: a Reynolds number starts a lookup in
 * figures_, whose answer comes back as a signal. Counts, progress and problems share one status
 * line, where the latest message replaces the one before.
 */
#include "figures/ui/figuresfinder.h"

#include "figures/figuresfiltermodel.h"
#include "figures/figuresmodel.h"
#include "figures/figurestexts.h"
#include "polars/polarcache.h"
#include "polars/polarlookup.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr QSize designSize(560, 460);

// A number typed in the user's locale, or with "." as a script writes it.
std::optional<double> typedNumber(const QString& text)
{
    bool ok = false;
    // The user's locale has the first say. Under a German one "1,5" is 1.5 and "1.500" is 1500,
    // while "1.5" fails as wrong grouping and is then read by the C locale as 1.5.
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    // The conversion also accepts words such as "inf" and "nan", which make no usable end of a
    // range.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

void markField(QLineEdit* field, const QString& problem)
{
    // Starting from the style's own palette takes away the tint of an earlier problem; an empty
    // problem thus clears both colour and tooltip.
    QPalette palette = field->style()->standardPalette();
    if (!problem.isEmpty())
        palette.setColor(QPalette::Base, QColor(255, 220, 220));
    field->setPalette(palette);
    field->setToolTip(problem);
}

} // namespace

FiguresFinder::FiguresFinder(FiguresModel* figures, QWidget* parent)
    : QWidget(parent, Qt::Window), figures_(figures), results_(new FiguresFilterModel(figures, this))
{
    setObjectName(QStringLiteral("FiguresFinder"));
    setWindowTitle(tr("Find by figures"));
    resize(designSize);
    // The controls come before the rest: showCount writes to status_, and the storage callbacks
    // below use aeroReynolds_.
    createControls();
    connect(figures_, &FiguresModel::measuringProgress, this, &FiguresFinder::showProgress);
    connect(figures_, &FiguresModel::measuringFinished, this, &FiguresFinder::showCount);
    connect(figures_, &FiguresModel::measuringFailed, this, &FiguresFinder::showFailure);
    connect(figures_, &FiguresModel::aeroFiguresFound, this, &FiguresFinder::showAeroFound);
    showCount();
    storage_ = std::make_unique<FormStorage>(this, QStringLiteral("FiguresFinder"), designSize, true);
    // The Reynolds number of the polars is kept too; the one kept from the
    // last run is looked up again as the window first shows.
    storage_->addProperty(
        QStringLiteral("aeroReynolds.Text"), [this] { return aeroReynolds_->text(); },
        [this](const QString& text) {
            if (text == aeroReynolds_->text())
                return;
            aeroReynolds_->setText(text);
            // setText does not emit editingFinished, so the lookup has to be started by hand.
            lookUpAeroFigures();
        });
}

FiguresFinder::~FiguresFinder()
{
    // The storage holds callbacks that read aeroReynolds_, so it goes first, while the child
    // widgets still exist.
    storage_.reset();
}

const FiguresFilter& FiguresFinder::filter() const
{
    return results_->filter();
}

QString FiguresFinder::statusText() const
{
    return status_->text();
}

void FiguresFinder::createControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* ranges = new QHBoxLayout;
    ranges->addLayout(createRangeGrid());
    ranges->addSpacing(16);
    ranges->addLayout(createAeroGrid());
    layout->addLayout(ranges);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("results"));
    table_->setModel(results_);
    table_->setSortingEnabled(true);
    // Enabling sorting already sorts by the header's current column; this call then sets the order
    // the window opens with.
    table_->sortByColumn(FiguresModel::NameColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);
    connect(table_, &QTableView::doubleClicked, this, &FiguresFinder::showEntry);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    bottom->addWidget(status_, 1);
    auto* compare = new QPushButton(tr("Add to compare (Ctrl+K)"), this);
    compare->setObjectName(QStringLiteral("compareButton"));
    bottom->addWidget(compare);
    auto* analyse = new QPushButton(tr("Analyse these\u2026"), this);
    analyse->setObjectName(QStringLiteral("analyseButton"));
    analyse->setToolTip(tr("Compute the polars of the Normal sections listed, at the Polars window's settings"));
    bottom->addWidget(analyse);
    layout->addLayout(bottom);
    connect(analyse, &QPushButton::clicked, this, &FiguresFinder::analyseResults);

    // The "(Ctrl+K)" on the button is only text. This action carries the shortcut and makes it
    // work wherever the focus is in the window; both ways end in compareSelected.
    auto* compareAction = new QAction(tr("Add to compare"), this);
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    compareAction->setShortcutContext(Qt::WindowShortcut);
    addAction(compareAction);
    connect(compareAction, &QAction::triggered, this, &FiguresFinder::compareSelected);
    connect(compare, &QPushButton::clicked, this, &FiguresFinder::compareSelected);
}

FiguresFinder::RangeFields FiguresFinder::addRangeRow(QGridLayout* grid, int row, const QString& label,
                                                     const QString& key)
{
    grid->addWidget(new QLabel(label, this), row, 0);
    RangeFields fields;
    fields.from = new QLineEdit(this);
    fields.from->setObjectName(QStringLiteral("from_") + key);
    fields.to = new QLineEdit(this);
    fields.to->setObjectName(QStringLiteral("to_") + key);
    for (QLineEdit* field : {fields.from, fields.to}) {
        field->setClearButtonEnabled(true);
        // textChanged also fires for text set by code, so the filter follows the fields however
        // they are filled.
        connect(field, &QLineEdit::textChanged, this, &FiguresFinder::applyFields);
    }
    grid->addWidget(fields.from, row, 1);
    grid->addWidget(fields.to, row, 2);
    return fields;
}

QLayout* FiguresFinder::createRangeGrid()
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("from"), this), 0, 1);
    grid->addWidget(new QLabel(tr("to"), this), 0, 2);
    int row = 1;
    for (const FigureInfo& info : figureInfos()) {
        QString label = figureTitle(info.title);
        // Both positions have the bare title "at %", which makes sense only beside its neighbour
        // in a table. Here they become "Thickness position %" and "Camber position %".
        if (info.figure == Figure::ThicknessAt || info.figure == Figure::CamberAt)
            label = tr("%1 position %").arg(info.figure == Figure::ThicknessAt ? tr("Thickness") : tr("Camber"));
        ranges_[std::size_t(info.figure)] = addRangeRow(grid, row++, label, QLatin1String(info.key));
    }
    grid->addWidget(new QLabel(tr("Name or file contains"), this), row, 0);
    textField_ = new QLineEdit(this);
    textField_->setObjectName(QStringLiteral("nameText"));
    textField_->setClearButtonEnabled(true);
    connect(textField_, &QLineEdit::textChanged, this, &FiguresFinder::applyFields);
    grid->addWidget(textField_, row, 1, 1, 2);
    return grid;
}

// The aerodynamic figures at one Reynolds number and the Polars window's
// other settings, as the polar cache holds them.
QLayout* FiguresFinder::createAeroGrid()
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Polars at Re"), this), 0, 0);
    aeroReynolds_ = new QLineEdit(this);
    aeroReynolds_->setObjectName(QStringLiteral("aeroReynolds"));
    aeroReynolds_->setPlaceholderText(tr("e.g. 150000"));
    aeroReynolds_->setToolTip(tr("The polars of the Polars window's settings at this Reynolds number, "
                                 "for the sections analysed already"));
    grid->addWidget(aeroReynolds_, 0, 1, 1, 2);
    int row = 1;
    for (const AeroFigureInfo& info : aeroFigureInfos())
        aeroRanges_[std::size_t(info.figure)] = addRangeRow(grid, row++, figureTitle(info.title), QLatin1String(info.key));
    // The empty row below the last one takes the spare height, which keeps these rows together at
    // the top.
    grid->setRowStretch(row, 1);
    // Waits for Enter or for the focus to leave; with textChanged, typing 150000 would start a
    // lookup at each digit.
    connect(aeroReynolds_, &QLineEdit::editingFinished, this, &FiguresFinder::lookUpAeroFigures);
    return grid;
}

void FiguresFinder::lookUpAeroFigures()
{
    const QString text = aeroReynolds_->text().trimmed();
    if (text.isEmpty())
        return;
    // Blanks inside the number are dropped, so "150 000" is read as 150000.
    const std::optional<double> reynolds = typedNumber(QString(text).remove(QLatin1Char(' ')));
    if (!reynolds) {
        markField(aeroReynolds_, tr("'%1' is not a number").arg(text));
        status_->setText(aeroReynolds_->toolTip());
        return;
    }
    markField(aeroReynolds_, QString());
    PolarSettings settings;
    try {
        settings = storedPolarSettings(SettingsStore());
    } catch (const VendrelError& error) {
        status_->setText(error.message());
        return;
    }
    // Only the Reynolds number comes from this window; the other settings are the stored ones,
    // read afresh for each lookup.
    settings.reynoldsNumbers = {*reynolds};
    // Kept for showAeroFound, since the field may hold another text by the time the answer
    // arrives.
    aeroReynoldsValue_ = *reynolds;
    status_->setText(tr("Looking up the polars at Re %1 in the polar cache").arg(reynoldsText(*reynolds)));
    figures_->lookUpAeroFigures(librarySettings(settings), polarCacheFolder());
}

void FiguresFinder::showAeroFound(int found)
{
    status_->setText(tr("%1 of %2 sections · polars at Re %3 for %4 of them (from the polar cache)")
                         .arg(results_->rowCount())
                         .arg(figures_->rowCount())
                         .arg(reynoldsText(aeroReynoldsValue_))
                         .arg(found));
}

std::optional<FigureRange> FiguresFinder::readRange(const RangeFields& fields, const char* key,
                                                   QStringList& problems) const
{
    // An empty field leaves its end open: "8" and nothing gives 8 upwards, "8" and "12" gives 8 to
    // 12, and two empty fields give a range without ends. No value is returned only when a text is
    // unreadable or the ends are reversed.
    FigureRange range;
    bool readable = true;
    for (auto [field, end] : {std::pair{fields.from, &range.from}, std::pair{fields.to, &range.to}}) {
        const QString text = field->text().trimmed();
        QString problem;
        if (!text.isEmpty()) {
            *end = typedNumber(text);
            if (!*end)
                problem = tr("'%1' is not a number").arg(text);
        }
        // Called for good fields too, so that a corrected one loses its mark.
        markField(field, problem);
        if (!problem.isEmpty()) {
            problems.append(problem);
            readable = false;
        }
    }
    // Equal ends pass, so 9 to 9 is a valid range. With 12 to 8 the "to" field is marked, after
    // the loop has cleared it.
    if (readable && range.from && range.to && *range.from > *range.to) {
        problems.append(tr("%1: 'from' lies above 'to'").arg(QLatin1String(key)));
        markField(fields.to, problems.last());
        return std::nullopt;
    }
    return readable ? std::optional<FigureRange>(range) : std::nullopt;
}

void FiguresFinder::applyFields()
{
    FiguresFilter filter;
    QStringList problems;
    // A problem does not stop the loops: the remaining rows are still read, so the unreadable
    // fields are marked together and the status line names them in one go.
    for (const FigureInfo& info : figureInfos()) {
        if (const auto range = readRange(ranges_[std::size_t(info.figure)], info.key, problems))
            filter.range(info.figure) = *range;
    }
    for (const AeroFigureInfo& info : aeroFigureInfos()) {
        if (const auto range = readRange(aeroRanges_[std::size_t(info.figure)], info.key, problems))
            filter.range(info.figure) = *range;
    }
    filter.text = textField_->text().trimmed();
    // One problem holds back the whole filter, and the table keeps the last good one. A lone "-"
    // on the way to "-1" marks its field without disturbing the list.
    if (!problems.isEmpty()) {
        status_->setText(problems.join(QStringLiteral("; ")));
        return;
    }
    results_->setFilter(filter);
    // Has to follow setFilter, as it counts the rows that are left; it also replaces an earlier
    // problem text.
    showCount();
}

void FiguresFinder::showCount()
{
    status_->setText(tr("%1 of %2 sections").arg(results_->rowCount()).arg(figures_->rowCount()));
}

void FiguresFinder::showProgress(int done, int total)
{
    status_->setText(tr("Measuring the library: %1 of %2 sections").arg(done).arg(total));
}

void FiguresFinder::showFailure(const QString& message)
{
    status_->setText(message);
}

void FiguresFinder::showEntry(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The index comes from the table, so its row is one of the filtered and sorted list and must
    // be looked up in results_, not in figures_.
    const LibraryFigure& entry = results_->entry(index.row());
    emit showWanted(entry.library, entry.fileName);
}

void FiguresFinder::refreshAeroFigures()
{
    // Repeats the lookup for the number in the field, so polars that have reached the cache since
    // the last one can be found.
    lookUpAeroFigures();
}

void FiguresFinder::analyseResults()
{
    QList<QByteArray> files;
    // Takes the rows listed, selected or not, in their present order. Original entries are passed
    // over; if nothing else is listed, the status line says so and no signal goes out.
    for (int row = 0; row < results_->rowCount(); ++row) {
        const LibraryFigure& entry = results_->entry(row);
        if (entry.library == Library::Normal)
            files.append(entry.fileName);
    }
    if (files.isEmpty()) {
        status_->setText(tr("No Normal section listed to analyse"));
        return;
    }
    emit analyseWanted(files);
}

void FiguresFinder::compareSelected()
{
    QList<FiguresChoice> choices;
    // selectedRows gives one index for a row, however many columns it has. The choices name
    // library and file instead of row numbers, so they keep their meaning when the table is sorted
    // or filtered again.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        const LibraryFigure& entry = results_->entry(index.row());
        choices.append({entry.library, entry.fileName});
    }
    if (!choices.isEmpty())
        emit compareWanted(choices);
}
