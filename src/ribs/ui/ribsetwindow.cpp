/*
 * Joins the panel form to the plan view, the rib output and the panel files. A change in the form
 * arrives in panelChanged, which renews problem_, the plan, the text kept for the next run and the
 * state of the buttons. Printing and saving ribs both go through makePanelRibs, which refuses
 * while problem_ is set. Section names are looked up with panelFolder_ as the starting folder, so
 * that folder has to be right before setPanel sets off the check. Errors met while printing,
 * saving or opening end as warnings to the user.
 */
#include "ribs/ui/ribsetwindow.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "base/prompts.h"
#include "output/ui/outputdialogs.h"
#include "ribs/panelfile.h"
#include "ribs/panelplan.h"
#include "ribs/ribpages.h"
#include "ribs/ribserror.h"
#include "ribs/ribsheet.h"
#include "ribs/ui/panelform.h"
#include "ribs/ui/panelplanview.h"
#include "settings/ui/formstorage.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QString storeSection = QStringLiteral("RibSetWindow");

// The section as the panel file at `to` must name it: a name found relative
// to the old panel folder (and not as the same file from the new one) is
// named relative to the new folder; library files and absolute paths stay.
QString rebasedSection(const QString& name, const QString& from, const QString& to, const QStringList& roots)
{
    // For example, foil.dat saved from /plans to /plans/new becomes ../foil.dat, provided
    // /plans/foil.dat exists and the lookup from /plans/new does not already end at that same
    // file.
    const QString here = QDir(from).filePath(name);
    if (QFileInfo(name).isAbsolute() || !QFileInfo(here).isFile())
        return name;
    try {
        // Finding some file is not enough: another foil.dat in the new folder would silently
        // replace the section. Canonical paths are compared so that links and .. steps do not make
        // one file look like two.
        if (QFileInfo(findSectionFile(name, to, roots)).canonicalFilePath() == QFileInfo(here).canonicalFilePath())
            return name;
    } catch (const RibsError&) {
        // not found from the new folder: named relative to it below
    }
    return QDir(to).relativeFilePath(QFileInfo(here).absoluteFilePath());
}

} // namespace

RibSetWindow::RibSetWindow(const NativePath& normalFolder, const NativePath& originalFolder, PromptsSource prompts,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      normalFolder_(normalFolder),
      originalFolder_(originalFolder),
      prompts_(std::move(prompts)),
      panelFolder_(normalFolder.folder().text())
{
    setWindowTitle(tr("Rib set"));
    setObjectName(QStringLiteral("RibSetWindow"));
    form_ = new PanelForm;
    auto* scroll = new QScrollArea;
    scroll->setWidget(form_);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal scroll bar off, whatever is wider than this pane could not be reached,
    // so the form's own width is the least it may have.
    scroll->setMinimumWidth(std::max(form_->sizeHint().width() + 24, 470)); // room for the tables' columns

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    planView_ = new PanelPlanView;
    problemLabel_ = new QLabel;
    problemLabel_->setObjectName(QStringLiteral("problem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    sideLayout->addWidget(planView_, 1);
    sideLayout->addWidget(problemLabel_);
    sideLayout->addWidget(makeOutput());

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(scroll);
    splitter->addWidget(side);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // Connected once the plan view, the label and the output buttons exist, because panelChanged
    // writes to all of them.
    connect(form_, &PanelForm::changed, this, &RibSetWindow::panelChanged);
    WingPanel first; // the first library section at the root and the tip
    // value(0) gives an empty name when the library has no section files, where first() would not
    // be allowed.
    first.rootSection = first.tipSection = listLibrarySections().value(0);
    setPanel(first);
    // Comes after the first panel is set, which would otherwise overwrite the one restored from
    // the last run.
    keepSettings();
}

// The storage's callbacks read this window's members and controls, so it goes first, while they
// all still exist.
RibSetWindow::~RibSetWindow() { storage_.reset(); }

QWidget* RibSetWindow::makeOutput()
{
    const auto button = [this](const QString& text, const char* name, auto action, bool needsPanel) {
        auto* pushButton = new QPushButton(text);
        pushButton->setObjectName(QLatin1String(name));
        connect(pushButton, &QPushButton::clicked, this, action);
        // panelChanged switches the collected buttons on and off together. "Open panel…" stays out
        // of the list, so a panel can be opened even while the present one has a problem.
        if (needsPanel)
            outputButtons_.push_back(pushButton);
        return pushButton;
    };
    const auto sheetSpin = [this](const char* name, double value) {
        auto* spin = new QDoubleSpinBox;
        spin->setObjectName(QLatin1String(name));
        // The range has to be set before the value: a new spin box ends at 99.99 and would cut 600
        // down to that.
        spin->setRange(RibSheetLayout::minimumSheetMm, RibSheetLayout::maximumSheetMm);
        spin->setDecimals(0);
        spin->setSuffix(tr(" mm"));
        spin->setValue(value);
        return spin;
    };
    sheetWidth_ = sheetSpin("sheetWidth", 600);
    sheetHeight_ = sheetSpin("sheetHeight", 400);

    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(button(tr("Print…"), "print", &RibSetWindow::print, true), 0, 0);
    grid->addWidget(button(
                        tr("Save PDF…"), "savePdf", [this] { saveRibs(QStringLiteral("pdf")); }, true),
                    0, 1);
    auto* sheet = new QHBoxLayout;
    sheet->addWidget(new QLabel(tr("Sheet:")));
    sheet->addWidget(sheetWidth_);
    sheet->addWidget(new QLabel(tr("×")));
    sheet->addWidget(sheetHeight_);
    sheet->addStretch(1);
    grid->addLayout(sheet, 1, 0, 1, 2);
    grid->addWidget(button(
                        tr("Save DXF…"), "saveDxf", [this] { saveRibs(QStringLiteral("dxf")); }, true),
                    2, 0);
    grid->addWidget(button(
                        tr("Save SVG…"), "saveSvg", [this] { saveRibs(QStringLiteral("svg")); }, true),
                    2, 1);
    grid->addWidget(button(tr("Open panel…"), "openPanel", &RibSetWindow::openPanel, false), 3, 0);
    grid->addWidget(button(tr("Save panel…"), "savePanel", &RibSetWindow::savePanel, true), 3, 1);
    return box;
}

QStringList RibSetWindow::listLibrarySections()
{
    // Names are made relative to the same root that findSectionFile is given, so that a listed
    // name can be looked up again whatever the panel's folder is.
    const QString root = libraryRoots().constFirst();
    QStringList names;
    // The .dat files come before the .epr files, each group sorted without regard to case, so the
    // constructor's first section is an .epr file only when there are no .dat files.
    for (const auto& [folder, pattern] : {std::pair(normalFolder_.text(), QStringLiteral("*.dat")),
                                          std::pair(originalFolder_.text(), QStringLiteral("*.epr"))}) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            names << QDir(root).relativeFilePath(dir.filePath(file));
    }
    form_->listSections(names);
    return names;
}

WingPanel RibSetWindow::panel() const { return form_->panel(); }

void RibSetWindow::setPanel(const WingPanel& panel) { form_->setPanel(panel); }

QSizeF RibSetWindow::sheetSize() const { return {sheetWidth_->value(), sheetHeight_->value()}; }

// Must not be empty, since listLibrarySections takes the first entry without asking.
QStringList RibSetWindow::libraryRoots() const { return {normalFolder_.folder().text()}; }

// Why the numbers do not fit together (then no plan is drawn), empty when they do.
QString RibSetWindow::numbersProblem(const WingPanel& panel) const
{
    // Asked first, because panel() leaves out stations it cannot read: checkPanel would then judge
    // a panel without them and might find nothing wrong.
    if (!form_->stationsRead())
        return tr("The stations must be numbers in mm, separated by commas.");
    try {
        checkPanel(panel);
    } catch (const VendrelError& error) {
        return error.message();
    }
    return {};
}

// Why a section cannot be found, empty when both can.
QString RibSetWindow::sectionsProblem(const WingPanel& panel) const
{
    try {
        // Only the exception matters here, and the path found is dropped. The root is tried before
        // the tip, so with both missing the message is about the root.
        for (const QString& section : {panel.rootSection, panel.tipSection})
            findSectionFile(section, panelFolder_, libraryRoots());
    } catch (const VendrelError& error) {
        return error.message();
    }
    return {};
}

// Every change of a number: the plan drawn again, the problem shown, the
// output offered or not, and a sound panel kept for the next run.
void RibSetWindow::panelChanged()
{
    // Opening or saving a panel file may have moved panelFolder_ just before this call, so the
    // browse folder is brought up to date here.
    form_->setBrowseFolder(panelFolder_);
    const WingPanel current = panel();
    const QString numbers = numbersProblem(current);
    // Sections are looked up only once the numbers fit, so a fault in the numbers is shown ahead
    // of a missing file.
    problem_ = numbers.isEmpty() ? sectionsProblem(current) : numbers;
    // The plan depends on the numbers alone. With sound numbers but a missing section file, the
    // plan is still drawn and the panel still kept, while the output buttons go off.
    planView_->setPlan(numbers.isEmpty() ? std::optional(panelPlan(current)) : std::nullopt);
    // With numbers that do not fit, the last sound text stays, so closing the window in the middle
    // of an edit does not lose the panel.
    if (numbers.isEmpty())
        keptPanel_ = panelFileText(current);
    problemLabel_->setText(problem_);
    problemLabel_->setVisible(!problem_.isEmpty());
    for (QPushButton* button : outputButtons_)
        button->setEnabled(problem_.isEmpty());
}

// ---------------------------------------------------------------- output

std::vector<Rib> RibSetWindow::makePanelRibs() const
{
    // The disabled buttons already stop most users; this covers calls that do not come through
    // them, with the same message as the label shows.
    if (!problem_.isEmpty())
        throw RibsError(problem_);
    const WingPanel current = panel();
    return makeRibs(current, loadPanelSections(current, panelFolder_, libraryRoots()));
}

QString RibSetWindow::ribSetTitle(const QString& fallback) const
{
    return panelName_.isEmpty() ? fallback : panelName_;
}

void RibSetWindow::writeRibs(const QString& fileName) const
{
    const std::vector<Rib> ribs = makePanelRibs();
    // The file's own ending picks the format, in upper or lower case: wing.PDF gives a PDF and
    // wing.svg an SVG, while any other ending, or none, gives a DXF. The sheet size from the
    // window counts for SVG and DXF only; the PDF is laid out on A4 pages.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("pdf")) {
        bytes = ribsPdf(ribs, ribSetTitle(QFileInfo(fileName).completeBaseName()),
                        ribsPageLayout(ribs, QStringLiteral("A4")));
    } else {
        const RibSheetLayout layout(sheetSize(), ribs);
        bytes = suffix == QLatin1String("svg")
            ? ribsSvg(ribs, layout, ribSetTitle(QFileInfo(fileName).completeBaseName()))
            : ribsDxf(ribs, layout);
    }
    // The bytes are complete before the file is touched, so an error while making the ribs leaves
    // an existing file as it was.
    writeFileAtomically(NativePath::fromText(fileName), bytes);
}

QString RibSetWindow::suggestedPath(const QString& suffix) const
{
    // A panel without a name suggests ribs.pdf in the home folder; one opened as
    // /plans/wing.vpanel suggests /plans/wing.pdf.
    const QString base = panelName_.isEmpty() ? QStringLiteral("ribs") : panelName_;
    const QString folder = panelName_.isEmpty() ? QDir::homePath() : panelFolder_;
    return QDir(folder).filePath(base + QLatin1Char('.') + suffix);
}

void RibSetWindow::saveRibs(const QString& suffix)
{
    const QString upper = suffix.toUpper();
    const QString fileName = askOutputFile(prompts(), tr("Save the ribs as %1").arg(upper), suggestedPath(suffix),
                                           {tr("%1 files (*.%2)").arg(upper, suffix)});
    if (fileName.isEmpty())
        return;
    try {
        // The suffix only shaped the question; writeRibs goes by the ending of the name that came
        // back.
        writeRibs(fileName);
    } catch (const VendrelError& error) {
        prompts().showWarning(
            tr("The ribs were not written to %1: %2").arg(QDir::toNativeSeparators(fileName), error.message()));
    }
}

void RibSetWindow::print()
{
    try {
        // Made before the dialog opens, so a panel that cannot be built is reported before the
        // user has chosen a printer.
        const std::vector<Rib> ribs = makePanelRibs();
        QPrinter printer(QPrinter::HighResolution);
        // Set ahead of the dialog, which takes the printer's settings as its starting point.
        printer.setPageLayout(ribsPageLayout(ribs, QStringLiteral("A4")));
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() == QDialog::Accepted)
            paintRibPages(printer, ribs, ribSetTitle(tr("Rib set")));
    } catch (const VendrelError& error) {
        prompts().showWarning(tr("The ribs were not printed: %1").arg(error.message()));
    }
}

// ---------------------------------------------------------------- the panel file

bool RibSetWindow::openPanelFile(const QString& fileName)
{
    try {
        // Read in full before any member changes: when this throws, the present panel, its folder
        // and its name all stay.
        const WingPanel read = readPanelFile(fileName);
        const QFileInfo info(fileName);
        // The folder has to change before setPanel, whose change makes panelChanged look the
        // sections up from it. With the old folder, sections lying beside the opened file could be
        // reported as missing.
        panelFolder_ = info.absolutePath();
        panelName_ = info.completeBaseName();
        setPanel(read);
        return true;
    } catch (const VendrelError& error) {
        prompts().showWarning(
            tr("The panel %1 was not opened: %2").arg(QDir::toNativeSeparators(fileName), error.message()));
        return false;
    }
}

bool RibSetWindow::savePanelFile(const QString& fileName)
{
    try {
        const QFileInfo info(fileName);
        // The names are rebased in a copy, so a failed write leaves the form with names that still
        // fit the old folder.
        WingPanel saved = panel();
        for (QString* section : {&saved.rootSection, &saved.tipSection})
            *section = rebasedSection(*section, panelFolder_, info.absolutePath(), libraryRoots());
        writePanelFile(fileName, saved);
        // Folder, name and form move on together, and only after the write has succeeded. The form
        // needs the rebased names, because from now on they are looked up from the new folder.
        panelFolder_ = info.absolutePath();
        panelName_ = info.completeBaseName();
        setPanel(saved);
        return true;
    } catch (const VendrelError& error) {
        prompts().showWarning(
            tr("The panel was not saved to %1: %2").arg(QDir::toNativeSeparators(fileName), error.message()));
        return false;
    }
}

void RibSetWindow::openPanel()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Open panel"), panelFolder_, tr("Wing panels (*.vpanel);;All files (*)"));
    if (!fileName.isEmpty())
        openPanelFile(fileName);
}

void RibSetWindow::savePanel()
{
    const QString fileName = askOutputFile(prompts(), tr("Save panel"), suggestedPath(QStringLiteral("vpanel")),
                                           {tr("Wing panels (*.vpanel)")});
    if (!fileName.isEmpty())
        savePanelFile(fileName);
}

// ---------------------------------------------------------------- kept between runs

void RibSetWindow::keepSettings()
{
    storage_ = std::make_unique<FormStorage>(this, storeSection, QSize(1000, 700));
    // Restoring the panel's text looks its sections up from panelFolder_, so the folder is
    // registered ahead of it and the text comes last.
    storage_->addProperty(
        QStringLiteral("PanelFolder.Text"), [this] { return panelFolder_; },
        [this](const QString& text) {
            // An empty text would wipe out the library folder that the constructor chose as the
            // starting point.
            if (!text.isEmpty())
                panelFolder_ = text;
        });
    storage_->addProperty(
        QStringLiteral("PanelName.Text"), [this] { return panelName_; },
        [this](const QString& text) { panelName_ = text; });
    for (QDoubleSpinBox* spin : {sheetWidth_, sheetHeight_})
        storage_->addNumberValue(spin);
    // Stores the last text whose numbers passed the check, which may be older than what the form
    // shows.
    storage_->addProperty(
        QStringLiteral("Panel.Text"), [this] { return QString::fromUtf8(keptPanel_); },
        [this](const QString& text) { restorePanelText(text); });
}

void RibSetWindow::restorePanelText(const QString& text)
{
    // No panel has been kept yet, so the constructor's first one stays.
    if (text.isEmpty())
        return;
    try {
        // Parsing ends before the form is touched, so a text that cannot be read brings a warning
        // and leaves the form as it is.
        setPanel(parsePanelText(text.toUtf8(), storeSection));
    } catch (const VendrelError& error) {
        prompts().showWarning(tr("The rib set kept from the last run could not be read: %1").arg(error.message()));
    }
}
