#include "import/ui/importboxes.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("Add sections");

// Longer lists go into the box's details, so the box stays on the screen.
constexpr qsizetype kRefusalsShown = 10;

} // namespace

CollisionAnswer askCollisionInBox(QWidget* parent, const QString& fileName, const QString& freeName, bool offerForAll)
{
    QMessageBox box(QMessageBox::Question, Caption,
                    QStringLiteral("The library already holds \"%1\".").arg(fileName), QMessageBox::NoButton, parent);
    box.setInformativeText(
        QStringLiteral("Replace it, keep both (the new section as \"%1\"), or skip this file?").arg(freeName));
    QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::DestructiveRole);
    QPushButton* keepBoth = box.addButton(QStringLiteral("Keep both"), QMessageBox::AcceptRole);
    QPushButton* skip = box.addButton(QStringLiteral("Skip"), QMessageBox::RejectRole);
    box.setDefaultButton(keepBoth);
    box.setEscapeButton(skip);
    if (offerForAll)
        box.setCheckBox(new QCheckBox(QStringLiteral("Do the same for the other files")));
    box.exec();

    CollisionAnswer answer;
    if (box.clickedButton() == replace)
        answer.choice = CollisionChoice::Replace;
    else if (box.clickedButton() == keepBoth)
        answer.choice = CollisionChoice::KeepBoth;
    answer.forAll = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}

void showImportReportBox(QWidget* parent, const QString& text, const QStringList& refused)
{
    QMessageBox box(refused.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, Caption, text,
                    QMessageBox::Ok, parent);
    if (!refused.isEmpty()) {
        QStringList shown = refused.mid(0, kRefusalsShown);
        if (refused.size() > kRefusalsShown) {
            shown << QStringLiteral("and %1 more (see the details)").arg(refused.size() - kRefusalsShown);
            box.setDetailedText(refused.join(u'\n'));
        }
        box.setInformativeText(QStringLiteral("Not added:\n") + shown.join(u'\n'));
    }
    box.exec();
}
