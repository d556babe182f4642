#pragma once

#include "app/mainlayout.h"
#include "edit/sectionsession.h"
#include "library/findrequest.h"

#include <QObject>

class FindDialog;
#include <QStringList>

// The two library tabs kept on the section on show: the user's choices in
// the lists go through the unsaved-changes guard, a library listed again
// after its folder changed keeps the entry on show, an added section is
// shown, a search selects and shows its match. Loads draw on the plot.
class LibraryBrowser : public QObject {
    Q_OBJECT
public:
    LibraryBrowser(const MainLayout& ui, SectionSession& session, QObject* parent = nullptr);

    bool onOriginalTab() const;
    LibraryPanel& activeLibrary() const;
    LibraryPanel& panelOf(Library library) const;

    void scanFolders();   // both libraries listed again, first entries selected
    // The entry selected in the library's lists, read into the tables while
    // its outline is drawn on a new plot image.
    void loadSelected(LibraryPanel& library);
    // A value still being typed belongs to the cell and section it was
    // opened on: it is stored there (and marks that section changed) before
    // anything else is loaded, redrawn, listed or saved.
    void endPendingEdit();

    void followNormalChoice(int row, LeaveBy leaveBy);
    void followOriginalChoice(int row);
    // The unsaved-changes guard; when the section must stay on show, the
    // clicked list goes back to its entry. True when it may be left.
    bool leaveNormalSection(LeaveBy leaveBy);
    void relist(LibraryPanel& library);
    // Files added, removed or renamed by other programs: folderChanged is
    // told once a library's folder has settled.
    void watchFolders();
    // The entry of that file shown on its tab, through the unsaved-changes
    // guard; nothing when it is not listed.
    void showEntry(Library library, const QByteArray& file);
    // Imports files (and the files in folders) into the Normal library, lists
    // it again and shows the first section added; a file already in the
    // Normal library is shown, not imported a second time. Questions go
    // through the session's prompts, the progress over the window.
    void addSections(const QStringList& files);
    // The file name of path in the Normal library when path is one of its
    // listed entries (the same folder, whatever way it is named); else empty.
    QByteArray normalEntryOf(const NativePath& path) const;
    void search(const FindRequest& request, SearchStart start);
    // "&Find" asks in the Find dialog, then searches from the first entry;
    // find() does the same with a request given; "Find &next" searches on
    // from the entry selected.
    void openFind();
    void find(const FindRequest& request);
    void findNext();
    // The names list shows the name of the Normal section on show as it is
    // now, while its file is listed.
    void showNameInList(const QString& name);

signals:
    // The entry selected on the active tab wants showing afresh.
    void showSectionWanted();
    void folderChanged(Library library);

private:
    void reselectSectionOnShow();
    Library libraryOf(const LibraryPanel& panel) const;

    const MainLayout& ui_;
    SectionSession& session_;
    FindRequest findRequest_;
    FindDialog* findDialog_ = nullptr;
};
