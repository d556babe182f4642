#pragma once

#include "base/nativepath.h"
#include "library/sectionfile.h"
#include "polars/polar.h"
#include "polars/polarcache.h"
#include "polars/polarsettings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <optional>

class PrivateDisplay;
class XfoilRun;

// The version in XFOIL's banner ("XFOIL Version 6.99" gives "6.99"); absent
// when what XFOIL printed holds no banner.
std::optional<QString> bannerVersion(const QByteArray& printed);

// A section handed to the engine: the name shown in messages, the name line
// written into the file XFOIL loads, and the points.
struct PolarSection {
    QString label;
    QByteArray name;
    std::vector<SectionPoint> points;
};

// What one job (one section at one Reynolds number) gave.
struct PolarResult {
    enum class Status {
        Complete, // every angle asked for converged
        Partial,  // a polar with missing angles; reason says which
        Failed,   // no polar: reason says why
        Cancelled,
    };
    int jobId = 0;
    QString label;
    double reynolds = 0;
    Status status = Status::Failed;
    QString reason;                       // in words, for a table cell or a line on the terminal
    std::optional<Polar> polar;           // also for Partial, and for Failed when XFOIL wrote part of one
    std::vector<PressureCurve> pressures; // Cp(x) at the settings' pressure angles
    bool fromCache = false;
    QString cacheProblem; // why the result could not be kept in the cache (empty: kept)
};

// Runs Debian's XFOIL (found on PATH) for polars: one process per job, up to
// processLimit() at once (all cores by default), every job bounded by the
// time limit and the watchdog of its settings. Nothing blocks the thread the
// engine lives in: results come as signals, from the cache when the same
// section was analysed with the same settings and XFOIL version before.
//
// XFOIL needs an X display: when Xvfb is installed the engine starts one of
// its own for all its jobs (no XFOIL window ever shows on the desktop), ended
// with the engine; without Xvfb it uses $DISPLAY, and without either every
// job fails saying what to install. Without XFOIL every job fails with the
// install hint.
class PolarEngine : public QObject {
    Q_OBJECT
public:
    explicit PolarEngine(QObject* parent = nullptr);
    // An engine over a cache folder of its own; an empty path caches nothing
    // (every job runs XFOIL).
    PolarEngine(NativePath cacheFolder, QObject* parent);
    ~PolarEngine() override;

    void setProcessLimit(int processes);
    int processLimit() const { return processLimit_; }

    // Queues one job per Reynolds number of settings; returns their ids in
    // that order. Every job ends with one jobFinished(), never within this
    // call. Settings with problems() give jobs that fail with them.
    QList<int> submit(const PolarSection& section, const PolarSettings& settings);
    // Ends a job, waiting or running; it finishes as Cancelled.
    void cancel(int jobId);
    void cancelAll();
    // Jobs submitted and not yet finished.
    int unfinishedCount() const { return int(waiting_.size() + running_.size()); }

    // XFOIL's version as its banner gives it ("6.99"), once read.
    QString xfoilVersion() const { return version_; }
    const PolarCache& cache() const { return cache_; }

    static QString installHint();

signals:
    void jobStarted(int jobId);
    void jobFinished(const PolarResult& result);
    // Every job submitted so far has finished.
    void idle();

private:
    struct Job {
        int id = 0;
        std::shared_ptr<const PolarSection> section;
        PolarSettings settings;
        double reynolds = 0;
        bool cacheChecked = false;
        XfoilRun* run = nullptr;
    };
    enum class Stage { New, Probing, Ready };
    enum class DisplayState { None, Starting, Ready, Failed };

    void schedulePump();
    void pump();
    void startProbe();
    void readProbe();
    void probeDone();
    bool checkCache(std::size_t budgetMs);
    void prepareDisplay();
    void launch(Job job);
    void failWaiting(const QString& reason);
    void finishRun(int jobId, const QString& failure, const std::optional<XfoilOutput>& output);
    void finish(PolarResult result);
    PolarResult resultOf(const Job& job, const QString& failure, const std::optional<XfoilOutput>& output) const;
    QByteArray keyOf(const Job& job) const;
    bool caches() const { return !cache_.folder().isEmpty() && !version_.isEmpty(); }

    PolarCache cache_;
    int processLimit_;
    int nextId_ = 1;
    Stage stage_ = Stage::New;
    QString program_;
    QString version_;
    QProcess probe_;
    QByteArray probeOutput_;
    QTimer probeLimit_;
    DisplayState displayState_ = DisplayState::None;
    QString display_;
    QString displayProblem_;
    std::unique_ptr<PrivateDisplay> privateDisplay_;
    std::deque<Job> waiting_;
    std::map<int, Job> running_;
    bool pumpQueued_ = false;
};
