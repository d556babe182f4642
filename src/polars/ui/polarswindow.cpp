/*
 * Builds the Polars window, turns its controls into a PolarSettings and shows what the study and
 * the library run report. run() checks that XFOIL and the settings are usable, gathers the section
 * on show and the stored comparison, and hands them to study_, whose rowsChanged() signal brings
 * showStudy() to redraw progress, table and charts from the study's rows. A library run takes a
 * separate path through libraryRun_ to its own box, on the same engine. The make functions come
 * before keepSettings() and the first showStudy(), which use the controls they create. Wrong
 * settings end up as text in the progress line, failed exports in a warning.
 */
#include "polars/ui/polarswindow.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "base/prompts.h"
#include "compare/compareexport.h"
#include "compare/compareset.h"
#include "compare/ui/zoomplot.h"
#include "polars/polarlookup.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "view/ui/tableitems.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// FirstFigureColumn is also the number of fixed columns, 3, so figure f stands in column 3 + f. A
// new fixed column belongs before it.
enum PolarColumn { PolarSectionColumn, ReynoldsColumn, StateColumn, FirstFigureColumn };

// Entry i names the plot of PolarChart(i), so the order here has to follow that enum.
const char* const kChartNames[kPolarChartCount] = {"chartLift", "chartDrag", "chartMoment", "chartGlide",
                                                   "chartPressure"};

// Compares exactly and in order, so the smallest change of a coordinate counts as another section.
// Given both ends, std::equal also returns false for lists of different length.
bool samePoints(const std::vector<SectionPoint>& a, const std::vector<SectionPoint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SectionPoint& p, const SectionPoint& q) { return p.x == q.x && p.y == q.y; });
}

// A row that is Done has to carry a result, as the lines after the switch read it directly;
// waiting and running rows return before that.
QString stateText(const StudyRow& row)
{
    switch (row.state) {
    case StudyRow::State::Waiting:
        return PolarsWindow::tr("waiting");
    case StudyRow::State::Running:
        return PolarsWindow::tr("running");
    case StudyRow::State::Done:
        break;
    }
    if (row.result->status == PolarResult::Status::Complete)
        return row.result->fromCache ? PolarsWindow::tr("done (from the cache)") : PolarsWindow::tr("done");
    if (row.result->status == PolarResult::Status::Failed)
        return PolarsWindow::tr("failed: %1").arg(row.problem());
    // What is neither complete nor failed shows its problem without the "failed:" in front.
    return row.problem();
}

} // namespace

// engine_ is declared before study_ and libraryRun_, which are built with a reference to it; that
// order also destroys it after them.
PolarsWindow::PolarsWindow(const NativePath& normalFolder, const NativePath& originalFolder, PromptsSource prompts,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      normalFolder_(normalFolder),
      originalFolder_(originalFolder),
      prompts_(std::move(prompts)),
      engine_(this),
      study_(engine_, this),
      libraryRun_(engine_, this)
{
    setWindowTitle(tr("Polars"));
    setObjectName(QStringLiteral("PolarsWindow"));
    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(makeSettings());
    sideLayout->addWidget(makeLibraryBox(), 1);
    splitter->addWidget(side);
    splitter->addWidget(makeCharts());
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    keepSettings();
    connect(&study_, &PolarStudy::rowsChanged, this, &PolarsWindow::showStudy);
    connect(&libraryRun_, &LibraryRun::progressChanged, this, &PolarsWindow::scheduleLibraryProgress);
    connect(&libraryRun_, &LibraryRun::runFinished, this, &PolarsWindow::libraryRunFinished);
    // Nothing has run yet, but this gives the charts their axes, the bar its range and the Cancel
    // button its disabled state before any signal arrives.
    showStudy();
}

// The storage goes first, while the controls that its functions read still exist.
PolarsWindow::~PolarsWindow() { storage_.reset(); }

// Every spin box made here also joins spins_, from which keepSettings() registers it, so a new one
// is kept without further code. The range and decimals are set before the value because setValue()
// clamps and rounds to them: with Qt's default of 2 decimals, 0.125 would lose its last digit.
QDoubleSpinBox* PolarsWindow::addSpin(const char* name, double low, double high, double step, int decimals,
                                      double value)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(low, high);
    spin->setSingleStep(step);
    spin->setDecimals(decimals);
    spin->setValue(value);
    spins_.push_back(spin);
    return spin;
}

// The controls are created without a parent; adding them to the form, which is set on the box,
// gives them to the box, and the box is later owned by the window.
QWidget* PolarsWindow::makeSettings()
{
    // Most starting values come from a default PolarSettings, so they follow a change made there.
    // The transition points (0.1) and the Cp angle (4°) are the window's own.
    const PolarSettings defaults;
    auto* box = new QGroupBox(tr("Settings"));
    auto* form = new QFormLayout(box);
    reynolds_ = new QLineEdit(reynoldsNumbersText(defaults.reynoldsNumbers));
    reynolds_->setObjectName(QStringLiteral("reynolds"));
    reynolds_->setToolTip(tr("One or several Reynolds numbers, separated by commas"));
    mach_ = addSpin("mach", 0, 0.89, 0.05, 2, defaults.mach);
    ncrit_ = addSpin("ncrit", 0.1, 20, 1, 2, defaults.ncrit);
    alphaFrom_ = addSpin("alphaFrom", -90, 90, 1, 2, defaults.alphaFrom);
    alphaTo_ = addSpin("alphaTo", -90, 90, 1, 2, defaults.alphaTo);
    alphaStep_ = addSpin("alphaStep", 0.05, 10, 0.25, 2, defaults.alphaStep);
    tripTopBox_ = new QCheckBox(tr("Forced transition on top at x/c"));
    tripTopBox_->setObjectName(QStringLiteral("tripTopBox"));
    tripTop_ = addSpin("tripTop", 0, 1, 0.05, 3, 0.1);
    tripBottomBox_ = new QCheckBox(tr("Forced transition below at x/c"));
    tripBottomBox_->setObjectName(QStringLiteral("tripBottomBox"));
    tripBottom_ = addSpin("tripBottom", 0, 1, 0.05, 3, 0.1);
    repanel_ = new QCheckBox(tr("Let XFOIL repanel the section"));
    repanel_->setObjectName(QStringLiteral("repanel"));
    repanel_->setChecked(defaults.repanel);
    pressureAlpha_ = addSpin("pressureAlpha", -90, 90, 0.5, 2, 4);
    form->addRow(tr("&Reynolds numbers:"), reynolds_);
    form->addRow(tr("&Mach:"), mach_);
    form->addRow(tr("&Ncrit:"), ncrit_);
    form->addRow(tr("α &from (°):"), alphaFrom_);
    form->addRow(tr("α &to (°):"), alphaTo_);
    form->addRow(tr("α st&ep (°):"), alphaStep_);
    form->addRow(tripTopBox_, tripTop_);
    form->addRow(tripBottomBox_, tripBottom_);
    form->addRow(repanel_);
    form->addRow(tr("C&p at α (°):"), pressureAlpha_);

    runButton_ = new QPushButton(tr("&Run"));
    runButton_->setObjectName(QStringLiteral("run"));
    cancelButton_ = new QPushButton(tr("&Cancel"));
    cancelButton_->setObjectName(QStringLiteral("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(runButton_);
    buttons->addWidget(cancelButton_);
    form->addRow(buttons);
    progress_ = new QLabel;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setWordWrap(true);
    // Room for two lines: the form gives a wrapped label no more height by itself.
    progress_->setMinimumHeight(2 * progress_->fontMetrics().lineSpacing());
    progressBar_ = new QProgressBar;
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    form->addRow(progressBar_);
    form->addRow(progress_);
    connect(runButton_, &QPushButton::clicked, this, &PolarsWindow::run);
    connect(cancelButton_, &QPushButton::clicked, this, &PolarsWindow::cancel);
    // A new Cp angle is a new request of the engine: the polars come from its cache.
    connect(pressureAlpha_, &QDoubleSpinBox::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses the focus, so the angle is
        // compared with that of the last run: leaving it at 4 does nothing, changing it to 5 runs
        // again. The run takes all settings as they now stand, and before the first study there is
        // nothing to renew.
        if (!study_.rows().empty() && study_.settings().pressureAlphas != std::vector<double>{pressureAlpha_->value()})
            run();
    });
    return box;
}

QWidget* PolarsWindow::makeCharts()
{
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    charts_ = new QTabWidget;
    charts_->setObjectName(QStringLiteral("charts"));
    // The tab index, the index in plots_ and the PolarChart value are the same number. Fit and the
    // picture export rely on this when they find the plot by the current tab, so tabs must not be
    // moved or inserted without changing them too.
    for (int i = 0; i < kPolarChartCount; ++i) {
        auto* plot = new ZoomPlot;
        plot->setObjectName(QLatin1String(kChartNames[i]));
        plots_[std::size_t(i)] = plot;
        charts_->addTab(plot, polarChartTitle(PolarChart(i)));
    }
    auto* fit = new QPushButton(tr("&Fit"));
    fit->setObjectName(QStringLiteral("fit"));
    auto* picture = new QPushButton(tr("Export &picture…"));
    picture->setObjectName(QStringLiteral("exportPicture"));
    auto* csv = new QPushButton(tr("Export C&SV…"));
    csv->setObjectName(QStringLiteral("exportCsv"));
    auto* row = new QHBoxLayout;
    row->addWidget(fit);
    row->addStretch(1);
    row->addWidget(picture);
    row->addWidget(csv);
    connect(fit, &QPushButton::clicked, this, [this] { plots_[std::size_t(charts_->currentIndex())]->fitToCurves(); });
    connect(picture, &QPushButton::clicked, this, [this] {
        chooseExport(tr("Export picture"), QStringLiteral("polar.png"),
                     tr("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"),
                     &PolarsWindow::exportPicture);
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        chooseExport(tr("Export CSV"), QStringLiteral("polars.csv"), tr("CSV table (*.csv)"), &PolarsWindow::exportCsv);
    });

    // The headings decide how many figure columns there are; fillTable() puts the texts of
    // polarFigureTexts() under them by position, so both lists need the same order.
    table_ = new QTableWidget(0, FirstFigureColumn + int(polarFigureHeadings().size()));
    table_->setObjectName(QStringLiteral("figures"));
    table_->setHorizontalHeaderLabels(QStringList{tr("Section"), QStringLiteral("Re"), tr("State")} +
                                      polarFigureHeadings());
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(charts_);
    split->addWidget(table_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addLayout(row);
    layout->addWidget(split, 1);
    return side;
}

QWidget* PolarsWindow::makeLibraryBox()
{
    libraryBox_ = new QGroupBox(tr("Library run"));
    libraryBox_->setObjectName(QStringLiteral("library"));
    auto* layout = new QVBoxLayout(libraryBox_);
    libraryProgress_ = new QLabel(tr("No library run yet"));
    libraryProgress_->setObjectName(QStringLiteral("libraryProgress"));
    libraryProgress_->setWordWrap(true);
    libraryProgress_->setMinimumHeight(2 * libraryProgress_->fontMetrics().lineSpacing());
    libraryBar_ = new QProgressBar;
    libraryBar_->setObjectName(QStringLiteral("libraryBar"));
    auto* cancel = new QPushButton(tr("Cancel &library run"));
    cancel->setObjectName(QStringLiteral("libraryCancel"));
    libraryProblems_ = new QListWidget;
    libraryProblems_->setObjectName(QStringLiteral("libraryProblems"));
    layout->addWidget(libraryBar_);
    layout->addWidget(libraryProgress_);
    layout->addWidget(cancel);
    layout->addWidget(new QLabel(tr("Failed or incomplete:")));
    layout->addWidget(libraryProblems_, 1);
    // This button speaks to libraryRun_ directly, while the Cancel button of the settings box goes
    // to study_.
    connect(cancel, &QPushButton::clicked, &libraryRun_, &LibraryRun::cancel);
    return libraryBox_;
}

// Has to run after the make functions, since it takes the spin boxes from spins_ and reads the
// check box pointers. The Reynolds numbers are kept as the text typed, not as parsed numbers, so
// whether they can be read is decided in settings().
void PolarsWindow::keepSettings()
{
    storage_ = std::make_unique<FormStorage>(this, PolarsWindowStore::section, QSize(1100, 700));
    storage_->addProperty(
        QStringLiteral("reynolds.Text"), [this] { return reynolds_->text(); },
        [this](const QString& text) { reynolds_->setText(text); });
    for (QDoubleSpinBox* spin : spins_)
        storage_->addNumberValue(spin);
    for (QCheckBox* box : {tripTopBox_, tripBottomBox_, repanel_})
        storage_->addCheckState(box);
}

PolarSettings PolarsWindow::settings() const
{
    PolarSettings settings;
    settings.reynoldsNumbers = parseReynoldsNumbers(reynolds_->text());
    settings.mach = mach_->value();
    settings.ncrit = ncrit_->value();
    settings.alphaFrom = alphaFrom_->value();
    settings.alphaTo = alphaTo_->value();
    settings.alphaStep = alphaStep_->value();
    // An unchecked box leaves the transition point at the PolarSettings default, whatever its spin
    // box shows.
    if (tripTopBox_->isChecked())
        settings.forcedTransitionTop = tripTop_->value();
    if (tripBottomBox_->isChecked())
        settings.forcedTransitionBottom = tripBottom_->value();
    settings.repanel = repanel_->isChecked();
    settings.pressureAlphas = {pressureAlpha_->value()};
    // All problems are joined into one message, so the user sees them together and not one per
    // attempt.
    const QStringList problems = settings.problems();
    if (!problems.isEmpty())
        throw VendrelError(problems.join(QLatin1Char(' ')));
    return settings;
}

void PolarsWindow::setSectionOnShow(const QString& name, std::vector<SectionPoint> points)
{
    // Worked out before the next line, which moves the points away and replaces the section
    // compared with. After clearSectionOnShow() there is none to compare with, so even the same
    // section counts as changed. A hidden window only stores the section, and the next run() picks
    // it up.
    const bool changed = !onShow_ || onShow_->section.label != name || !samePoints(onShow_->section.points, points);
    onShow_ = StudySection{{name, name.toUtf8(), std::move(points)}, QColor(Qt::black), true};
    // Once the window shows polars it follows the section on show: the new
    // run cancels the old section's jobs, and what is cached shows at once.
    if (changed && isVisible() && !study_.rows().empty())
        run();
}

// Leaves the study's rows and jobs alone; the section is missing from the next run only.
void PolarsWindow::clearSectionOnShow() { onShow_.reset(); }

// The section on show first, then the comparison as it is kept in the store.
std::vector<StudySection> PolarsWindow::studySections()
{
    std::vector<StudySection> sections;
    if (onShow_)
        sections.push_back(*onShow_);
    // Read from the store on each call, so a run uses the comparison as it is kept at that moment.
    CompareSet compared(normalFolder_, originalFolder_);
    const QStringList dropped = compared.restore(SettingsStore());
    if (!dropped.isEmpty())
        showMessage(dropped.join(QLatin1Char('\n')));
    for (const CompareEntry& entry : compared.entries())
        sections.push_back({{entry.label(locale()), entry.nameLine, entry.points}, entry.colour(), false});
    return sections;
}

// XFOIL is there and the settings can run; otherwise the progress line says why.
bool PolarsWindow::canRun()
{
    if (!PolarStudy::xfoilInstalled()) {
        showMessage(PolarEngine::installHint());
        return false;
    }
    try {
        // Called only for its exception; the callers read the settings again when they start the
        // run.
        settings();
    } catch (const VendrelError& error) {
        showMessage(error.message());
        return false;
    }
    return true;
}

void PolarsWindow::run()
{
    if (!canRun())
        return;
    // The settings have passed canRun(), but this also covers gathering the sections and starting
    // the study, so that a VendrelError from there becomes text in the window and does not escape
    // into the event loop.
    try {
        const std::vector<StudySection> sections = studySections();
        if (sections.empty()) {
            showMessage(tr("Show a section or add sections to the comparison first."));
            return;
        }
        study_.run(sections, settings());
    } catch (const VendrelError& error) {
        showMessage(error.message());
    }
}

void PolarsWindow::cancel() { study_.cancel(); }

void PolarsWindow::analyseLibrary(std::vector<LibraryRunEntry> entries)
{
    if (!canRun())
        return;
    // Has to be emptied for each run, because showLibraryProgress() adds only the problems beyond
    // the number of items in the list: with 3 old items left, the first 3 problems of the new run
    // would not appear.
    libraryProblems_->clear();
    libraryRun_.start(std::move(entries), librarySettings(settings()));
}

QString PolarsWindow::progressText() const { return progress_->text(); }

// Messages share the label with the study's progress, so one stands only until the next message or
// showStudy().
void PolarsWindow::showMessage(const QString& text) { progress_->setText(text); }

void PolarsWindow::showStudy()
{
    const int total = int(study_.rows().size());
    // A QProgressBar with the range 0 to 0 shows a busy animation; the maximum of at least 1 gives
    // an empty bar when there are no rows. With 6 rows and 2 unfinished it shows 4 of 6.
    progressBar_->setRange(0, std::max(1, total));
    progressBar_->setValue(total - study_.unfinishedCount());
    cancelButton_->setEnabled(study_.unfinishedCount() > 0);
    showMessage(study_.progressText());
    fillTable();
    showCharts();
}

void PolarsWindow::showCharts()
{
    const std::vector<PolarSeries> series = study_.series();
    // Before the first run the study may have no Cp angle; 0 then stands in for it.
    const double pressureAlpha =
        study_.settings().pressureAlphas.empty() ? 0 : study_.settings().pressureAlphas.front();
    for (int i = 0; i < kPolarChartCount; ++i) {
        PolarChartPicture picture = polarChart(PolarChart(i), series, pressureAlpha);
        ZoomPlot* plot = plots_[std::size_t(i)];
        // New spans change what a plot unit means: the old view no longer fits.
        const bool rescaled =
            plot->view().xAxis().factor != picture.xAxis.factor || plot->view().yAxis().factor != picture.yAxis.factor;
        // The factors of the old axes are compared above, before this call replaces them.
        plot->setAxes(picture.xAxis, picture.yAxis);
        // The flag asks for a new view. It is also set when the plot held no curves so far, as
        // there is no view worth keeping then; otherwise a zoomed view stays as it is while
        // further polars arrive.
        plot->setCurves(std::move(picture.curves), rescaled || plot->curves().empty());
    }
}

void PolarsWindow::fillTable()
{
    const QLocale shown = locale();
    const std::vector<StudyRow>& rows = study_.rows();
    // Going through 0 rows deletes the old items. Rows without a polar set no figure cells below,
    // so they would otherwise keep the figures of an earlier study.
    table_->setRowCount(0);
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const StudyRow& row = rows[std::size_t(r)];
        auto* name = readOnlyItem(row.onShow ? tr("%1 (on show)").arg(row.section) : row.section);
        name->setIcon(colourSwatch(row.colour));
        table_->setItem(r, PolarSectionColumn, name);
        table_->setItem(r, ReynoldsColumn, readOnlyItem(reynoldsText(row.reynolds)));
        table_->setItem(r, StateColumn, readOnlyItem(stateText(row)));
        // The figure cells stay empty while a job is unfinished or when it gave no polar; the
        // state column then says why.
        if (!row.result || !row.result->polar)
            continue;
        const QStringList figures = polarFigureTexts(polarFigures(*row.result->polar), shown);
        for (int f = 0; f < int(figures.size()); ++f)
            table_->setItem(r, FirstFigureColumn + f, readOnlyItem(figures[f]));
    }
    table_->resizeColumnsToContents();
}

// A burst of results (polars from the cache) comes as one event: the
// progress is shown once for all of them, after the last.
void PolarsWindow::scheduleLibraryProgress()
{
    // One update is already queued, and it will read the newest state when it runs.
    if (libraryProgressDue_)
        return;
    libraryProgressDue_ = true;
    // A timer of 0 ms fires once the events already waiting are handled. With the window as its
    // context it does not fire after the window is gone.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so that a change reported from here on queues another one.
        libraryProgressDue_ = false;
        showLibraryProgress();
    });
}

void PolarsWindow::showLibraryProgress()
{
    libraryBar_->setRange(0, std::max(1, libraryRun_.total()));
    libraryBar_->setValue(libraryRun_.finished());
    libraryProgress_->setText(libraryRun_.progressText());
    const std::vector<LibraryRun::Problem>& problems = libraryRun_.problems();
    // Only new problems are added, which keeps the list's scroll position and selection: with 5
    // items shown and 7 problems, entries 5 and 6 are appended. This counts on the run adding its
    // problems at the end.
    for (int i = libraryProblems_->count(); i < int(problems.size()); ++i) {
        const LibraryRun::Problem& problem = problems[std::size_t(i)];
        // The texts are passed in one arg() call, which replaces all places at once; a "%2" inside
        // a label is therefore left as it is.
        libraryProblems_->addItem(
            QStringLiteral("%1 Re %2: %3").arg(problem.label, reynoldsText(problem.reynolds), problem.reason));
    }
}

void PolarsWindow::exportPicture(const QString& fileName) const
{
    // Only the chart on the current tab is written, with the view as the user has zoomed it.
    const ZoomPlot* plot = plots_[std::size_t(charts_->currentIndex())];
    writeComparePicture(fileName, plot->view(), plot->curves());
}

void PolarsWindow::exportCsv(const QString& fileName) const
{
    // Unlike the picture, the table holds all series of the study, whichever tab is in front.
    writeFileAtomically(NativePath::fromText(fileName), polarSeriesCsv(study_.series()));
}

// The common path of both exports: ask for a name, confirm replacing, then call the given member
// function. The filter comes in Qt's form with ";;" between its entries and is split into a list
// for the prompt.
void PolarsWindow::chooseExport(const QString& caption, const QString& suggestedName, const QString& filter,
                                void (PolarsWindow::*write)(const QString&) const)
{
    Prompts& prompts = prompts_();
    const QString fileName = prompts.askSaveFileName(caption, suggestedName, filter.split(QStringLiteral(";;")));
    // An empty name means that the user cancelled. Replacing is confirmed only when the file
    // exists, and a refusal ends the export without a message.
    if (fileName.isEmpty() || (QFileInfo::exists(fileName) && !prompts.confirmReplace(fileName)))
        return;
    try {
        (this->*write)(fileName);
    } catch (const VendrelError& error) {
        prompts.showWarning(error.message());
    }
}
