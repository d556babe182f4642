#pragma once

#include "base/errors.h"
#include "base/nativepath.h"
#include "figures/sectionfigures.h"
#include "library/fileidentity.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class FiguresCacheReader;

// A library folder that cannot be listed, or a cache that cannot be written;
// the message names the folder or file and the reason.
class FiguresError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// One regular file of a folder listing (a link counts as the file it
// names), with the identity of that file.
struct ListedFile {
    QByteArray fileName;
    FileIdentity identity;
};

// The regular files directly in folder whose names end in suffix (any
// letter case), in the folder's own order; folders, devices, pipes and
// dangling links are left out and never opened. A missing folder lists
// nothing; one that cannot be read throws FiguresError.
std::vector<ListedFile> listRegularFiles(const NativePath& folder, const QByteArray& suffix);

// The figures of one file as last measured: valid while the file keeps its
// identity (path, size, modification time, inode) and, for a base
// section, for the thickness it was scaled to.
struct CachedFigures {
    QByteArray fileName;
    FileIdentity identity;
    std::optional<double> thicknessPercent;
    MeasuredSection measured;
};

// The figures of every library folder measured so far, kept in one file
// so that the next start reads them instead of measuring again. The file
// names its format and version, its length and a checksum of its content:
// a file that is foreign, truncated, corrupt, of another version or from a
// machine of another byte order is rejected as a whole and never trusted.
// Programs sharing the file replace it in one step (a new file renamed over
// it), each keeping the folders the others wrote.
class FiguresCache {
public:
    static constexpr quint32 FormatVersion = 1;
    enum class LoadState { Missing, Loaded, Rejected };

    // Replaces what is held with the content of file; on Rejected the cache
    // is empty and rejectReason() says why.
    LoadState load(const NativePath& file);
    LoadState loadContent(const QByteArray& content);
    QString rejectReason() const { return rejectReason_; }

    // The figures of file in folder (its resolved path), when the cache holds
    // them for that identity and thickness.
    std::optional<MeasuredSection> find(const QByteArray& folder, const ListedFile& file,
                                        std::optional<double> thicknessPercent) const;
    // What the cache holds for folder from now on (replacing all it held).
    void setFolder(const QByteArray& folder, std::vector<CachedFigures> files);
    // The folders held (resolved paths) and what is held for one of them.
    std::vector<QByteArray> folders() const;
    std::vector<CachedFigures> files(const QByteArray& folder) const;
    std::size_t fileCount() const;
    std::size_t fileCount(const QByteArray& folder) const;

    // The file's bytes: header, entries, checksum.
    QByteArray content() const;
    // Whether the cache changed since it was loaded (setFolder was called).
    bool isModified() const { return modified_; }
    // Writes the cache to file atomically, first taking over the folders that
    // the file on disk holds and this cache does not. Throws FiguresError.
    void save(const NativePath& file) const;

private:
    // A folder as loaded is read in place from the file's bytes: each file's
    // name and where its entry lies, decoded only when it is looked up, and
    // written back as the bytes it was. A folder given by setFolder holds
    // its entries.
    struct Folder {
        std::vector<CachedFigures> files;             // given by setFolder
        std::vector<QByteArray> names;                // loaded: the names, raw data in content_
        std::vector<qsizetype> entries;               // loaded: where each entry lies after its name
        QByteArrayView block;                         // loaded: the folder's bytes after its name
        bool loaded = false;
        mutable QHash<QByteArray, std::size_t> index; // made on the first lookup out of order
        mutable std::size_t next = 0;                 // where a lookup in listing order looks first
        std::size_t size() const { return loaded ? names.size() : files.size(); }
        const QByteArray& name(std::size_t i) const { return loaded ? names[i] : files[i].fileName; }
    };
    std::optional<std::size_t> findInFolder(const Folder& folder, const QByteArray& fileName) const;
    CachedFigures decoded(const Folder& folder, std::size_t i) const;
    void readFolder(FiguresCacheReader& in);
    static void appendFolder(QByteArray& out, const QByteArray& name, const Folder& folder);
    LoadState reject(const QString& reason);

    QByteArray content_;                              // the file as loaded
    std::map<QByteArray, Folder> folders_;
    QString rejectReason_;
    bool modified_ = false;
};

// $XDG_CACHE_HOME/Vendrel/figures.cache, or ~/.cache/Vendrel/figures.cache
// when that variable is unset, empty or not an absolute path.
NativePath figuresCachePath();
