/*
 * Expands, checks and serialises the settings of an analysis. problems() is the gate before a run,
 * while alphas() only protects itself against a range it cannot step through and returns an empty
 * list then. keyText() gives the identity of one job, with numbers written by exactNumberText() so
 * that equal doubles give equal text.
 */
#include "polars/polarsettings.h"
#include "polars/polarstexts.h"

#include <QLocale>

#include <cmath>

std::vector<double> PolarSettings::alphas() const
{
    std::vector<double> list;
    // Written as a negated comparison so that a NaN step is refused as well as zero and negative
    // ones.
    if (!(alphaStep > 0) || !std::isfinite(alphaFrom) || !std::isfinite(alphaTo) || alphaTo < alphaFrom)
        return list;
    const double span = (alphaTo - alphaFrom) / alphaStep;
    // The added thousandth absorbs rounding in the division: 0 to 0.3 by 0.1 gives a span just
    // under 3, which floor() alone would cut to 2, losing the last angle. With it the count is 4.
    // A step that misses the end stays below it: 0 to 1 by 0.3 stops at 0.9.
    const auto count = qint64(std::floor(span + 1e-3)) + 1;
    // Each angle is computed from the start, not by adding to the previous one, so rounding errors
    // do not pile up.
    for (qint64 i = 0; i < count; ++i)
        list.push_back(alphaFrom + double(i) * alphaStep);
    return list;
}

QStringList PolarSettings::problems() const
{
    QStringList found;
    if (reynoldsNumbers.empty() && viscous)
        found << PolarsTexts::tr("Give at least one Reynolds number.");
    for (double re : reynoldsNumbers) {
        // The negated form also reports NaN, which fails both comparisons; the checks below do the
        // same.
        if (!(re >= 1000 && re <= 1e9))
            found << PolarsTexts::tr("A Reynolds number must lie between 1000 and 1e9, not %1.").arg(re);
    }
    if (!(mach >= 0 && mach < 0.9))
        found << PolarsTexts::tr("The Mach number must lie from 0 to below 0.9, not %1.").arg(mach);
    if (!(ncrit > 0 && ncrit <= 20))
        found << PolarsTexts::tr("Ncrit must lie above 0 and at most 20, not %1.").arg(ncrit);
    if (!(alphaStep > 0) || !std::isfinite(alphaFrom) || !std::isfinite(alphaTo) || alphaTo < alphaFrom ||
        std::abs(alphaFrom) > 90 || std::abs(alphaTo) > 90)
        found << PolarsTexts::tr("The angles must run upwards within -90° to 90° by a step above 0.");
    else if (alphas().size() > 1000)
        found << PolarsTexts::tr("At most 1000 angles can be asked for in one polar.");
    for (const auto& trip : {forcedTransitionTop, forcedTransitionBottom}) {
        if (trip && !(*trip >= 0 && *trip <= 1))
            found << PolarsTexts::tr("A forced transition lies at x/c from 0 to 1, not %1.").arg(*trip);
    }
    if (iterations < 1 || iterations > 1000)
        found << PolarsTexts::tr("The iterations per point must be 1 to 1000, not %1.").arg(iterations);
    if (!(timeLimitSeconds > 0 && timeLimitSeconds <= 86400) || !(stallSeconds > 0 && stallSeconds <= 86400))
        found << PolarsTexts::tr("The time limits must lie above 0 seconds and within a day.");
    return found;
}

QString PolarSettings::keyText(double reynolds) const
{
    QStringList parts;
    parts << QStringLiteral("viscous=%1").arg(viscous ? 1 : 0);
    // An inviscid job leaves out the values that matter only to viscous flow, so two such requests
    // that differ in ncrit alone share one key. Order and spelling of the parts must stay as they
    // are, or results stored earlier are no longer found.
    if (viscous)
        parts << QStringLiteral("re=") + exactNumberText(reynolds) << QStringLiteral("ncrit=") + exactNumberText(ncrit)
              << QStringLiteral("iter=%1").arg(iterations);
    parts << QStringLiteral("mach=") + exactNumberText(mach)
          << QStringLiteral("alpha=%1:%2:%3")
                 .arg(exactNumberText(alphaFrom), exactNumberText(alphaTo), exactNumberText(alphaStep))
          << QStringLiteral("pane=%1").arg(repanel ? 1 : 0);
    if (viscous) {
        // "free" keeps an unset trip apart from one set at 0 or 1.
        parts << QStringLiteral("xtrtop=") +
                (forcedTransitionTop ? exactNumberText(*forcedTransitionTop) : QStringLiteral("free"))
              << QStringLiteral("xtrbottom=") +
                (forcedTransitionBottom ? exactNumberText(*forcedTransitionBottom) : QStringLiteral("free"));
    }
    QStringList cp;
    for (double alpha : pressureAlphas)
        cp << exactNumberText(alpha);
    parts << QStringLiteral("cp=") + cp.join(u',');
    return parts.join(u' ');
}

QString exactNumberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString reynoldsText(double reynolds)
{
    // The bound keeps the conversion to qint64 in range; 150000.5, infinity and NaN go to
    // exactNumberText().
    if (reynolds == std::floor(reynolds) && std::abs(reynolds) < 1e15)
        return QString::number(qint64(reynolds));
    return exactNumberText(reynolds);
}
