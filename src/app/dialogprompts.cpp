/*
 * Puts the program's questions and messages to the user in modal boxes and hands the answers back
 * as plain values. Simple message boxes and the name prompt are built here; file, import, outline
 * and PDF questions are passed to helper functions along with the window to appear over. That
 * window is looked up by owner() at the time of the call, because a modal dialog may have opened
 * or closed since the last one.
 */
#include "app/dialogprompts.h"

#include "app/apptexts.h"
#include "app/sectionintake.h"
#include "edit/section.h"
#include "import/ui/importboxes.h"
#include "output/ui/outputdialogs.h"
#include "print/ui/sheetprinter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <limits>

namespace {

// Keeps a name storable while it is typed or pasted: the characters a name
// line cannot hold are dropped and the cursor stays where it was in the rest.
class StorableNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        // Comparing sizes is enough because characters are only dropped: an equal size means
        // nothing was.
        const QString kept = storableSectionName(input);
        if (kept.size() != input.size()) {
            // The cursor moves back by the number of characters dropped to its left, counted
            // before input is overwritten. With "abXcd", X being dropped, and the cursor at 3, the
            // left part shrinks from 3 to 2, so pos becomes 2, still between b and c.
            pos -= int(input.left(pos).size() - storableSectionName(input.left(pos)).size());
            input = kept;
        }
        // Even an empty name is acceptable here, so the validator never blocks OK.
        return Acceptable;
    }
};

} // namespace

DialogPrompts::DialogPrompts(QWidget* parent) : parent_(parent) {}

QWidget* DialogPrompts::owner() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Null once the parent window is destroyed; the box then has no parent.
    return parent_;
}

bool DialogPrompts::confirmSave()
{
    QMessageBox box(QMessageBox::Question, appTitle, AppTexts::tr("Save changed?"), QMessageBox::Yes | QMessageBox::No,
                    owner());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::confirmSaveIncomplete()
{
    QMessageBox box(QMessageBox::Warning, appTitle, incompleteSaveQuestion(), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    // Enter and Escape both answer No, so an incomplete section is saved only on a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialogPrompts::askFoilName(const QString& initial)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(AppTexts::tr("Kelfarn Name"));
    dialog.setLabelText(AppTexts::tr("New name"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // QLineEdit cuts text at 32767 characters by default. The limit is lifted first and the
        // name set again below, since setTextValue() ran under the old limit.
        edit->setMaxLength(std::numeric_limits<int>::max());
        // Owned by the line edit, so it goes when the dialog does.
        edit->setValidator(new StorableNameValidator(edit));
        edit->setText(initial);
        edit->selectAll();
    }
    // A cancelled prompt gives nullopt, which callers can tell from an accepted empty name.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void DialogPrompts::showDataError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, appTitle, text, QMessageBox::Yes, owner());
    box.exec();
}

void DialogPrompts::showDefaultError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, appTitle, text, QMessageBox::Ok, owner());
    box.exec();
}

void DialogPrompts::showNotice(const QString& text)
{
    QMessageBox box(QMessageBox::Information, appTitle, text, QMessageBox::Ok, owner());
    box.exec();
}

bool DialogPrompts::confirm(const QString& question)
{
    QMessageBox box(QMessageBox::Question, appTitle, question, QMessageBox::Yes | QMessageBox::No, owner());
    // Enter answers No; Escape does too, as QMessageBox takes the only button with the No role as
    // its escape button.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void DialogPrompts::showWarning(const QString& message)
{
    showWarningBox(owner(), message);
}

QStringList DialogPrompts::askSectionFiles()
{
    // The leading :: is needed: the member of the same name hides the free function and takes no
    // arguments.
    return ::askSectionFiles(owner());
}

CollisionAnswer DialogPrompts::askCollision(const QString& fileName, const QString& freeName, bool offerForAll)
{
    return askCollisionInBox(owner(), fileName, freeName, offerForAll);
}

void DialogPrompts::showImportReport(const QString& text, const QStringList& refused)
{
    showImportReportBox(owner(), text, refused);
}

QString DialogPrompts::askSaveFileName(const QString& caption, const QString& suggestedPath,
                                       const QStringList& filters)
{
    return askSaveFileNameInDialog(owner(), caption, suggestedPath, filters);
}

bool DialogPrompts::confirmReplace(const QString& fileName)
{
    return confirmReplaceInBox(owner(), fileName);
}

bool DialogPrompts::askOutlineSize(TemplateChoices& choices)
{
    // The caller's choices are passed on by reference, so what the dialog writes to them reaches
    // the caller directly.
    return askOutlineSizeInDialog(owner(), choices);
}

bool DialogPrompts::confirmSaveSheetAsPdf()
{
    return confirmSaveSheetAsPdfInBox(owner());
}

QString DialogPrompts::askPdfFileName(const QString& suggestedName)
{
    return askPdfFileNameInDialog(owner(), suggestedName);
}
