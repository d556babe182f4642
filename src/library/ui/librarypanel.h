#pragma once

#include "library/catalogue.h"
#include "library/findrequest.h"
#include "base/nativepath.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QWidget>

class LibraryListModel;
class QAction;
class QListView;
class QModelIndex;

// One library on its tab: the list of section names beside the list of file
// names, filled by a scan of the library's folder. Both lists are views of one
// model, a column each, and are kept on the same entry. A click or arrow key
// in either list is reported with the row it chose; the window decides
// whether to follow it (select()).
class LibraryPanel : public QWidget {
    Q_OBJECT
public:
    // The object names of one list and the two panels and heading around it.
    struct ListNames {
        QString outerPanel;
        QString innerPanel;
        QString heading;
        QString list;
    };

    // How a scan lets the window breathe: not at all (a rescan that nothing
    // watches), or by handling pending events about every 16 ms.
    enum class Pacing { Straight, KeepResponsive };

    LibraryPanel(const NativePath& folder, const QString& suffix, const ListNames& names, const ListNames& files,
                 QWidget* parent = nullptr);

    const NativePath& folder() const { return folder_; }

    // Starts reading the folder beside the window's thread, so that the
    // next scan() finds it read (a window being built meanwhile).
    void startReading();
    // Lists the folder: file names on the right, each file's trimmed name
    // line on the left, entry 0 selected. True when it held an entry.
    bool scan(Pacing pacing);
    bool found() const { return found_; }
    // Lists the folder again without handling events and selects the entry
    // of the file with these bytes when it is still there (else entry 0, as
    // a scan does); the row of that file, or -1 when it is gone.
    int relist(const QByteArray& keepFileBytes);

    int count() const;
    int currentRow() const;               // the file list's selected row; -1 for none
    void select(int row);                 // both lists, that entry alone, without reporting it
    // Both lists' current entry moved to the row the user chose, without
    // reporting it; the selection stays as the user made it.
    void follow(int row);
    // The rows selected with the entry on show (Ctrl+click, Shift+click), in order.
    QList<int> selectedRows() const;
    // An action offered in both lists' context menus.
    void addListAction(QAction* action);
    // The row of the file with these bytes; -1 when it is not listed.
    int rowOfFile(const QByteArray& fileBytes) const;
    // The texts shown on a row; both throw VendrelError "List index out of
    // bounds (n)" for a row that is not there.
    QString name(int row) const;
    QString file(int row) const;
    // A row's file name as the folder listing gave it: the bytes every open
    // and save uses (the list shows them decoded). Throws as file() does.
    QByteArray fileBytes(int row) const;
    NativePath filePath(int row) const { return folder_.child(fileBytes(row)); }
    // Shows text as the name of a row, cut to the bounded length every
    // shown name keeps, so a huge name line never goes whole into the list.
    void setName(int row, const QString& text);

    // Selects the next entry that matches the search, from the first entry
    // or from the one after the selected one; false when none matches.
    bool selectMatch(const FindRequest& request, SearchStart start);

signals:
    void nameRowChosen(int row);
    void fileRowChosen(int row);
    void nameDoubleClicked();

private:
    QWidget* buildList(const ListNames& names, const QString& heading, QListView* list);
    QListView* makeList(const QString& name, int column);
    void fill(LibraryCatalogue catalogue);
    LibraryCatalogue takeCatalogue(const std::function<void()>& between);
    void connectList(QListView* view, void (LibraryPanel::*chosen)(int));

    NativePath folder_;
    QString suffix_;
    QFuture<LibraryCatalogue> reading_; // started by startReading(), taken by the next scan
    bool found_ = false;
    bool selecting_ = false;   // select() moves the lists; that is no user's choice
    bool mirroring_ = false;   // one list's selection being copied to the other
    LibraryListModel* model_;   // both lists show its rows, one column each
    QListView* nameList_;
    QListView* fileList_;
};
