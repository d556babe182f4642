/*
 * Puts questions and messages to the user in modal dialogs; each call blocks in exec until the
 * dialog closes. The two yes-or-no questions differ in their default button: saving proposes Yes,
 * the general question No.
 */
#include "prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {
const QString AppTitle = QStringLiteral("Vendrel");
}

bool DialogPrompts::confirmSave(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, AppTitle, QStringLiteral("Save changed?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as No and returns false, although Enter means Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Cancelling gives nullopt, which callers can tell from an accepted empty field, returned as an
// empty string.
std::optional<QString> DialogPrompts::askFoilName(QWidget* parent, const QString& initial)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Kelfarn Name"));
    dialog.setLabelText(QStringLiteral("New name"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    // The length cap is set on the dialog's inner line edit. An initial name of 300 characters
    // appears as its first 255, all selected so that typing replaces it.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(255);
        edit->setText(initial.left(255));
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void DialogPrompts::showDataError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, AppTitle, text, QMessageBox::Yes, parent);
    box.exec();
}

void DialogPrompts::showDefaultError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, AppTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

void DialogPrompts::showNotice(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, AppTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool DialogPrompts::confirm(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, AppTitle, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Adds a full stop when the last character's code is above that of '.': "Disk full" becomes "Disk
// full.", while text ending in '.', '!' or ')' stays unchanged. Emptiness is tested first because
// back() needs a character.
QString defaultErrorText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}
