#include "polars/polarengine.h"

#include "polars/polarstexts.h"

#include "base/errors.h"
#include "geometry/sectionoutline.h"
#include "polars/privatedisplay.h"
#include "polars/xfoilrun.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kProbeLimitMs = 10000;

} // namespace

std::optional<QString> bannerVersion(const QByteArray& printed)
{
    static const QRegularExpression version(QStringLiteral("XFOIL\\s+Version\\s+(\\S+)"));
    const QRegularExpressionMatch match = version.match(QString::fromLatin1(printed));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

PolarEngine::PolarEngine(QObject* parent) : PolarEngine(polarCacheFolder(), parent) {}

PolarEngine::PolarEngine(NativePath cacheFolder, QObject* parent)
    : QObject(parent),
      cache_(std::move(cacheFolder)),
      processLimit_(std::max(1, QThread::idealThreadCount()))
{
    probeLimit_.setSingleShot(true);
    connect(&probeLimit_, &QTimer::timeout, this, [this] { probe_.kill(); });
    connect(&probe_, &QProcess::readyReadStandardOutput, this, &PolarEngine::readProbe);
    connect(&probe_, &QProcess::finished, this, &PolarEngine::probeDone);
    connect(&probe_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            probeDone();
    });
}

PolarEngine::~PolarEngine()
{
    probe_.disconnect(this);
    endProcess(probe_);
    for (auto& [id, job] : running_)
        delete job.run; // kills the process
}

QString PolarEngine::installHint()
{
    return tr("XFOIL is not installed: install it with 'sudo apt-get install xfoil'");
}

void PolarEngine::setProcessLimit(int processes)
{
    processLimit_ = std::max(1, processes);
    schedulePump();
}

QList<int> PolarEngine::submit(const PolarSection& section, const PolarSettings& settings)
{
    // XFOIL gets the outline the figures are taken from: from the trailing
    // edge round the nose and back, without repeated neighbours or the stray
    // points that remark lines read as (a point at 0 0 after the outline makes
    // XFOIL stop with a floating-point exception).
    PolarSection outlined = section;
    if (std::optional<std::vector<SectionPoint>> outline = outlineFromTrailingEdge(section.points))
        outlined.points = std::move(*outline);
    auto shared = std::make_shared<const PolarSection>(std::move(outlined));
    const std::vector<double> numbers = settings.viscous ? settings.reynoldsNumbers : std::vector<double>{0};
    QList<int> ids;
    for (double reynolds : numbers) {
        Job job{nextId_++, shared, settings, reynolds};
        ids.append(job.id);
        waiting_.push_back(std::move(job));
    }
    schedulePump();
    return ids;
}

void PolarEngine::cancel(int jobId)
{
    if (const auto running = running_.find(jobId); running != running_.end()) {
        running->second.run->cancel();
        return;
    }
    const auto waiting =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.id == jobId; });
    if (waiting == waiting_.end())
        return;
    PolarResult result = resultOf(*waiting, cancelledText(), std::nullopt);
    waiting_.erase(waiting);
    QMetaObject::invokeMethod(
        this, [this, result] { finish(result); }, Qt::QueuedConnection);
}

void PolarEngine::cancelAll()
{
    for (const Job& job : waiting_) {
        PolarResult result = resultOf(job, cancelledText(), std::nullopt);
        QMetaObject::invokeMethod(
            this, [this, result] { finish(result); }, Qt::QueuedConnection);
    }
    waiting_.clear();
    for (auto& [id, job] : running_)
        job.run->cancel();
}

void PolarEngine::schedulePump()
{
    if (pumpQueued_)
        return;
    pumpQueued_ = true;
    QMetaObject::invokeMethod(this, &PolarEngine::pump, Qt::QueuedConnection);
}

// One step of the queue: find XFOIL and read its version once, answer what
// the cache holds, then start processes up to the limit once a display is
// there. Called again whenever anything changes.
void PolarEngine::pump()
{
    pumpQueued_ = false;
    if (waiting_.empty())
        return;
    switch (stage_) {
    case Stage::New:
        return startProbe();
    case Stage::Probing:
        return;
    case Stage::Ready:
        break;
    }
    // The cache is read a few milliseconds at a time, so a window stays
    // responsive while a whole library is looked up.
    if (!checkCache(2))
        return schedulePump();
    if (waiting_.empty())
        return;
    if (displayState_ != DisplayState::Ready)
        return prepareDisplay();
    while (!waiting_.empty() && int(running_.size()) < processLimit_) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        launch(std::move(job));
    }
}

void PolarEngine::startProbe()
{
    program_ = QStandardPaths::findExecutable(QStringLiteral("xfoil"));
    if (program_.isEmpty())
        return failWaiting(installHint()); // looked for again with the next job: it may be installed meanwhile
    stage_ = Stage::Probing;
    probe_.setProcessChannelMode(QProcess::MergedChannels);
    probeLimit_.start(kProbeLimitMs);
    probe_.start(program_, {});
    probe_.write("QUIT\n");
    probe_.closeWriteChannel();
}

void PolarEngine::readProbe()
{
    probeOutput_ += probe_.readAllStandardOutput();
    if (bannerVersion(probeOutput_))
        probe_.kill(); // the banner is all that is needed
}

void PolarEngine::probeDone()
{
    if (stage_ != Stage::Probing)
        return;
    probeLimit_.stop();
    probeOutput_ += probe_.readAllStandardOutput();
    // Without a version the results are not cached (they could not be told
    // apart from another version's); the jobs still run.
    version_ = bannerVersion(probeOutput_).value_or(QString());
    stage_ = Stage::Ready;
    schedulePump();
}

bool PolarEngine::checkCache(std::size_t budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    for (auto job = waiting_.begin(); job != waiting_.end();) {
        if (job->cacheChecked) {
            ++job;
            continue;
        }
        if (std::size_t(clock.elapsed()) >= budgetMs)
            return false;
        job->cacheChecked = true;
        QStringList problems = job->settings.problems();
        if (job->section->points.size() < 3)
            problems << tr("The section has fewer than 3 points.");
        std::optional<XfoilOutput> cached;
        if (problems.isEmpty() && caches())
            cached = cache_.load(keyOf(*job));
        if (!problems.isEmpty() || cached) {
            PolarResult result = resultOf(*job, problems.join(u' '), cached);
            result.fromCache = cached.has_value();
            job = waiting_.erase(job);
            finish(std::move(result));
            if (waiting_.empty()) // a slot may have cancelled the rest
                return true;
            job = waiting_.begin();
        } else {
            ++job;
        }
    }
    return true;
}

void PolarEngine::prepareDisplay()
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
    if (xvfb.isEmpty()) {
        if (desktop.isEmpty()) {
            displayState_ = DisplayState::Failed;
            displayProblem_ = tr("XFOIL needs an X display and none is set: install Xvfb with "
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
        displayProblem_ = tr("XFOIL has no X display: %1").arg(reason);
        schedulePump();
    });
    privateDisplay_->start();
}

void PolarEngine::launch(Job job)
{
    auto* run =
        new XfoilRun(program_, display_, job.section->name, job.section->points, job.settings, job.reynolds, this);
    job.run = run;
    const int id = job.id;
    connect(run, &XfoilRun::finished, this,
            [this, id](const XfoilRun::Outcome& outcome) { finishRun(id, outcome.failure, outcome.output); });
    running_.emplace(id, std::move(job));
    run->start();
    emit jobStarted(id);
}

void PolarEngine::failWaiting(const QString& reason)
{
    while (!waiting_.empty()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        finish(resultOf(job, reason, std::nullopt));
    }
}

void PolarEngine::finishRun(int jobId, const QString& failure, const std::optional<XfoilOutput>& output)
{
    const auto found = running_.find(jobId);
    if (found == running_.end())
        return;
    Job job = std::move(found->second);
    running_.erase(found);
    job.run->deleteLater();
    PolarResult result = resultOf(job, failure, output);
    // A job that ended normally is kept, partial polars too: the same
    // request gives the same result. A stopped one may go better next time.
    if (failure.isEmpty() && output && result.polar && caches()) {
        try {
            cache_.store(keyOf(job), *output);
        } catch (const VendrelError& error) {
            result.cacheProblem = error.message();
        }
    }
    finish(std::move(result));
    schedulePump();
}

void PolarEngine::finish(PolarResult result)
{
    emit jobFinished(result);
    if (waiting_.empty() && running_.empty())
        emit idle();
}

QByteArray PolarEngine::keyOf(const Job& job) const
{
    return PolarCache::key(job.section->points, job.settings, job.reynolds, version_);
}

PolarResult PolarEngine::resultOf(const Job& job, const QString& failure,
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
        result.reason = tr("XFOIL's polar file cannot be read");
    } else {
        result.reason = convergenceProblem(*result.polar);
        result.status = result.reason.isEmpty() ? PolarResult::Status::Complete
            : result.polar->points.empty()      ? PolarResult::Status::Failed
                                                : PolarResult::Status::Partial;
    }
    return result;
}
