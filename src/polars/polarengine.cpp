#include "polars/polarengine.h"

#include "geometry/sectionoutline.h"
#include "polars/polarworker.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The engines alive, for holdAllFor (they live in the window's thread).
std::set<PolarEngine*>& liveEngines()
{
    static std::set<PolarEngine*> engines;
    return engines;
}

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
    // The worker calls this in its thread: what it gathered is handed to
    // this thread's event loop, received there in one piece.
    auto deliver = [this](PolarEvents events) {
        QMetaObject::invokeMethod(
            this, [this, events = std::move(events)] { receive(events); }, Qt::QueuedConnection);
    };
    worker_ = new PolarWorker(cache_, processLimit_, std::move(deliver));
    worker_->moveToThread(&thread_);
    // Destroyed in its own thread as that ends, which kills its processes.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("PolarEngine"));
    thread_.start();
    holdTimer_.setSingleShot(true);
    connect(&holdTimer_, &QTimer::timeout, this, &PolarEngine::release);
    liveEngines().insert(this);
}

PolarEngine::~PolarEngine()
{
    liveEngines().erase(this);
    thread_.quit();
    thread_.wait();
}

QString PolarEngine::installHint()
{
    return tr("XFOIL is not installed: install it with 'sudo apt-get install xfoil'");
}

template <typename Call> void PolarEngine::post(Call call)
{
    QMetaObject::invokeMethod(worker_, std::move(call), Qt::QueuedConnection);
}

void PolarEngine::holdAllFor(int holdMs)
{
    for (PolarEngine* engine : liveEngines())
        engine->holdFor(holdMs);
}

void PolarEngine::holdFor(int holdMs)
{
    if (!holdTimer_.isActive())
        post([worker = worker_] { worker->setHeld(true); });
    holdTimer_.start(holdMs);
}

void PolarEngine::release()
{
    post([worker = worker_] { worker->setHeld(false); });
}

void PolarEngine::setProcessLimit(int processes)
{
    processLimit_ = std::max(1, processes);
    post([worker = worker_, limit = processLimit_] { worker->setProcessLimit(limit); });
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
    std::vector<PolarJob> jobs;
    QList<int> ids;
    for (double reynolds : numbers) {
        jobs.push_back({nextId_++, shared, settings, reynolds});
        ids.append(jobs.back().id);
        unfinished_.insert(jobs.back().id);
    }
    post([worker = worker_, jobs = std::move(jobs)] { worker->submit(jobs); });
    return ids;
}

void PolarEngine::cancel(int jobId)
{
    if (unfinished_.count(jobId) > 0)
        post([worker = worker_, jobId] { worker->cancel(jobId); });
}

void PolarEngine::cancelAll()
{
    post([worker = worker_] { worker->cancelAll(); });
}

void PolarEngine::receive(const PolarEvents& events)
{
    if (!events.xfoilVersion.isEmpty())
        version_ = events.xfoilVersion;
    const QPointer<PolarEngine> alive(this); // a slot may end the engine
    for (const PolarEvent& event : events.events) {
        if (!event.result) {
            if (unfinished_.count(event.jobId) > 0)
                emit jobStarted(event.jobId);
        } else if (unfinished_.erase(event.jobId) > 0) {
            emit jobFinished(*event.result);
            if (alive && unfinished_.empty())
                emit idle();
        }
        if (!alive)
            return;
    }
}
