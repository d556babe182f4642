/*
 * Links the Modify window with the session in both directions. The section flows out through
 * sectionChanged as a name and points; results come back as the window's signals, handled by apply
 * and saveAs. Updates that arrive before the window exists are ignored, so modifyWindow sends the
 * current section when it creates one.
 */
#include "app/shapecommands.h"

#include "app/librarybrowser.h"
#include "base/prompts.h"
#include "edit/sectionsession.h"
#include "edit/shownpoints.h"
#include "geometry/ui/modifywindow.h"
#include "library/ui/librarypanel.h"

ShapeCommands::ShapeCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser)
    : QObject(window), window_(window), session_(session), browser_(browser)
{
}

ModifyWindow& ShapeCommands::modifyWindow()
{
    if (!modifyWindow_) {
        modifyWindow_ = new ModifyWindow(browser_.panelOf(Library::Normal).folder(),
                                         browser_.panelOf(Library::Original).folder(), window_);
        connect(modifyWindow_, &ModifyWindow::applyWanted, this, &ShapeCommands::apply);
        connect(modifyWindow_, &ModifyWindow::saveAsWanted, this, &ShapeCommands::saveAs);
        // Has to follow the assignment of modifyWindow_, since sectionChanged returns early while
        // that is null.
        sectionChanged();
    }
    return *modifyWindow_;
}

void ShapeCommands::open()
{
    ModifyWindow& modify = modifyWindow();
    modify.show();
    modify.raise();
    modify.activateWindow();
}

void ShapeCommands::sectionChanged()
{
    if (!modifyWindow_)
        return;
    if (session_.hasName())
        modifyWindow_->setSection(session_.displayName(), shownSectionPoints(session_.tables()));
    else
        modifyWindow_->clearSection();
}

void ShapeCommands::libraryChanged()
{
    // Without a window there is nothing to reload.
    if (modifyWindow_)
        modifyWindow_->reloadBlendChoices();
}

// Switches the operations off only when reshape returns true; on false or an exception the window
// keeps its settings. The pointer is tested after reshape, as the window may be gone by then.
void ShapeCommands::apply(const std::vector<SectionPoint>& points)
{
    try {
        // The section on show is now the result: nothing is left to preview.
        if (session_.reshape(points) && modifyWindow_)
            modifyWindow_->switchOperationsOff();
    } catch (const std::exception& error) {
        showFailure(session_.prompts(), error);
    }
}

// Writes into the Normal library's folder whichever tab is active. As in apply, exceptions are
// caught here because a signal of the window leads to this call.
void ShapeCommands::saveAs(const QString& name, const std::vector<SectionPoint>& points)
{
    try {
        session_.saveShapedAs(browser_.panelOf(Library::Normal).folder(), name, points);
    } catch (const std::exception& error) {
        showFailure(session_.prompts(), error);
    }
}
