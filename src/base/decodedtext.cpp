/*
 * Tries the bytes as UTF-8 first; a single invalid sequence makes the whole text Latin-1, never a
 * mixture.
 */
#include "base/decodedtext.h"

#include <QStringDecoder>

QString decodeUtf8OrLatin1(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}
