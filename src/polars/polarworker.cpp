/*
 * Works through a queue of polar jobs on an event loop, answering from the cache where it can and
 * running XFOIL processes for the rest. pump() moves the queue on by one stage at a time: version
 * probe, cache, display, launch. Whatever finishes asynchronously calls schedulePump() to
 * continue, so the queue itself never waits. Results and start notices gather in outbox_, and
 * flush() hands them over in batches. The state has no locks, so the methods must be called in the
 * worker's own thread.
 */
#include "polars/polarworker.h"
#include "polars/polarstexts.h"

#include "base/errors.h"
#include "polars/privatedisplay.h"
#include "polars/xfoilrun.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kProbeLimitMs = 10000;
// The cache is read this long per turn of the worker's loop, so that a
// cancel or a finished process is handled between the reads of a library.
constexpr qint64 kCacheBudgetMs = 20;

} // namespace

PolarWorker::PolarWorker(PolarCache cache, int processLimit, Deliver deliver)
    : cache_(std::move(cache)),
      processLimit_(processLimit),
      deliver_(std::move(deliver))
{
}

PolarWorker::~PolarWorker()
{
    if (probe_) {
        // Disconnected first, so that ending the process cannot call probeDone() on a worker being
        // destroyed.
        probe_->disconnect(this);
        endProcess(*probe_);
    }
    for (auto& [id, job] : running_)
        delete job.run; // kills the process
}

void PolarWorker::setProcessLimit(int processes)
{
    // A lower limit stops no running job; launching pauses until enough of them have finished.
    processLimit_ = processes;
    schedulePump();
}

void PolarWorker::submit(const std::vector<PolarJob>& jobs)
{
    for (const PolarJob& job : jobs)
        waiting_.push_back({job});
    schedulePump();
}

void PolarWorker::cancel(int jobId)
{
    if (const auto running = running_.find(jobId); running != running_.end()) {
        // A running job is only asked to stop. Its result comes through finishRun() once the run
        // reports its end, whereas a waiting job is answered right here.
        running->second.run->cancel();
        return;
    }
    const auto waiting =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.job.id == jobId; });
    if (waiting == waiting_.end())
        return; // finished already: its result is on its way
    // Built before the erase, which destroys the job it is made from.
    PolarResult result = resultOf(waiting->job, cancelledText(), std::nullopt);
    waiting_.erase(waiting);
    finish(std::move(result));
}

void PolarWorker::cancelAll()
{
    failWaiting(cancelledText());
    // The loop relies on cancel() returning before the run reports its end, since finishRun()
    // erases from running_.
    for (auto& [id, job] : running_)
        job.run->cancel();
}

void PolarWorker::setHeld(bool held)
{
    // While held, pump() does nothing, not even cache reads, so no new run can start that would
    // miss the call below.
    held_ = held;
    for (auto& [id, job] : running_)
        job.run->setHeld(held);
    if (!held)
        schedulePump();
}

void PolarWorker::schedulePump()
{
    // Several changes in one turn lead to a single pump, and since the call is queued it never
    // runs nested inside the caller.
    if (pumpQueued_)
        return;
    pumpQueued_ = true;
    QMetaObject::invokeMethod(this, &PolarWorker::pump, Qt::QueuedConnection);
}

// One step of the queue: find XFOIL and read its version once, answer what
// the cache holds, then start processes up to the limit once a display is
// there. Called again whenever anything changes.
void PolarWorker::pump()
{
    // Cleared before any work, so that a change made during this step can queue the next one.
    pumpQueued_ = false;
    if (waiting_.empty() || held_)
        return;
    switch (stage_) {
    case Stage::New:
        return startProbe();
    case Stage::Probing:
        return;
    case Stage::Ready:
        break;
    }
    // Queueing again instead of looping lets cancels and process signals be handled between two
    // slices of cache reading.
    if (!checkCache(kCacheBudgetMs))
        return schedulePump();
    if (waiting_.empty())
        return;
    // Asked for only when a job is left that the cache could not answer, so a fully cached batch
    // needs no X display.
    if (displayState_ != DisplayState::Ready)
        return prepareDisplay();
    // With a limit of 4 and 3 runs active, one job is launched; the next follows when finishRun()
    // frees a place.
    while (!waiting_.empty() && int(running_.size()) < processLimit_) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        launch(std::move(job));
    }
}

// XFOIL's banner gives its version: it is run once with QUIT, without
// waiting on it (a time limit kills one that does not end).
void PolarWorker::startProbe()
{
    program_ = QStandardPaths::findExecutable(QStringLiteral("xfoil"));
    // stage_ stays at New here, which is what makes the next pump search again.
    if (program_.isEmpty())
        return failWaiting(PolarEngine::installHint()); // looked for again with the next job
    stage_ = Stage::Probing;
    probe_ = new QProcess(this);
    probe_->setProcessChannelMode(QProcess::MergedChannels);
    // The banner may arrive in pieces, so the output is collected in a buffer that the handlers
    // share and keep alive.
    auto printed = std::make_shared<QByteArray>();
    // The probe is the timer's context object: once it is deleted, the kill no longer fires.
    QTimer::singleShot(kProbeLimitMs, probe_, [probe = probe_] { probe->kill(); });
    connect(probe_, &QProcess::readyReadStandardOutput, this, [this, printed] {
        *printed += probe_->readAllStandardOutput();
        if (bannerVersion(*printed))
            probe_->kill(); // the banner is all that is needed
    });
    connect(probe_, &QProcess::finished, this, [this, printed] {
        *printed += probe_->readAllStandardOutput();
        probeDone(*printed);
    });
    // A process that never started emits no finished(), so this is its only report. Other errors
    // are left to the handler above.
    connect(probe_, &QProcess::errorOccurred, this, [this, printed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            probeDone(*printed);
    });
    probe_->start(program_, {});
    probe_->write("QUIT\n");
    probe_->closeWriteChannel();
}

void PolarWorker::probeDone(const QByteArray& printed)
{
    // Lets only the first report through; after it probe_ is null.
    if (stage_ != Stage::Probing)
        return;
    probe_->disconnect(this);
    // Deleted later because this runs inside one of the probe's own signals.
    probe_->deleteLater();
    probe_ = nullptr;
    // Without a version the results are not cached (they could not be told
    // apart from another version's); the jobs still run.
    version_ = bannerVersion(printed).value_or(QString());
    // Travels with the next batch of events; no flush is queued for it alone.
    outbox_.xfoilVersion = version_;
    stage_ = Stage::Ready;
    schedulePump();
}

// Gives false when the time ran out before all waiting jobs were looked at, and true when those
// still waiting need a process. Jobs with invalid settings are answered here as well, so they
// never reach launch().
bool PolarWorker::checkCache(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    for (auto job = waiting_.begin(); job != waiting_.end();) {
        // Looked up in an earlier turn without a hit; the mark spares a second read.
        if (job->cacheChecked) {
            ++job;
            continue;
        }
        // Tested between jobs, so a single slow read may exceed the budget.
        if (clock.elapsed() >= budgetMs)
            return false;
        job->cacheChecked = true;
        QStringList problems = job->job.settings.problems();
        if (job->job.section->points.size() < 3)
            problems << PolarEngine::tr("The section has fewer than 3 points.");
        std::optional<XfoilOutput> cached;
        if (problems.isEmpty() && caches())
            cached = cache_.load(keyOf(job->job));
        if (!problems.isEmpty() || cached) {
            PolarResult result = resultOf(job->job, problems.join(u' '), cached);
            result.fromCache = cached.has_value();
            // The result above is made first, since erasing invalidates the job; the returned
            // iterator goes on with the next one.
            job = waiting_.erase(job);
            finish(std::move(result));
        } else {
            ++job;
        }
    }
    return true;
}

// Takes displayState_ from None through Starting to Ready or Failed. pump() comes back here until
// it is Ready, and a failure is turned into results on the pump after the one that met it.
void PolarWorker::prepareDisplay()
{
    if (displayState_ == DisplayState::Failed) {
        displayState_ = DisplayState::None; // tried again with the next job
        return failWaiting(displayProblem_);
    }
    if (displayState_ == DisplayState::Starting)
        return;
    displayState_ = DisplayState::Starting;
    const QString xvfb = PrivateDisplay::findXvfb();
    const QString desktop = qEnvironmentVariable("DISPLAY");
    // Without Xvfb the desktop's own display is used; only when that is unset too does the step
    // fail.
    if (xvfb.isEmpty()) {
        if (desktop.isEmpty()) {
            displayState_ = DisplayState::Failed;
            displayProblem_ = PolarEngine::tr("XFOIL needs an X display and none is set: install Xvfb with "
                                              "'sudo apt-get install xvfb'");
        } else {
            displayState_ = DisplayState::Ready;
            display_ = desktop;
        }
        return schedulePump();
    }
    privateDisplay_ = std::make_unique<PrivateDisplay>(xvfb);
    connect(privateDisplay_.get(), &PrivateDisplay::ready, this, [this](const QString& display) {
        displayState_ = DisplayState::Ready;
        display_ = display;
        schedulePump();
    });
    connect(privateDisplay_.get(), &PrivateDisplay::failed, this, [this, desktop](const QString& reason) {
        // The desktop's display still serves, with XFOIL's windows showing.
        displayState_ = desktop.isEmpty() ? DisplayState::Failed : DisplayState::Ready;
        display_ = desktop;
        // Read only in the Failed state, so it has no effect when the desktop's display takes
        // over.
        displayProblem_ = PolarEngine::tr("XFOIL has no X display: %1").arg(reason);
        schedulePump();
    });
    privateDisplay_->start();
}

void PolarWorker::launch(Job job)
{
    const PolarJob& request = job.job;
    auto* run = new XfoilRun(program_, display_, request.section->name, request.section->points, request.settings,
                             request.reynolds, this);
    job.run = run;
    // Copied out because request refers into job, which is moved into running_ below.
    const int id = request.id;
    connect(run, &XfoilRun::finished, this,
            [this, id](const XfoilRun::Outcome& outcome) { finishRun(id, outcome.failure, outcome.output); });
    // Entered before start(), so that finishRun() finds the job however early the run reports.
    running_.emplace(id, std::move(job));
    run->start();
    started(id);
}

void PolarWorker::failWaiting(const QString& reason)
{
    while (!waiting_.empty()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        finish(resultOf(job.job, reason, std::nullopt));
    }
}

void PolarWorker::finishRun(int jobId, const QString& failure, const std::optional<XfoilOutput>& output)
{
    const auto found = running_.find(jobId);
    // A job no longer listed has been answered already, so a second report is ignored.
    if (found == running_.end())
        return;
    Job job = std::move(found->second);
    running_.erase(found);
    // The run is still emitting the signal that led here, so it must not be deleted at once.
    job.run->deleteLater();
    PolarResult result = resultOf(job.job, failure, output);
    // A job that ended normally is kept, partial polars too: the same
    // request gives the same result. A stopped one may go better next time.
    if (failure.isEmpty() && output && result.polar && caches()) {
        try {
            cache_.store(keyOf(job.job), *output);
        } catch (const VendrelError& error) {
            // A cache that cannot be written costs only the entry: the polar is still delivered,
            // with the problem noted beside it.
            result.cacheProblem = error.message();
        }
    }
    finish(std::move(result));
    schedulePump();
}

void PolarWorker::started(int jobId) { post({jobId, std::nullopt}); }

void PolarWorker::finish(PolarResult result)
{
    const int id = result.jobId;
    post({id, std::move(result)});
}

void PolarWorker::post(PolarEvent event)
{
    outbox_.events.push_back(std::move(event));
    // One flush serves all events posted before it runs, so many cache hits reach the receiver as
    // one ordered batch.
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &PolarWorker::flush, Qt::QueuedConnection);
    }
}

void PolarWorker::flush()
{
    flushQueued_ = false;
    // Empties the outbox before delivering, which also means that the version is sent just once.
    PolarEvents events = std::exchange(outbox_, {});
    if (!events.events.empty() || !events.xfoilVersion.isEmpty())
        deliver_(std::move(events));
}

QByteArray PolarWorker::keyOf(const PolarJob& job) const
{
    return PolarCache::key(job.section->points, job.settings, job.reynolds, version_);
}

// Turns the raw output and a failure text into a result. Output is parsed whatever the failure, so
// a cancelled or stopped job still carries the angles it reached. Where no branch sets a status,
// the default of PolarResult stands.
PolarResult PolarWorker::resultOf(const PolarJob& job, const QString& failure,
                                  const std::optional<XfoilOutput>& output) const
{
    PolarResult result;
    result.jobId = job.id;
    result.label = job.section->label;
    result.reynolds = job.reynolds;
    if (output) {
        result.polar = parsePolarFile(output->polarFile, job.settings.alphas());
        for (const auto& pressure : output->pressures)
            result.pressures.push_back({pressure.alpha, pressure.viscous, parsePressureFile(pressure.content)});
    }
    // Cancelling is recognised by its text alone, so whoever reports it must use cancelledText()
    // unchanged.
    if (failure == cancelledText()) {
        result.status = PolarResult::Status::Cancelled;
        result.reason = failure;
    } else if (!failure.isEmpty()) {
        // The angles XFOIL wrote before it stopped (it can hang or crash
        // after a boundary layer went to infinity) are kept.
        result.reason = failure;
        if (result.polar && !result.polar->points.empty())
            result.status = PolarResult::Status::Partial;
    } else if (!result.polar) {
        result.reason = PolarEngine::tr("XFOIL's polar file cannot be read");
    } else {
        // A normal end can still miss angles: no reason means Complete, a reason with some points
        // Partial, and a reason without points Failed.
        result.reason = convergenceProblem(*result.polar);
        result.status = result.reason.isEmpty() ? PolarResult::Status::Complete
            : result.polar->points.empty()      ? PolarResult::Status::Failed
                                                : PolarResult::Status::Partial;
    }
    return result;
}
