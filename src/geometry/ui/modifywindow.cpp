/*
 * Lets the user switch shaping operations on for one section and see the outcome before passing it
 * on. A change to an operation's control leads to refresh, which rebuilds result_ from before_
 * through options() and modifySection, then updates the plots, the figures, the problem line and
 * the buttons. Each refresh starts again from before_, so operations do not pile up from one
 * change to the next. The outcome leaves by the signals applyWanted and saveAsWanted. Code that
 * sets several controls at once blocks their signals and calls refresh once at the end.
 */
#include "geometry/ui/modifywindow.h"

#include "compare/ui/zoomplot.h"
#include "geometry/basesection.h"
#include "geometry/curvature.h"
#include "geometry/normalisation.h"
#include "geometry/sectiondetails.h"
#include "geometry/sectionoutline.h"
#include "geometry/shapingerror.h"
#include "geometry/ui/curvatureplot.h"
#include "library/catalogue.h"
#include "settings/ui/formstorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor kBeforeColour(110, 110, 110);
const QColor kAfterColour(0, 0, 0);

QDoubleSpinBox* makeSpin(const QString& name, ValueRange range, double value, int decimals, double step,
                         const QString& suffix = {})
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    spin->setRange(range.minimum, range.maximum);
    spin->setDecimals(decimals);
    spin->setSingleStep(step);
    // The box holds a value to its range and rounds it to its decimals, so both are set first.
    // Callers connect the box only afterwards, so the start value sets off no refresh.
    spin->setValue(value);
    spin->setSuffix(suffix);
    return spin;
}

// The points on a chord, for the plot; as listed when the chord has no length.
std::vector<QPointF> plotPoints(const std::vector<SectionPoint>& points, const std::optional<SectionChord>& chord)
{
    // pointsOnChord can come back without points too, and the points as listed serve then as well.
    // shown may refer into onChord, which therefore has to live until the loop is done.
    std::optional<std::vector<SectionPoint>> onChord = chord ? pointsOnChord(points, *chord) : std::nullopt;
    const std::vector<SectionPoint>& shown = onChord ? *onChord : points;
    std::vector<QPointF> result;
    result.reserve(shown.size());
    for (const SectionPoint& point : shown)
        result.emplace_back(double(point.x), double(point.y));
    return result;
}

// A failure ends here, so that a section without a curvature does not keep the other one from
// being plotted.
SectionCurvature curvatureOrNone(const std::vector<SectionPoint>& points)
{
    try {
        return points.empty() ? SectionCurvature{} : sectionCurvature(points);
    } catch (const VendrelError&) {
        return {}; // no chord: the plot stays empty for it, the problem line says why
    }
}

// An absent figure shows as a dash, so that it cannot be taken for a measured 0.
QString figureText(const std::optional<double>& value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("\u2014");
}

// The rows of the figures table: the label and the text of one section's figure.
struct FigureRow {
    const char* label; // marked for translation in the context "ModifyWindow"
    std::function<QString(const SectionDetails&)> text;
};

// makeViews and showFigures both take the number and order of rows from this list, so a new figure
// needs only a new entry. The labels are translated when makeViews passes them to tr.
const std::vector<FigureRow>& figureRows()
{
    static const std::vector<FigureRow> rows{
        {QT_TRANSLATE_NOOP("ModifyWindow", "Thickness %"),
         [](const SectionDetails& d) { return figureText(d.thicknessPercent, 2); }},
        {QT_TRANSLATE_NOOP("ModifyWindow", "  at %"),
         [](const SectionDetails& d) { return figureText(d.thicknessPositionPercent, 1); }},
        {QT_TRANSLATE_NOOP("ModifyWindow", "Camber %"),
         [](const SectionDetails& d) { return figureText(d.camberPercent, 2); }},
        {QT_TRANSLATE_NOOP("ModifyWindow", "  at %"),
         [](const SectionDetails& d) { return figureText(d.camberPositionPercent, 1); }},
        {QT_TRANSLATE_NOOP("ModifyWindow", "Nose radius %"),
         [](const SectionDetails& d) { return figureText(d.leadingEdgeRadiusPercent, 2); }},
        {QT_TRANSLATE_NOOP("ModifyWindow", "TE gap %"),
         [](const SectionDetails& d) { return figureText(d.trailingEdgeGapPercent, 2); }},
        {QT_TRANSLATE_NOOP("ModifyWindow", "Points"),
         [](const SectionDetails& d) { return QString::number(d.pointCount); }},
    };
    return rows;
}

} // namespace

// An unticked row gives no value at all, whatever its box shows, and an absent value leaves that
// property of the section as it is.
std::optional<double> ModifyWindow::OptionalValue::current() const
{
    if (!on->isChecked())
        return std::nullopt;
    return value->value();
}

ModifyWindow::ModifyWindow(const NativePath& normalFolder, const NativePath& originalFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , normalFolder_(normalFolder)
    , originalFolder_(originalFolder)
{
    setWindowTitle(tr("Modify"));
    setObjectName(QStringLiteral("ModifyWindow"));
    buildControls();
    reloadBlendChoices();
    // keepSettings finds most controls with findChildren, so they must already be built and belong
    // to this window.
    keepSettings();
    // Comes last because it reads the operation groups and writes to the plots, the table and the
    // buttons. before_ is still empty here, so the window opens with its "No section on show."
    // line.
    refresh(true);
}

ModifyWindow::~ModifyWindow()
{
    // The stored functions reach into the controls, so the storage goes while they still exist;
    // the child widgets are deleted later, by the QWidget base class.
    storage_.reset();
}

void ModifyWindow::buildControls()
{
    auto* operations = new QScrollArea;
    operations->setWidget(makeOperations());
    operations->setWidgetResizable(true);
    // Has to follow setWidget, as widget() is null before it. A panel that prefers 300 pixels
    // gives a minimum of 324.
    operations->setMinimumWidth(operations->widget()->sizeHint().width() + 24);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(operations);
    splitter->addWidget(makeViews());
    // Extra width goes to the views; the operations keep theirs.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    problemLabel_ = new QLabel;
    problemLabel_->setObjectName(QStringLiteral("problem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->setStyleSheet(QStringLiteral("color: #b00000"));

    // The widgets were made without a parent; adding them to this layout makes the window their
    // owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(problemLabel_);
    layout->addWidget(makeButtons());
}

QGroupBox* ModifyWindow::makeGroup(const QString& title, const QString& name)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    group->setCheckable(true);
    group->setChecked(false);
    // Connected only after setChecked(false): setCheckable turns the group on, and switching it
    // off would otherwise run refresh before the plots and buttons exist.
    connect(group, &QGroupBox::toggled, this, [this] { refresh(false); });
    return group;
}

QWidget* ModifyWindow::makeOperations()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    // Connections keep a copy of this lambda beyond the function, so it captures nothing but the
    // window. watch and optionalRow capture by reference and must not be handed to a connection.
    const auto changed = [this] { refresh(false); };
    const auto watch = [&](QDoubleSpinBox* spin) {
        connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
        return spin;
    };

    normaliseGroup_ = makeGroup(tr("1. &Normalise"), QStringLiteral("normalise"));
    auto* normaliseForm = new QVBoxLayout(normaliseGroup_);
    normaliseForm->addWidget(new QLabel(tr("Leading edge to (0, 0), trailing edge to (1, 0).")));

    repanelGroup_ = makeGroup(tr("2. &Repanel"), QStringLiteral("repanel"));
    pointCount_ = new QSpinBox;
    pointCount_->setObjectName(QStringLiteral("pointCount"));
    pointCount_->setRange(int(ModifyRanges::pointCount.minimum), int(ModifyRanges::pointCount.maximum));
    // The start values come from the option structs' own defaults, so a default changed there also
    // changes here.
    pointCount_->setValue(RepanelOptions{}.pointCount);
    connect(pointCount_, &QSpinBox::valueChanged, this, changed);
    leadingEdgeBunching_ = watch(makeSpin(QStringLiteral("leadingEdgeBunching"), ModifyRanges::bunching,
                                          RepanelOptions{}.leadingEdgeBunching, 2, 0.1));
    trailingEdgeBunching_ = watch(makeSpin(QStringLiteral("trailingEdgeBunching"), ModifyRanges::bunching,
                                           RepanelOptions{}.trailingEdgeBunching, 2, 0.1));
    auto* repanelForm = new QFormLayout(repanelGroup_);
    repanelForm->addRow(tr("Points:"), pointCount_);
    repanelForm->addRow(tr("Bunching at the nose:"), leadingEdgeBunching_);
    repanelForm->addRow(tr("Bunching at the trailing edge:"), trailingEdgeBunching_);

    thicknessCamberGroup_ = makeGroup(tr("3. &Thickness and camber"), QStringLiteral("thicknessCamber"));
    auto* thicknessForm = new QFormLayout(thicknessCamberGroup_);
    // One row is a tick box and its number. The names must differ because settings are kept by
    // them: "thickness" is the number and "thicknessOn" the tick.
    const auto optionalRow = [&](OptionalValue& row, const QString& label, const QString& name, ValueRange range,
                                 double value) {
        row.on = new QCheckBox(label);
        row.on->setObjectName(name + QStringLiteral("On"));
        row.value = watch(makeSpin(name, range, value, 2, 0.1, QStringLiteral(" %")));
        connect(row.on, &QCheckBox::toggled, this, changed);
        thicknessForm->addRow(row.on, row.value);
    };
    // These four start values hold only until offerSectionFigures puts the section's own figures
    // in their place.
    optionalRow(thickness_, tr("Thickness"), QStringLiteral("thickness"), ModifyRanges::thicknessPercent, 12);
    optionalRow(thicknessAt_, tr("at"), QStringLiteral("thicknessAt"), ModifyRanges::positionPercent, 30);
    optionalRow(camber_, tr("Camber"), QStringLiteral("camber"), ModifyRanges::camberPercent, 2);
    optionalRow(camberAt_, tr("at"), QStringLiteral("camberAt"), ModifyRanges::positionPercent, 40);

    gapGroup_ = makeGroup(tr("4. Trailing-edge &gap"), QStringLiteral("trailingEdgeGap"));
    gap_ = watch(makeSpin(QStringLiteral("gap"), ModifyRanges::gapPercent, 0.5, 3, 0.05, QStringLiteral(" %")));
    gapBlend_ = watch(makeSpin(QStringLiteral("gapBlend"), ModifyRanges::blendChordFraction,
                               TrailingEdgeGapOptions{}.blendChordFraction, 2, 0.05));
    auto* gapForm = new QFormLayout(gapGroup_);
    gapForm->addRow(tr("Gap:"), gap_);
    gapForm->addRow(tr("Blending distance (chords):"), gapBlend_);

    noseGroup_ = makeGroup(tr("5. Nose &radius"), QStringLiteral("noseRadius"));
    noseFactor_ = watch(makeSpin(QStringLiteral("noseFactor"), ModifyRanges::noseFactor, 1, 2, 0.05));
    noseBlend_ = watch(makeSpin(QStringLiteral("noseBlend"), ModifyRanges::blendChordFraction,
                                NoseRadiusOptions{}.blendChordFraction, 2, 0.05));
    auto* noseForm = new QFormLayout(noseGroup_);
    noseForm->addRow(tr("Factor:"), noseFactor_);
    noseForm->addRow(tr("Blending distance (chords):"), noseBlend_);

    flapGroup_ = makeGroup(tr("6. &Flap"), QStringLiteral("flap"));
    hingeX_ = watch(makeSpin(QStringLiteral("hingeX"), ModifyRanges::hingeXPercent, FlapOptions{}.hingeXPercent, 1, 1,
                             tr(" % of chord")));
    hingeY_ = watch(makeSpin(QStringLiteral("hingeY"), ModifyRanges::hingeYPercent,
                             FlapOptions{}.hingeYPercentOfThickness, 1, 5, tr(" % of thickness")));
    flapAngle_ = watch(makeSpin(QStringLiteral("flapAngle"), ModifyRanges::flapAngleDegrees, 0, 1, 1,
                                QStringLiteral("\u00b0")));
    auto* flapForm = new QFormLayout(flapGroup_);
    flapForm->addRow(tr("Hinge at x:"), hingeX_);
    flapForm->addRow(tr("Hinge above the lower surface:"), hingeY_);
    flapForm->addRow(tr("Angle (down > 0):"), flapAngle_);

    blendGroup_ = makeGroup(tr("7. &Blend"), QStringLiteral("blend"));
    blendSection_ = new QComboBox;
    blendSection_->setObjectName(QStringLiteral("blendSection"));
    blendSection_->setMaxVisibleItems(20);
    connect(blendSection_, &QComboBox::currentIndexChanged, this, &ModifyWindow::chooseBlendSection);
    blendRatio_ = watch(makeSpin(QStringLiteral("blendRatio"), ModifyRanges::blendRatioPercent, 50, 1, 5,
                                 QStringLiteral(" %")));
    auto* blendForm = new QFormLayout(blendGroup_);
    blendForm->addRow(tr("With:"), blendSection_);
    blendForm->addRow(tr("Towards it by:"), blendRatio_);

    for (QGroupBox* group : {normaliseGroup_, repanelGroup_, thicknessCamberGroup_, gapGroup_, noseGroup_, flapGroup_,
                             blendGroup_})
        column->addWidget(group);
    column->addStretch(1);
    return panel;
}

QWidget* ModifyWindow::makeViews()
{
    plot_ = new ZoomPlot;
    plot_->setObjectName(QStringLiteral("plot"));
    curvature_ = new CurvaturePlot;
    curvature_->setObjectName(QStringLiteral("curvature"));
    curvatureScale_ = new QComboBox;
    curvatureScale_->setObjectName(QStringLiteral("curvatureScale"));
    curvatureScale_->addItems({tr("Linear"), tr("Logarithmic")});
    // The choice is told by its index, as the item texts are translated; Logarithmic must stay the
    // second item.
    connect(curvatureScale_, &QComboBox::currentIndexChanged, this,
            [this](int index) { curvature_->setLogarithmic(index == 1); });
    auto* fit = new QPushButton(tr("F&it"));
    fit->setObjectName(QStringLiteral("fit"));
    connect(fit, &QPushButton::clicked, plot_, &ZoomPlot::fitToCurves);

    figures_ = new QTableWidget(int(figureRows().size()), 2);
    figures_->setObjectName(QStringLiteral("figures"));
    figures_->setHorizontalHeaderLabels({tr("Before"), tr("After")});
    QStringList labels;
    for (const FigureRow& row : figureRows())
        labels << tr(row.label);
    figures_->setVerticalHeaderLabels(labels);
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figures_->setMaximumWidth(260);

    auto* curvatureBar = new QHBoxLayout;
    auto* scaleLabel = new QLabel(tr("Curvature &scale:"));
    scaleLabel->setBuddy(curvatureScale_);
    curvatureBar->addWidget(scaleLabel);
    curvatureBar->addWidget(curvatureScale_);
    curvatureBar->addStretch(1);
    curvatureBar->addWidget(fit);

    // The outline takes the whole width (a section is long and flat); the
    // figures sit beside the curvature under it.
    auto* curvatureColumn = new QVBoxLayout;
    curvatureColumn->addLayout(curvatureBar);
    curvatureColumn->addWidget(curvature_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(figures_);
    bottom->addLayout(curvatureColumn, 1);

    auto* views = new QWidget;
    auto* column = new QVBoxLayout(views);
    column->setContentsMargins(0, 0, 0, 0);
    // Stretch 3 to 2: of 500 pixels to share, the outline gets about 300 and the row under it
    // about 200.
    column->addWidget(plot_, 3);
    column->addLayout(bottom, 2);
    return views;
}

QWidget* ModifyWindow::makeButtons()
{
    nameEdit_ = new QLineEdit;
    nameEdit_->setObjectName(QStringLiteral("name"));
    apply_ = new QPushButton(tr("&Apply to the section"));
    apply_->setObjectName(QStringLiteral("apply"));
    saveAs_ = new QPushButton(tr("Sa&ve as\u2026"));
    saveAs_->setObjectName(QStringLiteral("saveAs"));
    auto* close = new QPushButton(tr("&Close"));
    close->setObjectName(QStringLiteral("close"));
    // Both buttons read result_ at the moment of the click, so they send what the last refresh
    // produced. The name loses its outer blanks and may be empty.
    connect(apply_, &QPushButton::clicked, this, [this] { emit applyWanted(result_); });
    connect(saveAs_, &QPushButton::clicked, this, [this] { emit saveAsWanted(nameEdit_->text().trimmed(), result_); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = new QLabel(tr("&Name line:"));
    nameLabel->setBuddy(nameEdit_);
    row->addWidget(nameLabel);
    row->addWidget(nameEdit_, 1);
    row->addWidget(apply_);
    row->addWidget(saveAs_);
    row->addWidget(close);
    return bar;
}

// Every control is kept by its object name; the blend's second section by its list text.
void ModifyWindow::keepSettings()
{
    storage_ = std::make_unique<FormStorage>(this, QStringLiteral("ModifyWindow"), QSize(1100, 680));
    // A group is kept under a key such as "repanel.Checked" as 1 or 0, and text other than 1 reads
    // as off. Groups added later are picked up here too, provided they have an object name of
    // their own.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        storage_->addProperty(group->objectName() + QStringLiteral(".Checked"),
                              [group] { return QString::number(int(group->isChecked())); },
                              [group](const QString& text) { group->setChecked(text.trimmed() == QStringLiteral("1")); });
    for (QCheckBox* box : findChildren<QCheckBox*>())
        storage_->addCheckState(box);
    for (QDoubleSpinBox* spin : findChildren<QDoubleSpinBox*>())
        storage_->addNumberValue(spin);
    // pointCount_ is a QSpinBox, which the search for QDoubleSpinBox above does not find, so it is
    // added by hand.
    storage_->addProperty(QStringLiteral("pointCount.Value"), [this] { return QString::number(pointCount_->value()); },
                          [this](const QString& text) {
                              bool ok = false;
                              const int value = text.toInt(&ok);
                              // Text that is no whole number leaves the box as it was; a number
                              // outside the range is brought to the nearest limit by setValue.
                              if (ok)
                                  pointCount_->setValue(value);
                          });
    // The list repeats the combo's items in the order makeViews adds them, but in fixed words that
    // do not pass through tr.
    storage_->addComboChoice(curvatureScale_, QStringLiteral("curvatureScale.Text"),
                             {QStringLiteral("Linear"), QStringLiteral("Logarithmic")});
    storage_->addComboText(blendSection_, QStringLiteral("blendSection.Text"));
}

void ModifyWindow::reloadBlendChoices()
{
    const QString current = blendSection_->currentText();
    // Clearing and filling move the current index; without the blocker each move would run
    // chooseBlendSection.
    const QSignalBlocker blocker(blendSection_);
    blendSection_->clear();
    blendSection_->addItem(QString());
    const struct {
        const NativePath& folder;
        QByteArray suffix;
        QString library;
    } libraries[] = {{normalFolder_, QByteArrayLiteral(".dat"), QStringLiteral("Normal")},
                     {originalFolder_, QByteArrayLiteral(".epr"), QStringLiteral("Original")}};
    for (const auto& library : libraries) {
        // A library without a folder adds nothing, so the list may hold just the blank entry.
        if (library.folder.isEmpty())
            continue;
        // The item's data carries the path that chooseBlendSection reads the file from. The text
        // is for show, and its prefix keeps sections of the same name in the two libraries apart.
        for (const LibraryEntry& entry : listLibraryFiles(library.folder, library.suffix))
            blendSection_->addItem(QStringLiteral("%1: %2").arg(library.library, entry.displayName),
                                   library.folder.child(entry.fileName).bytes());
    }
    // findText gives -1 for a text that is no longer listed, which becomes 0, the blank entry.
    blendSection_->setCurrentIndex(std::max(0, blendSection_->findText(current)));
}

// The file is read once, when it is chosen, and its points stay in blendWith_ for later refreshes.
// The blank entry has no path, so it leaves blendWith_ empty.
void ModifyWindow::chooseBlendSection(int index)
{
    const QByteArray path = blendSection_->itemData(index).toByteArray();
    blendWith_.clear();
    if (!path.isEmpty()) {
        const NativePath file = NativePath(path);
        blendWith_ = pointsAsShown(blendSection_->itemText(index), readSectionFile(file).points);
    }
    refresh(false);
}

void ModifyWindow::setBlendSection(const QString& label, std::vector<SectionPoint> points)
{
    // Without the blocker setCurrentIndex would run chooseBlendSection, which finds no path on
    // this item and would refresh with an empty blendWith_ before the points are in place.
    const QSignalBlocker blocker(blendSection_);
    blendSection_->addItem(label); // no file behind it: the points come with it
    blendSection_->setCurrentIndex(blendSection_->count() - 1);
    blendWith_ = std::move(points);
    refresh(false);
}

void ModifyWindow::setSection(const QString& name, std::vector<SectionPoint> points)
{
    // Has to be read before before_ is replaced. Only the step from no section to a section asks
    // the plot to refit; going from one section to the next does not.
    const bool first = before_.empty();
    name_ = name;
    before_ = std::move(points);
    nameEdit_->setText(name.trimmed() + QStringLiteral(" mod"));
    // Comes before refresh, so that the result is worked out with the new section's figures in the
    // boxes.
    offerSectionFigures();
    refresh(first);
}

// A value that is not switched on starts from the section's own figure, so
// that switching it on is a change from where the section stands.
void ModifyWindow::offerSectionFigures()
{
    const SectionDetails details = computeSectionDetails(before_);
    const auto offer = [](OptionalValue& row, const std::optional<double>& figure) {
        // A ticked value is the user's own and is kept from one section to the next; without a
        // figure the box keeps what it had.
        if (row.on->isChecked() || !figure)
            return;
        // Each setValue would otherwise refresh, up to four times in a row; both callers refresh
        // once afterwards. The box rounds to two decimals, so a thickness of 12.346 % is offered
        // as 12.35 %.
        const QSignalBlocker blocker(row.value);
        row.value->setValue(*figure);
    };
    offer(thickness_, details.thicknessPercent);
    offer(thicknessAt_, details.thicknessPositionPercent);
    offer(camber_, details.camberPercent);
    offer(camberAt_, details.camberPositionPercent);
}

void ModifyWindow::switchOperationsOff()
{
    for (QGroupBox* group : {normaliseGroup_, repanelGroup_, thicknessCamberGroup_, gapGroup_, noseGroup_, flapGroup_,
                             blendGroup_}) {
        // Blocked so that switching off several groups ends in the single refresh below, not in
        // one for each group.
        const QSignalBlocker blocker(group);
        group->setChecked(false);
    }
    // Only the groups were switched off: ticks inside the thickness and camber group stay, and the
    // values of ticked rows are left alone here.
    offerSectionFigures();
    refresh(false);
}

void ModifyWindow::clearSection()
{
    name_.clear();
    before_.clear();
    nameEdit_->clear();
    // With before_ empty, refresh empties result_ as well and both output buttons go grey. The
    // next setSection then counts as the first again.
    refresh(false);
}

// An operation whose group is off stays unset in the options, whatever its boxes show. The structs
// are filled by position, so the values must follow the order of their members; two swapped
// numbers would still compile.
ModifyOptions ModifyWindow::options() const
{
    ModifyOptions o;
    o.normalise = normaliseGroup_->isChecked();
    if (repanelGroup_->isChecked())
        o.repanel = RepanelOptions{pointCount_->value(), leadingEdgeBunching_->value(), trailingEdgeBunching_->value()};
    // With the group on but no row ticked, the options are present and each of their four values
    // is absent.
    if (thicknessCamberGroup_->isChecked())
        o.thicknessCamber = ThicknessCamberOptions{thickness_.current(), thicknessAt_.current(), camber_.current(),
                                                   camberAt_.current()};
    if (gapGroup_->isChecked())
        o.trailingEdgeGap = TrailingEdgeGapOptions{gap_->value(), gapBlend_->value()};
    if (noseGroup_->isChecked())
        o.noseRadius = NoseRadiusOptions{noseFactor_->value(), noseBlend_->value()};
    if (flapGroup_->isChecked())
        o.flap = FlapOptions{hingeX_->value(), hingeY_->value(), flapAngle_->value()};
    // Only the ratio travels in the options; refresh hands the second section's points to
    // modifySection separately.
    if (blendGroup_->isChecked())
        o.blendRatioPercent = blendRatio_->value();
    return o;
}

void ModifyWindow::refresh(bool refit)
{
    // Cleared first, so that a failed run leaves no result rather than the one from earlier
    // settings. result_ is assigned only when modifySection returns; otherwise the error's message
    // becomes the problem line.
    result_.clear();
    problem_.clear();
    if (before_.empty()) {
        problem_ = tr("No section on show.");
    } else {
        try {
            result_ = modifySection(before_, options(), &blendWith_);
        } catch (const VendrelError& error) {
            problem_ = error.message();
        }
    }
    // These three read result_ and problem_, so they run only once both are settled.
    showPlots(refit);
    showFigures();
    showProblem();
}

void ModifyWindow::showPlots(bool refit)
{
    // Both outlines are drawn on the chord of the section before. Putting the result on a chord of
    // its own would hide how far its ends have moved.
    const std::optional<SectionChord> chord = before_.empty() ? std::nullopt : sectionChord(before_);
    std::vector<PlotCurve> curves;
    if (!before_.empty())
        curves.push_back({tr("Before"), kBeforeColour, plotPoints(before_, chord), false, true});
    if (!result_.empty()) {
        // A normalised result is on its own chord already: the one the section before is shown on.
        const std::optional<SectionChord> afterChord = normaliseGroup_->isChecked() ? std::nullopt : chord;
        curves.push_back({tr("After"), kAfterColour, plotPoints(result_, afterChord), true, false});
    }
    plot_->setCurves(std::move(curves), refit);

    // The curvatures are taken from the points as they stand, not from those mapped for the
    // outline. The section before goes in first, as CurvaturePlot paints in list order and the
    // solid line then lies on top.
    std::vector<CurvaturePlot::Curve> curvatures;
    if (!before_.empty())
        curvatures.push_back({tr("Before"), curvatureOrNone(before_), true});
    if (!result_.empty())
        curvatures.push_back({tr("After"), curvatureOrNone(result_), false});
    curvature_->setCurves(std::move(curvatures));
}

void ModifyWindow::showFigures()
{
    // The order must match the table's headers, Before and After.
    const std::vector<SectionPoint>* sections[] = {&before_, &result_};
    for (int column = 0; column < 2; ++column) {
        const std::vector<SectionPoint>& points = *sections[column];
        const SectionDetails details = points.empty() ? SectionDetails{} : computeSectionDetails(points);
        for (std::size_t row = 0; row < figureRows().size(); ++row) {
            // Without a section the whole column is blank, which differs from the dash that marks
            // a single figure that could not be given.
            const QString text = points.empty() ? QString() : figureRows()[row].text(details);
            // The table takes ownership of the new item and deletes the one it replaces, so no
            // pointer to a cell's item may be kept across a refresh.
            figures_->setItem(int(row), column, new QTableWidgetItem(text));
        }
    }
}

void ModifyWindow::showProblem()
{
    problemLabel_->setText(problem_);
    // An empty result_ disables both buttons, so neither signal is sent by a click without points
    // to pass on.
    apply_->setEnabled(!result_.empty());
    saveAs_->setEnabled(!result_.empty());
}
