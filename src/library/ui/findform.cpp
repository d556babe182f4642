/*
 * Asks for a search text and two options in a modal dialog and writes the answer into the caller's
 * TFindRec. The controls are built once and keep their contents between calls, so Execute()
 * refills them before exec() and leaves the record untouched unless the dialog is accepted.
 * Captions are plain literals that do not pass through tr(), and the layout uses fixed sizes
 * throughout.
 */
#include "library/ui/findform.h"

#include "settings/ui/formstorage.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Designed size; the window cannot be made smaller than this.
constexpr QSize designSize(180, 140);

} // namespace

TFindForm::TFindForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Find"));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(13);
    setFont(designFont);
    resize(designSize);
    createControls();
    storage_ = std::make_unique<FormStorage>(this, QStringLiteral("Find"), designSize, true);
}

TFindForm::~TFindForm()
{
    // Destroys the storage while the dialog and its controls still exist; the child widgets go
    // later, in the QWidget base destructor.
    storage_.reset();
}

void TFindForm::createControls()
{
    // Created in tab order: BitBtn1, Edit1, CheckBox1, CheckBox2, BitBtn2.
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(0, 80, 81, 25);
    // Enter in the text field presses this button, so a search can start without leaving the
    // field.
    BitBtn1->setDefault(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 0, 169, 24);

    CheckBox1 = new QCheckBox(QStringLiteral("Find in foil name"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 32, 161, 17);

    CheckBox2 = new QCheckBox(QStringLiteral("Find in file name"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(8, 56, 161, 17);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Ends at x = 88 + 83 = 171, inside the designed width of 180.
    BitBtn2->setGeometry(88, 80, 83, 25);

    setTabOrder(BitBtn1, Edit1);
    setTabOrder(Edit1, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFindForm::Execute(TFindRec& rec)
{
    Edit1->setText(rec.Text);
    CheckBox1->setChecked(rec.InName);
    CheckBox2->setChecked(rec.InFile);
    Edit1->setFocus(Qt::OtherFocusReason);
    // With the old text selected, the first typed character replaces it, while pressing OK at once
    // keeps it.
    Edit1->selectAll();

    const bool ok = exec() == QDialog::Accepted;
    hide();
    if (ok) {
        rec.Text = Edit1->text();
        rec.InName = CheckBox1->isChecked();
        rec.InFile = CheckBox2->isChecked();
    }
    return ok;
}

void TFindForm::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the Cancel button itself rather than rejecting directly.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() emits clicked, which is connected to reject(), so exec() returns Rejected and
        // rec keeps its values.
        BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
