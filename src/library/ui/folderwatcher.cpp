#include "folderwatcher.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// QFileSystemWatcher takes paths as text, which loses the bytes of a name
// that is not valid UTF-8, and it does not say when a watched folder is moved
// away; inotify takes the path's bytes and reports both.

namespace {

// What changes the folder's list: entries coming, going or renamed, a file
// written (its name line may be new) or its details changed, and the folder
// itself removed or moved away.
constexpr uint32_t FolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB |
                                  IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// While the folder is missing, only an entry appearing in the parent can be it.
constexpr uint32_t ParentEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

NativePath withoutTrailingSeparators(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return NativePath(path);
}

void warnWatchFailed(const char* what, const NativePath& path)
{
    qWarning("Cannot watch %s %s for changes: %s", what, qPrintable(path.text()), std::strerror(errno));
}

} // namespace

FolderWatcher::FolderWatcher(const NativePath& folder, int settleMs, int longestWaitMs, QObject* parent)
    : QObject(parent), folder_(withoutTrailingSeparators(folder.bytes())), parent_(folder_.folder()),
      folderName_(folder_.fileName())
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    longestWait_.setSingleShot(true);
    longestWait_.setInterval(longestWaitMs);
    connect(&settle_, &QTimer::timeout, this, &FolderWatcher::tell);
    connect(&longestWait_, &QTimer::timeout, this, &FolderWatcher::tell);

    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0) {
        warnWatchFailed("folder", folder_);
        return;
    }
    notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
    watch();
}

FolderWatcher::~FolderWatcher()
{
    delete notifier_;
    if (inotify_ >= 0)
        ::close(inotify_);
}

// Reads every pending event. An event of the watched folder (or a lost
// event) may change the list; an event of the parent matters only when it
// brings a folder of the watched name, which is then watched. A watched
// folder that was removed or moved away is let go even when a new folder
// of its name got the same identity, as a removed folder's inode may be reused.
void FolderWatcher::readEvents()
{
    alignas(inotify_event) char buffer[16 * 1024];
    bool folderTouched = false;
    bool folderGone = false;
    bool nameAppeared = false;
    ssize_t length;
    while ((length = ::read(inotify_, buffer, sizeof buffer)) > 0) {
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            at += sizeof(inotify_event) + event->len;
            const bool ofFolder = isWatching() && event->wd == folderWatch_;
            if (ofFolder || (event->mask & IN_Q_OVERFLOW))
                folderTouched = true;
            if (ofFolder && (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)))
                folderGone = true;
            else if (event->wd == parentWatch_ && event->len > 0 && folderName_ == event->name)
                nameAppeared = true;
        }
    }
    if (folderGone)
        dropWatch(folderWatch_);
    if (folderTouched) {
        watch();
        noteChange();
    } else if (nameAppeared && watch()) {
        noteChange();
    }
}

// Puts the watch on the folder when it is not on the folder of that name
// now (it was never there, or was removed or moved away). A missing folder is
// waited for through its parent, and the parent is let go once the folder is
// watched. True when a new folder watch was put.
bool FolderWatcher::watch()
{
    if (isWatching() && stillTheWatchedFolder())
        return false;
    dropWatch(folderWatch_);
    // Two tries: the folder may be made between the first and the parent's watch.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int watch = inotify_add_watch(inotify_, folder_.bytes().constData(), FolderEvents);
        if (watch >= 0) {
            folderWatch_ = watch;
            struct stat status {};
            if (::stat(folder_.bytes().constData(), &status) == 0)
                watched_ = {status.st_dev, status.st_ino};
            dropWatch(parentWatch_);
            return true;
        }
        if (errno != ENOENT && errno != ENOTDIR)
            warnWatchFailed("folder", folder_);
        if (parentWatch_ < 0) {
            parentWatch_ = inotify_add_watch(inotify_, parent_.bytes().constData(), ParentEvents);
            if (parentWatch_ < 0 && errno != ENOENT)
                warnWatchFailed("folder", parent_);
        }
    }
    return false;
}

// The watch follows the folder it was put on; the folder of the watched name
// must still be that one.
bool FolderWatcher::stillTheWatchedFolder() const
{
    struct stat status {};
    return ::stat(folder_.bytes().constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           Identity{status.st_dev, status.st_ino} == watched_;
}

void FolderWatcher::dropWatch(int& watch)
{
    if (watch < 0)
        return;
    inotify_rm_watch(inotify_, watch);   // fails harmlessly when the system dropped it already
    watch = -1;
}

// Every change restarts the settling; the longest wait runs from the first
// change not yet told and is never restarted, so a stream of changes is still told.
void FolderWatcher::noteChange()
{
    settle_.start();
    if (!longestWait_.isActive())
        longestWait_.start();
}

void FolderWatcher::tell()
{
    settle_.stop();
    longestWait_.stop();
    emit changed();
}
