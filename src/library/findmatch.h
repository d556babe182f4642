#pragma once

#include "library/findrequest.h"

#include <QString>
#include <QStringList>

// The search key and every entry it is tested against are folded the same
// way: only "a" to "z" become "A" to "Z"; every other character, accented
// letters included, stays as it is.
QString foldFindKey(const QString& text);

// First index from startIndex to the last entry, and no further, whose name
// (when rec.inNames) or else file name (when rec.inFiles) contains the folded
// key as a plain substring. A start beyond the last entry begins again at 0.
// Returns -1 for no hit, for empty lists and for an empty key.
int findEntry(const QStringList& names, const QStringList& fileNames, const FindRequest& rec, int startIndex);

// Where a search begins: 0 from the first entry, otherwise the entry after
// the selected file name (so 0 when nothing is selected, index -1).
int findStartIndex(SearchStart start, int selectedFileIndex);
