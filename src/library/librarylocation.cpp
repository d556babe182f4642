/*
 * Chooses the folder that holds the libraries and makes it ready for use. resolveLibraryRoot only
 * decides, trying the option, then the executable's folder, then the user's data folder, and
 * records which one won. prepareLibraryRoot acts on that source: it checks an option folder,
 * leaves one beside the executable as it is, and seeds the user's folder from the samples.
 * Failures in preparing are thrown as LibraryLocationError.
 */
#include "librarylocation.h"

#include "library/librarytexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString normalFolder = QStringLiteral("Data");
const QString originalFolder = QStringLiteral("Original");

QString cleanAbsolute(const QString& path)
{
    // Purely textual: "..", "." and a trailing separator go, but links are not resolved and the
    // path need not exist.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw LibraryLocationError(
            ::LibraryTexts::tr("Cannot create the library folder %1.").arg(QDir::toNativeSeparators(path)));
}

// Copies every file of one sample folder that the library folder lacks.
void copyMissingSamples(const QString& fromDir, const QString& toDir)
{
    const QDir from(fromDir);
    // A sample folder that is missing gives an empty list, so nothing is copied and no error is
    // raised.
    const QStringList names = from.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        const QString target = toDir + u'/' + name;
        // exists() follows links and reports a dangling one as absent; the second test keeps such
        // a link from being taken for a free name.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        QFile sample(from.filePath(name));
        if (!sample.copy(target))
            throw LibraryLocationError(::LibraryTexts::tr("Cannot copy the sample section %1 to %2: %3.")
                                           .arg(QDir::toNativeSeparators(sample.fileName()),
                                                QDir::toNativeSeparators(toDir), sample.errorString()));
        // A copy keeps the installed file's read-only mode; the user's copy must be editable.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
}

void seedUserLibrary(const QString& root, const QString& samplesDir)
{
    const QString normalDir = root + u'/' + normalFolder;
    const QString originalDir = root + u'/' + originalFolder;
    const bool firstStart = !QFileInfo(normalDir).isDir();
    // Comes before the early return so that later starts also restore a missing Original/; mkpath
    // succeeds when the folder is already there.
    makeFolder(originalDir);
    if (!firstStart)
        return;
    // Data/ is made last: its presence marks a finished first start, so an
    // interrupted seeding is completed on the next one.
    const QString stagingNormal = root + u'/' + normalFolder + QStringLiteral(".seeding");
    // A staging folder left by an interrupted start is taken up again, and the samples already in
    // it are skipped.
    makeFolder(stagingNormal);
    if (!samplesDir.isEmpty()) {
        copyMissingSamples(samplesDir + u'/' + originalFolder, originalDir);
        copyMissingSamples(samplesDir + u'/' + normalFolder, stagingNormal);
    }
    // Both names are relative to root, so the finished folder appears as Data/ in one step within
    // the same parent.
    if (!QDir(root).rename(QFileInfo(stagingNormal).fileName(), normalFolder))
        throw LibraryLocationError(
            ::LibraryTexts::tr("Cannot create the library folder %1.").arg(QDir::toNativeSeparators(normalDir)));
}

} // namespace

LibraryRoot resolveLibraryRoot(const QString& executableDir, const QString& libraryOption)
{
    // The option wins without a look at the disk; prepareLibraryRoot reports a folder that does
    // not exist.
    if (!libraryOption.isEmpty())
        return {cleanAbsolute(libraryOption), LibraryRoot::Source::Option};
    if (QFileInfo(executableDir + u'/' + normalFolder).isDir())
        return {cleanAbsolute(executableDir), LibraryRoot::Source::BesideExecutable};
    return {userLibraryRoot(), LibraryRoot::Source::UserData};
}

QString userLibraryRoot()
{
    // As the XDG base directory rules say: an unset, empty or relative
    // XDG_DATA_HOME means ~/.local/share.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return cleanAbsolute(dataHome + QStringLiteral("/Vendrel"));
}

QString findSampleFolder(const QString& executableDir, const QString& samplesRelativePath,
                         const QString& installedSamplesDir)
{
    const QString besideExecutable = cleanAbsolute(executableDir + u'/' + samplesRelativePath);
    // With an empty relative path, besideExecutable would be the executable's own folder, which
    // exists, so the path itself is tested first.
    if (!samplesRelativePath.isEmpty() && QFileInfo(besideExecutable).isDir())
        return besideExecutable;
    if (!installedSamplesDir.isEmpty() && QFileInfo(installedSamplesDir).isDir())
        return cleanAbsolute(installedSamplesDir);
    return {};
}

void prepareLibraryRoot(const LibraryRoot& root, const QString& samplesDir)
{
    switch (root.source) {
    case LibraryRoot::Source::Option:
        if (!QFileInfo(root.path).isDir())
            throw LibraryLocationError(
                ::LibraryTexts::tr("The library folder %1 does not exist.").arg(QDir::toNativeSeparators(root.path)));
        return;
    case LibraryRoot::Source::BesideExecutable:
        return;
    case LibraryRoot::Source::UserData:
        seedUserLibrary(root.path, samplesDir);
        return;
    }
}
