#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/nativepath.h"

#include <functional>
#include <vector>

// Lists the entries directly in folder whose names end in suffix (".dat",
// ".epr"), compared without regard to letter case. Entries of every kind are
// taken: ordinary and hidden files, and folders. The names as shown (see
// LibraryEntry), in the order of listLibraryFiles (a fixed order on every
// run). A missing or unreadable folder gives an empty list.
QStringList listLibraryEntries(const NativePath& folder, const QByteArray& suffix);

// The list text for a name line: its display text (see sectionDisplayName),
// decoded, trimmed of codes 32 or less and cut to a bounded length.
QString listNameForLine(const QByteArray& nameLine);

// One entry of a library folder: its name as the folder listing gave it (the
// bytes every open and save must use) and the text it is shown with (UTF-8
// when valid, else Latin-1).
struct LibraryEntry {
    QByteArray fileName;
    QString displayName;
};

// The same listing as listLibraryEntries, keeping each name's bytes: entries
// of folder whose names end in suffix (any letter case), ordered by display
// name compared without regard to case, then by bytes.
std::vector<LibraryEntry> listLibraryFiles(const NativePath& folder, const QByteArray& suffix);

// The list text of each entry's name line (listNameForLine of its
// readSectionName), in the entries' order. A large folder is read on
// several threads at once; the calling thread takes its share and calls
// between() after each batch it has read (a window handles its events there).
QStringList readListNames(const NativePath& folder, const std::vector<LibraryEntry>& entries,
                          const std::function<void()>& between = {});

// A library folder as the lists show it: its entries (see listLibraryFiles)
// and each one's list name (see readListNames).
struct LibraryCatalogue {
    std::vector<LibraryEntry> entries;
    QStringList names;
};
LibraryCatalogue catalogueFolder(const NativePath& folder, const QByteArray& suffix,
                                 const std::function<void()>& between = {});
