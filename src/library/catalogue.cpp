#include "library/catalogue.h"

#include "library/sectionfile.h"


#include <algorithm>
#include <atomic>
#include <numeric>
#include <system_error>
#include <thread>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

bool hasSuffix(const char* name, const QByteArray& suffix)
{
    const std::size_t length = std::strlen(name);
    const std::size_t suffixLength = std::size_t(suffix.size());
    return length >= suffixLength && ::strcasecmp(name + length - suffixLength, suffix.constData()) == 0;
}

// Files are handed out to the reading threads in batches of this many.
constexpr std::size_t kBatch = 64;
// Below this many files one thread reads them all: starting others costs more.
constexpr std::size_t kParallelFrom = 512;
constexpr unsigned kMostThreads = 4;

unsigned helperThreads(std::size_t files)
{
    if (files < kParallelFrom)
        return 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min(cores, kMostThreads) - 1;
}

bool isDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

} // namespace

QStringList listLibraryEntries(const NativePath& folder, const QByteArray& suffix)
{
    QStringList names;
    for (LibraryEntry& entry : listLibraryFiles(folder, suffix))
        names.append(std::move(entry.displayName));
    return names;
}

QString listNameForLine(const QByteArray& nameLine)
{
    return sectionDisplayName(nameLine);
}

namespace {

// An entry with its case-folded display name, so that sorting folds every name once.
using KeyedEntry = std::pair<QString, LibraryEntry>;

std::vector<KeyedEntry> unsortedEntries(const NativePath& folder, const QByteArray& suffix)
{
    std::vector<KeyedEntry> entries;
    DIR* dir = ::opendir(folder.bytes().constData());
    if (!dir)
        return entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (isDotEntry(entry->d_name) || !hasSuffix(entry->d_name, suffix))
            continue;
        LibraryEntry file{QByteArray(entry->d_name), decodeFileName(entry->d_name)};
        QString key = file.displayName.toCaseFolded();
        entries.emplace_back(std::move(key), std::move(file));
    }
    ::closedir(dir);
    return entries;
}

// The listing's order: by display name without regard to case, then by bytes.
std::vector<std::size_t> listingOrder(const std::vector<KeyedEntry>& entries)
{
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&entries](std::size_t i, std::size_t j) {
        const KeyedEntry& a = entries[i];
        const KeyedEntry& b = entries[j];
        return a.first != b.first ? a.first < b.first : a.second.fileName < b.second.fileName;
    });
    return order;
}

// Reads the name line of every file of a folder, on helper threads that
// start at once and on the thread that finishes the reading. Each thread
// takes the next batch until none is left; every name has its own slot, so
// the threads share nothing else.
class NameReading {
public:
    NameReading(const NativePath& folder, std::vector<QByteArray> fileNames)
        : fileNames_(std::move(fileNames))
        , names_(fileNames_.size())
        , dir_(::open(folder.bytes().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (dir_ < 0)
            return;
        for (unsigned i = 0; i < helperThreads(fileNames_.size()); ++i) {
            try {
                helpers_.emplace_back([this] { readBatches({}); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: fewer read
            }
        }
    }
    NameReading(const NameReading&) = delete;
    NameReading& operator=(const NameReading&) = delete;
    ~NameReading() { join(); }

    // The list names, once the calling thread has read what is left.
    std::vector<QString> finish(const std::function<void()>& between)
    {
        if (dir_ >= 0)
            readBatches(between);
        join();
        return std::move(names_);
    }

private:
    void readBatches(const std::function<void()>& between)
    {
        for (;;) {
            const std::size_t first = next_.fetch_add(kBatch);
            if (first >= fileNames_.size())
                return;
            const std::size_t last = std::min(first + kBatch, fileNames_.size());
            for (std::size_t i = first; i < last; ++i)
                names_[i] = listNameForLine(readSectionNameAt(dir_, fileNames_[i]));
            if (between)
                between();
        }
    }

    void join()
    {
        for (std::thread& helper : helpers_)
            helper.join();
        helpers_.clear();
        if (dir_ >= 0)
            ::close(dir_);
        dir_ = -1;
    }

    std::vector<QByteArray> fileNames_;
    std::vector<QString> names_;
    int dir_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::thread> helpers_;
};

QStringList toList(std::vector<QString> texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (QString& text : texts)
        list.append(std::move(text));
    return list;
}

} // namespace

std::vector<LibraryEntry> listLibraryFiles(const NativePath& folder, const QByteArray& suffix)
{
    std::vector<KeyedEntry> entries = unsortedEntries(folder, suffix);
    std::vector<LibraryEntry> files;
    files.reserve(entries.size());
    for (std::size_t i : listingOrder(entries))
        files.push_back(std::move(entries[i].second));
    return files;
}

QStringList readListNames(const NativePath& folder, const std::vector<LibraryEntry>& entries,
                          const std::function<void()>& between)
{
    std::vector<QByteArray> fileNames;
    fileNames.reserve(entries.size());
    for (const LibraryEntry& entry : entries)
        fileNames.push_back(entry.fileName);
    return toList(NameReading(folder, std::move(fileNames)).finish(between));
}

// The files are read in the folder's own order while this thread sorts the
// listing, then the names are put in the listing's order.
LibraryCatalogue catalogueFolder(const NativePath& folder, const QByteArray& suffix,
                                 const std::function<void()>& between)
{
    std::vector<KeyedEntry> entries = unsortedEntries(folder, suffix);
    std::vector<QByteArray> fileNames;
    fileNames.reserve(entries.size());
    for (const KeyedEntry& entry : entries)
        fileNames.push_back(entry.second.fileName);
    NameReading reading(folder, std::move(fileNames));
    const std::vector<std::size_t> order = listingOrder(entries);
    std::vector<QString> names = reading.finish(between);

    LibraryCatalogue catalogue;
    catalogue.entries.reserve(entries.size());
    catalogue.names.reserve(qsizetype(entries.size()));
    for (std::size_t i : order) {
        catalogue.entries.push_back(std::move(entries[i].second));
        catalogue.names.append(std::move(names[i]));
    }
    return catalogue;
}
