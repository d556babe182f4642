/*
 * Searches two parallel lists for a folded piece of text and works out where the next search
 * begins. Key and entries go through the same folding, so a case-sensitive comparison is enough.
 */
#include "library/findmatch.h"

#include <algorithm>

namespace {

bool containsKey(const QStringList& entries, int index, const QString& key)
{
    return index < entries.size() && foldFindKey(entries.at(index)).contains(key, Qt::CaseSensitive);
}

} // namespace

QString foldFindKey(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        // "é" is outside the range and stays, so "né" becomes "Né".
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return folded;
}

int findEntry(const QStringList& names, const QStringList& fileNames, const FindRequest& rec, int startIndex)
{
    // The two lists run in step; should one be shorter, its missing entries match nothing.
    const int count = int(std::max(names.size(), fileNames.size()));
    if (count == 0)
        return -1;
    const QString key = foldFindKey(rec.text);
    if (key.isEmpty())
        return -1;
    const int start = (startIndex < 0 || startIndex >= count) ? 0 : startIndex;
    for (int i = start; i < count; ++i) {
        if (rec.inNames && containsKey(names, i, key))
            return i;
        if (rec.inFiles && containsKey(fileNames, i, key))
            return i;
    }
    return -1;
}

int findStartIndex(SearchStart start, int selectedFileIndex)
{
    // No selection, -1, gives 0 and index 4 gives 5. With the last entry selected the result
    // equals the count, which findEntry turns back into 0.
    return start == SearchStart::FromFirst ? 0 : std::max(selectedFileIndex, -1) + 1;
}
