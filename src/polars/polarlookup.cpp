/*
 * Finds the figures of a polar that an earlier run left in the cache, without computing a new one.
 * The stored window settings pass through librarySettings(), and together with the version from
 * readXfoilVersion() they make up the key that cachedPolarFigures() looks for. The version must
 * therefore be read first: an empty one ends the lookup at once. Only the version probe starts a
 * process and blocks.
 */
#include "polars/polarlookup.h"

#include "base/errors.h"
#include "polars/polarengine.h"
#include "polars/polarstudy.h"
#include "settings/settingsstore.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

double storedNumber(const SettingsStore& store, const QString& name, double fallback)
{
    bool read = false;
    const double value = store.readText(PolarsWindowStore::section, name, QString()).toDouble(&read);
    return read ? value : fallback;
}

bool storedFlag(const SettingsStore& store, const QString& name, bool fallback)
{
    const QString text = store.readText(PolarsWindowStore::section, name, QString());
    // The fallback serves only an absent or empty value; any other text than "1", even "true",
    // reads as false.
    return text.isEmpty() ? fallback : text == QLatin1String("1");
}

std::optional<double> storedTrip(const SettingsStore& store, const QString& control)
{
    if (!storedFlag(store, control + QStringLiteral("Box_Checked"), false))
        return std::nullopt;
    return storedNumber(store, control + QStringLiteral("_Value"), 0.1);
}

} // namespace

PolarSettings storedPolarSettings(const SettingsStore& store)
{
    PolarSettings settings;
    try {
        settings.mach = storedNumber(store, QStringLiteral("mach_Value"), settings.mach);
        settings.ncrit = storedNumber(store, QStringLiteral("ncrit_Value"), settings.ncrit);
        settings.alphaFrom = storedNumber(store, QStringLiteral("alphaFrom_Value"), settings.alphaFrom);
        settings.alphaTo = storedNumber(store, QStringLiteral("alphaTo_Value"), settings.alphaTo);
        settings.alphaStep = storedNumber(store, QStringLiteral("alphaStep_Value"), settings.alphaStep);
        settings.forcedTransitionTop = storedTrip(store, QStringLiteral("tripTop"));
        settings.forcedTransitionBottom = storedTrip(store, QStringLiteral("tripBottom"));
        settings.repanel = storedFlag(store, QStringLiteral("repanel_Checked"), settings.repanel);
        // Read last because parseReynoldsNumbers() throws on a bad piece: the values above are
        // already set by then, and only this list stays at its default.
        const QString reynolds = store.readText(PolarsWindowStore::section, QStringLiteral("reynolds_Text"), QString());
        if (!reynolds.trimmed().isEmpty())
            settings.reynoldsNumbers = parseReynoldsNumbers(reynolds);
    } catch (const VendrelError&) {
        // A value of another type is left at its default, like the window does.
    }
    return settings;
}

PolarSettings librarySettings(PolarSettings settings)
{
    // keyText() writes these angles into its cp= part, so leaving them in would ask for a
    // different cache entry.
    settings.pressureAlphas.clear();
    return settings;
}

QString readXfoilVersion(int timeoutMs)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xfoil"));
    if (program.isEmpty())
        return {};
    QProcess xfoil;
    xfoil.setProcessChannelMode(QProcess::MergedChannels);
    xfoil.start(program, {});
    xfoil.write("QUIT\n");
    xfoil.closeWriteChannel();
    // A process that overruns is killed and given one more second to end, so a call can last that
    // much longer than timeoutMs. What it printed before is still searched for the banner.
    if (!xfoil.waitForFinished(timeoutMs)) {
        xfoil.kill();
        xfoil.waitForFinished(1000);
    }
    return bannerVersion(xfoil.readAll()).value_or(QString());
}

std::optional<PolarFigures> cachedPolarFigures(const PolarCache& cache, const QString& version,
                                               const std::vector<SectionPoint>& points, const PolarSettings& settings,
                                               double reynolds)
{
    if (version.isEmpty() || cache.folder().isEmpty())
        return std::nullopt;
    const std::optional<XfoilOutput> output = cache.load(PolarCache::key(points, settings, reynolds, version));
    if (!output)
        return std::nullopt;
    const std::optional<Polar> polar = parsePolarFile(output->polarFile, settings.alphas());
    // A polar file without a single point yields no figures and counts as not cached.
    if (!polar || polar->points.empty())
        return std::nullopt;
    return polarFigures(*polar);
}
