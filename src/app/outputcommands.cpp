/*
 * Turns the section on show into print or a file, reading name, points and prompts from the shared
 * session at the moment of each command. The template and the outline first check that a section
 * is named; updateStates mirrors that condition in their menu actions, so it has to run again
 * whenever the section changes.
 */
#include "app/outputcommands.h"

#include "app/librarybrowser.h"
#include "app/ribcommands.h"
#include "base/prompts.h"
#include "edit/sectionsession.h"
#include "edit/shownpoints.h"
#include "output/ui/outlineexport.h"
#include "output/ui/templatedialog.h"
#include "print/ui/sheetprinter.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>

OutputCommands::OutputCommands(QWidget* window, SectionSession& session, const LibraryBrowser& browser,
                               const ThicknessSpinEdit& thicknessEdit, Actions actions)
    : QObject(window), window_(window), session_(session), browser_(browser), thicknessEdit_(thicknessEdit),
      actions_(actions)
{
    // Owned by the window through its QObject parent and wired to its action by its own
    // constructor, so no pointer is kept.
    new RibCommands(window, session, browser, actions.ribSet);
}

void OutputCommands::print()
{
    printSheetOrOfferPdf(session_.tables(), session_.name(), session_.prompts());
}

void OutputCommands::printTemplate()
{
    if (reportNoSectionOnShow())
        return;
    // Only the Original tab passes on the percentage in the thickness edit; otherwise the optional
    // stays empty.
    const std::optional<double> thicknessPercent =
        browser_.onOriginalTab() ? std::optional<double>(static_cast<double>(thicknessEdit_.value())) : std::nullopt;
    showTemplateDialog(window_, session_.name(), shownSectionPoints(session_.tables()), thicknessPercent,
                       session_.prompts());
}

void OutputCommands::exportOutline()
{
    // The :: reaches the free function; plain exportOutline would find this method, which takes no
    // arguments.
    if (!reportNoSectionOnShow())
        ::exportOutline(session_.name(), shownSectionPoints(session_.tables()), session_.prompts());
}

bool OutputCommands::reportNoSectionOnShow()
{
    if (session_.hasName())
        return false;
    session_.prompts().showNotice(tr("No section is on show."));
    return true;
}

void OutputCommands::updateStates()
{
    actions_.printTemplate->setEnabled(session_.hasName());
    actions_.exportOutline->setEnabled(session_.hasName());
}
