/*
 * Runs a modal search prompt that edits a caller's FindRequest in place. The constructor lays out
 * the controls once at fixed pixel positions; after that, each ask() call loads the request into
 * them, blocks in exec() and copies the values back only on acceptance. Buttons and keys alike end
 * in accept() or reject(), and that result decides the copy.
 */
#include "library/ui/finddialog.h"

#include "settings/ui/formstorage.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Designed size; the window cannot be made smaller than this.
constexpr QSize designSize(180, 140);

} // namespace

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(tr("Find"));
    // A pixel size keeps the text in the same units as the fixed geometry, and the font has to be
    // set before createControls(), which measures the Cancel caption with it.
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(13);
    setFont(designFont);
    resize(designSize);
    createControls();
    storage_ = std::make_unique<FormStorage>(this, QStringLiteral("Find"), designSize, true);
}

// Defined here, where FormStorage is a complete type, because the header gives the unique_ptr only
// a forward declaration.
FindDialog::~FindDialog()
{
    storage_.reset();
}

void FindDialog::createControls()
{
    // Created in tab order: okButton_, textEdit_, inNameBox_, inFileBox_, cancelButton_.
    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(0, 80, 81, 25);
    okButton_->setDefault(true);

    textEdit_ = new QLineEdit(this);
    textEdit_->setObjectName(QStringLiteral("Edit1"));
    textEdit_->setGeometry(0, 0, 169, 24);

    inNameBox_ = new QCheckBox(tr("Find in foil name"), this);
    inNameBox_->setObjectName(QStringLiteral("CheckBox1"));
    inNameBox_->setGeometry(8, 32, 161, 17);

    inFileBox_ = new QCheckBox(tr("Find in file name"), this);
    inFileBox_->setObjectName(QStringLiteral("CheckBox2"));
    inFileBox_->setGeometry(8, 56, 161, 17);

    cancelButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("BitBtn2"));
    // A longer (translated) caption widens the button, and the dialog with it
    // when the free space on its right is not enough.
    const int cancelWidth = std::max(cancelButton_->sizeHint().width(), 83);
    cancelButton_->setGeometry(88, 80, cancelWidth, 25);
    // With a width hint of 110 the dialog needs at least 88 + 110 = 198 pixels; with 83 or less it
    // needs 171, which fits the designed 180.
    setMinimumWidth(std::max(minimumWidth(), 88 + cancelWidth));

    setTabOrder(okButton_, textEdit_);
    setTabOrder(textEdit_, inNameBox_);
    setTabOrder(inNameBox_, inFileBox_);
    setTabOrder(inFileBox_, cancelButton_);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

bool FindDialog::ask(FindRequest& rec)
{
    textEdit_->setText(rec.text);
    inNameBox_->setChecked(rec.inNames);
    inFileBox_->setChecked(rec.inFiles);
    textEdit_->setFocus(Qt::OtherFocusReason);
    textEdit_->selectAll();

    const bool ok = exec() == QDialog::Accepted;
    hide();
    if (ok) {
        // The text is taken as typed: an empty one, or both boxes cleared, still returns true.
        rec.text = textEdit_->text();
        rec.inNames = inNameBox_->isChecked();
        rec.inFiles = inFileBox_->isChecked();
    }
    return ok;
}

void FindDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the Cancel button itself rather than rejecting directly.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
