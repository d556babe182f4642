#include "figures/libraryfigures.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Files are handed to the measuring threads in batches of this many.
constexpr std::size_t kBatch = 8;

// The folder as the cache names it: its path with every link resolved, so
// that one folder reached by two paths shares its figures.
QByteArray resolvedFolder(const NativePath& folder)
{
    char* resolved = ::realpath(folder.bytes().constData(), nullptr);
    if (!resolved)
        return folder.bytes();
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// Runs measure(i) for every i below count on the given number of threads
// (the calling one among them); the first exception a thread meets ends
// the work and is thrown here.
void forEachInParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& measure,
                       const std::atomic<bool>* cancel)
{
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    std::atomic<bool> failed{false};
    const auto work = [&] {
        try {
            for (;;) {
                if (failed || (cancel && *cancel))
                    return;
                const std::size_t first = next.fetch_add(kBatch);
                if (first >= count)
                    return;
                for (std::size_t i = first; i < std::min(count, first + kBatch); ++i)
                    measure(i);
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            failure = std::current_exception();
            failed = true;
        }
    };
    const std::size_t workers = std::min<std::size_t>(threads, (count + kBatch - 1) / kBatch);
    const std::size_t helpers = workers > 1 ? workers - 1 : 0;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

// One folder of the library as listed, with what the cache could not give;
// its entries lie in the collection's list from first on, one per file.
struct FolderWork {
    Library library;
    NativePath path;
    QByteArray cacheKey;
    std::optional<double> thickness;
    std::vector<ListedFile> files;
    std::size_t first = 0;
    std::vector<std::size_t> toMeasure;   // indexes into files
    bool cacheCurrent = false;            // the cache holds exactly these files as they are
};

FolderWork listFolder(const FiguresRequest& request, Library library, const FiguresCache& cache,
                      std::vector<LibraryFigure>& entries)
{
    FolderWork work{library, libraryFolder(request.libraryRoot, library), {}, {}, {}, entries.size(), {}, false};
    if (library == Library::Original)
        work.thickness = request.originalThickness;
    work.files = listRegularFiles(work.path, library == Library::Normal ? QByteArrayLiteral(".dat")
                                                                       : QByteArrayLiteral(".epr"));
    work.cacheKey = resolvedFolder(work.path);
    entries.reserve(entries.size() + work.files.size());
    for (std::size_t i = 0; i < work.files.size(); ++i) {
        LibraryFigure& entry = entries.emplace_back();
        entry.library = library;
        entry.fileName = work.files[i].fileName;
        if (auto cached = cache.find(work.cacheKey, work.files[i], work.thickness))
            entry.measured = std::move(*cached);
        else
            work.toMeasure.push_back(i);
    }
    work.cacheCurrent = work.toMeasure.empty() && cache.fileCount(work.cacheKey) == work.files.size();
    return work;
}

std::vector<CachedFigures> cacheEntries(const FolderWork& work, const std::vector<LibraryFigure>& entries)
{
    std::vector<CachedFigures> files;
    files.reserve(work.files.size());
    for (std::size_t i = 0; i < work.files.size(); ++i)
        files.push_back({work.files[i].fileName, work.files[i].identity, work.thickness,
                         entries[work.first + i].measured});
    return files;
}

} // namespace

NativePath libraryFolder(const NativePath& libraryRoot, Library library)
{
    return libraryRoot.child(library == Library::Normal ? "Data" : "Original");
}

NativePath libraryFilePath(const NativePath& libraryRoot, const LibraryFigure& entry)
{
    return libraryFolder(libraryRoot, entry.library).child(entry.fileName);
}

FiguresCollection collectLibraryFigures(const FiguresRequest& request, FiguresCache& cache,
                                        const FiguresProgress& progress, const std::atomic<bool>* cancel)
{
    FiguresCollection collection;
    std::vector<LibraryFigure>& entries = collection.entries;
    // Both folders are listed before any entry is measured, so the list no
    // longer moves while the threads fill it.
    FolderWork normal = listFolder(request, Library::Normal, cache, entries);
    FolderWork original = listFolder(request, Library::Original, cache, entries);
    struct Job {
        const FolderWork* folder;
        std::size_t file;
    };
    std::vector<Job> jobs;
    for (const FolderWork* folder : {&normal, &original}) {
        for (std::size_t i : folder->toMeasure)
            jobs.push_back({folder, i});
    }
    std::mutex progressMutex;
    std::size_t done = 0;
    const unsigned threads = request.threads ? request.threads : std::max(1u, std::thread::hardware_concurrency());
    forEachInParallel(jobs.size(), threads, [&](std::size_t i) {
        const FolderWork& folder = *jobs[i].folder;
        const std::size_t file = jobs[i].file;
        const std::optional<long double> scale = folder.thickness ? std::optional<long double>(*folder.thickness)
                                                                  : std::nullopt;
        entries[folder.first + file].measured = measureSectionFile(folder.path.child(folder.files[file].fileName), scale);
        const std::lock_guard lock(progressMutex);
        ++done;
        if (progress)
            progress(done, jobs.size());
    }, cancel);

    collection.measured = done;
    collection.complete = !(cancel && *cancel);
    for (const FolderWork* folder : {&normal, &original}) {
        collection.fromCache += folder->files.size() - folder->toMeasure.size();
        if (collection.complete && !folder->cacheCurrent)
            cache.setFolder(folder->cacheKey, cacheEntries(*folder, entries));
    }
    return collection;
}
