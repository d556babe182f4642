/*
 * Sends the polars of many section files through a PolarEngine without holding up the event loop,
 * and puts the progress into words. start() resets the counts and starts a zero-interval timer; on
 * each tick queueSome() reads files and submits jobs until its time or the queue limit is used up,
 * and jobFinished() wakes the timer as results come in. jobs_ holds the ids this run still waits
 * for, so other results are ignored. A run ends in countFinished(), in cancel(), or at once in
 * start() when there is nothing to do.
 */
#include "polars/libraryrun.h"
#include "polars/polarstexts.h"

#include "library/catalogue.h"
#include "library/sectionfile.h"

#include <cmath>

namespace {

// One turn of the event loop reads and queues files for at most this long,
// short beside a key press, so the window answers at once while a run goes.
constexpr qint64 kFeedBudgetMs = 2;
// Jobs queued ahead of the engine, per process it runs: enough to keep every
// core busy and answer cached ones in batches; the rest of the library is read
// as these finish.
constexpr int kJobsAheadPerProcess = 8;

} // namespace

std::vector<LibraryRunEntry> libraryRunEntries(const NativePath& folder, const QByteArray& suffix)
{
    std::vector<LibraryRunEntry> entries;
    for (const LibraryEntry& entry : listLibraryFiles(folder, suffix))
        entries.push_back({entry.displayName, folder.child(entry.fileName)});
    return entries;
}

std::optional<double> estimateSecondsLeft(int computed, double elapsedSeconds, int left)
{
    // The comparison is negated so that a NaN time is turned away as well. Otherwise 20 computed
    // in 60 s with 50 left gives 3 s each, so 150 s.
    if (computed <= 0 || !(elapsedSeconds >= 0))
        return std::nullopt;
    return elapsedSeconds / computed * std::max(0, left);
}

QString timeLeftText(double seconds)
{
    // The units change where rounding still reads well: 89 s stays in seconds, 90 s becomes "about
    // 2 min", and 5400 s becomes "about 1.5 h" with the locale's decimal sign.
    if (seconds < 90)
        return PolarsTexts::tr("about %1 s left").arg(std::max(1, int(std::lround(seconds))));
    if (seconds < 90 * 60)
        return PolarsTexts::tr("about %1 min left").arg(int(std::lround(seconds / 60)));
    return PolarsTexts::tr("about %1 h left").arg(QLocale().toString(seconds / 3600, 'f', 1));
}

LibraryRun::LibraryRun(PolarEngine& engine, QObject* parent) : QObject(parent), engine_(engine)
{
    feeder_.setInterval(0);
    connect(&feeder_, &QTimer::timeout, this, &LibraryRun::queueSome);
    connect(&engine_, &PolarEngine::jobFinished, this, &LibraryRun::jobFinished);
}

LibraryRun::~LibraryRun() = default;

void LibraryRun::start(std::vector<LibraryRunEntry> entries, const PolarSettings& settings)
{
    // A run still going reports its end here, before its counts are overwritten.
    cancel();
    entries_ = std::move(entries);
    settings_ = settings;
    nextEntry_ = 0;
    jobs_.clear();
    problems_.clear();
    // One job per file and Reynolds number: 200 files at 3 numbers make 600.
    total_ = int(entries_.size() * settings_.reynoldsNumbers.size());
    finished_ = 0;
    fromCache_ = 0;
    cancelled_ = false;
    running_ = total_ > 0;
    clock_.start();
    emit progressChanged();
    if (running_)
        feeder_.start();
    else
        emit runFinished();
}

void LibraryRun::cancel()
{
    if (!running_)
        return;
    feeder_.stop();
    cancelled_ = true;
    running_ = false;
    nextEntry_ = entries_.size();
    // The ids are taken out of jobs_ first, so a result reported while the engine cancels is no
    // longer counted.
    const std::map<int, QString> unfinished = std::exchange(jobs_, {});
    for (const auto& job : unfinished)
        engine_.cancel(job.first);
    emit progressChanged();
    emit runFinished();
}

void LibraryRun::queueSome()
{
    QElapsedTimer turn;
    turn.start();
    const int ahead = kJobsAheadPerProcess * engine_.processLimit();
    // The limits are tested before each file, so the last file may overshoot them: with 4
    // processes the limit is 32, and 31 unfinished jobs plus a file at 5 Reynolds numbers make 36.
    while (nextEntry_ < entries_.size() && turn.elapsed() < kFeedBudgetMs && engine_.unfinishedCount() < ahead) {
        const LibraryRunEntry& entry = entries_[nextEntry_++];
        const SectionFile file = readSectionFile(entry.path);
        if (file.points.size() < 3) {
            // The file counts as one failed job per Reynolds number; otherwise finished_ would
            // never reach total_.
            for (double reynolds : settings_.reynoldsNumbers)
                addProblem(entry.label, reynolds, tr("no section points in the file"), true);
            countFinished(int(settings_.reynoldsNumbers.size()));
            // countFinished() may have ended the run, or a slot on its signal may have cancelled
            // it.
            if (!running_)
                return;
            continue;
        }
        // Each id must be recorded before its result arrives, or jobFinished() would ignore it.
        for (int id : engine_.submit({entry.label, file.name, file.points}, settings_))
            jobs_[id] = entry.label;
    }
    if (nextEntry_ >= entries_.size() || engine_.unfinishedCount() >= ahead)
        feeder_.stop(); // started again as jobs finish
}

void LibraryRun::jobFinished(const PolarResult& result)
{
    const auto job = jobs_.find(result.jobId);
    if (job == jobs_.end())
        return;
    jobs_.erase(job);
    if (running_ && nextEntry_ < entries_.size() && !feeder_.isActive())
        feeder_.start();
    if (result.fromCache)
        ++fromCache_;
    if (result.status == PolarResult::Status::Failed || result.status == PolarResult::Status::Partial)
        addProblem(result.label, result.reynolds, result.reason, result.status == PolarResult::Status::Failed);
    countFinished(1);
}

void LibraryRun::addProblem(const QString& label, double reynolds, const QString& reason, bool failed)
{
    problems_.push_back({label, reynolds, reason, failed});
}

void LibraryRun::countFinished(int jobs)
{
    finished_ += jobs;
    if (finished_ >= total_ && running_) {
        // Cleared before the signals, so that slots see the run as over and may start another.
        running_ = false;
        emit progressChanged();
        emit runFinished();
        return;
    }
    emit progressChanged();
}

std::optional<double> LibraryRun::secondsLeft() const
{
    if (!running_)
        return std::nullopt;
    // With 120 of 400 finished, 35 of them cached, after 85 s: 85 computed at 1 s each and 280
    // left give 280 s, shown as "about 5 min left".
    return estimateSecondsLeft(finished_ - fromCache_, clock_.elapsed() / 1000.0, total_ - finished_);
}

QString LibraryRun::progressText() const
{
    const auto failed = std::count_if(problems_.begin(), problems_.end(), [](const Problem& p) { return p.failed; });
    QString text = tr("%1 of %2 polars (%3 from the cache)").arg(finished_).arg(total_).arg(fromCache_);
    if (failed > 0)
        text = tr("%1, %2 failed").arg(text, QString::number(failed));
    if (const qsizetype partial = qsizetype(problems_.size()) - failed; partial > 0)
        text = tr("%1, %2 incomplete").arg(text, QString::number(partial));
    // Tested before running_, which is false after a cancel too and would give "done".
    if (cancelled_)
        return tr("%1 · cancelled: run it again to go on where it stopped").arg(text);
    if (!running_)
        return tr("%1 · done").arg(text);
    const std::optional<double> left = secondsLeft();
    return text + QStringLiteral(" \u00B7 ") + (left ? timeLeftText(*left) : tr("estimating the time left"));
}
