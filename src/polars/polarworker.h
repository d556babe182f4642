#pragma once

#include "polars/polarengine.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class PrivateDisplay;
class XfoilRun;

// One job as the engine hands it to its worker: its id, the section (shared
// by the jobs of its Reynolds numbers, never changed) and what to run.
struct PolarJob {
    int id = 0;
    std::shared_ptr<const PolarSection> section;
    PolarSettings settings;
    double reynolds = 0;
};

// What the worker tells the engine: a job started (result empty) or
// finished (with its result).
struct PolarEvent {
    int jobId = 0;
    std::optional<PolarResult> result;
};

// The events of one turn of the worker's loop in the order they happened,
// with XFOIL's version once read.
struct PolarEvents {
    std::vector<PolarEvent> events;
    QString xfoilVersion;
};

// What of PolarEngine runs in its own thread: it owns the XFOIL
// processes, their time limits and watchdogs, the private display, the probe
// of XFOIL's version and every read and write of the cache. Its functions are
// called in that thread only (the engine posts them there); what happens is
// gathered and handed to deliver() once per turn of the thread's event loop,
// so a burst of results (a library answered from the cache) reaches the
// window's thread as one event.
class PolarWorker : public QObject {
    Q_OBJECT
public:
    using Deliver = std::function<void(PolarEvents)>;
    PolarWorker(PolarCache cache, int processLimit, Deliver deliver);
    ~PolarWorker() override;

    void setProcessLimit(int processes);
    void submit(const std::vector<PolarJob>& jobs);
    void cancel(int jobId);
    void cancelAll();
    // Held, the running XFOIL processes stop where they are and no job
    // starts or is answered from the cache until the hold ends.
    void setHeld(bool held);

private:
    struct Job {
        PolarJob job;
        bool cacheChecked = false;
        XfoilRun* run = nullptr;
    };
    enum class Stage { New, Probing, Ready };
    enum class DisplayState { None, Starting, Ready, Failed };

    void schedulePump();
    void pump();
    void startProbe();
    void probeDone(const QByteArray& printed);
    bool checkCache(qint64 budgetMs);
    void prepareDisplay();
    void launch(Job job);
    void failWaiting(const QString& reason);
    void finishRun(int jobId, const QString& failure, const std::optional<XfoilOutput>& output);
    void finish(PolarResult result);
    void started(int jobId);
    void post(PolarEvent event);
    void flush();
    PolarResult resultOf(const PolarJob& job, const QString& failure, const std::optional<XfoilOutput>& output) const;
    QByteArray keyOf(const PolarJob& job) const;
    bool caches() const { return !cache_.folder().isEmpty() && !version_.isEmpty(); }

    PolarCache cache_;
    int processLimit_;
    Deliver deliver_;
    Stage stage_ = Stage::New;
    QString program_;
    QString version_;
    QProcess* probe_ = nullptr;
    DisplayState displayState_ = DisplayState::None;
    QString display_;
    QString displayProblem_;
    std::unique_ptr<PrivateDisplay> privateDisplay_;
    std::deque<Job> waiting_;
    std::map<int, Job> running_;
    PolarEvents outbox_;
    bool held_ = false;
    bool pumpQueued_ = false;
    bool flushQueued_ = false;
};
