/*
 * Reads the text files XFOIL writes into polars and pressure points, and derives the figures, the
 * CSV and the messages from a polar. parsePolarFile() leaves the points sorted by angle and
 * without duplicates, and the rest builds on that: unbrokenRuns() walks them side by side with the
 * requested angles, and convergenceProblem() takes the first and last as the ends of the sweep.
 * Requested and printed angles are matched with a tolerance, because the printed ones are rounded.
 */
#include "polars/polar.h"
#include "polars/polarstexts.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// XFOIL prints angles with three decimals: a requested angle is the printed
// one when they differ by less than half the last digit.
bool sameAngle(double requested, double printed) { return std::abs(requested - printed) < 0.0005 + 1e-9; }

// Serves two purposes: finding requested angles without a point, and spotting an angle that
// parsePolarFile() has already read.
bool converged(const std::vector<PolarPoint>& points, double alpha)
{
    return std::any_of(points.begin(), points.end(), [&](const PolarPoint& p) { return sameAngle(alpha, p.alpha()); });
}

std::optional<PolarPoint> parsePolarRow(const QByteArray& line)
{
    // simplified() folds the column padding into single spaces, so the split yields no empty
    // fields between numbers. A blank line gives one field and is turned away by the count; fields
    // after the seventh are ignored.
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < PolarPoint::ColumnCount)
        return std::nullopt;
    PolarPoint point;
    for (int column = 0; column < PolarPoint::ColumnCount; ++column) {
        bool ok = false;
        point.values[column] = fields[column].toDouble(&ok);
        if (!ok || !std::isfinite(point.values[column]))
            return std::nullopt;
        point.texts[column] = fields[column];
    }
    return point;
}

// The angle where the straight line through a and b reaches value v of column c.
double fractionAt(const PolarPoint& a, const PolarPoint& b, int column, double v)
{
    // The share of the way from a to b, 0 at a and 1 at b: for Cl from -0.1 to 0.3 and v = 0 it is
    // 0.1 / 0.4 = 0.25. The two values must differ.
    return (v - a.values[column]) / (b.values[column] - a.values[column]);
}

} // namespace

const std::array<QByteArray, PolarPoint::ColumnCount>& polarColumnNames()
{
    static const std::array<QByteArray, PolarPoint::ColumnCount> names{"alpha", "Cl",      "Cd",     "Cdp",
                                                                       "Cm",    "Top_Xtr", "Bot_Xtr"};
    return names;
}

std::vector<double> Polar::missingAlphas() const
{
    std::vector<double> missing;
    for (double alpha : requestedAlphas) {
        if (!converged(points, alpha))
            missing.push_back(alpha);
    }
    return missing;
}

// Needs the requested angles in ascending order, like the points. With 0, 1, 2, 3 requested and 0,
// 1, 3 converged, angle 2 finds no match and closes the run, which gives {0, 1} and {3}.
std::vector<std::vector<PolarPoint>> Polar::unbrokenRuns() const
{
    std::vector<std::vector<PolarPoint>> runs;
    std::vector<PolarPoint> run;
    // Skipping an empty run keeps neighbouring missing angles from adding runs without points;
    // clear() makes the moved-from vector usable again.
    const auto close = [&] {
        if (!run.empty())
            runs.push_back(std::move(run));
        run.clear();
    };
    std::size_t next = 0;
    for (double alpha : requestedAlphas) {
        while (next < points.size() && points[next].alpha() < alpha - 0.0005 - 1e-9) {
            run.push_back(points[next++]); // a point between the requested angles (none in practice)
        }
        if (next < points.size() && sameAngle(alpha, points[next].alpha()))
            run.push_back(points[next++]);
        else
            close();
    }
    // Points above the last requested angle join the run still open.
    while (next < points.size())
        run.push_back(points[next++]);
    close();
    return runs;
}

PolarFigures polarFigures(const Polar& polar)
{
    PolarFigures figures;
    for (const PolarPoint& p : polar.points) {
        // The strict comparison keeps the first of equal values, which is the lowest angle in a
        // sorted polar. The same holds for the other two figures.
        if (!figures.clMax || p.cl() > *figures.clMax) {
            figures.clMax = p.cl();
            figures.alphaAtClMax = p.alpha();
        }
        // A drag of zero or less is passed over, here as no real minimum and below because Cl is
        // divided by it.
        if (p.cd() > 0 && (!figures.cdMin || p.cd() < *figures.cdMin)) {
            figures.cdMin = p.cd();
            figures.clAtCdMin = p.cl();
        }
        if (p.cd() > 0 && (!figures.glideMax || p.cl() / p.cd() > *figures.glideMax)) {
            figures.glideMax = p.cl() / p.cd();
            figures.alphaAtGlideMax = p.alpha();
        }
    }
    // Zero lift: the sign change of Cl between neighbouring converged points
    // (never across a missing angle) nearest to α = 0.
    for (const auto& run : polar.unbrokenRuns()) {
        for (std::size_t i = 0; i + 1 < run.size(); ++i) {
            const PolarPoint& a = run[i];
            const PolarPoint& b = run[i + 1];
            // Zero counts as not positive, so a point exactly at Cl = 0 is found by one of its two
            // pairs: from -0.1 over 0 to 0.1, only the second pair changes sign, with t = 0.
            if ((a.cl() > 0) == (b.cl() > 0) || a.cl() == b.cl())
                continue;
            const double t = fractionAt(a, b, PolarPoint::Cl, 0);
            // With Cl = -0.1 at -2° and 0.3 at -1°, t is 0.25 and the zero-lift angle -1.75°. Cm
            // is taken at the same t.
            const double alpha = a.alpha() + t * (b.alpha() - a.alpha());
            if (!figures.alphaZeroLift || std::abs(alpha) < std::abs(*figures.alphaZeroLift)) {
                figures.alphaZeroLift = alpha;
                figures.cmZeroLift = a.cm() + t * (b.cm() - a.cm());
            }
        }
    }
    return figures;
}

std::optional<Polar> parsePolarFile(const QByteArray& content, const std::vector<double>& requestedAlphas)
{
    const QList<QByteArray> lines = content.split('\n');
    const auto dashes = std::find_if(lines.begin(), lines.end(),
                                     [](const QByteArray& line) { return line.trimmed().startsWith("------"); });
    if (dashes == lines.end())
        return std::nullopt;
    Polar polar;
    polar.requestedAlphas = requestedAlphas;
    for (auto line = dashes + 1; line != lines.end(); ++line) {
        auto point = parsePolarRow(*line);
        // Duplicates are dropped before sorting, while the rows are still in file order, so that
        // the first one read is the one kept.
        if (point && !converged(polar.points, point->alpha()))
            polar.points.push_back(std::move(*point));
    }
    std::stable_sort(polar.points.begin(), polar.points.end(),
                     [](const PolarPoint& a, const PolarPoint& b) { return a.alpha() < b.alpha(); });
    return polar;
}

std::vector<std::array<double, 2>> parsePressureFile(const QByteArray& content)
{
    std::vector<std::array<double, 2>> points;
    for (const QByteArray& line : content.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || line.trimmed().startsWith('#'))
            continue;
        bool okX = false;
        bool okCp = false;
        const double x = fields[0].toDouble(&okX);
        const double cp = fields[1].toDouble(&okCp);
        // The points stay in file order: they run around the section, and sorting by x would mix
        // its two sides.
        if (okX && okCp && std::isfinite(x) && std::isfinite(cp))
            points.push_back({x, cp});
    }
    return points;
}

QByteArray polarCsv(const Polar& polar)
{
    QByteArray csv;
    QList<QByteArray> header(polarColumnNames().begin(), polarColumnNames().end());
    csv += header.join(',') + '\n';
    for (const PolarPoint& point : polar.points) {
        // Written from the texts and not the values, so no digits are added or lost. An empty
        // polar still gets the header line.
        QList<QByteArray> row(point.texts.begin(), point.texts.end());
        csv += row.join(',') + '\n';
    }
    return csv;
}

// The 'g' format drops trailing zeros, and QString::number() writes a point as decimal sign in
// every locale.
QString angleText(double alpha) { return QString::number(alpha, 'g', 6); }

QString convergenceProblem(const Polar& polar)
{
    if (polar.points.empty())
        return PolarsTexts::tr("no angle converged");
    const std::vector<double> missing = polar.missingAlphas();
    if (missing.empty())
        return {};
    // front() and back() are valid because the empty polar has returned above. With 0, 2, 6 and 8
    // converged out of -4 to 10 in steps of 2, the message names 8° as the upper end, 0° as the
    // lower end, and 4° as missing inside.
    const double lowest = polar.points.front().alpha();
    const double highest = polar.points.back().alpha();
    QStringList parts;
    QStringList inside;
    bool above = false;
    bool below = false;
    for (double alpha : missing) {
        if (alpha > highest)
            above = true;
        else if (alpha < lowest)
            below = true;
        else
            inside << angleText(alpha) + QStringLiteral("°");
    }
    if (above)
        parts << PolarsTexts::tr("did not converge beyond α = %1°").arg(angleText(highest));
    if (below)
        parts << PolarsTexts::tr("did not converge below α = %1°").arg(angleText(lowest));
    if (!inside.isEmpty())
        parts << PolarsTexts::tr("did not converge at α = %1").arg(inside.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}
