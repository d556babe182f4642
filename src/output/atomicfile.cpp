/*
 * Saves bytes through QSaveFile, checking open, write, flush and commit, and turning each failure
 * into an OutputError that names the path.
 */
#include "output/atomicfile.h"

#include "output/outputerror.h"

#include <QDir>
#include <QSaveFile>

namespace {

[[noreturn]] void throwWriteError(const QString& path, const QString& reason)
{
    throw OutputError(QStringLiteral("Cannot write '%1': %2.").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwWriteError(path, file.errorString());
    // commit() does not notice a failed final flush, so flush here and check.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The text is taken before cancelWriting(), so that no later call on the file can replace
        // it.
        const QString reason = file.errorString();
        file.cancelWriting();
        throwWriteError(path, reason);
    }
    if (!file.commit())
        throwWriteError(path, file.errorString());
}
