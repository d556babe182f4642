/*
 * Measures polygons for the tests by trying every edge in turn: how far a point lies from an
 * outline, whether it is inside, and whether edges cross. A polygon is taken as closed, its last
 * corner joined to its first by the index modulo the size. The file also gives the samples folder
 * and lists section files by name.
 */
#pragma once

#include "library/sectionfile.h"
#include "output/outlinegeometry.h"

#include <QDir>
#include <QLineF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

// Plain geometry for checking outlines in the output tests.

inline QString samplesDir()
{
    return QStringLiteral(VENDREL_CORPUS_DIR "/../../../samples");
}

inline double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // A segment of zero length has no direction to project on, so t is 0 and the distance is that
    // to a. The clamp keeps the nearest point between the ends: with a (0, 0), b (10, 0) and p
    // (13, 4), t is 1.3 cut to 1, and the distance is hypot(3, 4) = 5.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

inline double distanceToOutline(QPointF p, const Polygon& outline)
{
    // Stays infinite for an empty outline, so a check against a finite distance fails.
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i)
        best = std::min(best, distanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    return best;
}

inline bool insideOutline(QPointF p, const Polygon& outline)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const QPointF a = outline[i];
        const QPointF b = outline[j];
        // Counts the edges that a ray from p towards larger x crosses; an odd count means inside.
        // Comparing both ends with the same strict > counts a corner at the ray's height once, and
        // leaves out level edges, so the division is never by zero.
        if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// Every closed edge of the polygons, as segments.
inline std::vector<QLineF> edgesOf(const std::vector<Polygon>& polygons)
{
    std::vector<QLineF> edges;
    for (const Polygon& polygon : polygons)
        for (std::size_t i = 0; i < polygon.size(); ++i)
            edges.emplace_back(polygon[i], polygon[(i + 1) % polygon.size()]);
    return edges;
}

// True when two edges that are not neighbours on the same polygon cross or touch.
inline bool anyEdgesCross(const std::vector<Polygon>& polygons)
{
    const std::vector<QLineF> edges = edgesOf(polygons);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const QLineF& a = edges[i];
            const QLineF& b = edges[j];
            if (a.p2() == b.p1() || b.p2() == a.p1())
                continue; // neighbours share a corner
            if (a.intersects(b, nullptr) == QLineF::BoundedIntersection)
                return true;
        }
    }
    return false;
}

// The section files of a folder, by file name.
inline QStringList sectionFilesIn(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList(patterns, QDir::Files, QDir::Name))
        files << QDir(folder).filePath(name);
    return files;
}
