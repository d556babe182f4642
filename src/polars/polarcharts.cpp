/*
 * Turns finished polars into curves for the plot, texts for the figures table and one joint CSV.
 * Both picture builders go over the series twice: first to find the span of each quantity over all
 * of them, then to divide every point by it, while the axis keeps the factor that restores the
 * real value. Nothing is kept between calls, so a changed set of series needs a new picture.
 */
#include "polars/polarcharts.h"
#include "polars/polarstexts.h"

#include "polars/polarsettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What a chart plots of one converged point.
using Quantity = std::function<double(const PolarPoint&)>;

// Without drag the ratio has no value; the NaN is skipped by spanOf() and so does not upset the
// scale.
double glide(const PolarPoint& point) { return point.cd() != 0 ? point.cl() / point.cd() : kNaN; }

struct PointChart {
    Quantity x, y;
    QString xSuffix;
};

PointChart pointChart(PolarChart chart)
{
    // std::function applies a pointer to member to the point it is called with, so members and the
    // free function glide() can be used alike.
    const Quantity alpha = &PolarPoint::alpha;
    switch (chart) {
    case PolarChart::Drag:
        // The one point chart without the angle on x, hence no degree sign.
        return {&PolarPoint::cd, &PolarPoint::cl, QString()};
    case PolarChart::Moment:
        return {alpha, &PolarPoint::cm, QStringLiteral("\u00B0")};
    case PolarChart::Glide:
        return {alpha, glide, QStringLiteral("\u00B0")};
    // Lift leaves the switch for the return below. polarChart() sends Pressure to
    // pressurePicture(), so it does not get here from there.
    case PolarChart::Lift:
    case PolarChart::Pressure:
        break;
    }
    return {alpha, &PolarPoint::cl, QStringLiteral("\u00B0")};
}

// The span of the values (1 when they are all equal or there are none), so
// that a quantity divided by it spans about one plot unit.
double spanOf(const std::vector<double>& values)
{
    // Starting from the reversed infinities needs no special case for an empty list: high - low is
    // then minus infinity, which fails the test below and gives 1.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (double value : values) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    const double span = high - low;
    return span > 0 && std::isfinite(span) ? span : 1.0;
}

PlotCurve openCurve(const PolarSeries& series, QString label, bool dashed)
{
    PlotCurve curve;
    curve.label = std::move(label);
    curve.colour = series.colour;
    curve.emphasised = series.emphasised;
    curve.dashed = dashed;
    curve.closed = false;
    return curve;
}

// The curves of the charts over converged points: one per series, a point
// that is not a number between the runs so the line breaks there.
PolarChartPicture pointPicture(PolarChart chart, const std::vector<PolarSeries>& series)
{
    const PointChart quantities = pointChart(chart);
    // Gathered over every series before any curve is built, so that all curves share one scale.
    // With angles from -4 to 12 the span is 16: the point at 8 is plotted at 0.5, and the axis
    // factor 16 turns that back into 8.
    std::vector<double> xs, ys;
    for (const PolarSeries& one : series) {
        for (const PolarPoint& point : one.polar.points) {
            xs.push_back(quantities.x(point));
            ys.push_back(quantities.y(point));
        }
    }
    const double xSpan = spanOf(xs);
    const double ySpan = spanOf(ys);
    PolarChartPicture picture{{xSpan, quantities.xSuffix}, {ySpan, QString()}, {}};
    for (const PolarSeries& one : series) {
        PlotCurve curve = openCurve(one, one.label(), one.dashed);
        for (const std::vector<PolarPoint>& run : one.polar.unbrokenRuns()) {
            // Goes in before every run but the first, so runs of 3 and 2 points give 6 entries,
            // the fourth being the break.
            if (!curve.points.empty())
                curve.points.emplace_back(kNaN, kNaN);
            for (const PolarPoint& point : run)
                curve.points.emplace_back(quantities.x(point) / xSpan, quantities.y(point) / ySpan);
        }
        picture.curves.push_back(std::move(curve));
    }
    return picture;
}

// Compares angles with a small tolerance, since two doubles for the same angle may differ in their
// last bits. The pointer returned leads into series.pressures and holds only while that vector is
// unchanged; it is null when there is no such curve.
const PressureCurve* pressureAt(const PolarSeries& series, double alpha, bool viscous)
{
    for (const PressureCurve& curve : series.pressures) {
        if (curve.viscous == viscous && std::fabs(curve.alpha - alpha) < 1e-9)
            return &curve;
    }
    return nullptr;
}

PolarChartPicture pressurePicture(const std::vector<PolarSeries>& series, double alpha)
{
    // Takes in the curves at all angles, not just the one shown, so the scale stays put when
    // another angle is chosen.
    std::vector<double> cps;
    for (const PolarSeries& one : series) {
        for (const PressureCurve& curve : one.pressures) {
            for (const auto& point : curve.points)
                cps.push_back(point[1]);
        }
    }
    const double cpSpan = spanOf(cps);
    // The factor is negative because the points below are plotted as -Cp / cpSpan. With a span of
    // 2, a Cp of -1.5 is drawn at 0.75, and 0.75 times -2 labels it -1.5 again. The x values are
    // plotted as they are, so their factor is 1.
    PolarChartPicture picture{{1, QString()}, {-cpSpan, QString()}, {}};
    QStringList inviscidShown; // the inviscid Cp does not change with the Reynolds number: once per section
    for (const PolarSeries& one : series) {
        for (const bool viscous : {true, false}) {
            const PressureCurve* pressure = pressureAt(one, alpha, viscous);
            if (!pressure || (!viscous && inviscidShown.contains(one.section)))
                continue;
            // Noted only once a curve was found: a series without an inviscid curve leaves the
            // place to a later one of the same section.
            if (!viscous)
                inviscidShown << one.section;
            const QString label = viscous ? PolarsTexts::tr("%1 viscous").arg(one.label())
                                          : PolarsTexts::tr("%1 inviscid").arg(one.section);
            PlotCurve curve =
                openCurve(one, QStringLiteral("%1 \u03B1 %2\u00B0").arg(label, angleText(alpha)), !viscous);
            for (const auto& point : pressure->points)
                curve.points.emplace_back(point[0], -point[1] / cpSpan);
            picture.curves.push_back(std::move(curve));
        }
    }
    return picture;
}

QString figureText(const std::optional<double>& value, int decimals, const QLocale& locale)
{
    return value ? locale.toString(*value, 'f', decimals) : QStringLiteral("\u2014");
}

// "1.2345 at 12°" of a figure and the angle where the polar reaches it.
QString figureAtAlpha(const std::optional<double>& value, int decimals, const std::optional<double>& alpha,
                      const QLocale& locale)
{
    // A missing value gives the dash; a value without its angle is shown alone.
    if (!value || !alpha)
        return figureText(value, decimals, locale);
    return PolarsTexts::tr("%1 at %2°").arg(figureText(value, decimals, locale), locale.toString(*alpha, 'g', 4));
}

// Quotes a field only when it holds a comma, a quote or a line break, so a plain name stays as it
// is. The text a "b",c becomes "a ""b"",c".
QByteArray csvField(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    // Doubled before the outer quotes are added, or those would be doubled too.
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

} // namespace

QString PolarSeries::label() const { return QStringLiteral("%1 Re %2").arg(section, reynoldsText(reynolds)); }

QString polarChartTitle(PolarChart chart)
{
    switch (chart) {
    case PolarChart::Lift:
        return QStringLiteral("Cl(\u03B1)");
    case PolarChart::Drag:
        return QStringLiteral("Cl(Cd)");
    case PolarChart::Moment:
        return QStringLiteral("Cm(\u03B1)");
    case PolarChart::Glide:
        return QStringLiteral("Cl/Cd(\u03B1)");
    case PolarChart::Pressure:
        return QStringLiteral("Cp(x)");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

PolarChartPicture polarChart(PolarChart chart, const std::vector<PolarSeries>& series, double pressureAlpha)
{
    return chart == PolarChart::Pressure ? pressurePicture(series, pressureAlpha) : pointPicture(chart, series);
}

// Matched to polarFigureTexts() by position alone: a heading added, removed or moved here needs
// the same change there.
QStringList polarFigureHeadings()
{
    return {PolarsTexts::tr("Cl max"),      PolarsTexts::tr("Cd min"),      PolarsTexts::tr("Cl at Cd min"),
            PolarsTexts::tr("(Cl/Cd) max"), PolarsTexts::tr("α at Cl = 0"), PolarsTexts::tr("Cm at Cl = 0")};
}

QStringList polarFigureTexts(const PolarFigures& figures, const QLocale& locale)
{
    return {figureAtAlpha(figures.clMax, 3, figures.alphaAtClMax, locale),
            figureText(figures.cdMin, 5, locale),
            figureText(figures.clAtCdMin, 3, locale),
            figureAtAlpha(figures.glideMax, 1, figures.alphaAtGlideMax, locale),
            figures.alphaZeroLift ? locale.toString(*figures.alphaZeroLift, 'f', 2) + QStringLiteral("\u00B0")
                                  : QStringLiteral("\u2014"),
            figureText(figures.cmZeroLift, 4, locale)};
}

// Takes the first line of each polarCsv() as its heading and keeps only that of the first series.
// Two series with a heading and 3 rows each give 7 lines.
QByteArray polarSeriesCsv(const std::vector<PolarSeries>& series)
{
    QByteArray table;
    bool headed = false;
    for (const PolarSeries& one : series) {
        const QList<QByteArray> lines = polarCsv(one.polar).split('\n');
        const QByteArray prefix = csvField(one.section) + ',' + reynoldsText(one.reynolds).toUtf8() + ',';
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            // Also drops the empty piece that split() leaves after a final line break.
            if (line.isEmpty() || (i == 0 && headed))
                continue;
            table += (i == 0 ? QByteArray("section,reynolds,") : prefix) + line + '\n';
        }
        headed = true;
    }
    return table;
}
