#pragma once

#include "base/nativepath.h"

#include <QObject>
#include <QTimer>

#include <sys/types.h>

class QSocketNotifier;

// Watches one library folder for files added, removed, renamed or rewritten
// by another program. Changes that come in a burst (a copy of many files) are
// told once, when the folder has been quiet for the settle time; while changes
// never stop (a program rewriting a file all the time) they are told at the
// latest the longest wait after the first one not yet told.
//
// The folder is watched by the bytes of its path, so a folder whose name is
// not valid text is watched as well. A folder that is not there yet, or that
// is removed or moved away, is watched through its parent until a folder of
// its name exists; that one is then watched and the change is told. The
// parent is watched only while the folder is missing.
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultSettleMs = 250;
    static constexpr int DefaultLongestWaitMs = 1000;

    explicit FolderWatcher(const NativePath& folder, int settleMs = DefaultSettleMs,
                           int longestWaitMs = DefaultLongestWaitMs, QObject* parent = nullptr);
    ~FolderWatcher() override;

    const NativePath& folder() const { return folder_; }
    bool isWatching() const { return folderWatch_ >= 0; }          // the folder itself
    bool isWatchingParent() const { return parentWatch_ >= 0; }    // waiting for the folder

signals:
    // The folder's entries may have changed.
    void changed();

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };

    void readEvents();
    bool watch();
    bool stillTheWatchedFolder() const;
    void dropWatch(int& watch);
    void noteChange();
    void tell();

    NativePath folder_;
    NativePath parent_;
    QByteArray folderName_;   // the last part of the folder's path
    int inotify_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    int folderWatch_ = -1;
    int parentWatch_ = -1;
    Identity watched_;        // the folder the watch was put on
    QTimer settle_;
    QTimer longestWait_;
};
