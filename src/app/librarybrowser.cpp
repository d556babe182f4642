#include "app/librarybrowser.h"

#include "app/busycursor.h"
#include "edit/ui/celleditor.h"
#include "import/ui/importflow.h"
#include "library/fileidentity.h"
#include "library/sectionfile.h"
#include "library/ui/finddialog.h"
#include "library/ui/folderwatcher.h"
#include "library/ui/librarypanel.h"
#include "view/ui/plotloaddrawing.h"
#include "view/ui/thicknessspinedit.h"

#include <QCoreApplication>
#include <QTabWidget>

LibraryBrowser::LibraryBrowser(const MainLayout& ui, SectionSession& session, QObject* parent)
    : QObject(parent), ui_(ui), session_(session)
{
}

bool LibraryBrowser::onOriginalTab() const
{
    return ui_.pages->currentIndex() == 1;
}

LibraryPanel& LibraryBrowser::activeLibrary() const
{
    return onOriginalTab() ? *ui_.originalLibrary : *ui_.normalLibrary;
}

LibraryPanel& LibraryBrowser::panelOf(Library library) const
{
    return library == Library::Original ? *ui_.originalLibrary : *ui_.normalLibrary;
}

Library LibraryBrowser::libraryOf(const LibraryPanel& panel) const
{
    return &panel == ui_.originalLibrary ? Library::Original : Library::Normal;
}

void LibraryBrowser::scanFolders()
{
    QCoreApplication::processEvents();
    ui_.normalLibrary->scan(LibraryPanel::Pacing::KeepResponsive);
    ui_.originalLibrary->scan(LibraryPanel::Pacing::KeepResponsive);
}

void LibraryBrowser::loadSelected(LibraryPanel& library)
{
    endPendingEdit();
    BusyCursor cursor;
    PlotLoadDrawing drawing(*ui_.plot);
    const int row = library.found() ? library.currentRow() : -1;
    // The thickness cannot change while a load runs, so it is read once.
    session_.load(libraryOf(library), library.folder(), row >= 0 ? library.fileBytes(row) : QByteArray(),
                  ui_.thicknessEdit->value(), drawing);
}

void LibraryBrowser::endPendingEdit()
{
    if (ui_.cellEditor->isOpen())
        ui_.cellEditor->commit();
}

// ---------------------------------------------------------------- choices

void LibraryBrowser::followNormalChoice(int row, LeaveBy leaveBy)
{
    if (!leaveNormalSection(leaveBy))
        return;
    ui_.normalLibrary->follow(row);
    emit showSectionWanted();
}

void LibraryBrowser::followOriginalChoice(int row)
{
    ui_.originalLibrary->follow(row);
    emit showSectionWanted();
}

bool LibraryBrowser::leaveNormalSection(LeaveBy leaveBy)
{
    endPendingEdit();
    if (session_.mayLeave(leaveBy))
        return true;
    reselectSectionOnShow();
    return false;
}

// Both lists back on the entry on show. The clicked list may still be in the
// middle of its click (it moves its selection after reporting the new row),
// so the lists are set again once the click has been handled.
void LibraryBrowser::reselectSectionOnShow()
{
    auto reselect = [this] { ui_.normalLibrary->select(ui_.normalLibrary->rowOfFile(session_.file())); };
    reselect();
    QMetaObject::invokeMethod(this, reselect, Qt::QueuedConnection);
}

void LibraryBrowser::showNameInList(const QString& name)
{
    if (session_.library() != Library::Normal)
        return;
    const int row = ui_.normalLibrary->rowOfFile(session_.file());
    if (row >= 0)
        ui_.normalLibrary->setName(row, boundedDisplayText(name));
}

// ---------------------------------------------------------------- outside changes

// Lists a library again; a value being typed is stored first, so the
// section on show is known to hold it. The section on show keeps its entry,
// found by its file; what becomes of it when its file is gone or rewritten
// the session decides. Unsaved renames stay in the names list.
void LibraryBrowser::relist(LibraryPanel& library)
{
    endPendingEdit();
    const bool showsFromIt = &library == &activeLibrary() && session_.hasName();
    const int current = library.currentRow();
    const QByteArray keep = showsFromIt ? session_.file() : current >= 0 ? library.fileBytes(current) : QByteArray();
    const int row = library.relist(keep);
    if (!showsFromIt)
        return;
    switch (session_.relisted(libraryOf(library), row >= 0)) {
    case RelistStep::KeepShowing:
        if (row < 0)
            library.select(-1);
        else if (session_.isModified())
            showNameInList(session_.name());
        break;
    case RelistStep::ShowAnother:
        emit showSectionWanted();
        break;
    case RelistStep::ReadAgain:
        loadSelected(library);
        break;
    }
}

// The unsaved-changes guard runs first; the added section is then shown on
// the Normal tab.
void LibraryBrowser::showEntry(Library library, const QByteArray& file)
{
    LibraryPanel& panel = panelOf(library);
    const int row = panel.rowOfFile(file);
    if (row < 0 || !leaveNormalSection(LeaveBy::NameList))
        return;
    panel.select(row);
    const int tab = library == Library::Original ? 1 : 0;
    if (ui_.pages->currentIndex() != tab)
        ui_.pages->setCurrentIndex(tab);   // the tab change shows it
    else
        emit showSectionWanted();
}

QByteArray LibraryBrowser::normalEntryOf(const NativePath& path) const
{
    const std::optional<FileIdentity> folder = fileIdentity(path.folder(), FinalLink::Followed);
    const std::optional<FileIdentity> library = fileIdentity(ui_.normalLibrary->folder(), FinalLink::Followed);
    if (!folder || !library || folder->device != library->device || folder->inode != library->inode)
        return {};
    const QByteArray file = path.fileName();
    return ui_.normalLibrary->rowOfFile(file) >= 0 ? file : QByteArray();
}

void LibraryBrowser::search(const FindRequest& request, SearchStart start)
{
    endPendingEdit();
    LibraryPanel& library = activeLibrary();
    if (library.selectMatch(request, start))
        loadSelected(library);
}

void LibraryBrowser::openFind()
{
    if (!findDialog_)
        findDialog_ = new FindDialog(ui_.pages->window());
    if (findDialog_->ask(findRequest_))
        search(findRequest_, SearchStart::FromFirst);
}

void LibraryBrowser::find(const FindRequest& request)
{
    findRequest_ = request;
    search(findRequest_, SearchStart::FromFirst);
}

void LibraryBrowser::findNext()
{
    search(findRequest_, SearchStart::AfterCurrent);
}

void LibraryBrowser::addSections(const QStringList& files)
{
    QStringList outside;
    QByteArray first;
    for (const QString& file : files) {
        const QByteArray entry = normalEntryOf(NativePath::fromText(file));
        if (entry.isEmpty())
            outside << file;
        else if (first.isEmpty())
            first = entry;
    }
    if (!outside.isEmpty()) {
        const QString added =
            importSections(outside, ui_.normalLibrary->folder(), session_.prompts(), ui_.pages->window());
        relist(*ui_.normalLibrary);
        if (first.isEmpty() && !added.isEmpty())
            first = NativePath::fromText(added).bytes();
    }
    if (!first.isEmpty())
        showEntry(Library::Normal, first);
}

void LibraryBrowser::watchFolders()
{
    for (const Library library : {Library::Normal, Library::Original}) {
        auto* watcher = new FolderWatcher(panelOf(library).folder(), FolderWatcher::DefaultSettleMs,
                                          FolderWatcher::DefaultLongestWaitMs, this);
        connect(watcher, &FolderWatcher::changed, this, [this, library] { emit folderChanged(library); });
    }
}
