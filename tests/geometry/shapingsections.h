#pragma once

// Sections for the tests of the shaping operations: the NACA four-digit
// sections from the formulas the sample library is made with (closed
// trailing edge, thickness laid across the mean line), real files from the
// test corpus, and distances from points to an outline.

#include "geometry/chordframe.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace shapingtest {

using Points = std::vector<SectionPoint>;

struct NacaFourDigit {
    long double camber = 0;   // m, chords
    long double camberAt = 0.4L; // p
    long double thickness = 0.12L;

    long double halfThickness(long double x) const
    {
        return std::max(0.0L, 5 * thickness
                                  * (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x + 0.2843L * x * x * x
                                     - 0.1036L * x * x * x * x));
    }
    long double meanLine(long double x) const
    {
        const long double p = camberAt;
        return x < p ? camber / (p * p) * (2 * p * x - x * x)
                     : camber / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    }
    long double meanLineSlope(long double x) const
    {
        const long double p = camberAt;
        return x < p ? 2 * camber / (p * p) * (p - x) : 2 * camber / ((1 - p) * (1 - p)) * (p - x);
    }
    // side +1 the upper surface, -1 the lower one.
    SectionPoint surface(long double x, int side) const
    {
        const long double angle = std::atan(meanLineSlope(x));
        const long double t = halfThickness(x);
        return {x - side * t * std::sin(angle), meanLine(x) + side * t * std::cos(angle)};
    }
    // Trailing edge over the upper surface to the nose and back, stations
    // per surface cosine-spaced (the nose counted once).
    Points points(int stations) const
    {
        Points listed;
        for (int i = stations - 1; i >= 0; --i)
            listed.push_back(surface(station(i, stations), +1));
        for (int i = 1; i < stations; ++i)
            listed.push_back(surface(station(i, stations), -1));
        return listed;
    }

private:
    static long double station(int i, int stations)
    {
        return (1 - std::cos(std::numbers::pi_v<long double> * i / (stations - 1))) / 2;
    }
};

inline NacaFourDigit naca(int m, int p, int t)
{
    return {m / 100.0L, p / 10.0L, t / 100.0L};
}

inline Points corpusSection(const char* file)
{
    return readSectionFile(QDir(QStringLiteral(VENDREL_CORPUS_DIR)).filePath(QString::fromLatin1(file))).points;
}

// Moved, turned by 7°, scaled by 3 and listed the other way round.
inline Points placedElsewhere(const Points& points)
{
    const long double turn = 7 * std::numbers::pi_v<long double> / 180;
    Points placed;
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        placed.push_back({-4 + 3 * (it->x * std::cos(turn) - it->y * std::sin(turn)),
                          2.5L + 3 * (it->x * std::sin(turn) + it->y * std::cos(turn))});
    return placed;
}

inline long double distance(SectionPoint a, SectionPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline long double distanceToSide(SectionPoint p, SectionPoint a, SectionPoint b)
{
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    const long double squared = dx * dx + dy * dy;
    const long double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0L, 1.0L) : 0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

// The largest distance from any of points to the polyline through outline
// (dense, so that its sides stand for the curve).
inline long double farthestFromOutline(const Points& points, const Points& outline)
{
    long double farthest = 0;
    for (const SectionPoint& p : points) {
        long double nearest = std::numeric_limits<long double>::max();
        for (std::size_t i = 0; i + 1 < outline.size(); ++i)
            nearest = std::min(nearest, distanceToSide(p, outline[i], outline[i + 1]));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

} // namespace shapingtest
