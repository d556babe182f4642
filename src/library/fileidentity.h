#pragma once

#include "base/nativepath.h"

#include <optional>
#include <sys/types.h>

struct stat;

// What tells one version of a file from another without reading it: which
// file it is (device and inode), its size and when it was last written. A
// file replaced or rewritten by another program has another identity.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool regularFile = false;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Whether a final link of a path stands for itself or for what it names.
enum class FinalLink { AsItself, Followed };

// The identity of the entry at path; empty when there is no entry of that
// name (removed or renamed by another program).
std::optional<FileIdentity> fileIdentity(const NativePath& path, FinalLink link = FinalLink::AsItself);

// The identity an entry's status already read holds.
FileIdentity fileIdentity(const struct stat& entry);
