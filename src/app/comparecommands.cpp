/*
 * Collects the selected library entries into the compare set and keeps the Compare window in step
 * with the rest of the program. Adding and opening go through ensureWindow(), which makes the
 * window when there is none; notices of a changed section or library only update a window that
 * already exists.
 */
#include "app/comparecommands.h"

#include "app/librarybrowser.h"
#include "base/prompts.h"
#include "compare/ui/comparewindow.h"
#include "edit/sectionsession.h"
#include "edit/shownpoints.h"
#include "library/ui/librarypanel.h"
#include "view/ui/thicknessspinedit.h"

CompareCommands::CompareCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser,
                                 const ThicknessSpinEdit& thicknessEdit)
    : QObject(window), window_(window), session_(session), browser_(browser), thicknessEdit_(thicknessEdit)
{
}

CompareWindow& CompareCommands::ensureWindow()
{
    // The QPointer turns null when the window is destroyed, so the next use makes a new one.
    if (!compareWindow_) {
        compareWindow_ = new CompareWindow(browser_.panelOf(Library::Normal).folder(),
                                           browser_.panelOf(Library::Original).folder(), window_);
        // Must follow the assignment, since sectionChanged() returns early while compareWindow_ is
        // null. Notices sent before the window existed were dropped, so it gets the section on
        // show here.
        sectionChanged();
    }
    return *compareWindow_;
}

// Every selected entry that can be read goes in; those that cannot are
// named together in one warning.
void CompareCommands::addSelected()
{
    const Library library = browser_.onOriginalTab() ? Library::Original : Library::Normal;
    const std::optional<double> thickness =
        library == Library::Original ? std::optional<double>(double(thicknessEdit_.value())) : std::nullopt;
    LibraryPanel& panel = browser_.panelOf(library);
    CompareWindow& compare = ensureWindow();
    QStringList failures;
    for (const int row : panel.selectedRows()) {
        try {
            compare.addSection(library, panel.fileBytes(row), thickness);
        } catch (const CompareError& error) {
            failures << error.message();
        }
    }
    // Runs even when nothing was selected or every entry failed, so the window comes up before any
    // warning.
    open();
    if (!failures.isEmpty())
        session_.prompts().showWarning(failures.join(u'\n'));
}

void CompareCommands::open()
{
    CompareWindow& compare = ensureWindow();
    compare.show();
    compare.raise();
    compare.activateWindow();
}

void CompareCommands::sectionChanged()
{
    if (!compareWindow_)
        return;
    if (session_.hasName())
        compareWindow_->setSectionOnShow(session_.displayName(), shownSectionPoints(session_.tables()));
    else
        compareWindow_->clearSectionOnShow();
}

void CompareCommands::librariesRelisted()
{
    if (compareWindow_)
        compareWindow_->reloadFiles();
}
