// The engine works in a thread of its own: a job runs to its end, and its
// polar reaches the cache, while the thread the engine lives in handles no
// event at all; the result comes with that thread's next events.

#include "fakexfoil.h"
#include "geometry/nacaformula.h"
#include "polars/polarrun.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

namespace {

TEST(EngineThreadTest, RunsAJobWhileItsOwnThreadIsBusy)
{
    const FakeXfoil xfoil;
    PolarRun run;
    const PolarSection section{QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)};
    const PolarSettings settings = leanSettings(-2, 4, 1, 1e5);
    std::vector<PolarResult> finished;
    QObject::connect(&run.engine(), &PolarEngine::jobFinished,
                     [&](const PolarResult& result) { finished.push_back(result); });
    run.engine().submit(section, settings);

    // This thread handles no event until the worker has cached the polar
    // (the limit only turns a stuck engine into a failure).
    const QString entry = QFile::decodeName(
        run.engine().cache().entryPath(PolarCache::key(section.points, settings, 1e5, QStringLiteral("6.99"))).bytes());
    QElapsedTimer limit;
    limit.start();
    while (!QFile::exists(entry) && limit.elapsed() < 60000)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(entry)) << "the job did not end without this thread's events";
    EXPECT_TRUE(finished.empty()); // delivered in this thread's event loop only

    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.empty(); }, 20000));
    const PolarResult& result = finished.front();
    EXPECT_EQ(result.status, PolarResult::Status::Partial); // the stand-in misses 2°
    EXPECT_EQ(result.polar->points.size(), 6u);
    EXPECT_EQ(run.engine().xfoilVersion(), QStringLiteral("6.99"));
    EXPECT_EQ(xfoil.jobCount(), 1);
}

} // namespace
