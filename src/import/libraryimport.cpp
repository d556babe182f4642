#include "import/libraryimport.h"

#include "import/sectionimport.h"
#include "base/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Larger than any section file (a million points take about 20 MB); keeps a
// stray disk image from being read whole.
constexpr qint64 kLargestSource = 256LL * 1024 * 1024;

QByteArray readSource(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw ImportError(QStringLiteral("is a folder"));
    if (info.exists() && info.size() > kLargestSource)
        throw ImportError(QStringLiteral("too large for a section file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ImportError(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    return content;
}

QString withSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

bool entryExists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

ImportOutcome refused(const QString& source, const QString& reason)
{
    return {ImportOutcome::Kind::Refused, source, QString(), reason};
}

} // namespace

QString importFileName(const QString& sourcePath)
{
    const QFileInfo info(sourcePath);
    QString base = info.completeBaseName();
    if (base.isEmpty())
        base = info.fileName(); // ".hidden" has no base name of its own
    return base + QStringLiteral(".dat");
}

QString freeFileName(const QString& folder, const QString& fileName)
{
    const QString dir = withSlash(folder);
    if (!entryExists(dir + fileName))
        return fileName;
    const QString base = fileName.chopped(4);
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2).dat").arg(base).arg(n);
        if (!entryExists(dir + candidate))
            return candidate;
    }
}

QStringList importSourceFiles(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            files << path;
            continue;
        }
        const QDir dir(path);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
            files << dir.filePath(name);
    }
    return files;
}

ImportOutcome importSectionFile(const QString& sourcePath, const QString& folder, const CollisionResolver& resolve)
{
    ImportedSection section;
    try {
        section = parseForeignSection(readSource(sourcePath), QFileInfo(sourcePath).completeBaseName());
    } catch (const ImportError& error) {
        return refused(sourcePath, error.message());
    }

    ImportOutcome outcome{ImportOutcome::Kind::Added, sourcePath, importFileName(sourcePath), QString()};
    if (!QDir().mkpath(folder))
        return refused(sourcePath, QStringLiteral("the folder %1 cannot be made").arg(folder));
    const QString freeName = freeFileName(folder, outcome.fileName);
    if (freeName != outcome.fileName) {
        switch (resolve(outcome.fileName, freeName)) {
        case CollisionChoice::Skip:
            outcome.kind = ImportOutcome::Kind::Skipped;
            return outcome;
        case CollisionChoice::KeepBoth:
            outcome.fileName = freeName;
            break;
        case CollisionChoice::Replace:
            outcome.kind = ImportOutcome::Kind::Replaced;
            break;
        }
    }
    try {
        writeSectionFile(withSlash(folder) + outcome.fileName, section.name, section.points);
    } catch (const SaveError& error) {
        return refused(sourcePath, error.message());
    }
    return outcome;
}

void ImportTally::add(const ImportOutcome& outcome)
{
    switch (outcome.kind) {
    case ImportOutcome::Kind::Added:
        ++added_;
        break;
    case ImportOutcome::Kind::Replaced:
        ++replaced_;
        break;
    case ImportOutcome::Kind::Skipped:
        ++skipped_;
        return;
    case ImportOutcome::Kind::Refused:
        refused_ << refusalText(outcome);
        return;
    }
    if (firstWritten_.isEmpty())
        firstWritten_ = outcome.fileName;
}

QString ImportTally::summary() const
{
    return QStringLiteral("%1 added, %2 replaced, %3 skipped, %4 refused.")
        .arg(added_)
        .arg(replaced_)
        .arg(skipped_)
        .arg(refused_.size());
}

QString refusalText(const ImportOutcome& outcome)
{
    return QStringLiteral("%1: %2").arg(QFileInfo(outcome.source).fileName(), outcome.reason);
}
