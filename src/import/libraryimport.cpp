/*
 * Turns foreign section files into library files, giving back an outcome for each instead of an
 * exception for the expected failures. Names for a batch are settled first, over the whole list;
 * then each source is read, converted, checked against the folder for a name collision and
 * written. Helpers signal an unusable source by throwing ImportError, which importSectionFile
 * turns into a refused outcome. No state is kept between files except what is already in the
 * folder, which is how a later file meets an earlier one of the same name.
 */
#include "import/libraryimport.h"

#include "base/errors.h"
#include "import/importtexts.h"
#include "import/sectionimport.h"
#include "library/fileidentity.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Larger than any section file (a million points take about 20 MB); keeps a
// stray disk image from being read whole.
constexpr qint64 kLargestSource = 256LL * 1024 * 1024;
constexpr qsizetype kReadPiece = 64 * 1024;

QString kindOfEntry(mode_t mode)
{
    if (S_ISDIR(mode))
        return ::ImportTexts::tr("is a folder");
    if (S_ISFIFO(mode))
        return ::ImportTexts::tr("is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return ::ImportTexts::tr("is a device, not a file");
    if (S_ISSOCK(mode))
        return ::ImportTexts::tr("is a socket, not a file");
    return ::ImportTexts::tr("is not a regular file");
}

// Closes the descriptor on every path.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Reads the file piece by piece into its curves, up to the size cap. Opens
// only a regular file and never waits: a pipe or a device is refused before
// anything is read from it.
ForeignText readSource(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a pipe without a writer return at once instead of hanging;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept before the calls below, which may change errno while the message is built.
        const int error = errno;
        throw ImportError(error == ENOENT ? ::ImportTexts::tr("the file does not exist")
                                          : ::ImportTexts::tr("cannot be read: %1").arg(systemReason(error)));
    }
    const OpenFile file(fd);
    struct stat data {};
    // Asks about the open descriptor rather than the path, so the kind checked belongs to the very
    // file that is read, even if the path is renamed meanwhile.
    if (::fstat(fd, &data) != 0)
        throw ImportError(::ImportTexts::tr("cannot be read: %1").arg(systemReason(errno)));
    if (!S_ISREG(data.st_mode))
        throw ImportError(kindOfEntry(data.st_mode));
    ForeignTextReader reader;
    QByteArray piece(kReadPiece, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t count = ::read(fd, piece.data(), std::size_t(piece.size()));
        // A signal arrived before any data; nothing was lost, so the read is repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw ImportError(::ImportTexts::tr("cannot be read: %1").arg(systemReason(errno)));
        if (count == 0)
            break;
        total += count;
        // Counted from the bytes really read, and checked before they are fed on. A file of
        // exactly 268,435,456 bytes still passes; one byte more is refused.
        if (total > kLargestSource)
            throw ImportError(::ImportTexts::tr("too large for a section file"));
        // Only the count bytes just read are valid, as the buffer starts uninitialized. Pieces end
        // wherever the read stops, so a line may reach the reader in two parts.
        reader.feed(QByteArrayView(piece.constData(), count));
    }
    return reader.finish();
}

QString withoutControlCharacters(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
    return text;
}


// The folder and the folders above it made where missing, named by their
// bytes (a program folder whose name is not valid UTF-8 included).
bool makeFolder(const NativePath& folder)
{
    const QByteArray& path = folder.bytes();
    // The search starts at 1 to pass over the root's slash: "/a/b/c" makes "/a", then "/a/b", and
    // the call after the loop makes "/a/b/c". Results are ignored because mkdir also fails for a
    // folder that exists; the stat at the end decides.
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0777);
    ::mkdir(path.constData(), 0777);
    struct stat made {};
    return ::stat(path.constData(), &made) == 0 && S_ISDIR(made.st_mode);
}

ImportOutcome refused(const QString& source, const QString& reason)
{
    return {ImportOutcome::Kind::Refused, source, QString(), reason, QString()};
}

// A file imported under its whole name, because another of the import shares
// its base name, gets what tells it apart in its section name too: a title
// without it gains its suffix, "Blade (c090)".
QByteArray keptApart(const QByteArray& name, const QString& sourcePath, const QString& base)
{
    const QFileInfo info(sourcePath);
    const QString suffix = withoutControlCharacters(info.suffix());
    // "blade.c090" imported as "blade.c090" counts as a whole name. "rotor.c090.c090" imported as
    // "rotor.c090" also ends in its suffix, but that is its ordinary base name, which the last
    // condition rules out.
    const bool wholeName = !suffix.isEmpty() && base.endsWith(QStringLiteral(".") + suffix)
        && base != withoutControlCharacters(info.completeBaseName());
    // A section named after its base already holds the suffix and is left as it is.
    if (!wholeName || decodeSectionName(name).contains(suffix))
        return name;
    return name + " (" + encodeSectionName(suffix, QByteArray()) + ")";
}

} // namespace

QString importFileName(const QString& sourcePath)
{
    return importBaseNames({sourcePath}).front() + QStringLiteral(".dat");
}

QStringList importBaseNames(const QStringList& sourcePaths)
{
    QStringList bases;
    for (const QString& path : sourcePaths) {
        const QFileInfo info(path);
        bases << (info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName()); // ".hidden"
    }
    QHash<QString, int> uses; // counted once, so a folder of 10,000 files is named at once
    for (const QString& base : bases)
        ++uses[base];
    QStringList names = bases;
    for (qsizetype i = 0; i < bases.size(); ++i) {
        const QFileInfo info(sourcePaths[i]);
        // A .dat source keeps the short name even when it is shared: "blade.dat" and "blade.c090"
        // become "blade" and "blade.c090". Sources with the same file name in different folders
        // still get equal names here; the collision check at writing deals with them.
        const bool ownSuffix = info.suffix().compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0;
        if (uses.value(bases[i]) > 1 && !ownSuffix && !info.completeBaseName().isEmpty())
            names[i] = info.fileName();
    }
    // Done last, since the suffix tests above need the names as they are on disk. keptApart cleans
    // its own pieces the same way so that they compare equal to these.
    for (QString& name : names)
        name = withoutControlCharacters(name);
    return names;
}

QString freeFileName(const NativePath& folder, const QString& fileName)
{
    auto taken = [&folder](const QString& name) { return fileIdentity(folder.child(QFile::encodeName(name))).has_value(); };
    if (!taken(fileName))
        return fileName;
    // Drops ".dat", so fileName must end in those four characters.
    const QString base = fileName.chopped(4);
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2).dat").arg(base).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}

QStringList importSourceFiles(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        // A path that does not exist is not a folder either and stays in the list, so it is
        // reported as refused rather than silently dropped.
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

ImportOutcome importSectionFile(const QString& sourcePath, const NativePath& folder, const CollisionResolver& resolve,
                                const QString& baseName)
{
    const QString base = baseName.isEmpty() ? importBaseNames({sourcePath}).front() : baseName;
    ImportedSection section;
    try {
        // Reading and converting come before makeFolder, so a refused source does not leave a new
        // folder behind.
        section = sectionFromText(readSource(sourcePath), base);
    } catch (const ImportError& error) {
        return refused(sourcePath, error.message());
    } catch (const std::bad_alloc&) {
        return refused(sourcePath, ::ImportTexts::tr("not enough memory to read it"));
    }

    section.name = keptApart(section.name, sourcePath, base);
    ImportOutcome outcome{ImportOutcome::Kind::Added, sourcePath, base + QStringLiteral(".dat"), QString(), section.note};
    if (!makeFolder(folder))
        return refused(sourcePath, ::ImportTexts::tr("the folder %1 cannot be made").arg(folder.text()));
    const QString freeName = freeFileName(folder, outcome.fileName);
    // A different free name is the sign of a collision; an equal one means the wanted name is free
    // and the resolver is not asked.
    if (freeName != outcome.fileName) {
        switch (resolve ? resolve(outcome.fileName, freeName) : CollisionChoice::Skip) {
        case CollisionChoice::Skip:
            outcome.kind = ImportOutcome::Kind::Skipped;
            return outcome;
        case CollisionChoice::KeepBoth:
            outcome.fileName = freeName;
            break;
        // The file name stays the wanted one, so the write below goes over the existing entry.
        case CollisionChoice::Replace:
            outcome.kind = ImportOutcome::Kind::Replaced;
            break;
        }
    }
    try {
        writeSectionFile(folder, QFile::encodeName(outcome.fileName), section.name, section.points);
    } catch (const SaveError& error) {
        // Builds a new outcome, so an Added or Replaced set above is not reported for a file that
        // was not written.
        return refused(sourcePath, error.message());
    }
    return outcome;
}

std::vector<ImportOutcome> importFiles(const QStringList& sourcePaths, const NativePath& folder,
                                       const CollisionResolver& resolve, const ImportProgress& progress,
                                       const std::atomic<bool>* cancel)
{
    // Needs the whole list at once, as only then is a shared base name seen; bases[i] belongs to
    // sourcePaths[i].
    const QStringList bases = importBaseNames(sourcePaths);
    std::vector<ImportOutcome> outcomes;
    for (qsizetype i = 0; i < sourcePaths.size(); ++i) {
        // Looked at between files only, so a file under way is finished and a cancelled import
        // returns fewer outcomes than sources.
        if (cancel && cancel->load())
            break;
        outcomes.push_back(importSectionFile(sourcePaths[i], folder, resolve, bases[i]));
        if (progress)
            progress(outcomes.back(), i + 1, sourcePaths.size());
    }
    return outcomes;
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
        // Returns past the end of the function, so that firstWritten_ is set only by a file that
        // was added or replaced.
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
    // Each arg call fills the lowest-numbered marker left, so the order of the calls must follow
    // the numbers.
    return ::ImportTexts::tr("%1 added, %2 replaced, %3 skipped, %4 refused.")
        .arg(added_)
        .arg(replaced_)
        .arg(skipped_)
        .arg(refused_.size());
}

QString refusalText(const ImportOutcome& outcome)
{
    // Both texts go in with one arg call, so a "%2" inside a file name is not taken for a marker.
    return QStringLiteral("%1: %2").arg(QFileInfo(outcome.source).fileName(), outcome.reason);
}
