#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to the file through a temporary file in the same folder
// that is renamed over it only when everything was written, so a failure
// leaves neither a half-written file nor a changed old one. Throws
// OutputError("Cannot write '<path>': <reason>.").
void writeFileAtomically(const QString& path, const QByteArray& bytes);
