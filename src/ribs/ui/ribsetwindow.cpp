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
#include "ribs/ui/panelplanview.h"
#include "settings/ui/formstorage.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

enum SparColumn { SparRoot, SparTip, SparWidth, SparDepth, SparSideColumn };
enum HoleColumn { HolePosition, HoleDiameter };

const QString storeSection = QStringLiteral("RibSetWindow");

QString numberText(double value) { return QString::number(value, 'g', 12); }

QString stationsText(const std::vector<double>& stations)
{
    QStringList texts;
    for (double station : stations)
        texts << numberText(station);
    return texts.join(QStringLiteral(", "));
}

// The section as the panel file at `to` must name it: a name found relative
// to the old panel folder (and not as the same file from the new one) is
// named relative to the new folder; library files and absolute paths stay.
QString rebasedSection(const QString& name, const QString& from, const QString& to, const QStringList& roots)
{
    const QString here = QDir(from).filePath(name);
    if (QFileInfo(name).isAbsolute() || !QFileInfo(here).isFile())
        return name;
    try {
        if (QFileInfo(findSectionFile(name, to, roots)).canonicalFilePath() == QFileInfo(here).canonicalFilePath())
            return name;
    } catch (const RibsError&) {
        // not found from the new folder: named relative to it below
    }
    return QDir(to).relativeFilePath(QFileInfo(here).absoluteFilePath());
}

QTableWidget* makeTable(const QStringList& headers, const char* name)
{
    auto* table = new QTableWidget(0, int(headers.size()));
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMinimumHeight(120); // room for three rows
    return table;
}

// A table with the buttons that add a row and remove the selected one (or the last).
QWidget* tableGroup(const QString& title, QTableWidget* table, QPushButton* add, QPushButton* remove)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(table);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return group;
}

// A section not listed yet (a file browsed for, one named by a panel file) is
// added to the choice.
void chooseSection(QComboBox* combo, const QString& name)
{
    int index = combo->findText(name);
    if (index < 0 && !name.isEmpty()) {
        combo->addItem(name);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

double cellValue(const QTableWidget* table, int row, int column)
{
    return static_cast<QDoubleSpinBox*>(table->cellWidget(row, column))->value();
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
    filling_ = true;
    auto* numbers = new QWidget;
    auto* numbersLayout = new QVBoxLayout(numbers);
    for (QWidget* group : {makeSections(), makePlan(), makeSpars(), makeStock(), makeHoles()})
        numbersLayout->addWidget(group);
    numbersLayout->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(numbers);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(std::max(numbers->sizeHint().width() + 24, 470)); // room for the tables' columns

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

    listLibrarySections();
    WingPanel first;
    first.rootSection = first.tipSection = rootSection_->count() > 0 ? rootSection_->itemText(0) : QString();
    filling_ = false;
    setPanel(first);
    keepSettings();
}

RibSetWindow::~RibSetWindow() { storage_.reset(); }

// ---------------------------------------------------------------- controls

QDoubleSpinBox* RibSetWindow::makeSpin(const char* name, double low, double high, int decimals, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(low, high);
    spin->setDecimals(decimals);
    spin->setSuffix(suffix);
    spin->setKeyboardTracking(false);
    connect(spin, &QDoubleSpinBox::valueChanged, this, &RibSetWindow::panelChanged);
    return spin;
}

QWidget* RibSetWindow::sectionChoice(QComboBox*& combo, const char* name)
{
    combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    // Of a width of its own, whatever the length of a path browsed for.
    combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    combo->setMinimumWidth(170);
    connect(combo, &QComboBox::currentTextChanged, this, &RibSetWindow::panelChanged);
    auto* browse = new QPushButton(tr("Browse…"));
    QComboBox* chosen = combo;
    connect(browse, &QPushButton::clicked, this, [this, chosen] { browseSection(chosen); });
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo, 1);
    layout->addWidget(browse);
    return row;
}

QWidget* RibSetWindow::makeSections()
{
    auto* group = new QGroupBox(tr("Sections"));
    auto* form = new QFormLayout(group);
    form->addRow(tr("Root section:"), sectionChoice(rootSection_, "rootSection"));
    form->addRow(tr("Tip section:"), sectionChoice(tipSection_, "tipSection"));
    return group;
}

QWidget* RibSetWindow::makePlan()
{
    const QString mm = tr(" mm");
    auto* group = new QGroupBox(tr("Plan and ribs"));
    auto* form = new QFormLayout(group);
    rootChord_ = makeSpin("rootChord", 0, PanelLimits::maximumChordMm, 1, mm);
    tipChord_ = makeSpin("tipChord", 0, PanelLimits::maximumChordMm, 1, mm);
    span_ = makeSpin("span", 0, PanelLimits::maximumSpanMm, 1, mm);
    sweep_ = makeSpin("sweep", -PanelLimits::maximumSweepMm, PanelLimits::maximumSweepMm, 1, mm);
    washout_ = makeSpin("washout", -PanelLimits::maximumWashoutDegrees - 5, PanelLimits::maximumWashoutDegrees + 5, 2,
                        tr(" °"));
    pivot_ = makeSpin("washoutPivot", 0, 100, 1, tr(" % chord"));
    ribCount_ = new QSpinBox;
    ribCount_->setObjectName(QStringLiteral("ribCount"));
    ribCount_->setRange(0, PanelLimits::maximumRibs + 50);
    ribCount_->setKeyboardTracking(false);
    connect(ribCount_, &QSpinBox::valueChanged, this, &RibSetWindow::panelChanged);
    stations_ = new QLineEdit;
    stations_->setObjectName(QStringLiteral("stations"));
    stations_->setPlaceholderText(tr("evenly spaced"));
    stations_->setToolTip(tr("The stations of the ribs in mm from the root, separated by commas"));
    connect(stations_, &QLineEdit::textChanged, this, &RibSetWindow::panelChanged);
    form->addRow(tr("Root chord:"), rootChord_);
    form->addRow(tr("Tip chord:"), tipChord_);
    form->addRow(tr("Span:"), span_);
    form->addRow(tr("Sweep (tip leading edge aft):"), sweep_);
    form->addRow(tr("Washout at the tip:"), washout_);
    form->addRow(tr("Washout pivot:"), pivot_);
    form->addRow(tr("Number of ribs:"), ribCount_);
    form->addRow(tr("Stations (mm):"), stations_);
    return group;
}

QDoubleSpinBox* RibSetWindow::makeCellSpin(double low, double high, double value, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox;
    spin->setRange(low, high);
    spin->setDecimals(1);
    spin->setSuffix(suffix);
    spin->setValue(value);
    spin->setFrame(false);
    spin->setKeyboardTracking(false);
    connect(spin, &QDoubleSpinBox::valueChanged, this, &RibSetWindow::panelChanged);
    return spin;
}

void RibSetWindow::addSparRow(const Spar& spar)
{
    const int row = spars_->rowCount();
    spars_->insertRow(row);
    spars_->setCellWidget(row, SparRoot, makeCellSpin(0, 100, spar.rootPercent, tr(" %")));
    spars_->setCellWidget(row, SparTip, makeCellSpin(0, 100, spar.tipPercent, tr(" %")));
    spars_->setCellWidget(row, SparWidth, makeCellSpin(0, 100, spar.widthMm, tr(" mm")));
    spars_->setCellWidget(row, SparDepth, makeCellSpin(0, 100, spar.depthMm, tr(" mm")));
    auto* side = new QComboBox;
    side->addItems({tr("top"), tr("bottom")});
    side->setCurrentIndex(spar.side == SparSide::Top ? 0 : 1);
    side->setFrame(false);
    connect(side, &QComboBox::currentIndexChanged, this, &RibSetWindow::panelChanged);
    spars_->setCellWidget(row, SparSideColumn, side);
    spars_->setColumnWidth(SparSideColumn, std::max(spars_->columnWidth(SparSideColumn), side->sizeHint().width()));
    panelChanged();
}

void RibSetWindow::addHoleRow(const LighteningHole& hole)
{
    const int row = holes_->rowCount();
    holes_->insertRow(row);
    holes_->setCellWidget(row, HolePosition, makeCellSpin(0, 100, hole.positionPercent, tr(" % chord")));
    holes_->setCellWidget(row, HoleDiameter, makeCellSpin(0, 100, hole.diameterPercent, tr(" % depth")));
    panelChanged();
}

QWidget* RibSetWindow::makeSpars()
{
    spars_ = makeTable({tr("Root"), tr("Tip"), tr("Width"), tr("Depth"), tr("From")}, "spars");
    spars_->horizontalHeader()->setSectionResizeMode(SparSideColumn, QHeaderView::Fixed);
    auto* add = new QPushButton(tr("Add spar"));
    auto* remove = new QPushButton(tr("Remove spar"));
    add->setObjectName(QStringLiteral("addSpar"));
    remove->setObjectName(QStringLiteral("removeSpar"));
    connect(add, &QPushButton::clicked, this, [this] { addSparRow(Spar{}); });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = spars_->currentRow() >= 0 ? spars_->currentRow() : spars_->rowCount() - 1;
        spars_->removeRow(row);
        panelChanged();
    });
    return tableGroup(tr("Spars (position in % of chord)"), spars_, add, remove);
}

QWidget* RibSetWindow::makeHoles()
{
    holes_ = makeTable({tr("Position"), tr("Diameter")}, "holes");
    auto* add = new QPushButton(tr("Add hole"));
    auto* remove = new QPushButton(tr("Remove hole"));
    add->setObjectName(QStringLiteral("addHole"));
    remove->setObjectName(QStringLiteral("removeHole"));
    connect(add, &QPushButton::clicked, this, [this] { addHoleRow(LighteningHole{}); });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = holes_->currentRow() >= 0 ? holes_->currentRow() : holes_->rowCount() - 1;
        holes_->removeRow(row);
        panelChanged();
    });
    return tableGroup(tr("Lightening holes"), holes_, add, remove);
}

QWidget* RibSetWindow::makeStock()
{
    auto* group = new QGroupBox(tr("Stock and sheeting"));
    auto* form = new QFormLayout(group);
    leShape_ = new QComboBox;
    leShape_->setObjectName(QStringLiteral("leadingEdgeShape"));
    leShape_->addItems({tr("none"), tr("square"), tr("round")});
    leSize_ = makeSpin("leadingEdgeSize", 0, 100, 1, tr(" mm"));
    teCut_ = new QComboBox;
    teCut_->setObjectName(QStringLiteral("trailingEdgeCut"));
    teCut_->addItems({tr("none"), tr("at a depth"), tr("at a position")});
    teValue_ = makeSpin("trailingEdgeValue", 0, 100, 1, tr(" mm"));
    skin_ = makeSpin("skin", 0, 20, 2, tr(" mm"));
    for (QComboBox* combo : {leShape_, teCut_})
        connect(combo, &QComboBox::currentIndexChanged, this, &RibSetWindow::panelChanged);
    const auto row = [](QWidget* choice, QWidget* value) {
        auto* both = new QWidget;
        auto* layout = new QHBoxLayout(both);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(choice, 1);
        layout->addWidget(value, 1);
        return both;
    };
    form->addRow(tr("Leading-edge stock:"), row(leShape_, leSize_));
    form->addRow(tr("Trailing-edge stock:"), row(teCut_, teValue_));
    form->addRow(tr("Sheeting (skin):"), skin_);
    return group;
}

QWidget* RibSetWindow::makeOutput()
{
    const auto button = [this](const QString& text, const char* name, auto action, bool needsPanel) {
        auto* pushButton = new QPushButton(text);
        pushButton->setObjectName(QLatin1String(name));
        connect(pushButton, &QPushButton::clicked, this, action);
        if (needsPanel)
            outputButtons_.push_back(pushButton);
        return pushButton;
    };
    sheetWidth_ = makeSpin("sheetWidth", RibSheetLayout::minimumSheetMm, RibSheetLayout::maximumSheetMm, 0, tr(" mm"));
    sheetHeight_ =
        makeSpin("sheetHeight", RibSheetLayout::minimumSheetMm, RibSheetLayout::maximumSheetMm, 0, tr(" mm"));
    sheetWidth_->setValue(600);
    sheetHeight_->setValue(400);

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

void RibSetWindow::listLibrarySections()
{
    const QString root = libraryRoots().constFirst();
    QStringList names;
    for (const auto& [folder, pattern] : {std::pair(normalFolder_.text(), QStringLiteral("*.dat")),
                                          std::pair(originalFolder_.text(), QStringLiteral("*.epr"))}) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            names << QDir(root).relativeFilePath(dir.filePath(file));
    }
    const bool wasFilling = std::exchange(filling_, true);
    for (QComboBox* combo : {rootSection_, tipSection_}) {
        const QString chosen = combo->currentText();
        combo->clear();
        combo->addItems(names);
        chooseSection(combo, chosen);
    }
    filling_ = wasFilling;
}

void RibSetWindow::browseSection(QComboBox* combo)
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Section file"), panelFolder_,
                                                      tr("Section files (*.dat *.epr *.txt);;All files (*)"));
    if (!file.isEmpty())
        chooseSection(combo, QDir::toNativeSeparators(file));
}

// ---------------------------------------------------------------- the panel

std::optional<std::vector<double>> RibSetWindow::stations() const
{
    std::vector<double> stations;
    const QStringList texts =
        stations_->text().split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    for (const QString& text : texts) {
        bool ok = false;
        stations.push_back(QLocale::c().toDouble(text, &ok));
        if (!ok)
            return std::nullopt;
    }
    return stations;
}

WingPanel RibSetWindow::panel() const
{
    WingPanel panel;
    panel.rootSection = rootSection_->currentText().trimmed();
    panel.tipSection = tipSection_->currentText().trimmed();
    panel.rootChordMm = rootChord_->value();
    panel.tipChordMm = tipChord_->value();
    panel.spanMm = span_->value();
    panel.sweepMm = sweep_->value();
    panel.washoutDegrees = washout_->value();
    panel.washoutPivotPercent = pivot_->value();
    panel.stationsMm = stations().value_or(std::vector<double>{});
    panel.ribCount = panel.stationsMm.empty() ? ribCount_->value() : int(panel.stationsMm.size());
    for (int row = 0; row < spars_->rowCount(); ++row) {
        const bool top = static_cast<QComboBox*>(spars_->cellWidget(row, SparSideColumn))->currentIndex() == 0;
        panel.spars.push_back({cellValue(spars_, row, SparRoot), cellValue(spars_, row, SparTip),
                               cellValue(spars_, row, SparWidth), cellValue(spars_, row, SparDepth),
                               top ? SparSide::Top : SparSide::Bottom});
    }
    panel.leadingEdge = {LeadingEdgeStock::Shape(leShape_->currentIndex()), leSize_->value()};
    panel.trailingEdge = {TrailingEdgeStock::Cut(teCut_->currentIndex()), teValue_->value()};
    for (int row = 0; row < holes_->rowCount(); ++row)
        panel.holes.push_back({cellValue(holes_, row, HolePosition), cellValue(holes_, row, HoleDiameter)});
    panel.skinMm = skin_->value();
    return panel;
}

void RibSetWindow::setPanel(const WingPanel& panel)
{
    const bool wasFilling = std::exchange(filling_, true);
    chooseSection(rootSection_, panel.rootSection);
    chooseSection(tipSection_, panel.tipSection);
    rootChord_->setValue(panel.rootChordMm);
    tipChord_->setValue(panel.tipChordMm);
    span_->setValue(panel.spanMm);
    sweep_->setValue(panel.sweepMm);
    washout_->setValue(panel.washoutDegrees);
    pivot_->setValue(panel.washoutPivotPercent);
    ribCount_->setValue(panel.ribCount);
    stations_->setText(stationsText(panel.stationsMm));
    spars_->setRowCount(0);
    for (const Spar& spar : panel.spars)
        addSparRow(spar);
    leShape_->setCurrentIndex(int(panel.leadingEdge.shape));
    leSize_->setValue(panel.leadingEdge.sizeMm);
    teCut_->setCurrentIndex(int(panel.trailingEdge.cut));
    teValue_->setValue(panel.trailingEdge.value);
    holes_->setRowCount(0);
    for (const LighteningHole& hole : panel.holes)
        addHoleRow(hole);
    skin_->setValue(panel.skinMm);
    filling_ = wasFilling;
    panelChanged();
}

QSizeF RibSetWindow::sheetSize() const { return {sheetWidth_->value(), sheetHeight_->value()}; }

QStringList RibSetWindow::libraryRoots() const { return {normalFolder_.folder().text()}; }

// Why the numbers do not fit together (then no plan is drawn), empty when they do.
QString RibSetWindow::numbersProblem(const WingPanel& panel) const
{
    if (!stations())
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
    if (filling_)
        return;
    const WingPanel current = panel();
    teValue_->setSuffix(current.trailingEdge.cut == TrailingEdgeStock::Cut::Position ? tr(" % chord") : tr(" mm"));
    const QString numbers = numbersProblem(current);
    problem_ = numbers.isEmpty() ? sectionsProblem(current) : numbers;
    planView_->setPlan(numbers.isEmpty() ? std::optional(panelPlan(current)) : std::nullopt);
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
    writeFileAtomically(NativePath::fromText(fileName), bytes);
}

QString RibSetWindow::suggestedPath(const QString& suffix) const
{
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
        writeRibs(fileName);
    } catch (const VendrelError& error) {
        prompts().showWarning(
            tr("The ribs were not written to %1: %2").arg(QDir::toNativeSeparators(fileName), error.message()));
    }
}

void RibSetWindow::print()
{
    try {
        const std::vector<Rib> ribs = makePanelRibs();
        QPrinter printer(QPrinter::HighResolution);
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
        const WingPanel read = readPanelFile(fileName);
        const QFileInfo info(fileName);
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
        WingPanel saved = panel();
        for (QString* section : {&saved.rootSection, &saved.tipSection})
            *section = rebasedSection(*section, panelFolder_, info.absolutePath(), libraryRoots());
        writePanelFile(fileName, saved);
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
    storage_->addProperty(
        QStringLiteral("PanelFolder.Text"), [this] { return panelFolder_; },
        [this](const QString& text) {
            if (!text.isEmpty())
                panelFolder_ = text;
        });
    storage_->addProperty(
        QStringLiteral("PanelName.Text"), [this] { return panelName_; },
        [this](const QString& text) { panelName_ = text; });
    for (QDoubleSpinBox* spin : {sheetWidth_, sheetHeight_})
        storage_->addProperty(
            spin->objectName() + QStringLiteral(".Value"), [spin] { return numberText(spin->value()); },
            [spin](const QString& text) {
                bool ok = false;
                const double value = QLocale::c().toDouble(text, &ok);
                if (ok)
                    spin->setValue(value);
            });
    storage_->addProperty(
        QStringLiteral("Panel.Text"), [this] { return QString::fromUtf8(keptPanel_); },
        [this](const QString& text) { restorePanelText(text); });
}

void RibSetWindow::restorePanelText(const QString& text)
{
    if (text.isEmpty())
        return;
    try {
        setPanel(parsePanelText(text.toUtf8(), storeSection));
    } catch (const VendrelError& error) {
        prompts().showWarning(tr("The rib set kept from the last run could not be read: %1").arg(error.message()));
    }
}
