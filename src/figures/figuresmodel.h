#pragma once

#include "base/nativepath.h"
#include "figures/aerofigures.h"
#include "figures/libraryfigures.h"
#include "polars/polarsettings.h"

#include <QAbstractTableModel>
#include <QThread>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

struct FiguresRunResult;

// The figures of the whole library (both folders), one row per entry,
// measured in the background so that browsing never waits for them: the
// cache gives what it holds at once, the rest is measured on all cores but
// one, only when the processor has nothing else to do, and the cache file written
// back. A change while measuring (a folder changed, another thickness)
// cancels that run and starts another.
class FiguresModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, FileColumn, LibraryColumn, FirstFigureColumn };
    // The value a column sorts by: the figure as a double (absent: an invalid
    // QVariant), or the name and file texts.
    static constexpr int SortRole = Qt::UserRole + 1;

    // Starts measuring at once; cacheFile is figuresCachePath() in the program.
    FiguresModel(const NativePath& libraryRoot, double originalThickness, const NativePath& cacheFile,
                 QObject* parent = nullptr);
    ~FiguresModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const LibraryFigure& entry(int row) const { return entries_[std::size_t(row)]; }
    static int columnOf(Figure figure) { return FirstFigureColumn + int(figure); }
    static int columnOf(AeroFigure figure) { return FirstFigureColumn + int(kFigureCount) + int(figure); }
    bool isMeasuring() const { return worker_ != nullptr; }
    double originalThickness() const { return thickness_; }

public slots:
    // Measures again what changed: connect a folder watcher's changed() here.
    void refresh();
    // The Original tab's thickness: its entries are measured again at it.
    void setOriginalThickness(double thicknessPercent);
    // Looks the aerodynamic figures of the Normal entries up in the polar
    // cache at the settings' first Reynolds number, on a thread of its own
    // (XFOIL is run once for its version, never for a polar); the columns
    // show them once aeroFiguresFound() is sent. A section not analysed at
    // those settings shows none.
    void lookUpAeroFigures(const PolarSettings& settings, const NativePath& polarCacheFolder);

signals:
    // done of total files measured in this run (not those the cache held).
    void measuringProgress(int done, int total);
    // The rows hold the figures of the library as it was when the run began.
    void measuringFinished();
    // A run that failed (a folder that cannot be listed) or a cache that
    // could not be written; the message says which and why.
    void measuringFailed(const QString& message);
    // The aerodynamic columns were filled: found sections had a polar in the cache.
    void aeroFiguresFound(int found);

private:
    void startRun();
    void finishRun(FiguresRunResult& result);
    QString displayText(const LibraryFigure& entry, int column) const;
    std::optional<double> columnValue(const LibraryFigure& entry, int column) const;
    void startAeroLookup();
    void applyAeroFigures();

    struct AeroRequest {
        PolarSettings settings;
        NativePath cacheFolder;
    };

    NativePath root_;
    double thickness_;
    NativePath cacheFile_;
    std::vector<LibraryFigure> entries_;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel_;
    bool runAgain_ = false;
    std::map<QByteArray, PolarFigures> aero_; // by Normal file name
    std::optional<AeroRequest> aeroRequest_;  // waiting for the lookup running now to end
    QThread* aeroWorker_ = nullptr;
};
