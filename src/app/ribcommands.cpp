/*
 * Connects the menu action to open, which builds the Rib set window over the two library folders
 * and reuses it afterwards. A QPointer tracks the window, so if it is destroyed the next opening
 * builds another.
 */
#include "app/ribcommands.h"

#include "app/librarybrowser.h"
#include "base/prompts.h"
#include "edit/sectionsession.h"
#include "library/ui/librarypanel.h"
#include "ribs/ui/ribsetwindow.h"

#include <QAction>

RibCommands::RibCommands(QWidget* window, SectionSession& session, const LibraryBrowser& browser, QAction* ribSet)
    : QObject(window),
      window_(window),
      session_(session),
      browser_(browser)
{
    connect(ribSet, &QAction::triggered, this, &RibCommands::open);
}

// The section files are listed again at every opening: the libraries may
// have changed while the window was closed.
void RibCommands::open()
{
    if (!ribSetWindow_)
        ribSetWindow_ = new RibSetWindow(
            browser_.panelOf(Library::Normal).folder(), browser_.panelOf(Library::Original).folder(),
            [this]() -> Prompts& { return session_.prompts(); }, window_);
    else
        ribSetWindow_->listLibrarySections();
    // For a window already visible, show changes nothing; raise and activateWindow bring it
    // forward and ask for focus.
    ribSetWindow_->show();
    ribSetWindow_->raise();
    ribSetWindow_->activateWindow();
}

RibSetWindow* RibCommands::window() const { return ribSetWindow_; }
