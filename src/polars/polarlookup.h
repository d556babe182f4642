#pragma once

#include "library/sectionfile.h"
#include "polars/polar.h"
#include "polars/polarcache.h"
#include "polars/polarsettings.h"

#include <QString>

#include <optional>
#include <vector>

class SettingsStore;

// The store section and value names the Polars window keeps its settings
// under (its FormStorage writes "<control>_<property>").
namespace PolarsWindowStore {
inline const QString section = QStringLiteral("PolarsWindow");
}

// The Polars window's settings as kept in the store, each missing or
// unreadable value at its default.
PolarSettings storedPolarSettings(const SettingsStore& store);

// The settings a library run uses: those given without pressure angles, so
// its polars are the ones vendrel --polar computes (and caches) too.
PolarSettings librarySettings(PolarSettings settings);

// XFOIL's version as its banner gives it ("6.99"), by running it once with
// QUIT. Blocks up to timeoutMs: for a worker thread. Empty when XFOIL is
// missing or prints no banner.
QString readXfoilVersion(int timeoutMs = 5000);

// The figures of the polar the cache holds for the points at settings and
// reynolds (XFOIL version as given); nothing when none is cached.
std::optional<PolarFigures> cachedPolarFigures(const PolarCache& cache, const QString& version,
                                               const std::vector<SectionPoint>& points, const PolarSettings& settings,
                                               double reynolds);
