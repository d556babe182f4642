/*
 * Fills a table of library figures from two kinds of background thread, one measuring sections and
 * one looking up polars. Each thread writes into a shared result of its own, and the model takes
 * that over in its own thread once the worker's finished signal arrives, so the rows are never
 * touched from outside. At most one worker of each kind runs at a time; a request made meanwhile
 * is remembered and started when the running one ends. The two results meet in applyAeroFigures,
 * which runs after either arrives, so their order does not matter.
 */
#include "figures/figuresmodel.h"
#include "figures/figurestexts.h"

#include "geometry/detailsreport.h"

#include "library/catalogue.h"
#include "library/sectionfile.h"
#include "polars/polarlookup.h"

#include <algorithm>
#include <thread>

// What a background run hands back to the model's thread.
struct FiguresRunResult {
    FiguresCollection collection;
    QString failure;     // the run's failure, empty when it went through
    QString cacheError;  // the figures are good but the cache could not be written
};

namespace {

// Progress is told at most this many times per run.
constexpr std::size_t kProgressSteps = 100;

// The background run leaves one core to the window, so that browsing keeps
// its pace while the library is measured.
unsigned measuringThreads()
{
    // hardware_concurrency may return 0 when the count is unknown; that and a single core both
    // give 1 thread, while 8 cores give 7.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

FiguresCache loadedCache(const NativePath& cacheFile)
{
    FiguresCache cache;
    try {
        cache.load(cacheFile);  // a rejected cache is empty: everything is measured again
    } catch (const FiguresError&) {
        // An unreadable cache is measured again, and the write after the
        // run tells when the file cannot be replaced either.
    }
    return cache;
}

void runInBackground(const FiguresRequest& request, const NativePath& cacheFile, const std::atomic<bool>& cancel,
                     FiguresModel* model, FiguresRunResult& result)
{
    std::size_t told = 0;
    const auto progress = [&](std::size_t done, std::size_t total) {
        // With 1000 files a signal goes out every 10 files; with 30, each file passes the test.
        // The last file is told whatever the step.
        if (done != total && (done - told) * kProgressSteps < total)
            return;
        told = done;
        // Queued, so that the signal is emitted in the model's thread and not in the measuring
        // one. The model pointer stays valid because the destructor waits for this run.
        QMetaObject::invokeMethod(
            model, [model, done, total] { emit model->measuringProgress(int(done), int(total)); },
            Qt::QueuedConnection);
    };
    FiguresCache cache = loadedCache(cacheFile);
    try {
        result.collection = collectLibraryFigures(request, cache, progress, &cancel);
    } catch (const FiguresError& error) {
        result.failure = error.message();
        return;
    }
    // A run cut short must not reach the cache file, and an unchanged cache needs no write.
    if (!result.collection.complete || !cache.isModified())
        return;
    try {
        cache.save(cacheFile);
    } catch (const FiguresError& error) {
        result.cacheError = error.message();
    }
}

} // namespace

FiguresModel::FiguresModel(const NativePath& libraryRoot, double originalThickness, const NativePath& cacheFile,
                           QObject* parent)
    : QAbstractTableModel(parent), root_(libraryRoot), thickness_(originalThickness), cacheFile_(cacheFile)
{
    // Slots connected after construction still hear of this run, as its signals arrive through the
    // event loop.
    startRun();
}

FiguresModel::~FiguresModel()
{
    // A QThread must not be destroyed while it runs, hence the wait before each delete. The lookup
    // takes no cancel flag and is waited for to its end; the measuring run is told to stop first.
    if (aeroWorker_) {
        aeroWorker_->wait();
        delete aeroWorker_;
    }
    if (worker_) {
        *cancel_ = true;
        worker_->wait();
        delete worker_;
    }
}

void FiguresModel::refresh()
{
    if (worker_) {
        // The new run starts from finishRun, not here, so several calls during one run lead to a
        // single further run.
        runAgain_ = true;
        *cancel_ = true;
        return;
    }
    startRun();
}

void FiguresModel::setOriginalThickness(double thicknessPercent)
{
    if (thicknessPercent == thickness_)
        return;
    // Stored before refresh(), since startRun copies it into the next request; a run already under
    // way keeps the old thickness.
    thickness_ = thicknessPercent;
    refresh();
}

// Must be called with no worker running, as it overwrites worker_. Each run gets its own cancel
// flag: resetting a shared one could revive a run that was told to stop.
void FiguresModel::startRun()
{
    runAgain_ = false;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<FiguresRunResult>();
    const FiguresRequest request{root_, thickness_, measuringThreads()};
    worker_ = QThread::create([this, request, cacheFile = cacheFile_, cancel = cancel_, result] {
        runInBackground(request, cacheFile, *cancel, this, *result);
    });
    // With the model as context the lambda runs in the model's thread after the worker has ended,
    // so the result is read without a lock.
    connect(worker_, &QThread::finished, this, [this, result] { finishRun(*result); });
    // The idle policy (SCHED_IDLE on Linux, which the measuring threads the
    // worker starts inherit): the run gets the processor only when the
    // window and the rest of the machine leave it. Below it, QThread's
    // priorities all map to the same one under the normal policy.
    worker_->start(QThread::IdlePriority);
}

void FiguresModel::finishRun(FiguresRunResult& result)
{
    worker_->deleteLater();
    // Cleared before any signal or restart, so that isMeasuring() is false in the slots and
    // startRun finds no worker.
    worker_ = nullptr;
    // Whatever the run brought is dropped, a failure included, because it answers an outdated
    // request. This also covers a refresh that came after the work ended but before this call.
    if (runAgain_) {
        startRun();
        return;
    }
    if (!result.failure.isEmpty()) {
        // The rows of the last good run stay, and measuringFinished is not sent.
        emit measuringFailed(result.failure);
        return;
    }
    beginResetModel();
    entries_ = std::move(result.collection.entries);
    // Done inside the reset, so that views see the new rows with their aerodynamic figures already
    // in place.
    applyAeroFigures();
    endResetModel();
    if (!result.cacheError.isEmpty())
        emit measuringFailed(result.cacheError);
    emit measuringFinished();
}

int FiguresModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

int FiguresModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FirstFigureColumn + int(kFigureCount + kAeroFigureCount);
}

QString FiguresModel::displayText(const LibraryFigure& entry, int column) const
{
    switch (column) {
    case NameColumn: return sectionDisplayName(entry.measured.nameLine);
    case FileColumn: return decodeFileName(entry.fileName);
    case LibraryColumn: return entry.library == Library::Normal ? tr("Normal") : tr("Original");
    default: break;
    }
    const int figure = column - FirstFigureColumn;
    if (figure < int(kFigureCount)) {
        const FigureInfo& info = figureInfos()[std::size_t(figure)];
        // The table asks for at most 2 decimals, while the filter compares at info.decimals, so a
        // cell can look rounder than the value a range is tested against.
        return detailsFigureText(figureValue(entry.measured.figures, info.figure), info.decimals == 0 ? 0 : 2);
    }
    const AeroFigureInfo& info = aeroFigureInfos()[std::size_t(figure - int(kFigureCount))];
    const std::optional<double> value = aeroFigureValue(entry.aero, info.figure);
    return value ? QString::number(*value, 'f', info.decimals) : QString();
}

// Needs a column from FirstFigureColumn on; a smaller one would give a negative index. The
// position in figureInfos() selects the figure, so that table must keep the order of the enum for
// columnOf to name the same column.
std::optional<double> FiguresModel::columnValue(const LibraryFigure& entry, int column) const
{
    const int figure = column - FirstFigureColumn;
    if (figure < int(kFigureCount))
        return figureValue(entry.measured.figures, figureInfos()[std::size_t(figure)].figure);
    return aeroFigureValue(entry.aero, aeroFigureInfos()[std::size_t(figure - int(kFigureCount))].figure);
}

QVariant FiguresModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const LibraryFigure& row = entries_[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return displayText(row, index.column());
    if (role == Qt::TextAlignmentRole && index.column() >= FirstFigureColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != SortRole)
        return {};
    if (index.column() < FirstFigureColumn)
        return displayText(row, index.column());
    const auto value = columnValue(row, index.column());
    // Sorting gets the unrounded value; an absent figure stays an invalid QVariant, which the
    // filter model's lessThan recognises and puts last.
    return value ? QVariant(*value) : QVariant();
}

QVariant FiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn: return tr("Name");
    case FileColumn: return tr("File");
    case LibraryColumn: return tr("Library");
    default: break;
    }
    const std::size_t figure = std::size_t(section - FirstFigureColumn);
    return figure < kFigureCount ? figureTitle(figureInfos()[figure].title)
                                 : figureTitle(aeroFigureInfos()[figure - kFigureCount].title);
}

void FiguresModel::lookUpAeroFigures(const PolarSettings& settings, const NativePath& polarCacheFolder)
{
    // Replaces a request still waiting, so only the latest one follows the running lookup.
    aeroRequest_ = AeroRequest{settings, polarCacheFolder};
    if (!aeroWorker_)
        startAeroLookup();
}

void FiguresModel::startAeroLookup()
{
    // Takes the request out, so that the finished handler finds one there only if it was made
    // during this lookup. Callers make sure one is set.
    const AeroRequest request = *std::exchange(aeroRequest_, std::nullopt);
    const NativePath folder = libraryFolder(root_, Library::Normal);
    auto found = std::make_shared<std::map<QByteArray, PolarFigures>>();
    aeroWorker_ = QThread::create([request, folder, found] {
        // front() below needs at least one number. Returning with nothing found clears the
        // aerodynamic columns.
        if (request.settings.reynoldsNumbers.empty())
            return;
        const QString version = readXfoilVersion();
        const PolarCache cache(request.cacheFolder);
        for (const LibraryEntry& entry : listLibraryFiles(folder, ".dat")) {
            const SectionFile file = readSectionFile(folder.child(entry.fileName));
            if (const auto figures = cachedPolarFigures(cache, version, file.points, request.settings,
                                                        request.settings.reynoldsNumbers.front()))
                (*found)[entry.fileName] = *figures;
        }
    });
    connect(aeroWorker_, &QThread::finished, this, [this, found] {
        aeroWorker_->deleteLater();
        aeroWorker_ = nullptr;
        aero_ = std::move(*found);
        applyAeroFigures();
        // Without rows the last index would be invalid. The figures stay in aero_ and are applied
        // when finishRun brings the entries.
        if (rowCount() > 0)
            emit dataChanged(index(0, columnOf(AeroFigure::ClMax)), index(rowCount() - 1, columnCount() - 1));
        emit aeroFiguresFound(int(aero_.size()));
        if (aeroRequest_)
            startAeroLookup();
    });
    aeroWorker_->start(QThread::LowPriority);
}

void FiguresModel::applyAeroFigures()
{
    for (LibraryFigure& entry : entries_) {
        // aero_ is keyed by file name alone, so an Original entry of the same name must not be
        // looked up. Entries without a match are reset, which removes figures from earlier
        // settings.
        const auto found = entry.library == Library::Normal ? aero_.find(entry.fileName) : aero_.end();
        entry.aero = found != aero_.end() ? std::optional<PolarFigures>(found->second) : std::nullopt;
    }
}
