#pragma once

// Runs polar jobs to their end for a test: an engine with a cache folder of
// its own, and a loop that turns until every job submitted has finished.

#include "polars/polarengine.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

class PolarRun {
public:
    PolarRun() : engine_(NativePath::fromText(cacheDir_.filePath(QStringLiteral("polars"))), nullptr) {}

    // Every result of the section at the settings, in the order of the
    // Reynolds numbers; a stuck engine fails the test instead of hanging it.
    std::vector<PolarResult> run(const PolarSection& section, const PolarSettings& settings)
    {
        const QList<int> ids = engine_.submit(section, settings);
        std::vector<PolarResult> results(std::size_t(ids.size()));
        QEventLoop loop;
        QObject::connect(&engine_, &PolarEngine::jobFinished, &loop,
                         [&](const PolarResult& result) { results[std::size_t(ids.indexOf(result.jobId))] = result; });
        QObject::connect(&engine_, &PolarEngine::idle, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, [&] {
            ADD_FAILURE() << "the engine did not finish its jobs";
            loop.quit();
        });
        loop.exec();
        return results;
    }
    PolarResult runOne(const PolarSection& section, PolarSettings settings)
    {
        if (settings.viscous && settings.reynoldsNumbers.size() != 1)
            settings.reynoldsNumbers.resize(1);
        return run(section, settings).front();
    }

    PolarEngine& engine() { return engine_; }
    QString cacheFolder() const { return cacheDir_.filePath(QStringLiteral("polars")); }

private:
    QTemporaryDir cacheDir_;
    PolarEngine engine_;
};

// Settings of a lean test: a few angles, few iterations.
inline PolarSettings leanSettings(double from, double to, double step, std::optional<double> reynolds)
{
    PolarSettings settings;
    settings.alphaFrom = from;
    settings.alphaTo = to;
    settings.alphaStep = step;
    settings.viscous = reynolds.has_value();
    settings.reynoldsNumbers = {reynolds.value_or(1e6)};
    settings.iterations = 40;
    return settings;
}
