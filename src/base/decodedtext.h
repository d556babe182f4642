#pragma once

#include <QByteArray>
#include <QString>

// Single-byte text (name lines, file names) as shown: UTF-8 when the bytes
// are valid UTF-8, else Latin-1, so every byte shows as some character.
QString decodeUtf8OrLatin1(const QByteArray& bytes);
