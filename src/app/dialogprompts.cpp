#include "app/dialogprompts.h"

#include "edit/section.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <limits>

namespace {

const QString AppTitle = QStringLiteral("Vendrel");

// Keeps a name storable while it is typed or pasted: the characters a name
// line cannot hold are dropped and the cursor stays where it was in the rest.
class StorableNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString kept = storableSectionName(input);
        if (kept.size() != input.size()) {
            pos -= int(input.left(pos).size() - storableSectionName(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

} // namespace

DialogPrompts::DialogPrompts(QWidget* parent) : parent_(parent) {}

bool DialogPrompts::confirmSave()
{
    QMessageBox box(QMessageBox::Question, AppTitle, QStringLiteral("Save changed?"),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::confirmSaveIncomplete()
{
    QMessageBox box(QMessageBox::Warning, AppTitle, IncompleteSaveQuestion, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialogPrompts::askFoilName(const QString& initial)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Kelfarn Name"));
    dialog.setLabelText(QStringLiteral("New name"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setValidator(new StorableNameValidator(edit));
        edit->setText(initial);
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void DialogPrompts::showDataError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, AppTitle, text, QMessageBox::Yes, parent_);
    box.exec();
}

void DialogPrompts::showDefaultError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, AppTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

void DialogPrompts::showNotice(const QString& text)
{
    QMessageBox box(QMessageBox::Information, AppTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool DialogPrompts::confirm(const QString& question)
{
    QMessageBox box(QMessageBox::Question, AppTitle, question, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
