/*
 * Shows the two modal message boxes of an import and turns clicks into values the import flow can
 * use. The collision question maps the clicked button and the optional check box to a
 * CollisionAnswer. The closing box picks its icon from whether files were refused and shortens a
 * long refusal list. Each call builds its own box, and nothing is kept between calls.
 */
#include "import/ui/importboxes.h"

#include "import/importtexts.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString caption() { return ::ImportTexts::tr("Add sections"); }

// Longer lists go into the box's details, so the box stays on the screen.
constexpr qsizetype kRefusalsShown = 10;

} // namespace

CollisionAnswer askCollisionInBox(QWidget* parent, const QString& fileName, const QString& freeName, bool offerForAll)
{
    QMessageBox box(QMessageBox::Question, caption(),
                    ::ImportTexts::tr("The library already holds \"%1\".").arg(fileName), QMessageBox::NoButton,
                    parent);
    box.setInformativeText(
        ::ImportTexts::tr("Replace it, keep both (the new section as \"%1\"), or skip this file?").arg(freeName));
    QPushButton* replace = box.addButton(::ImportTexts::tr("Replace"), QMessageBox::DestructiveRole);
    QPushButton* keepBoth = box.addButton(::ImportTexts::tr("Keep both"), QMessageBox::AcceptRole);
    QPushButton* skip = box.addButton(::ImportTexts::tr("Skip"), QMessageBox::RejectRole);
    box.setDefaultButton(keepBoth);
    box.setEscapeButton(skip);
    if (offerForAll)
        box.setCheckBox(new QCheckBox(::ImportTexts::tr("Do the same for the other files")));
    box.exec();

    // Starts as Skip, so the Skip button, Esc or closing the box needs no branch and leaves the
    // library file alone.
    CollisionAnswer answer;
    if (box.clickedButton() == replace)
        answer.choice = CollisionChoice::Replace;
    else if (box.clickedButton() == keepBoth)
        answer.choice = CollisionChoice::KeepBoth;
    // The box has no check box unless offerForAll was set, hence the null test first.
    answer.forAll = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}

void showImportReportBox(QWidget* parent, const QString& text, const QStringList& refused)
{
    QMessageBox box(refused.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, caption(), text,
                    QMessageBox::Ok, parent);
    if (!refused.isEmpty()) {
        QStringList shown = refused.mid(0, kRefusalsShown);
        // With 12 refusals, ten are listed, then "and 2 more", and the details hold all 12.
        if (refused.size() > kRefusalsShown) {
            shown << ::ImportTexts::tr("and %1 more (see the details)").arg(refused.size() - kRefusalsShown);
            box.setDetailedText(refused.join(u'\n'));
        }
        box.setInformativeText(::ImportTexts::tr("Not added:\n%1").arg(shown.join(u'\n')));
    }
    box.exec();
}
