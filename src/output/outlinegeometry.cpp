#include "output/outlinegeometry.h"

#include "output/outputerror.h"

#include <cmath>
#include <limits>

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

void checkChord(double chordMm)
{
    if (!(chordMm >= minimumChordMm && chordMm <= maximumChordMm))
        throw OutputError(QStringLiteral("The chord must be between %1 and %2 mm, not %3.")
                              .arg(number(minimumChordMm), number(maximumChordMm), number(chordMm)));
}

void checkSkin(double skinMm)
{
    if (!(skinMm >= 0 && std::isfinite(skinMm)))
        throw OutputError(QStringLiteral("The skin inset must be 0 or more millimetres, not %1.").arg(number(skinMm)));
}

void checkThickness(double percent)
{
    if (!(percent > 0 && percent <= 999))
        throw OutputError(QStringLiteral("The thickness must be above 0 and at most 999 %, not %1.").arg(number(percent)));
}

std::vector<SectionPoint> scaledToThickness(const std::vector<SectionPoint>& points, double percent)
{
    std::vector<SectionPoint> scaled = points;
    for (SectionPoint& point : scaled)
        point.y = (static_cast<long double>(percent) * point.y) * 0.01L;
    return scaled;
}

Polygon outlineAtChord(const std::vector<SectionPoint>& points, double chordMm, const QString& sectionName)
{
    const auto notASection = [&](const QString& why) {
        return OutputError(QStringLiteral("'%1' is not a section: %2.").arg(sectionName, why));
    };
    Polygon outline;
    outline.reserve(points.size());
    for (const SectionPoint& point : points) {
        const QPointF mm(static_cast<double>(point.x * chordMm), static_cast<double>(point.y * chordMm));
        if (!std::isfinite(mm.x()) || !std::isfinite(mm.y()))
            throw notASection(QStringLiteral("a point is not a finite number"));
        if (outline.empty() || outline.back() != mm)
            outline.push_back(mm);
    }
    while (outline.size() > 1 && outline.back() == outline.front())
        outline.pop_back();
    if (outline.size() < 3)
        throw notASection(QStringLiteral("it has fewer than three points"));
    const QRectF bounds = boundsOf({outline});
    if (!(bounds.width() > 0) || !(bounds.height() > 0))
        throw notASection(QStringLiteral("its points enclose no area"));
    return outline;
}

QRectF boundsOf(const std::vector<Polygon>& polygons)
{
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double low = left;
    double high = -left;
    for (const Polygon& polygon : polygons) {
        for (const QPointF& point : polygon) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    if (left > right)
        return {};
    return QRectF(QPointF(left, low), QPointF(right, high));
}
