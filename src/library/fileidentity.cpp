#include "library/fileidentity.h"

#include <sys/stat.h>

std::optional<FileIdentity> fileIdentity(const NativePath& path)
{
    struct stat entry {};
    if (::lstat(path.bytes().constData(), &entry) != 0)
        return std::nullopt;
    FileIdentity identity;
    identity.device = entry.st_dev;
    identity.inode = entry.st_ino;
    identity.size = entry.st_size;
    identity.modifiedSeconds = entry.st_mtim.tv_sec;
    identity.modifiedNanoseconds = entry.st_mtim.tv_nsec;
    identity.regularFile = S_ISREG(entry.st_mode);
    return identity;
}
