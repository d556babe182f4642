/*
 * Builds the form for editing a wing panel and converts between its widgets and a WingPanel both
 * ways. The widgets are the only store: panel() reads them afresh on each call, and setPanel
 * writes them. Edits arrive at numberChanged, which emits changed() unless filling_ is set. Code
 * that builds or fills many widgets sets filling_ first, so that listeners never see a half-filled
 * form. The spar and hole tables keep their values in cell widgets, not in table items.
 */
#include "ribs/ui/panelform.h"

#include "ribs/panelfile.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The order must match the headers given to makeTable in makeSpars and makeHoles. Rows are written
// and read back by these same numbers.
enum SparColumn { SparRoot, SparTip, SparWidth, SparDepth, SparSideColumn };
enum HoleColumn { HolePosition, HoleDiameter };


// Created without a parent; the layout in tableGroup gives it one.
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
    // An empty name that is not listed leaves index at -1, which clears the choice instead of
    // adding a blank entry.
    int index = combo->findText(name);
    if (index < 0 && !name.isEmpty()) {
        combo->addItem(name);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

// The cast is unchecked, so the cell must exist and hold a spin box. The spars' side column holds
// a combo box and must not be read this way.
double cellValue(const QTableWidget* table, int row, int column)
{
    return static_cast<QDoubleSpinBox*>(table->cellWidget(row, column))->value();
}

} // namespace

PanelForm::PanelForm(QWidget* parent) : QWidget(parent)
{
    // A signal sent while the groups are being built would otherwise reach numberChanged before
    // teCut_ and teValue_ exist, as makeStock creates them late.
    filling_ = true;
    auto* layout = new QVBoxLayout(this);
    for (QWidget* group : {makeSections(), makePlan(), makeSpars(), makeStock(), makeHoles()})
        layout->addWidget(group);
    layout->addStretch(1);
    filling_ = false;
}

QDoubleSpinBox* PanelForm::makeSpin(const char* name, double low, double high, int decimals, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(low, high);
    spin->setDecimals(decimals);
    spin->setSuffix(suffix);
    // The value is reported once the entry is finished, not at each key: typing 250 does not
    // announce 2 and 25 on the way.
    spin->setKeyboardTracking(false);
    connect(spin, &QDoubleSpinBox::valueChanged, this, &PanelForm::numberChanged);
    return spin;
}

// Sets the caller's member through the reference and returns the row that holds the combo and its
// browse button.
QWidget* PanelForm::sectionChoice(QComboBox*& combo, const char* name)
{
    combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    // Of a width of its own, whatever the length of a path browsed for.
    combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    combo->setMinimumWidth(170);
    connect(combo, &QComboBox::currentTextChanged, this, &PanelForm::numberChanged);
    auto* browse = new QPushButton(tr("Browse…"));
    // The click handler runs long after this method has returned, so it keeps the pointer itself
    // and not the reference parameter.
    QComboBox* chosen = combo;
    connect(browse, &QPushButton::clicked, this, [this, chosen] { browseSection(chosen); });
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo, 1);
    layout->addWidget(browse);
    return row;
}

QWidget* PanelForm::makeSections()
{
    auto* group = new QGroupBox(tr("Sections"));
    auto* form = new QFormLayout(group);
    form->addRow(tr("Root section:"), sectionChoice(rootSection_, "rootSection"));
    form->addRow(tr("Tip section:"), sectionChoice(tipSection_, "tipSection"));
    return group;
}

QWidget* PanelForm::makePlan()
{
    const QString mm = tr(" mm");
    auto* group = new QGroupBox(tr("Plan and ribs"));
    auto* form = new QFormLayout(group);
    rootChord_ = makeSpin("rootChord", 0, PanelLimits::maximumChordMm, 1, mm);
    tipChord_ = makeSpin("tipChord", 0, PanelLimits::maximumChordMm, 1, mm);
    span_ = makeSpin("span", 0, PanelLimits::maximumSpanMm, 1, mm);
    sweep_ = makeSpin("sweep", -PanelLimits::maximumSweepMm, PanelLimits::maximumSweepMm, 1, mm);
    // The range goes 5 degrees past the limit at both ends. A spin box silently clamps what it is
    // given, so a value just over the limit stays visible and reaches panel() as entered;
    // checkPanel, called by makeRibs, is where the panel is checked. The rib count has the same
    // kind of margin, 50 above its limit.
    washout_ = makeSpin("washout", -PanelLimits::maximumWashoutDegrees - 5, PanelLimits::maximumWashoutDegrees + 5, 2,
                        tr(" °"));
    pivot_ = makeSpin("washoutPivot", 0, 100, 1, tr(" % chord"));
    ribCount_ = new QSpinBox;
    ribCount_->setObjectName(QStringLiteral("ribCount"));
    ribCount_->setRange(0, PanelLimits::maximumRibs + 50);
    ribCount_->setKeyboardTracking(false);
    connect(ribCount_, &QSpinBox::valueChanged, this, &PanelForm::numberChanged);
    stations_ = new QLineEdit;
    stations_->setObjectName(QStringLiteral("stations"));
    stations_->setPlaceholderText(tr("evenly spaced"));
    stations_->setToolTip(tr("The stations of the ribs in mm from the root, separated by commas"));
    // Unlike the spin boxes, this field reports every keystroke, so panel() may be called while
    // the list is half typed.
    connect(stations_, &QLineEdit::textChanged, this, &PanelForm::numberChanged);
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

QDoubleSpinBox* PanelForm::makeCellSpin(double low, double high, double value, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox;
    spin->setRange(low, high);
    spin->setDecimals(1);
    spin->setSuffix(suffix);
    // Set before the signal is connected, so a new cell announces nothing itself and the method
    // adding the row does so once. It comes after setDecimals and is rounded to one decimal: 33.33
    // becomes 33.3.
    spin->setValue(value);
    spin->setFrame(false);
    spin->setKeyboardTracking(false);
    connect(spin, &QDoubleSpinBox::valueChanged, this, &PanelForm::numberChanged);
    return spin;
}

// Appends the spar as the last row. The table takes ownership of the cell widgets.
void PanelForm::addSparRow(const Spar& spar)
{
    const int row = spars_->rowCount();
    spars_->insertRow(row);
    spars_->setCellWidget(row, SparRoot, makeCellSpin(0, 100, spar.rootPercent, tr(" %")));
    spars_->setCellWidget(row, SparTip, makeCellSpin(0, 100, spar.tipPercent, tr(" %")));
    spars_->setCellWidget(row, SparWidth, makeCellSpin(0, 100, spar.widthMm, tr(" mm")));
    spars_->setCellWidget(row, SparDepth, makeCellSpin(0, 100, spar.depthMm, tr(" mm")));
    auto* side = new QComboBox;
    side->addItems({tr("top"), tr("bottom")});
    // Index 0 stands for the top side, and panel() reads it back by the same rule.
    side->setCurrentIndex(spar.side == SparSide::Top ? 0 : 1);
    side->setFrame(false);
    connect(side, &QComboBox::currentIndexChanged, this, &PanelForm::numberChanged);
    spars_->setCellWidget(row, SparSideColumn, side);
    // The header does not stretch this column, so it is widened here to fit the combo box; the max
    // means it never shrinks.
    spars_->setColumnWidth(SparSideColumn, std::max(spars_->columnWidth(SparSideColumn), side->sizeHint().width()));
    // Only now is the row complete. An earlier signal would let a listener call panel() and find
    // cells without widgets.
    numberChanged();
}

void PanelForm::addHoleRow(const LighteningHole& hole)
{
    const int row = holes_->rowCount();
    holes_->insertRow(row);
    holes_->setCellWidget(row, HolePosition, makeCellSpin(0, 100, hole.positionPercent, tr(" % chord")));
    holes_->setCellWidget(row, HoleDiameter, makeCellSpin(0, 100, hole.diameterPercent, tr(" % depth")));
    numberChanged();
}

QWidget* PanelForm::makeSpars()
{
    spars_ = makeTable({tr("Root"), tr("Tip"), tr("Width"), tr("Depth"), tr("From")}, "spars");
    spars_->horizontalHeader()->setSectionResizeMode(SparSideColumn, QHeaderView::Fixed);
    auto* add = new QPushButton(tr("Add spar"));
    auto* remove = new QPushButton(tr("Remove spar"));
    add->setObjectName(QStringLiteral("addSpar"));
    remove->setObjectName(QStringLiteral("removeSpar"));
    connect(add, &QPushButton::clicked, this, [this] { addSparRow(Spar{}); });
    connect(remove, &QPushButton::clicked, this, [this] {
        // Without a current cell currentRow() is -1 and the last row is taken. In an empty table
        // that gives -1 again, which removeRow ignores.
        const int row = spars_->currentRow() >= 0 ? spars_->currentRow() : spars_->rowCount() - 1;
        spars_->removeRow(row);
        // Removing a row sends none of the connected signals, so the change is announced by hand.
        numberChanged();
    });
    return tableGroup(tr("Spars (position in % of chord)"), spars_, add, remove);
}

QWidget* PanelForm::makeHoles()
{
    holes_ = makeTable({tr("Position"), tr("Diameter")}, "holes");
    auto* add = new QPushButton(tr("Add hole"));
    auto* remove = new QPushButton(tr("Remove hole"));
    add->setObjectName(QStringLiteral("addHole"));
    remove->setObjectName(QStringLiteral("removeHole"));
    connect(add, &QPushButton::clicked, this, [this] { addHoleRow(LighteningHole{}); });
    // Works as the spar button does: the current row, else the last, with the change announced by
    // hand.
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = holes_->currentRow() >= 0 ? holes_->currentRow() : holes_->rowCount() - 1;
        holes_->removeRow(row);
        numberChanged();
    });
    return tableGroup(tr("Lightening holes"), holes_, add, remove);
}

QWidget* PanelForm::makeStock()
{
    auto* group = new QGroupBox(tr("Stock and sheeting"));
    auto* form = new QFormLayout(group);
    leShape_ = new QComboBox;
    leShape_->setObjectName(QStringLiteral("leadingEdgeShape"));
    // The items must stay in the order of LeadingEdgeStock::Shape, since panel() and setPanel
    // convert between index and enum by a plain cast. The trailing-edge items below depend on
    // TrailingEdgeStock::Cut in the same way.
    leShape_->addItems({tr("none"), tr("square"), tr("round")});
    leSize_ = makeSpin("leadingEdgeSize", 0, 100, 1, tr(" mm"));
    teCut_ = new QComboBox;
    teCut_->setObjectName(QStringLiteral("trailingEdgeCut"));
    teCut_->addItems({tr("none"), tr("at a depth"), tr("at a position")});
    // One box serves both meanings of the value; numberChanged switches its suffix to suit the
    // chosen cut.
    teValue_ = makeSpin("trailingEdgeValue", 0, 100, 1, tr(" mm"));
    skin_ = makeSpin("skin", 0, 20, 2, tr(" mm"));
    // Connected after the items are in, because adding the first items to an empty combo box
    // already moves its index from -1 to 0.
    for (QComboBox* combo : {leShape_, teCut_})
        connect(combo, &QComboBox::currentIndexChanged, this, &PanelForm::numberChanged);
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

void PanelForm::browseSection(QComboBox* combo)
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Section file"), browseFolder_,
                                                      tr("Section files (*.dat *.epr *.txt);;All files (*)"));
    // A cancelled dialog returns an empty string, and the present choice stays.
    if (!file.isEmpty())
        chooseSection(combo, QDir::toNativeSeparators(file));
}

// Tells an empty field from an unreadable one: the first gives an empty list, the second nullopt,
// and a single bad entry is enough for that.
std::optional<std::vector<double>> PanelForm::stations() const
{
    std::vector<double> stations;
    // Commas, semicolons and spaces all separate, so "0, 60;120 200" gives four stations. The
    // decimal sign is therefore a point in every locale: "60,5" reads as the two stations 60 and
    // 5.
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

WingPanel PanelForm::panel() const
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
    // An unreadable list counts as no list here; a caller who needs to know the difference must
    // ask stations().
    panel.stationsMm = stations().value_or(std::vector<double>{});
    // Stations typed in take precedence over the number box: with "0, 80, 200" the count is 3
    // whatever the box shows.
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

// The boxes clamp to their ranges and round to their decimals, so panel() may not return quite
// what was set: a root chord of 200.04 comes back as 200.0.
void PanelForm::setPanel(const WingPanel& panel)
{
    // The former state is put back at the end instead of plain false, so a call made while the
    // form is already being filled does not end the silence early.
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
    stations_->setText(panelNumberList(panel.stationsMm));
    // The old rows go first, as addSparRow only appends.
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
    // One announcement stands for the whole panel. It also sets the suffix of the trailing-edge
    // value, which was held back while filling_ was set.
    numberChanged();
}

void PanelForm::listSections(const QStringList& names)
{
    const bool wasFilling = std::exchange(filling_, true);
    for (QComboBox* combo : {rootSection_, tipSection_}) {
        // clear() loses the choice, so it is kept and chosen again. A browsed path that is not
        // among the names is added back, and an empty choice stays empty although addItems selects
        // the first item.
        const QString chosen = combo->currentText();
        combo->clear();
        combo->addItems(names);
        chooseSection(combo, chosen);
    }
    // Nothing is announced, because each combo box ends with the text it had before.
    filling_ = wasFilling;
}

// The trailing-edge value is a depth in mm or a position in % of chord.
void PanelForm::numberChanged()
{
    if (filling_)
        return;
    // Only the unit changes, not the number: 10 mm becomes 10 % of chord. A new suffix does not
    // alter the value, so this does not call back into the method.
    teValue_->setSuffix(TrailingEdgeStock::Cut(teCut_->currentIndex()) == TrailingEdgeStock::Cut::Position
                            ? tr(" % chord")
                            : tr(" mm"));
    emit changed();
}
