#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lists the entries directly in folder whose names end in suffix (".dat",
// ".epr"), compared without regard to letter case. Entries of every kind are
// taken: ordinary and hidden files, and folders. Bare names, as stored,
// ordered by name compared without regard to case (a fixed order on every run).
// A missing or unreadable folder gives an empty list.
QStringList listLibraryEntries(const QString& folder, const QString& suffix);

// The list text for a name line: decoded, with every leading and trailing
// character of code 32 or less removed.
QString listNameForLine(const QByteArray& nameLine);
