/*
 * Keeps a set of library sections plus the section on show, and presents them as a plot, a table
 * and exported files. Changes to the sections or the layout end in refresh, which makes
 * comparison_ anew from set_, onShow_ and the layout box and hands it to the plot and the table.
 * Changes to the set are also written to the settings store by keepSet, before the refresh.
 * Failures of the store become notes above the table, while failures of an export chosen from the
 * toolbar are shown as a warning.
 */
#include "compare/ui/comparewindow.h"

#include "base/prompts.h"

#include "compare/compareexport.h"
#include "compare/comparetexts.h"
#include "compare/ui/zoomplot.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "view/ui/tableitems.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The colour row of the main window's outline among the appearance values.
constexpr int kOutlineColourRow = 3;

// The order is the column order of the table and must match the header labels in buildControls;
// ColumnCount stays last because it sizes the table.
enum Column { SectionColumn, ThicknessColumn, CamberColumn, RadiusColumn, GapColumn, PointsColumn, FileColumn,
              DifferenceColumn, RemoveColumn, ColumnCount };

// The value is already in percent and is not scaled; an absent one becomes a dash.
QString percentText(const std::optional<double>& value, const QLocale& locale, int decimals = 2)
{
    return value ? locale.toString(withoutNegativeZero(*value, decimals), 'f', decimals) + QStringLiteral(" %")
                 : QStringLiteral("\u2014");
}

// Gives a dash without a value, "12.00 %" without a position and "12.00 % at 30.0 %" with both, in
// a locale that writes a decimal point.
QString figureAtText(const std::optional<double>& value, const std::optional<double>& position, const QLocale& locale)
{
    if (!value)
        return QStringLiteral("\u2014");
    if (!position)
        return percentText(value, locale);
    return CompareTexts::tr("%1 at %2").arg(percentText(value, locale), percentText(position, locale, 1));
}

// Opens the store at each call, so a changed colour is picked up the next time a section is put on
// show.
QColor outlineColour()
{
    try {
        const SettingsStore store;
        return readStoredColor(store, Appearance::colorValueName(kOutlineColourRow));
    } catch (const VendrelError&) {
        return Qt::black; // an unreadable colour value is the main window's to report
    }
}

} // namespace

CompareWindow::CompareWindow(const NativePath& normalFolder, const NativePath& originalFolder,
                             PromptsSource prompts, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , set_(normalFolder, originalFolder)
    , prompts_(std::move(prompts))
{
    setWindowTitle(tr("Compare"));
    setObjectName(QStringLiteral("CompareWindow"));
    buildControls();
    // Comes after buildControls, since layoutBox_ must exist to be handed over.
    storage_ = std::make_unique<FormStorage>(this, QStringLiteral("CompareWindow"), QSize(900, 520));
    // The stored names do not go through tr(), unlike the items of the box, so they do not vary
    // with the language. Both lists must keep the same order.
    storage_->addComboChoice(layoutBox_, QStringLiteral("Layout.Text"),
                             {QStringLiteral("As listed"), QStringLiteral("Normalised")});
    // A set that cannot be restored must not stop the window from opening, so the error becomes a
    // note.
    try {
        addNotes(set_.restore(SettingsStore()));
    } catch (const VendrelError& error) {
        addNotes({error.message()});
    }
    // Runs after the restore, so that the restored sections are drawn and the view is fitted to
    // them.
    refresh(true);
}

// Lets go of the storage while the controls still exist; as children of the window they are
// deleted later, in the QWidget destructor.
CompareWindow::~CompareWindow()
{
    storage_.reset();
}

// The widgets are made without a parent and become owned by the window through the layouts and the
// splitter.
void CompareWindow::buildControls()
{
    plot_ = new ZoomPlot;
    plot_->setObjectName(QStringLiteral("plot"));
    readout_ = new QLabel(QStringLiteral(" "));
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* plotSide = new QWidget;
    auto* plotLayout = new QVBoxLayout(plotSide);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->addWidget(plot_, 1);
    plotLayout->addWidget(readout_);

    notesLabel_ = new QLabel;
    notesLabel_->setObjectName(QStringLiteral("notes"));
    notesLabel_->setWordWrap(true);
    // Stays hidden until addNotes has something to show.
    notesLabel_->hide();
    table_ = new QTableWidget(0, ColumnCount);
    table_->setObjectName(QStringLiteral("figures"));
    table_->setHorizontalHeaderLabels({tr("Section"), tr("Thickness"), tr("Camber"), tr("Nose radius"), tr("TE gap"),
                                       tr("Points"), tr("File"), tr("Difference"), QString()});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* tableSide = new QWidget;
    auto* tableLayout = new QVBoxLayout(tableSide);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(notesLabel_);
    tableLayout->addWidget(table_, 1);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(plotSide);
    splitter->addWidget(tableSide);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    // The toolbar connects its Fit button to plot_, so the plot has to be made before this call.
    layout->addWidget(makeToolbar());
    layout->addWidget(splitter, 1);

    connect(plot_, &ZoomPlot::pointerMoved, this, &CompareWindow::showReadout);
}

QWidget* CompareWindow::makeToolbar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    layoutBox_ = new QComboBox;
    layoutBox_->setObjectName(QStringLiteral("layout"));
    layoutBox_->addItems({tr("As listed"), tr("Normalised")});
    auto* layoutLabel = new QLabel(tr("&Sections:"));
    layoutLabel->setBuddy(layoutBox_);
    auto* fit = new QPushButton(tr("&Fit"));
    fit->setObjectName(QStringLiteral("fit"));
    auto* picture = new QPushButton(tr("Export &picture\u2026"));
    picture->setObjectName(QStringLiteral("exportPicture"));
    auto* tableButton = new QPushButton(tr("Export &table\u2026"));
    tableButton->setObjectName(QStringLiteral("exportTable"));
    row->addWidget(layoutLabel);
    row->addWidget(layoutBox_);
    row->addWidget(fit);
    row->addStretch(1);
    row->addWidget(picture);
    row->addWidget(tableButton);
    // Connected after the items are added: filling an empty box changes its current index, which
    // would otherwise start a refresh in the middle of building. The view is refitted because the
    // other layout can place the outlines elsewhere.
    connect(layoutBox_, &QComboBox::currentIndexChanged, this, [this] { refresh(true); });
    connect(fit, &QPushButton::clicked, plot_, &ZoomPlot::fitToCurves);
    connect(picture, &QPushButton::clicked, this, &CompareWindow::chooseExportPicture);
    connect(tableButton, &QPushButton::clicked, this, &CompareWindow::chooseExportTable);
    return bar;
}

// An exception from add goes straight to the caller, before anything is stored or redrawn. The
// view is refitted so that the new section is in sight.
void CompareWindow::addSection(Library library, const QByteArray& file, std::optional<double> thicknessPercent)
{
    set_.add(library, file, thicknessPercent);
    keepSet();
    refresh(true);
}

// Leaves the view alone, so a user who has zoomed in keeps the place.
void CompareWindow::removeEntry(int index)
{
    set_.remove(index);
    keepSet();
    refresh(false);
}

// The set is stored again because entries may have been dropped.
void CompareWindow::reloadFiles()
{
    addNotes(set_.reload());
    keepSet();
    refresh(false);
}

void CompareWindow::setSectionOnShow(const QString& name, std::vector<SectionPoint> points)
{
    // Has to be worked out before onShow_ is assigned. Only the first section in an otherwise
    // empty window refits the view; changing the section on show later keeps the user's zoom.
    const bool first = !onShow_ && set_.isEmpty();
    onShow_ = ShownSection{name, std::move(points), outlineColour()};
    refresh(first);
}

void CompareWindow::clearSectionOnShow()
{
    onShow_.reset();
    refresh(false);
}

// Works through the box, whose change signal does the refresh. Setting the layout already chosen
// emits no signal and so redraws nothing.
void CompareWindow::setLayoutMode(CompareLayout layout)
{
    layoutBox_->setCurrentIndex(layout == CompareLayout::Normalised ? 1 : 0);
}

CompareLayout CompareWindow::layoutMode() const
{
    return layoutBox_->currentIndex() == 1 ? CompareLayout::Normalised : CompareLayout::AsListed;
}

// Passes on the plot's current view, so the zoom and position on screen go into the picture.
void CompareWindow::exportPicture(const QString& fileName) const
{
    writeComparePicture(fileName, plot_->view(), plot_->curves());
}

void CompareWindow::exportTable(const QString& fileName) const
{
    writeCompareTable(fileName, comparison_.rows);
}

// The one place where comparison_ is replaced; the table and exportTable both read its rows, so
// they agree. With refit false the plot keeps its scale and centre.
void CompareWindow::refresh(bool refit)
{
    comparison_ = makeComparison(set_, onShow_, layoutMode(), locale());
    plot_->setCurves(comparison_.curves, refit);
    fillTable();
}

void CompareWindow::fillTable()
{
    const QLocale shown = locale();
    // Going through zero rows drops the old items and cell widgets. Without it a Remove button
    // could stay behind on a row that now holds the section on show, which gets none.
    table_->setRowCount(0);
    table_->setRowCount(int(comparison_.rows.size()));
    for (int row = 0; row < int(comparison_.rows.size()); ++row) {
        const CompareRow& figures = comparison_.rows[std::size_t(row)];
        const SectionDetails& d = figures.details;
        auto* name = readOnlyItem(figures.onShow ? tr("%1 (on show)").arg(figures.label) : figures.label);
        name->setIcon(colourSwatch(figures.colour));
        table_->setItem(row, SectionColumn, name);
        table_->setItem(row, ThicknessColumn, readOnlyItem(figureAtText(d.thicknessPercent, d.thicknessPositionPercent, shown)));
        table_->setItem(row, CamberColumn, readOnlyItem(figureAtText(d.camberPercent, d.camberPositionPercent, shown)));
        table_->setItem(row, RadiusColumn, readOnlyItem(percentText(d.leadingEdgeRadiusPercent, shown)));
        table_->setItem(row, GapColumn, readOnlyItem(percentText(d.trailingEdgeGapPercent, shown)));
        table_->setItem(row, PointsColumn, readOnlyItem(shown.toString(qulonglong(d.pointCount))));
        table_->setItem(
            row, FileColumn,
            readOnlyItem(figures.onShow ? QString()
                                        : CompareSet::libraryTitle(figures.library) + QLatin1Char('/') + figures.file));
        // A row without a difference has an empty cell; a dash appears only where a difference
        // exists but one of its figures is absent.
        table_->setItem(row, DifferenceColumn,
                        readOnlyItem(figures.difference ? differenceText(*figures.difference, shown) : QString()));
        // The section on show is not an entry of the set, so there is nothing to remove.
        if (!figures.onShow)
            addRemoveButton(row, figures.library, figures.fileBytes);
    }
    table_->resizeColumnsToContents();
}

void CompareWindow::addRemoveButton(int row, Library library, const QByteArray& file)
{
    auto* remove = new QPushButton(tr("Remove"));
    remove->setObjectName(QStringLiteral("remove"));
    remove->setToolTip(tr("Take this section out of the comparison"));
    // Removing rebuilds the table and with it this button: it runs once
    // the click has been handled.
    // The entry is looked up by its file when the removal runs.
    connect(remove, &QPushButton::clicked, this, [this, library, file] {
        // The queued call carries its own copies of library and file, as the button and its
        // handler may be gone when it runs. With the window as context, Qt drops the call if the
        // window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, library, file] { removeEntry(set_.indexOf(library, file)); }, Qt::QueuedConnection);
    });
    table_->setCellWidget(row, RemoveColumn, remove);
}

// A failed save leaves the set in memory as it is, so the comparison goes on and only the next run
// is affected.
void CompareWindow::keepSet()
{
    try {
        SettingsStore store;
        set_.save(store);
    } catch (const VendrelError& error) {
        addNotes({tr("The comparison could not be kept for the next run: %1").arg(error.message())});
    }
}

// Notes pile up for the life of the window; an empty list returns early so that no blank label
// appears.
void CompareWindow::addNotes(const QStringList& notes)
{
    if (notes.isEmpty())
        return;
    notes_ << notes;
    notesLabel_->setText(notes_.join(QLatin1Char('\n')));
    notesLabel_->show();
}

// No point means the pointer has left the plot. Only x is used, with two decimals more than the
// grid labels: a grid without decimals gives a readout with two.
void CompareWindow::showReadout(std::optional<QPointF> point)
{
    if (!point) {
        readout_->setText(QStringLiteral(" "));
        return;
    }
    readout_->setText(readoutText(plot_->curves(), point->x(), gridDecimals(plot_->view()) + 2, locale()));
}

void CompareWindow::chooseExportPicture()
{
    chooseExport(tr("Export picture"), QStringLiteral("comparison.png"),
                 {tr("PNG picture (*.png)"), tr("SVG drawing (*.svg)"), tr("PDF document (*.pdf)")},
                 &CompareWindow::exportPicture);
}

void CompareWindow::chooseExportTable()
{
    chooseExport(tr("Export table"), QStringLiteral("comparison.csv"), {tr("CSV table (*.csv)")},
                 &CompareWindow::exportTable);
}

// Asks for the file (a name typed without a suffix gets the chosen kind's),
// asks before replacing one, and writes it.
void CompareWindow::chooseExport(const QString& caption, const QString& suggestedName, const QStringList& filters,
                                 void (CompareWindow::*write)(const QString&) const)
{
    Prompts& prompts = prompts_();
    const QString fileName = prompts.askSaveFileName(caption, suggestedName, filters);
    // An empty name means that no file was chosen. confirmReplace is asked only when the file
    // exists, and a refusal ends the export with nothing written.
    if (fileName.isEmpty() || (QFileInfo::exists(fileName) && !prompts.confirmReplace(fileName)))
        return;
    try {
        (this->*write)(fileName);
    } catch (const VendrelError& error) {
        reportError(error.message());
    }
}

// Asks the source for the prompts again instead of keeping a reference, since they may be replaced
// between calls.
void CompareWindow::reportError(const QString& message)
{
    prompts_().showWarning(message);
}
