#include "library/catalogue.h"

#include "library/sectionfile.h"

#include <QFile>

#include <algorithm>
#include <atomic>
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

QStringList listLibraryEntries(const QString& folder, const QString& suffix)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    const QByteArray suffixBytes = QFile::encodeName(suffix);
    // Each name with its case-folded form, so that sorting folds every name once.
    std::vector<std::pair<QString, QString>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (isDotEntry(entry->d_name) || !hasSuffix(entry->d_name, suffixBytes))
            continue;
        QString name = QFile::decodeName(entry->d_name);
        entries.emplace_back(name.toCaseFolded(), std::move(name));
    }
    ::closedir(dir);

    std::sort(entries.begin(), entries.end());
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (auto& entry : entries)
        names.append(std::move(entry.second));
    return names;
}

QString listNameForLine(const QByteArray& nameLine)
{
    return sectionDisplayName(nameLine);
}

std::vector<LibraryEntry> listLibraryFiles(const NativePath& folder, const QByteArray& suffix)
{
    DIR* dir = ::opendir(folder.bytes().constData());
    if (!dir)
        return {};
    // Each entry with its case-folded display name, so that sorting folds every name once.
    std::vector<std::pair<QString, LibraryEntry>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (isDotEntry(entry->d_name) || !hasSuffix(entry->d_name, suffix))
            continue;
        LibraryEntry file{QByteArray(entry->d_name), decodeFileName(entry->d_name)};
        QString key = file.displayName.toCaseFolded();
        entries.emplace_back(std::move(key), std::move(file));
    }
    ::closedir(dir);

    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.fileName < b.second.fileName;
    });
    std::vector<LibraryEntry> files;
    files.reserve(entries.size());
    for (auto& entry : entries)
        files.push_back(std::move(entry.second));
    return files;
}

QStringList readListNames(const NativePath& folder, const std::vector<LibraryEntry>& entries,
                          const std::function<void()>& between)
{
    std::vector<QString> names(entries.size());
    const int dir = ::open(folder.bytes().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        std::atomic<std::size_t> next{0};
        // Each thread takes the next batch until none is left; every name
        // has its own slot, so the threads share nothing else.
        const auto readBatches = [&](bool caller) {
            for (;;) {
                const std::size_t first = next.fetch_add(kBatch);
                if (first >= entries.size())
                    return;
                const std::size_t last = std::min(first + kBatch, entries.size());
                for (std::size_t i = first; i < last; ++i)
                    names[i] = listNameForLine(readSectionNameAt(dir, entries[i].fileName));
                if (caller && between)
                    between();
            }
        };
        std::vector<std::thread> helpers;
        for (unsigned i = 0; i < helperThreads(entries.size()); ++i) {
            try {
                helpers.emplace_back(readBatches, false);
            } catch (const std::system_error&) {
                break; // no more threads to be had: fewer read
            }
        }
        readBatches(true);
        for (std::thread& helper : helpers)
            helper.join();
        ::close(dir);
    }
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (QString& name : names)
        list.append(std::move(name));
    return list;
}
