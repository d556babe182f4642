/*
 * Keeps measured section figures per folder and stores them in one checksummed binary file.
 * Loading checks the whole file, then leaves the entries undecoded: a loaded folder holds views
 * and offsets into content_, and an entry is decoded when it is asked for. A folder given to
 * setFolder() holds ordinary decoded entries instead, so the lookups and the writer handle both
 * kinds. Saving first loads what is on disk, lays this cache's folders over it and writes the
 * result. The directory listing supplies the file identities that find() compares with the stored
 * ones.
 */
#include "figures/figurescache.h"
#include "figures/figurestexts.h"

#include "base/atomicwrite.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

// The reading side; a read past the end throws, so a truncated or corrupt
// content can never give values from outside it.
class FiguresCacheReader {
public:
    // loadContent() turns this into a rejection. find() and decoded() do not catch it: they read
    // only entries that skipEntry() has already walked to their end.
    struct Overrun {};

    // The bytes are not copied, so they must outlive the reader.
    FiguresCacheReader(const char* data, qsizetype size) : data_(data), size_(size) {}
    template <typename T>
    T get()
    {
        T value;
        // Copied rather than cast, because the values are packed without padding and may lie at
        // unaligned addresses.
        std::memcpy(&value, take(sizeof value), sizeof value);
        return value;
    }
    QByteArray getBytes()
    {
        // Read in a statement of its own: as two arguments of one call, the length and the bytes
        // could be read in either order.
        const auto size = get<quint32>();
        return QByteArray(take(size), qsizetype(size));
    }
    std::optional<double> getOptional()
    {
        const auto present = get<quint8>();
        const auto value = get<double>();
        if (present > 1)
            throw Overrun{};
        return present ? std::optional<double>(value) : std::nullopt;
    }
    bool atEnd() const { return pos_ == size_; }
    qsizetype pos() const { return pos_; }
    // An optional value's presence flag must be 0 or 1.
    void skipOptional()
    {
        if (get<quint8>() > 1)
            throw Overrun{};
        take(sizeof(double));
    }
    const char* take(std::size_t count)
    {
        // pos_ never exceeds size_, so the subtraction cannot go negative, while adding count to
        // pos_ could overflow. With 10 bytes left, a request for 11 throws and leaves pos_ where
        // it was.
        if (count > std::size_t(size_ - pos_))
            throw Overrun{};
        const char* at = data_ + pos_;
        pos_ += qsizetype(count);
        return at;
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

using Reader = FiguresCacheReader;

namespace {

constexpr char kMagic[16] = {'V', 'e', 'n', 'd', 'r', 'e', 'l', 'F', 'i', 'g', 'u', 'r', 'e', 's', '\x1a', '\n'};
constexpr quint32 kByteOrderMark = 0x01020304;
constexpr qsizetype kChecksumSize = 4;
constexpr qsizetype kHeaderSize = sizeof kMagic + 4 + 4 + 8;
// Far more than any library needs; a larger file is not read into memory.
constexpr qint64 kLargestCache = qint64(1) << 30;

bool hasSuffix(const char* name, const QByteArray& suffix)
{
    const std::size_t length = std::strlen(name);
    const auto suffixLength = std::size_t(suffix.size());
    // Compares only the tail, ignoring case: for "a.DAT" and ".dat" the comparison starts at
    // offset 5 - 4 = 1. An empty suffix matches every name.
    return length >= suffixLength && ::strcasecmp(name + length - suffixLength, suffix.constData()) == 0;
}

// CRC-32 of the entries: any change, cut or addition shows in it.
QByteArray checksum(QByteArrayView data)
{
    uLong crc = ::crc32(0, nullptr, 0);
    for (qsizetype done = 0; done < data.size();) {
        // zlib takes the length as a 32-bit uInt, so longer data is fed in pieces of at most 1
        // GiB, each continuing from the last CRC.
        const auto piece = uInt(std::min<qsizetype>(data.size() - done, 1 << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data.data() + done), piece);
        done += piece;
    }
    const auto value = quint32(crc);
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Fixed-size values in the machine's byte order (the header's byte order
// mark rejects a file from another machine), byte arrays with their length.
class Writer {
public:
    // Holds a reference, so bytes appended to the same array directly, as appendFolder() and
    // content() do, fall in order between the values put here.
    explicit Writer(QByteArray& out) : bytes(out) {}
    template <typename T>
    void put(T value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const QByteArray& data)
    {
        put(quint32(data.size()));
        bytes.append(data);
    }
    void put(const std::optional<double>& value)
    {
        // An absent value still writes 0.0 after its flag, so an optional takes 9 bytes either way
        // and can be stepped over without a look at its value.
        put(quint8(value.has_value()));
        put(value.value_or(0.0));
    }
    QByteArray& bytes;
};

// The count comes first, then the entries. The order of fields must agree with readIdentity(),
// readFigures() and skipEntry(); a change of layout also needs another FormatVersion, or files
// already written would be read by the new layout.
void writeFiles(Writer& out, const std::vector<CachedFigures>& files)
{
    out.put(quint64(files.size()));
    for (const CachedFigures& file : files) {
        out.put(file.fileName);
        out.put(quint64(file.identity.device));
        out.put(quint64(file.identity.inode));
        out.put(qint64(file.identity.size));
        out.put(qint64(file.identity.modifiedSeconds));
        out.put(qint64(file.identity.modifiedNanoseconds));
        out.put(file.thicknessPercent);
        out.put(file.measured.nameLine);
        const SectionFigures& f = file.measured.figures;
        out.put(quint64(f.pointCount));
        for (const auto& value : {f.chord, f.thickness, f.thicknessAt, f.camber, f.camberAt, f.leRadius, f.teGap, f.area})
            out.put(value);
    }
}

// The fixed-size values of an entry between its file name and its name line.
constexpr int kIdentityValues = 5;
constexpr int kFigureValues = 8;

FileIdentity readIdentity(Reader& in)
{
    FileIdentity identity;
    identity.device = dev_t(in.get<quint64>());
    identity.inode = ino_t(in.get<quint64>());
    identity.size = off_t(in.get<qint64>());
    identity.modifiedSeconds = in.get<qint64>();
    identity.modifiedNanoseconds = long(in.get<qint64>());
    // Not stored in the file, and sameIdentity() does not compare it.
    identity.regularFile = true;
    return identity;
}

SectionFigures readFigures(Reader& in)
{
    SectionFigures f;
    f.pointCount = std::size_t(in.get<quint64>());
    for (auto* value : {&f.chord, &f.thickness, &f.thicknessAt, &f.camber, &f.camberAt, &f.leRadius, &f.teGap, &f.area})
        *value = in.getOptional();
    return f;
}

// Steps over one entry after its file name, checking that it fits.
void skipEntry(Reader& in)
{
    // Must consume exactly what writeFiles() puts after the file name: with a name line of 20
    // bytes that is 5 * 8 for the identity, 9 for the thickness, 4 + 20 for the name line, 8 for
    // the point count and 8 * 9 for the figures, 153 bytes in all.
    for (int i = 0; i < kIdentityValues; ++i)
        in.take(8);
    in.skipOptional();
    in.take(in.get<quint32>());
    in.take(8);
    for (int i = 0; i < kFigureValues; ++i)
        in.skipOptional();
}

bool sameIdentity(const FileIdentity& a, const FileIdentity& b)
{
    // A file that was rewritten or merely touched gets another modification time and so no longer
    // matches.
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedSeconds == b.modifiedSeconds &&
           a.modifiedNanoseconds == b.modifiedNanoseconds;
}

// The whole content of a regular file, or nothing when there is no file
// there; a pipe or device at the path is never waited on.
std::optional<QByteArray> readRegularFile(const NativePath& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer; O_NOCTTY keeps a terminal at the
    // path from becoming the controlling one.
    const int fd = ::open(path.bytes().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FiguresError(FiguresTexts::tr("Cannot read \"%1\": %2").arg(path.text(), qt_error_string(errno)));
    }
    struct stat entry {};
    QByteArray content;
    // Errors are collected here and thrown after the close, so the descriptor is released on the
    // failing paths as well.
    QString problem;
    if (::fstat(fd, &entry) != 0)
        problem = qt_error_string(errno);
    else if (!S_ISREG(entry.st_mode))
        problem = FiguresTexts::tr("Not a regular file");
    else if (entry.st_size > kLargestCache)
        problem = FiguresTexts::tr("The file is too large");
    else {
        content.resize(qsizetype(entry.st_size));
        qsizetype done = 0;
        while (done < content.size()) {
            const ssize_t got = ::read(fd, content.data() + done, std::size_t(content.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                problem = qt_error_string(errno);
                break;
            }
            // The file became shorter after fstat; the truncate below cuts off the part that was
            // never filled.
            if (got == 0)
                break;
            done += got;
        }
        content.truncate(done);
    }
    ::close(fd);
    if (!problem.isEmpty())
        throw FiguresError(FiguresTexts::tr("Cannot read \"%1\": %2").arg(path.text(), problem));
    return content;
}

} // namespace

std::vector<ListedFile> listRegularFiles(const NativePath& folder, const QByteArray& suffix)
{
    std::vector<ListedFile> files;
    DIR* dir = ::opendir(folder.bytes().constData());
    if (!dir) {
        if (errno == ENOENT)
            return files;
        throw FiguresError(FiguresTexts::tr("Cannot list \"%1\": %2").arg(folder.text(), qt_error_string(errno)));
    }
    const int dirFd = ::dirfd(dir);
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // must be zero before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Sorts out directories and the like without a stat. Links, and entries whose file system
        // reports no type, are decided by fstatat, which follows links.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        if (!hasSuffix(entry->d_name, suffix))
            continue;
        struct stat status {};
        if (::fstatat(dirFd, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            files.push_back({QByteArray(entry->d_name), fileIdentity(status)});
        // A dangling link makes fstatat fail and set errno, which would otherwise pass for a
        // readdir error at the end of the loop.
        errno = 0;
    }
    // Saved before closedir, which may overwrite errno.
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw FiguresError(FiguresTexts::tr("Cannot list \"%1\": %2").arg(folder.text(), qt_error_string(error)));
    return files;
}

FiguresCache::LoadState FiguresCache::load(const NativePath& file)
{
    // When this throws, nothing has been touched yet and the cache keeps what it held.
    const std::optional<QByteArray> content = readRegularFile(file);
    if (!content) {
        folders_.clear();
        modified_ = false;
        rejectReason_.clear();
        return LoadState::Missing;
    }
    return loadContent(*content);
}

FiguresCache::LoadState FiguresCache::reject(const QString& reason)
{
    // The folders go before the bytes, because their names and blocks point into content_.
    folders_.clear();
    content_.clear();
    rejectReason_ = reason;
    return LoadState::Rejected;
}

FiguresCache::LoadState FiguresCache::loadContent(const QByteArray& content)
{
    folders_.clear();
    modified_ = false;
    rejectReason_.clear();
    if (content.size() < qsizetype(sizeof kMagic) || std::memcmp(content.constData(), kMagic, sizeof kMagic) != 0)
        return reject(FiguresTexts::tr("not a figures cache"));
    if (content.size() < kHeaderSize)
        return reject(FiguresTexts::tr("truncated"));
    Reader header(content.constData() + sizeof kMagic, kHeaderSize - qsizetype(sizeof kMagic));
    const auto version = header.get<quint32>();
    const auto byteOrder = header.get<quint32>();
    const auto payloadSize = header.get<quint64>();
    if (version != FormatVersion)
        return reject(FiguresTexts::tr("written in format %1, this program reads format %2").arg(version).arg(FormatVersion));
    if (byteOrder != kByteOrderMark)
        return reject(FiguresTexts::tr("written on a machine of another byte order"));
    // The recorded length must account for every byte: a file of 100 bytes must say 100 - 32 - 4 =
    // 64. This also catches bytes added at the end.
    if (payloadSize != quint64(content.size() - kHeaderSize - kChecksumSize))
        return reject(FiguresTexts::tr("truncated or of the wrong length"));
    const QByteArrayView payload(content.constData() + kHeaderSize, qsizetype(payloadSize));
    if (checksum(payload) != content.right(kChecksumSize))
        return reject(FiguresTexts::tr("corrupt (its checksum does not match)"));
    // Set before the folders are read, because they keep pointers into these bytes. content_ must
    // not be altered while any loaded folder is in use.
    content_ = content;
    try {
        Reader in(content_.constData() + kHeaderSize, qsizetype(payloadSize));
        const auto folderCount = in.get<quint64>();
        for (quint64 i = 0; i < folderCount; ++i)
            readFolder(in);
        // Bytes left over after the last folder mean that the counts are wrong, so the file is
        // rejected like one that ends too early.
        if (!in.atEnd())
            throw Reader::Overrun{};
    } catch (const Reader::Overrun&) {
        return reject(FiguresTexts::tr("corrupt (its entries do not fit its length)"));
    }
    return LoadState::Loaded;
}

void FiguresCache::readFolder(Reader& in)
{
    const QByteArray name = in.getBytes();
    Folder& folder = folders_[name];
    // Should a name occur twice in the file, the later folder replaces the earlier one.
    folder = Folder();
    folder.loaded = true;
    // Taken after the name and before the count, so the block covers just what writeFiles() writes
    // and appendFolder() can copy it back unchanged.
    const qsizetype start = in.pos();
    const char* base = content_.constData() + kHeaderSize;
    const auto count = in.get<quint64>();
    // An entry takes at least 137 bytes, so a count above the file's size is impossible; refusing
    // it here keeps a false count from reserving huge amounts of memory.
    if (count > quint64(content_.size()))
        throw Reader::Overrun{};
    folder.names.reserve(std::size_t(count));
    folder.entries.reserve(std::size_t(count));
    for (quint64 i = 0; i < count; ++i) {
        const auto length = in.get<quint32>();
        // Points into content_ without copying; a name that is to outlive the loaded bytes must be
        // detached, as decoded() does.
        folder.names.push_back(QByteArray::fromRawData(in.take(length), qsizetype(length)));
        // Counted from the start of the file, hence the header size, and pointing just past the
        // file name, at the identity.
        folder.entries.push_back(kHeaderSize + in.pos());
        skipEntry(in);
    }
    folder.block = QByteArrayView(base + start, in.pos() - start);
}

std::optional<std::size_t> FiguresCache::findInFolder(const Folder& folder, const QByteArray& fileName) const
{
    // Lookups in stored order hit here without hashing. With a and c stored and a, b, c asked for,
    // a moves next to 1, b is looked up in the index and not found, and c still hits at 1.
    if (folder.next < folder.size() && folder.name(folder.next) == fileName)
        return folder.next++;
    // Built on the first lookup out of order. This and next change inside a const method, so
    // concurrent find() calls on one cache need a lock around them.
    if (folder.index.isEmpty()) {
        folder.index.reserve(qsizetype(folder.size()));
        for (std::size_t i = 0; i < folder.size(); ++i)
            folder.index.insert(folder.name(i), i);
    }
    const auto found = folder.index.constFind(fileName);
    if (found == folder.index.cend())
        return std::nullopt;
    folder.next = *found + 1;
    return *found;
}

CachedFigures FiguresCache::decoded(const Folder& folder, std::size_t i) const
{
    if (!folder.loaded)
        return folder.files[i];
    const qsizetype at = folder.entries[i];
    Reader in(content_.constData() + at, content_.size() - at);
    CachedFigures file;
    file.fileName = folder.names[i];
    file.fileName.detach();  // its own bytes, not the loaded file's
    file.identity = readIdentity(in);
    file.thicknessPercent = in.getOptional();
    file.measured.nameLine = in.getBytes();
    file.measured.figures = readFigures(in);
    return file;
}

std::optional<MeasuredSection> FiguresCache::find(const QByteArray& folder, const ListedFile& file,
                                                  std::optional<double> thicknessPercent) const
{
    const auto held = folders_.find(folder);
    if (held == folders_.end())
        return std::nullopt;
    const Folder& f = held->second;
    const auto i = findInFolder(f, file.fileName);
    if (!i)
        return std::nullopt;
    if (!f.loaded) {
        const CachedFigures& cached = f.files[*i];
        // The thickness must be equal exactly, and an absent one matches only an absent one.
        if (!sameIdentity(cached.identity, file.identity) || cached.thicknessPercent != thicknessPercent)
            return std::nullopt;
        return cached.measured;
    }
    // Read in place: the identity and thickness first, the rest only on a match.
    const qsizetype at = f.entries[*i];
    Reader in(content_.constData() + at, content_.size() - at);
    // The operands are evaluated from left to right, which the reader relies on: the identity is
    // consumed before the thickness, and after a match it stands at the name line.
    if (!sameIdentity(readIdentity(in), file.identity) || in.getOptional() != thicknessPercent)
        return std::nullopt;
    MeasuredSection measured;
    measured.nameLine = in.getBytes();
    measured.figures = readFigures(in);
    return measured;
}

void FiguresCache::setFolder(const QByteArray& folder, std::vector<CachedFigures> files)
{
    Folder& held = folders_[folder];
    // Drops the old entries, lookup state and loaded mark together, so files missing from the new
    // list are forgotten.
    held = Folder();
    held.files = std::move(files);
    modified_ = true;
}

std::vector<QByteArray> FiguresCache::folders() const
{
    std::vector<QByteArray> names;
    for (const auto& [name, folder] : folders_)
        names.push_back(name);
    return names;
}

std::vector<CachedFigures> FiguresCache::files(const QByteArray& folder) const
{
    std::vector<CachedFigures> files;
    const auto held = folders_.find(folder);
    if (held == folders_.end())
        return files;
    for (std::size_t i = 0; i < held->second.size(); ++i)
        files.push_back(decoded(held->second, i));
    return files;
}

std::size_t FiguresCache::fileCount(const QByteArray& folder) const
{
    const auto held = folders_.find(folder);
    return held == folders_.end() ? 0 : held->second.size();
}

std::size_t FiguresCache::fileCount() const
{
    std::size_t count = 0;
    for (const auto& [name, folder] : folders_)
        count += folder.size();
    return count;
}

void FiguresCache::appendFolder(QByteArray& out, const QByteArray& name, const Folder& folder)
{
    Writer writer(out);
    writer.put(name);
    if (folder.loaded)
        out.append(folder.block.data(), folder.block.size());
    else
        writeFiles(writer, folder.files);
}

QByteArray FiguresCache::content() const
{
    QByteArray payload;
    // The payload is built first, because the header needs its length.
    Writer(payload).put(quint64(folders_.size()));
    for (const auto& [name, folder] : folders_)
        appendFolder(payload, name, folder);
    QByteArray file;
    Writer writer(file);
    file.append(kMagic, sizeof kMagic);
    writer.put(FormatVersion);
    writer.put(kByteOrderMark);
    writer.put(quint64(payload.size()));
    file.append(payload);
    file.append(checksum(payload));
    return file;
}

void FiguresCache::save(const NativePath& file) const
{
    // With folders A and B in the file and B and C here, the result holds A from the file and B
    // and C from this cache. Being const, save() leaves modified_ as it was.
    FiguresCache merged;
    try {
        merged.load(file);  // what another program wrote; a bad file is simply replaced
    } catch (const FiguresError&) {
        // An unreadable file is replaced as well; the write below reports
        // when that cannot be done either.
    }
    // This cache's folders replace the file's; a loaded one still reads
    // from this cache's bytes, which outlive merged.
    for (const auto& [name, folder] : folders_) {
        merged.folders_[name] = folder;
        merged.folders_[name].index.clear();
    }
    const QString folderText = file.folder().text();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folderText))
        throw FiguresError(FiguresTexts::tr("Cannot create the cache folder \"%1\"").arg(folderText));
    try {
        writeFileAtomically(file, merged.content());
    } catch (const SaveError& error) {
        throw FiguresError(error.message());
    }
}

NativePath figuresCachePath()
{
    QByteArray base = qgetenv("XDG_CACHE_HOME");
    // A relative path in the variable is ignored like an empty one, and .cache in the home
    // directory serves instead. Nothing is created here; save() makes the folder.
    if (base.isEmpty() || !base.startsWith('/'))
        base = QFile::encodeName(QDir::homePath()) + "/.cache";
    return NativePath(base).child("Vendrel").child("figures.cache");
}
