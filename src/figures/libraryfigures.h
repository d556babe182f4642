#pragma once

#include "base/nativepath.h"
#include "edit/sectionsession.h"
#include "figures/figurescache.h"
#include "figures/sectionfigures.h"
#include "geometry/basesection.h"
#include "polars/polar.h"

#include <QByteArray>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// One entry of the libraries with its figures.
struct LibraryFigure {
    Library library = Library::Normal;
    QByteArray fileName;
    MeasuredSection measured;
    std::optional<PolarFigures> aero; // from the polar cache, for a Normal entry analysed at the chosen settings
};

// What to measure: both folders of a library root (Data/*.dat and
// Original/*.epr), the base sections at originalThickness %.
struct FiguresRequest {
    NativePath libraryRoot;
    double originalThickness = defaultOriginalThicknessPercent;
    unsigned threads = 0;   // 0: one per core
};

struct FiguresCollection {
    std::vector<LibraryFigure> entries;  // Normal entries, then Original ones, each in folder order
    std::size_t measured = 0;            // files read and measured
    std::size_t fromCache = 0;           // files whose figures the cache held
    bool complete = true;                // false when cancelled before the end
};

// done of total files measured so far; called on the measuring threads, one
// call at a time.
using FiguresProgress = std::function<void(std::size_t done, std::size_t total)>;

// The figures of every file of both folders: taken from cache where it holds
// them for the file as it is, measured on all cores (or request.threads)
// where not. When complete, cache holds exactly the folders' files from then
// on (and isModified() when that changed it: save it to keep them). Throws FiguresError when a folder cannot be
// listed. cancel, when set, ends the measuring early (complete is then false
// and the cache is left as it was).
FiguresCollection collectLibraryFigures(const FiguresRequest& request, FiguresCache& cache,
                                        const FiguresProgress& progress = {},
                                        const std::atomic<bool>* cancel = nullptr);

// The library folder an entry lies in, and the path of its file.
NativePath libraryFolder(const NativePath& libraryRoot, Library library);
NativePath libraryFilePath(const NativePath& libraryRoot, const LibraryFigure& entry);
