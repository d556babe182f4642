/*
 * Moves two indexes inward until they meet a character to keep; if they meet each other, the
 * result is empty.
 */
#include "base/trimmedtext.h"

QString trimControlCharacters(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}
