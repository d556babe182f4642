#pragma once

#include "base/errors.h"

#include <QString>

// Where the two libraries (Data/ and Original/) live for this run.
//
// A folder beside the executable that holds Data/ (the build folder, a
// portable copy) is used as it is. An installed program cannot write beside
// itself, so it keeps its libraries in the user's data folder instead,
// $XDG_DATA_HOME/Vendrel (by default ~/.local/share/Vendrel), filled with the
// sample sections on the first start. --library DIR overrides both.
struct LibraryRoot {
    enum class Source { Option, BesideExecutable, UserData };
    QString path;    // the folder holding Data/ and Original/, without a trailing separator
    Source source = Source::UserData;
};

// A library folder that cannot be used or prepared; the message names the folder.
class LibraryLocationError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// Picks the library folder; touches nothing on disk.
LibraryRoot resolveLibraryRoot(const QString& executableDir, const QString& libraryOption);

// $XDG_DATA_HOME/Vendrel, or ~/.local/share/Vendrel when it is not set or not absolute.
QString userLibraryRoot();

// The installed sample sections: the folder at samplesRelativePath from the
// executable's folder when it exists (this keeps a relocated or DESTDIR tree
// working), else installedSamplesDir when it exists, else an empty string.
QString findSampleFolder(const QString& executableDir, const QString& samplesRelativePath,
                         const QString& installedSamplesDir);

// Makes the chosen libraries ready to open. An --library folder must exist.
// The user data folder is created on the first start (when it has no Data/
// yet) and filled from samplesDir, never replacing a file that is there; on
// later starts a missing Original/ is created empty. Throws LibraryLocationError.
void prepareLibraryRoot(const LibraryRoot& root, const QString& samplesDir);
