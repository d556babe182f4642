/*
 * Lets the user set up a section template, see every page of it, and print it or write it as a
 * PDF. The controls hold the state: choices() reads them, and each preview, print or save builds
 * the template anew from there. A change in a control leads to choicesChanged(), whose repaint
 * ends in paintPreview(), where the status text and the print button are settled. Preview and
 * output share one printer object, so setUpPrinter() must run before the repaint when the paper,
 * orientation or destination changes.
 */
#include "output/ui/templatedialog.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "base/prompts.h"
#include "output/outputtexts.h"
#include "output/sectiontemplate.h"
#include "output/templatelayout.h"
#include "output/ui/outputdialogs.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A4 has to stay in this list: applyChoices() falls back to it when the stored paper is not
// offered.
const QList<QPageSize::PageSizeId> offeredPapers{QPageSize::A3, QPageSize::A4, QPageSize::A5,
                                                  QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid};

QDoubleSpinBox* millimetreSpin(QWidget* parent, const QString& name, double lowest, double highest, int decimals)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(lowest, highest);
    spin->setDecimals(decimals);
    spin->setSuffix(QStringLiteral(" mm"));
    // Without keyboard tracking a typed value is reported once editing ends, so typing 250 does
    // not lay out the pages for 2 and 25 on the way.
    spin->setKeyboardTracking(false);
    return spin;
}

// What cannot be printed is said on the one preview page, so that the pages
// of an earlier choice are not left in sight as if they still held.
void paintRefusal(QPrinter& printer, const QString& message)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return; // the status line still says why
    const QRect page = painter.viewport();
    // A tenth of the page width on all four sides: 19 mm on an upright A4 page with 10 mm margins,
    // which leaves 190 mm to paint on.
    const int margin = page.width() / 10;
    QFont font = painter.font();
    font.setPointSize(14);
    painter.setFont(font);
    painter.drawText(page.adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
                     OutputTexts::tr("Nothing to print.\n\n%1").arg(message));
}

} // namespace

TemplateDialog::TemplateDialog(const QString& sectionName, const std::vector<SectionPoint>& points,
                               std::optional<double> thicknessPercent, Prompts& prompts, QWidget* parent)
    : QDialog(parent), sectionName_(sectionName), points_(points), thicknessPercent_(thicknessPercent),
      prompts_(prompts)
{
    setObjectName(QStringLiteral("TemplateDialog"));
    setWindowTitle(tr("Print template"));
    // The order matters: the controls must exist before the stored choices are put in, and
    // setUpPrinter() reads the controls. applyChoices() keeps their signals quiet, so the first
    // preview needs the call to choicesChanged() here.
    buildControls();
    applyChoices(readTemplateChoices(SettingsStore()));
    setUpPrinter();
    choicesChanged();
    resize(960, 720);
}

TemplateDialog::~TemplateDialog() = default;

void TemplateDialog::buildControls()
{
    chord_ = millimetreSpin(this, QStringLiteral("ChordSpin"), minimumChordMm, maximumChordMm, 1);
    chordLine_ = new QCheckBox(tr("Chord line"), this);
    chordLine_->setObjectName(QStringLiteral("ChordLineCheck"));
    grid_ = new QCheckBox(tr("10 mm grid"), this);
    grid_->setObjectName(QStringLiteral("GridCheck"));
    skinInset_ = new QCheckBox(tr("Skin inset"), this);
    skinInset_->setObjectName(QStringLiteral("SkinInsetCheck"));
    skin_ = millimetreSpin(this, QStringLiteral("SkinSpin"), 0, 50, 2);
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("PaperCombo"));
    // The key in the item data is what choices() returns and the settings keep; the name is only
    // for display.
    for (QPageSize::PageSizeId id : offeredPapers)
        paper_->addItem(QPageSize::name(id), QPageSize::key(id));
    orientation_ = new QComboBox(this);
    orientation_->setObjectName(QStringLiteral("OrientationCombo"));
    orientation_->addItems({tr("Portrait"), tr("Landscape")});
    destination_ = new QComboBox(this);
    destination_->setObjectName(QStringLiteral("DestinationCombo"));
    // An empty printer name as item data stands for the PDF. It has to be the first entry, because
    // applyChoices() falls back to index 0.
    destination_->addItem(tr("Save as PDF"), QString());
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        destination_->addItem(name, name);

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setViewMode(QPrintPreviewWidget::AllPagesView);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLabel"));
    status_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Chord:"), chord_);
    form->addRow(chordLine_);
    form->addRow(grid_);
    form->addRow(skinInset_, skin_);
    form->addRow(tr("P&aper:"), paper_);
    form->addRow(tr("&Orientation:"), orientation_);
    form->addRow(tr("P&rint to:"), destination_);
    form->addRow(status_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    printButton_ = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    printButton_->setObjectName(QStringLiteral("PrintButton"));
    // The button leads to printOrSave() and not straight to accept(), so the dialog stays open
    // when the user backs out of the next question or the output fails.
    connect(printButton_, &QPushButton::clicked, this, &TemplateDialog::printOrSave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addStretch();
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(preview_, 1);

    // Connected last, because adding the first item to an empty combo box already changes its
    // current index, and the handlers need every control in place.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TemplateDialog::paintPreview);
    const auto changed = [this] { choicesChanged(); };
    connect(chord_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(skin_, &QDoubleSpinBox::valueChanged, this, changed);
    for (QCheckBox* box : {chordLine_, grid_, skinInset_})
        connect(box, &QCheckBox::toggled, this, changed);
    // These three also change the printer, which must be brought up to date before the preview is
    // painted on it.
    for (QComboBox* combo : {paper_, orientation_, destination_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            setUpPrinter();
            choicesChanged();
        });
}

void TemplateDialog::applyChoices(const TemplateChoices& choices)
{
    // Holds back the handlers until the function returns, so that they do not see half-applied
    // choices. The caller has to run setUpPrinter() and choicesChanged() afterwards.
    const QSignalBlocker blockers[] = {QSignalBlocker(chord_), QSignalBlocker(chordLine_), QSignalBlocker(grid_),
                                       QSignalBlocker(skinInset_), QSignalBlocker(skin_), QSignalBlocker(paper_),
                                       QSignalBlocker(orientation_), QSignalBlocker(destination_)};
    chord_->setValue(choices.chordMm);
    chordLine_->setChecked(choices.chordLine);
    grid_->setChecked(choices.grid);
    skinInset_->setChecked(choices.skinInset);
    skin_->setValue(choices.skinMm);
    skin_->setEnabled(choices.skinInset);
    // The fixed-string match ignores case, so a stored "a4" finds the A4 entry.
    const int paper = paper_->findData(choices.paper, Qt::UserRole, Qt::MatchFixedString);
    paper_->setCurrentIndex(paper >= 0 ? paper : paper_->findData(QStringLiteral("A4")));
    orientation_->setCurrentIndex(choices.landscape ? 1 : 0);
    // A stored printer that is no longer installed is not found, and the destination becomes the
    // PDF.
    const int destination = destination_->findData(choices.printerName);
    destination_->setCurrentIndex(destination >= 0 ? destination : 0);
}

TemplateChoices TemplateDialog::choices() const
{
    TemplateChoices choices;
    choices.chordMm = chord_->value();
    choices.chordLine = chordLine_->isChecked();
    choices.grid = grid_->isChecked();
    choices.skinInset = skinInset_->isChecked();
    choices.skinMm = skin_->value();
    choices.paper = paper_->currentData().toString();
    // Relies on the order in which buildControls() adds the two orientations, Portrait at 0 and
    // Landscape at 1.
    choices.landscape = orientation_->currentIndex() == 1;
    choices.printerName = destination_->currentData().toString();
    return choices;
}

int TemplateDialog::previewPageCount() const
{
    return preview_->pageCount();
}

// updatePreview() emits paintRequested, so paintPreview() has the last word on the status text and
// on whether the print button is enabled.
void TemplateDialog::choicesChanged()
{
    skin_->setEnabled(skinInset_->isChecked());
    printButton_->setText(destination_->currentData().toString().isEmpty() ? tr("&Save PDF...") : tr("&Print..."));
    preview_->updatePreview();
    preview_->fitInView(); // every page in sight, also after the page count changed
}

// The preview and the output use the same printer object: for a PDF the
// paper with 10 mm margins, for a printer its own printable area.
void TemplateDialog::setUpPrinter()
{
    const TemplateChoices chosen = choices();
    try {
        // Worked out before the printer is touched: when this throws, the printer keeps its former
        // format and page.
        const QPageLayout layout = templatePageLayout(chosen.paper, chosen.landscape);
        if (chosen.printerName.isEmpty()) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setPageLayout(layout);
        } else {
            printer_.setOutputFormat(QPrinter::NativeFormat);
            printer_.setPrinterName(chosen.printerName);
            // Only the size and orientation are handed over, since the whole layout would bring
            // the PDF's margins along.
            printer_.setPageSize(layout.pageSize());
            printer_.setPageOrientation(layout.orientation());
        }
    } catch (const VendrelError& error) {
        status_->setText(error.message());
    }
}

SectionTemplate TemplateDialog::makeTemplate() const
{
    return makeSectionTemplate(sectionName_, points_, thicknessPercent_, choices().templateOptions());
}

// A VendrelError from any step ends the same way: its message goes to the status line and onto the
// page, and the button stays disabled until a later repaint succeeds. Catching it here also keeps
// it from passing through Qt's signal delivery.
void TemplateDialog::paintPreview(QPrinter* printer)
{
    try {
        const SectionTemplate sectionTemplate = makeTemplate();
        const TemplateLayout layout = templateLayout(sectionTemplate, printer->pageLayout());
        paintTemplate(*printer, sectionTemplate);
        status_->setText(layout.pageCount() == 1 ? tr("1 page") : tr("%1 pages").arg(layout.pageCount()));
        printButton_->setEnabled(true);
    } catch (const VendrelError& error) {
        status_->setText(error.message());
        printButton_->setEnabled(false);
        paintRefusal(*printer, error.message());
    }
}

void TemplateDialog::printOrSave()
{
    try {
        const SectionTemplate sectionTemplate = makeTemplate();
        // False means the user backed out, which needs no message; a failure arrives as an
        // exception and is shown. Both leave the dialog open with its choices.
        const bool done = choices().printerName.isEmpty() ? saveAsPdf(sectionTemplate) : printOnPrinter(sectionTemplate);
        if (done)
            accept();
    } catch (const VendrelError& error) {
        prompts_.showWarning(error.message());
    }
}

bool TemplateDialog::printOnPrinter(const SectionTemplate& sectionTemplate)
{
    // The print dialog works on printer_ itself, so what the user sets there holds for the
    // painting below.
    QPrintDialog dialog(&printer_, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paintTemplate(printer_, sectionTemplate);
    return true;
}

bool TemplateDialog::saveAsPdf(const SectionTemplate& sectionTemplate)
{
    const QString fileName =
        askOutputFile(prompts_, tr("Save template as PDF"), suggestedOutputPath(sectionName_, QStringLiteral("pdf")),
                      {tr("PDF files (*.pdf)")});
    if (fileName.isEmpty())
        return false;
    // The PDF is complete in memory before the write begins, so a failure while making it leaves
    // an existing file as it was. Only the page layout is taken from printer_, as setUpPrinter()
    // set it for the PDF.
    writeFileAtomically(NativePath::fromText(fileName), templatePdf(sectionTemplate, printer_.pageLayout()));
    return true;
}

// QDialog sends accept, cancel and closing the window through here, so the choices are kept after
// a cancel too. A failure to store them is shown, but the dialog still closes.
void TemplateDialog::done(int result)
{
    try {
        SettingsStore store;
        writeTemplateChoices(store, choices());
    } catch (const VendrelError& error) {
        prompts_.showWarning(error.message());
    }
    QDialog::done(result);
}

void showTemplateDialog(QWidget* parent, const QString& sectionName, const std::vector<SectionPoint>& points,
                        std::optional<double> thicknessPercent, Prompts& prompts)
{
    TemplateDialog dialog(sectionName, points, thicknessPercent, prompts, parent);
    dialog.exec();
}
