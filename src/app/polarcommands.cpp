/*
 * Creates the Polars window on first use, keeps it on the current section and starts library runs
 * in it. Session changes reach it through sectionChanged, which does nothing until the window
 * exists, so polarsWindow pushes the current section once at creation. Both kinds of run call open
 * first, which guarantees that the window pointer is set when the run starts.
 */
#include "app/polarcommands.h"

#include "app/choicecommands.h"
#include "app/librarybrowser.h"
#include "base/prompts.h"
#include "edit/sectionsession.h"
#include "edit/shownpoints.h"
#include "library/ui/librarypanel.h"
#include "polars/libraryrun.h"
#include "polars/polarengine.h"
#include "polars/ui/polarswindow.h"

#include <QAction>

namespace {

constexpr int kHoldWhileWorkingMs = 1000;

} // namespace

PolarCommands::PolarCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser, ChoiceCommands& choice,
                             Actions actions)
    : QObject(window),
      window_(window),
      session_(session),
      browser_(browser),
      choice_(choice)
{
    connect(&choice_, &ChoiceCommands::analyseWanted, this, &PolarCommands::analyseFiles);
    connect(actions.polars, &QAction::triggered, this, &PolarCommands::open);
    connect(actions.analyseLibrary, &QAction::triggered, this, &PolarCommands::analyseLibrary);
    // While the user goes through the library (or edits), XFOIL steps aside
    // and goes on a moment after the last change.
    connect(&session_, &SectionSession::figuresChanged, this, [] { PolarEngine::holdAllFor(kHoldWhileWorkingMs); });
    // Connected after the hold: Qt calls slots in connection order, so the hold is in force before
    // the window receives the changed section.
    connect(&session_, &SectionSession::figuresChanged, this, &PolarCommands::sectionChanged);
}

PolarsWindow& PolarCommands::polarsWindow()
{
    if (!polarsWindow_) {
        // The prompts are looked up through the session at each call, not stored. The pointer has
        // to be assigned before sectionChanged below, which returns at once while it is null.
        polarsWindow_ = new PolarsWindow(
            browser_.panelOf(Library::Normal).folder(), browser_.panelOf(Library::Original).folder(),
            [this]() -> Prompts& { return session_.prompts(); }, window_);
        connect(polarsWindow_, &PolarsWindow::libraryRunFinished, &choice_, &ChoiceCommands::polarsComputed);
        sectionChanged();
    }
    return *polarsWindow_;
}

void PolarCommands::open()
{
    PolarsWindow& polars = polarsWindow();
    polars.show();
    polars.raise();
    polars.activateWindow();
}

void PolarCommands::analyseLibrary()
{
    open(); // shown first, so that its settings are the ones kept from the last run
    polarsWindow_->analyseLibrary(libraryRunEntries(browser_.panelOf(Library::Normal).folder(), ".dat"));
}

void PolarCommands::analyseFiles(const QList<QByteArray>& normalFiles)
{
    const NativePath& folder = browser_.panelOf(Library::Normal).folder();
    std::vector<LibraryRunEntry> entries;
    // Each entry pairs the decoded name with a path built from the undecoded bytes, so decoding
    // cannot change which file the path names.
    for (const QByteArray& file : normalFiles)
        entries.push_back({decodeFileName(file), folder.child(file)});
    open();
    polarsWindow_->analyseLibrary(std::move(entries));
}

void PolarCommands::sectionChanged()
{
    if (!polarsWindow_)
        return;
    // This runs as a slot, and Qt does not support exceptions leaving a slot through signal
    // delivery, so a failure ends here in a message.
    try {
        if (session_.hasName())
            polarsWindow_->setSectionOnShow(session_.displayName(), shownSectionPoints(session_.tables()));
        else
            polarsWindow_->clearSectionOnShow();
    } catch (const std::exception& error) {
        showFailure(session_.prompts(), error);
    }
}

// Null again if the window is destroyed, since QPointer clears itself; the next opening then
// builds a new one.
PolarsWindow* PolarCommands::window() const { return polarsWindow_; }
