#include "figures/libraryfigures.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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

// One folder of the library as listed, with what the cache could not give.
struct FolderWork {
    Library library;
    NativePath path;
    QByteArray cacheKey;
    std::optional<double> thickness;
    std::vector<ListedFile> files;
    std::vector<LibraryFigure> entries;   // one per file
    std::vector<std::size_t> toMeasure;   // indexes into entries
    bool cacheCurrent = false;            // the cache holds exactly these files as they are
};

FolderWork listFolder(const FiguresRequest& request, Library library, const FiguresCache& cache)
{
    FolderWork work{library, libraryFolder(request.libraryRoot, library), {}, {}, {}, {}, {}};
    if (library == Library::Original)
        work.thickness = request.originalThickness;
    work.files = listRegularFiles(work.path, library == Library::Normal ? QByteArrayLiteral(".dat")
                                                                       : QByteArrayLiteral(".epr"));
    work.cacheKey = resolvedFolder(work.path);
    work.entries.resize(work.files.size());
    for (std::size_t i = 0; i < work.files.size(); ++i) {
        LibraryFigure& entry = work.entries[i];
        entry.library = library;
        entry.fileName = work.files[i].fileName;
        if (const MeasuredSection* cached = cache.find(work.cacheKey, work.files[i], work.thickness))
            entry.measured = *cached;
        else
            work.toMeasure.push_back(i);
    }
    work.cacheCurrent = work.toMeasure.empty() && cache.fileCount(work.cacheKey) == work.files.size();
    return work;
}

std::vector<CachedFigures> cacheEntries(const FolderWork& work)
{
    std::vector<CachedFigures> files;
    files.reserve(work.entries.size());
    for (std::size_t i = 0; i < work.entries.size(); ++i)
        files.push_back({work.files[i].fileName, work.files[i].identity, work.thickness, work.entries[i].measured});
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
    FolderWork folders[] = {listFolder(request, Library::Normal, cache), listFolder(request, Library::Original, cache)};
    struct Job {
        FolderWork* folder;
        std::size_t entry;
    };
    std::vector<Job> jobs;
    for (FolderWork& folder : folders) {
        for (std::size_t i : folder.toMeasure)
            jobs.push_back({&folder, i});
    }
    std::mutex progressMutex;
    std::size_t done = 0;
    const unsigned threads = request.threads ? request.threads : std::max(1u, std::thread::hardware_concurrency());
    forEachInParallel(jobs.size(), threads, [&](std::size_t i) {
        FolderWork& folder = *jobs[i].folder;
        const std::size_t entry = jobs[i].entry;
        const std::optional<long double> scale = folder.thickness ? std::optional<long double>(*folder.thickness)
                                                                  : std::nullopt;
        folder.entries[entry].measured = measureSectionFile(folder.path.child(folder.files[entry].fileName), scale);
        const std::lock_guard lock(progressMutex);
        ++done;
        if (progress)
            progress(done, jobs.size());
    }, cancel);

    FiguresCollection collection;
    collection.measured = done;
    collection.complete = !(cancel && *cancel);
    collection.entries.reserve(folders[0].entries.size() + folders[1].entries.size());
    for (FolderWork& folder : folders) {
        collection.fromCache += folder.entries.size() - folder.toMeasure.size();
        if (collection.complete && !folder.cacheCurrent)
            cache.setFolder(folder.cacheKey, cacheEntries(folder));
        std::move(folder.entries.begin(), folder.entries.end(), std::back_inserter(collection.entries));
    }
    return collection;
}
