#pragma once

#include "base/nativepath.h"
#include "library/sectionfile.h"
#include "polars/polar.h"
#include "polars/polarcache.h"
#include "polars/polarsettings.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <optional>
#include <set>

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

struct PolarEvents;
class PolarWorker;

// Runs Debian's XFOIL (found on PATH) for polars: one process per job, up to
// processLimit() at once (all cores by default), every job bounded by the
// time limit and the watchdog of its settings. Nothing blocks the thread the
// engine lives in: results come as signals, from the cache when the same
// section was analysed with the same settings and XFOIL version before.
//
// The processes, their watchdogs and the cache's reads and writes live in a
// thread of the engine's own (its worker): the thread the engine lives in
// (the window's) only hands jobs over and receives what happened, a burst of
// results as one event, so a library run does not slow the window down.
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
    // Ends every XFOIL process (by its process group) and the worker thread.
    ~PolarEngine() override;

    void setProcessLimit(int processes);
    int processLimit() const { return processLimit_; }

    // Queues one job per Reynolds number of settings; returns their ids in
    // that order. Every job ends with one jobFinished(), never within this
    // call. Settings with problems() give jobs that fail with them.
    QList<int> submit(const PolarSection& section, const PolarSettings& settings);
    // Ends a job, waiting or running; it finishes as Cancelled (or with its
    // result when it had finished already).
    void cancel(int jobId);
    void cancelAll();
    // Jobs submitted and not yet finished.
    int unfinishedCount() const { return int(unfinished_.size()); }

    // XFOIL's version as its banner gives it ("6.99"), once read.
    QString xfoilVersion() const { return version_; }
    const PolarCache& cache() const { return cache_; }

    static QString installHint();

    // The user is working in the window (going through the library, say):
    // every engine holds its XFOIL processes (stopped where they are, no new
    // job started) until holdMs have passed without another call, so that
    // the window has the processors to itself meanwhile.
    static void holdAllFor(int holdMs);
    bool isHeld() const { return holdTimer_.isActive(); }

signals:
    void jobStarted(int jobId);
    void jobFinished(const PolarResult& result);
    // Every job submitted so far has finished.
    void idle();

private:
    void receive(const PolarEvents& events);
    template <typename Call> void post(Call call);
    void holdFor(int holdMs);
    void release();

    PolarCache cache_;
    int processLimit_;
    int nextId_ = 1;
    QString version_;
    std::set<int> unfinished_;
    QThread thread_;
    PolarWorker* worker_ = nullptr; // lives in thread_, used there only
    QTimer holdTimer_;
};
