/*
 * Saves a file by building its complete replacement beside it and renaming that over the old
 * entry. Both entry points first settle on a Target, the real file to replace with its mode, and
 * then hand it to replaceFile, which creates, fills, flushes and closes a temporary file before
 * the rename. They differ only in whether a link must stay within a given folder. A refusal or a
 * failed system call ends in a SaveError that names the path as the caller gave it, not the link's
 * target or the temporary name.
 */
#include "base/atomicwrite.h"

#include "base/basetexts.h"
#include "base/errors.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void refuse(const NativePath& path, const QString& reason)
{
    throw SaveError(::BaseTexts::tr("Cannot save \"%1\": %2").arg(path.text(), reason));
}

[[noreturn]] void refuseWithSystemError(const NativePath& path, int error)
{
    refuse(path, qt_error_string(error));
}

QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return ::BaseTexts::tr("Filename refers to a directory");
    return ::BaseTexts::tr("Not a regular file");
}

// The path with every link and "." or ".." resolved; empty when a part of it
// is missing.
QByteArray resolvedPath(const QByteArray& path)
{
    // With a null buffer realpath allocates its result, so it is copied and then released with
    // free.
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

bool liesInside(const QByteArray& resolvedFile, const QByteArray& resolvedFolder)
{
    // The closing slash keeps out a sibling whose name merely starts alike: "/lib2/a" does not
    // begin with "/lib/". The size test below also rules out the folder itself.
    const QByteArray prefix = resolvedFolder.endsWith('/') ? resolvedFolder : resolvedFolder + '/';
    return resolvedFile.size() > prefix.size() && resolvedFile.startsWith(prefix);
}

// The file a save replaces: the path itself, or for a link the file it
// names. Refuses anything but a regular file or a free name; folder, when
// given, must hold what a link leads to.
struct Target {
    NativePath path;   // the entry that is renamed over
    bool exists = false;
    mode_t mode = 0;
};

Target saveTarget(const NativePath& path, const NativePath* folder)
{
    struct stat info {};
    // lstat looks at the link itself, so a link to a missing file is seen as an existing entry and
    // refused below, not taken for a free name.
    if (::lstat(path.bytes().constData(), &info) != 0) {
        if (errno != ENOENT)
            refuseWithSystemError(path, errno);
        return {path, false, 0};
    }
    Target target{path, true, info.st_mode};
    if (S_ISLNK(info.st_mode)) {
        const QByteArray resolved = resolvedPath(path.bytes());
        if (resolved.isEmpty())
            refuse(path, ::BaseTexts::tr("Link to a missing file"));
        if (folder && !liesInside(resolved, resolvedPath(folder->bytes())))
            refuse(path, ::BaseTexts::tr("Link leads outside the library folder"));
        // info still describes the link here; a second look is needed to get the type and
        // permissions of the file it names.
        if (::stat(resolved.constData(), &info) != 0)
            refuseWithSystemError(path, errno);
        target = {NativePath(resolved), true, info.st_mode};
    }
    if (!S_ISREG(target.mode))
        refuse(path, notRegularReason(target.mode));
    // A rename needs write access to the folder only, so without this test a read-only file would
    // be replaced.
    if (::access(target.path.bytes().constData(), W_OK) != 0)
        refuse(path, ::BaseTexts::tr("Existing file %1 is not writable").arg(path.text()));
    return target;
}

// A new file with a free short name in folder, opened for writing; the
// user's file creation mask applies to it as to any new file.
int createTemporaryFile(const NativePath& folder, QByteArray& name)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate(".vdr");
        for (int i = 0; i < 6; ++i)
            candidate.append(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
        name = folder.child(candidate).bytes();
        // O_EXCL makes the call fail when the name is taken, so no existing file is opened. Only
        // that failure leads to another try; others return at once with errno set for the caller.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray& content)
{
    const char* data = content.constData();
    qsizetype left = content.size();
    // One write may take only part of the data: of 10000 bytes it may take 4096, and the loop goes
    // on with the remaining 5904.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void replaceFile(const NativePath& shownPath, const Target& target, const QByteArray& content)
{
    QByteArray temporary;
    const int fd = createTemporaryFile(target.path.folder(), temporary);
    if (fd < 0)
        refuseWithSystemError(shownPath, errno);
    // The steps stop at the first failure, which leaves its errno in place. The mask drops the
    // file type bits from the mode. The flush must come before the rename, or a crash could leave
    // the final name on incomplete content.
    const bool written = (!target.exists || ::fchmod(fd, target.mode & 07777) == 0) && writeAll(fd, content)
        && ::fsync(fd) == 0;
    // Kept at once, since close may overwrite errno; it has a meaning only when written is false.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporary.constData());
        refuseWithSystemError(shownPath, written ? closeError : writeError);
    }
    // The temporary file lies in the target's own folder, because a rename cannot cross file
    // systems.
    if (::rename(temporary.constData(), target.path.bytes().constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        refuseWithSystemError(shownPath, renameError);
    }
}

} // namespace

void writeFileAtomically(const NativePath& path, const QByteArray& content)
{
    replaceFile(path, saveTarget(path, nullptr), content);
}

void writeLibraryFile(const NativePath& folder, const QByteArray& fileName, const QByteArray& content)
{
    const NativePath path = folder.child(fileName);
    replaceFile(path, saveTarget(path, &folder), content);
}
