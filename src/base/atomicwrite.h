#pragma once

#include "base/nativepath.h"

#include <QByteArray>

// Replaces the file at path with content as one step: the content goes into
// a new file with a short name of its own (".vdr" and six characters) in the
// same folder, is flushed to the disk and then renamed over the old file, so
// a name of any length the folder takes can be saved. The new file keeps the
// old file's permissions. A path that is a link is followed to the file it
// names, and that file is replaced (the link stays). Only regular files are
// written: a folder, device, pipe or socket in the way, or a link to a missing
// file, is refused. Any failure throws SaveError("Cannot save "<path>":
// <reason>") and leaves every file as it was.
void writeFileAtomically(const NativePath& path, const QByteArray& content);

// The same for a file of a library: the file fileName directly in folder.
// A link is followed only when the file it names lies inside the library
// folder (or a folder below it); a link that leads out of it is refused, so
// a save never writes anywhere else.
void writeLibraryFile(const NativePath& folder, const QByteArray& fileName, const QByteArray& content);
