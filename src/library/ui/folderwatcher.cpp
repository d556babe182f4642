#include "folderwatcher.h"

#include <QDir>
#include <QFileInfo>

FolderWatcher::FolderWatcher(const QString& folder, int settleMs, QObject* parent)
    : QObject(parent), folder_(QDir::cleanPath(folder))
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &FolderWatcher::changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::somethingChanged);
    watch();
}

bool FolderWatcher::isWatching() const
{
    return watcher_.directories().contains(folder_);
}

// The folder when it is there, else its parent, so that its creation is
// seen; a folder that was removed and made again is watched afresh.
void FolderWatcher::watch()
{
    if (isWatching())
        return;
    if (QFileInfo(folder_).isDir()) {
        watcher_.addPath(folder_);
        const QString parent = QFileInfo(folder_).absolutePath();
        if (watcher_.directories().contains(parent))
            watcher_.removePath(parent);
    } else {
        const QString parent = QFileInfo(folder_).absolutePath();
        if (QFileInfo(parent).isDir() && !watcher_.directories().contains(parent))
            watcher_.addPath(parent);
    }
}

void FolderWatcher::somethingChanged()
{
    watch();
    settle_.start();   // restarted by every change of a burst
}
