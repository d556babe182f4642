/*
 * Turns a file's status into a FileIdentity, so that two readings can be compared without opening
 * the file.
 */
#include "library/fileidentity.h"

#include <sys/stat.h>

std::optional<FileIdentity> fileIdentity(const NativePath& path, FinalLink link)
{
    struct stat entry {};
    // lstat describes a link itself, so a dangling link still has an identity; with Followed, stat
    // fails on it and the result is empty.
    const int result = link == FinalLink::Followed ? ::stat(path.bytes().constData(), &entry)
                                                   : ::lstat(path.bytes().constData(), &entry);
    if (result != 0)
        return std::nullopt;
    return fileIdentity(entry);
}

FileIdentity fileIdentity(const struct stat& entry)
{
    FileIdentity identity;
    identity.device = entry.st_dev;
    identity.inode = entry.st_ino;
    identity.size = entry.st_size;
    identity.modifiedSeconds = entry.st_mtim.tv_sec;
    identity.modifiedNanoseconds = entry.st_mtim.tv_nsec;
    identity.regularFile = S_ISREG(entry.st_mode);
    return identity;
}
