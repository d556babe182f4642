#include "settings/settingsstore.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "base/nativepath.h"
#include "settings/settingstexts.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QVariant>

namespace {

QString keyOf(const QString& section, const QString& name)
{
    return section + QLatin1Char('/') + name;
}

// A value with a quote that is not closed on its own line runs on over the
// lines after it when read.
bool hasOpenQuote(const QByteArray& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
    }
    return quoted;
}

bool hasControlCharacter(const QByteArray& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 && c != '\t'; // DEL is stored as it is
    });
}

// True for text that reads as the store wrote it: UTF-8 without control
// characters, every value inside a section, every section header closed,
// every other line a comment or "name=value" with its quotes closed.
// Anything else is a file broken by hand or by a fault, whose values
// cannot be trusted.
bool isWellFormed(QByteArray bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    static_cast<void>(QString(utf8.decode(bytes)));
    if (utf8.hasError())
        return false;
    bool inSection = false;
    for (const QByteArray& rawLine : bytes.replace('\r', '\n').split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (hasControlCharacter(line))
            return false;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            inSection = true;
        } else if (!inSection || !line.contains('=') || hasOpenQuote(line)) {
            return false;
        }
    }
    return true;
}

// What tells one state of the file from another on disk.
struct FileSignature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};

    static FileSignature of(const struct stat& info)
    {
        return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    }
    bool operator==(const FileSignature& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

using Contents = SettingsStore::Contents;

// A file's times come from a clock that ticks every few milliseconds, so a
// file rewritten with the same size within one tick of being read keeps its
// signature. A file read that soon after its last change is therefore
// "racy": its bytes are kept and compared at the next opening.
constexpr long long kRacyNanoseconds = 2'000'000'000LL;

long long nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

timespec now()
{
    timespec time {};
    clock_gettime(CLOCK_REALTIME, &time);
    return time;
}

struct CachedContents {
    FileSignature signature;
    std::shared_ptr<const Contents> contents;
    bool racy = false;
    QByteArray bytes; // kept only when racy
};

// The last contents read per store file, so an unchanged file is not parsed
// again by every operation that opens the store.
class ContentsCache {
public:
    std::optional<CachedContents> find(const QString& path, const FileSignature& signature)
    {
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find(path);
        if (it == entries_.end() || !(it->second.signature == signature))
            return std::nullopt;
        return it->second;
    }
    void store(const QString& path, CachedContents entry)
    {
        const std::lock_guard lock(mutex_);
        if (entries_.size() >= kMaxFiles && !entries_.count(path))
            entries_.clear();
        entries_[path] = std::move(entry);
    }

private:
    static constexpr std::size_t kMaxFiles = 8;
    std::mutex mutex_;
    std::map<QString, CachedContents> entries_;
};

ContentsCache& contentsCache()
{
    static ContentsCache cache;
    return cache;
}

std::shared_ptr<const Contents> unreadableContents()
{
    auto contents = std::make_shared<Contents>();
    contents->readFailed = true;
    return contents;
}

bool readAll(int fd, QByteArray& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, got);
    }
}

// QSettings turns a value "@Variant(...)" into an object by deserialising
// its bytes, which trusts the sizes written in them (a few bytes can ask for
// gigabytes). The program writes texts only, so such a value is only ever
// foreign: it is read as an empty byte array instead, which is as much "not
// a text" for readText, and nothing in it is deserialised.
QByteArray withoutSerialisedValues(const QByteArray& bytes)
{
    static const QRegularExpression serialised(QStringLiteral("=[ \\t]*@Variant\\(.*$"),
                                               QRegularExpression::MultilineOption);
    if (!bytes.contains("@Variant("))
        return bytes;
    return QString::fromLatin1(bytes).replace(serialised, QStringLiteral("=@ByteArray()")).toLatin1();
}

// QSettings reads the whole file again when it writes, values of other
// types included: a serialised value in the file is replaced by an empty
// byte array first (the file rewritten whole, in one step). False when the
// file holds one and could not be rewritten.
bool defuseSerialisedValues(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray defused = withoutSerialisedValues(bytes);
    if (defused == bytes)
        return true;
    try {
        writeFileAtomically(NativePath::fromText(path), defused);
        return true;
    } catch (const VendrelError&) {
        return false;
    }
}

// The values of bytes in the store's format, read by QSettings from a private
// copy: so exactly the bytes that were checked are parsed, and QSettings's own
// cache (which only compares size and time to the millisecond) never hands
// back an older state of the file.
std::shared_ptr<const Contents> parseContents(const QByteArray& bytes)
{
    if (!isWellFormed(bytes))
        return unreadableContents();
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/vendrel-settings-XXXXXX.ini"));
    const QByteArray parsedBytes = withoutSerialisedValues(bytes);
    if (!copy.open() || copy.write(parsedBytes) != parsedBytes.size() || !copy.flush())
        return unreadableContents();
    copy.close();
    const QSettings parsed(copy.fileName(), QSettings::IniFormat);
    if (parsed.status() != QSettings::NoError)
        return unreadableContents();
    auto contents = std::make_shared<Contents>();
    for (const QString& key : parsed.allKeys())
        contents->values.insert(key, parsed.value(key));
    contents->sections = parsed.childGroups();
    return contents;
}

// The contents of an open regular file: the cached ones when its signature
// is unchanged (and, for a racy entry, its bytes too), else parsed afresh.
std::shared_ptr<const Contents> contentsOfFile(const QString& path, int fd, const struct stat& info)
{
    const timespec readAt = now();
    const FileSignature signature = FileSignature::of(info);
    const std::optional<CachedContents> cached = contentsCache().find(path, signature);
    if (cached && !cached->racy)
        return cached->contents;
    QByteArray bytes;
    if (!readAll(fd, bytes))
        return unreadableContents();
    const long long latestChange = std::max(nanoseconds(info.st_mtim), nanoseconds(info.st_ctim));
    const bool racy = latestChange > nanoseconds(readAt) - kRacyNanoseconds;
    const bool same = cached && cached->bytes == bytes;
    CachedContents entry{signature, same ? cached->contents : parseContents(bytes), racy, racy ? bytes : QByteArray()};
    if (!same || !racy) // a racy entry that proved the same stays as it is
        contentsCache().store(path, entry);
    return entry.contents;
}

// The contents of the store file. A missing file reads as empty; a file that
// cannot be opened or read, that is not a regular file, or that is not a
// well-formed store reads as unreadable. Opening never blocks.
std::shared_ptr<const Contents> readContents(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? std::make_shared<const Contents>() : unreadableContents();
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::shared_ptr<const Contents> contents = regular ? contentsOfFile(path, fd, info) : unreadableContents();
    ::close(fd);
    return contents;
}

// After a write the values in memory are those of the file just written (as
// QSettings keeps them, values of other types included), so the next store
// opened on the unchanged file takes them without parsing it again.
void rememberWrittenContents(const QString& path, std::shared_ptr<const Contents> contents)
{
    const timespec writtenAt = now();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        CachedContents entry{FileSignature::of(info), std::move(contents), false, {}};
        const long long latestChange = std::max(nanoseconds(info.st_mtim), nanoseconds(info.st_ctim));
        entry.racy = latestChange > nanoseconds(writtenAt) - kRacyNanoseconds;
        if (!entry.racy || readAll(fd, entry.bytes))
            contentsCache().store(path, std::move(entry));
    }
    ::close(fd);
}

// True when path names a regular file or nothing: the only things the
// store's writer may open (it would wait forever on a pipe).
bool isFileOrMissing(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

// QSettings replaces its file even when the end of the new content could not
// be written (a full disk: its last flush is not checked), which would cut
// the store short. So before a write the room for the whole new file is
// tried with a scratch file of at least its size beside it, removed again.
// The size allows for every character of the file taking six in the
// rewritten form (escapes such as "%U00E9"). The room is reserved, not
// written, so a large store does not make every write slow.
bool hasRoomForWrite(const QString& path, qsizetype addedCharacters)
{
    const qint64 size = 6 * (QFileInfo(path).size() + addedCharacters) + 256;
    QTemporaryFile scratch(path + QStringLiteral(".room"));
    if (!scratch.open())
        return false;
    return ::posix_fallocate(scratch.handle(), 0, off_t(size)) == 0;
}

// A free name beside the store for a file that could not be read.
QString setAsidePath(const QString& path)
{
    QString candidate = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + QStringLiteral(".unreadable.%1").arg(n);
    return candidate;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(const QString& path)
    : path_(path), contents_(readContents(path)), readFailed_(contents_->readFailed)
{
    // A broken file never throws here: readFailed tells the caller.
}

// Every write is synced as it is made; nothing is pending at the end.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Dovrain.ini");
}

QString SettingsStore::readText(const QString& section, const QString& name, const QString& defaultText) const
{
    if (readFailed_)
        return defaultText;
    const auto found = contents_->values.constFind(keyOf(section, name));
    if (found == contents_->values.constEnd())
        return defaultText;
    // An unquoted "a,b" comes back as a list, "@Variant(...)" or
    // "@ByteArray(...)" as some other type: none of these is a text value.
    if (found->typeId() != QMetaType::QString)
        throw SettingsError(::SettingsTexts::tr("Invalid data type for '%1'").arg(name));
    QString text = found->toString();
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

// The QSettings object that writes the file, opened on the first write (it
// reads the whole file when opened); null when something other than a
// regular file stands at the path.
QSettings* SettingsStore::writer()
{
    if (!writer_) {
        if (!isFileOrMissing(path_))
            return nullptr;
        writer_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    }
    return writer_.get();
}

void SettingsStore::writeText(const QString& section, const QString& name, const QString& text)
{
    const bool sectionExists = contents_->sections.contains(section);
    const auto failure = [&] {
        return sectionExists ? SettingsError(::SettingsTexts::tr("Failed to set data for '%1'").arg(name))
                             : SettingsError(::SettingsTexts::tr("Failed to create key %1").arg(section));
    };
    if (readFailed_ && !setAsideUnreadableFile())
        throw failure();
    // Before QSettings reads the file (it parses every value of a section it looks into).
    if (!defuseSerialisedValues(path_))
        throw failure();
    QSettings* settings = writer();
    if (!settings || !settings->isWritable()
        || !hasRoomForWrite(path(), section.size() + name.size() + text.size() + 8))
        throw failure();

    const QString key = keyOf(section, name);
    const bool hadValue = settings->contains(key);
    const QVariant previous = settings->value(key);
    settings->setValue(key, text);
    settings->sync();
    if (settings->status() == QSettings::AccessError) {
        // Keep the writer's view equal to the file that could not be written.
        if (hadValue)
            settings->setValue(key, previous);
        else
            settings->remove(key);
        throw failure();
    }
    auto contents = std::make_shared<Contents>(*contents_);
    contents->values.insert(key, text);
    if (!sectionExists)
        contents->sections.append(section);
    contents_ = std::move(contents);
    rememberWrittenContents(path_, contents_);
}

QString SettingsStore::path() const
{
    return path_;
}

// A file that could not be read is never written over. A regular file (one
// of the wrong form) is renamed to a free name beside the store, its bytes
// untouched, and the store starts empty; anything else (a folder, a pipe, a
// file that cannot be opened) is left as it is, and the write fails.
bool SettingsStore::setAsideUnreadableFile()
{
    const QString file = path();
    const QFileInfo info(file);
    if (info.exists() && (!info.isFile() || !QFile(file).open(QIODevice::ReadOnly)))
        return false;
    if (info.exists() && !QFile::rename(file, setAsidePath(file)))
        return false;
    writer_.reset();
    contents_ = std::make_shared<const Contents>();
    readFailed_ = false;
    return true;
}
