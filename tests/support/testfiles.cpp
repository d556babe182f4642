/*
 * Builds CR LF text and writes files for tests.
 */
#include "testfiles.h"

#include <QFile>
#include <stdexcept>

QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // A short write throws just like a failed open; the file closes when it leaves scope.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}
