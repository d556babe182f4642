/*
 * Builds the dialog in which the colours and styles of the plot's rows are chosen, and ties them
 * to the settings store. The constructor creates the controls first and the form storage last,
 * because the storage is handed the finished controls and value names made from their object
 * names. From then on the storage loads and saves the choices as the dialog is shown and closed;
 * no code here copies a value.
 */
#include "settings/ui/optionsdialog.h"

#include "settings/appearance.h"
#include "settings/ui/colorcombobox.h"
#include "settings/ui/formstorage.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize designSize(250, 320);
constexpr int rowPitch = 56;
constexpr int panelHeight = 41;

// Only marked for translation here; tr() looks them up when the rows are built. The last one is
// empty because row 5 is hidden.
const char* const rowCaptions[OptionsDialog::RowCount] = {
    QT_TRANSLATE_NOOP("OptionsDialog", "Main area"), QT_TRANSLATE_NOOP("OptionsDialog", "Grid"),
    QT_TRANSLATE_NOOP("OptionsDialog", "Contour"), QT_TRANSLATE_NOOP("OptionsDialog", "Middle line"), ""};
constexpr int pickerLeft = 80;
constexpr int pickerRight = 225;
constexpr int captionGap = 6;

// The pickers' common left edge: the designed one, or further right where a
// caption (a translated one) is wider than the space before it.
int pickerLeftFor(const QFontMetrics& metrics, int captionLeft)
{
    // Every row measures all the captions, not just its own, so the pickers line up. A widest
    // caption of 90 pixels at x = 8 gives 8 + 90 + 6 = 104; one of 50 needs only 64, so the edge
    // stays at 80.
    int left = pickerLeft;
    for (const char* caption : rowCaptions)
        left = std::max(left, captionLeft + metrics.horizontalAdvance(OptionsDialog::tr(caption)) + captionGap);
    return left;
}

// Rows count from 1. Row 1 is the plot's fill and so takes a brush; rows 2 to 4 set pens.
bool takesBrushStyles(int row)
{
    return row == 1 || row == 5;
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ProgramSetupForm"));
    setWindowTitle(tr("Options setup"));
    createControls();
    resize(designSize);
    createFormStorage();
}

// The form storage goes first, while the controls it reads still exist.
OptionsDialog::~OptionsDialog()
{
    storage_.reset();
}

void OptionsDialog::editSettings()
{
    // The result is not needed: the storage saves however the dialog finishes.
    exec();
    hide();
}

// Esc would belong to the Cancel button, which is disabled: it does nothing.
void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OptionsDialog::createControls()
{
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl"));
    colorSheet_ = new QWidget;
    colorSheet_->setObjectName(QStringLiteral("ColorSheet"));
    for (int row = 1; row <= RowCount; ++row)
        createRow(colorSheet_, row);
    pages_->addTab(colorSheet_, tr("Colors and stiles"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages_, 1);
    layout->addWidget(createButtonPanel());
    // Must come last: the tab chain ends at okButton_, and Qt links only widgets that are already
    // in the same window.
    orderTabs();
}

void OptionsDialog::createRow(QWidget* sheet, int row)
{
    // Row 3 starts at 2 * 56 = 112, its style box spans 136 to 160, and row 4 follows at 168.
    const int top = (row - 1) * rowPitch;
    const std::size_t index = static_cast<std::size_t>(row - 1);

    auto* label = new QLabel(tr(rowCaptions[index]), sheet);
    label->setObjectName(QStringLiteral("Label%1").arg(row));
    label->move(8, top + 3);

    auto* picker = new ColorComboBox(sheet);
    // The object name becomes part of the stored name: row 3's picker is kept as
    // "ColorComboBox3_ColorValue", which the contour pen reads. A renamed control would no longer
    // reach the drawing.
    picker->setObjectName(QStringLiteral("ColorComboBox%1").arg(row));
    const int left = pickerLeftFor(label->fontMetrics(), label->x());
    picker->setGeometry(left, top + 1, pickerRight - left, 22);

    // Typed texts are kept as typed: no case-blind completion or matching
    // that would turn "dot" into "Dot", and no item added on Enter.
    auto* styles = new QComboBox(sheet);
    styles->setObjectName(QStringLiteral("ComboBox%1").arg(row));
    styles->setEditable(true);
    styles->setInsertPolicy(QComboBox::NoInsert);
    // The completer exists only once the box is editable, so this has to follow setEditable().
    styles->completer()->setCaseSensitivity(Qt::CaseSensitive);
    styles->addItems(takesBrushStyles(row) ? Appearance::brushStyleNames() : Appearance::penStyleNames());
    styles->setGeometry(8, top + 24, 217, 24);

    // The last row is hidden but still created, so the tab order and the form storage can go
    // through the arrays without null checks, and its values are restored and saved like the
    // others.
    if (row == RowCount) {
        label->hide();
        picker->hide();
        styles->hide();
    }
    labels_[index] = label;
    colorBoxes_[index] = picker;
    styleBoxes_[index] = styles;
}

QFrame* OptionsDialog::createButtonPanel()
{
    buttonPanel_ = new QFrame(this);
    buttonPanel_->setObjectName(QStringLiteral("Panel1"));
    buttonPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    buttonPanel_->setFixedHeight(panelHeight);

    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), buttonPanel_);
    okButton_->setObjectName(QStringLiteral("bOk"));
    okButton_->setGeometry(8, 8, 81, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    cancelButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), buttonPanel_);
    cancelButton_->setObjectName(QStringLiteral("bCancel"));
    // A longer (translated) caption widens the button into the panel's free space.
    cancelButton_->setGeometry(96, 8, std::max(81, cancelButton_->sizeHint().width()), 25);
    cancelButton_->setAutoDefault(false);
    cancelButton_->setEnabled(false);
    return buttonPanel_;
}

// The five colour pickers first, then the five style boxes.
void OptionsDialog::orderTabs()
{
    QWidget* previous = nullptr;
    for (QWidget* widget : colorBoxes_) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // previous still holds the last picker, which joins the two groups.
    for (QWidget* widget : styleBoxes_) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    QWidget::setTabOrder(previous, okButton_);
}

void OptionsDialog::createFormStorage()
{
    storage_ = std::make_unique<FormStorage>(this, Appearance::Section, designSize, true);
    storage_->setObjectName(QStringLiteral("FormStorage"));
    storage_->addActivePage(pages_, QStringLiteral("PageControl.ActivePage"));
    for (ColorComboBox* picker : colorBoxes_)
        storage_->addColorValue(picker, picker->objectName() + QStringLiteral(".ColorValue"));
    for (QComboBox* styles : styleBoxes_)
        storage_->addComboText(styles, styles->objectName() + QStringLiteral(".Text"));
}
