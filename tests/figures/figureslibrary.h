#pragma once

// A library root of its own (Data/ and Original/) and a cache folder that
// XDG_CACHE_HOME points at while the object lives, with NACA sections written
// into it by their thickness and camber.

#include "base/nativepath.h"
#include "library/sectionfile.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <vector>

// A NACA four-digit section: thickness t and camber m as fractions of the
// chord, camber at p; perSide points on each surface from the trailing edge.
inline std::vector<SectionPoint> nacaSection(long double t, long double m = 0, long double p = 0.4, int perSide = 41)
{
    std::vector<SectionPoint> points;
    const auto half = [t](long double x) {
        return 5 * t * (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x + 0.2843L * x * x * x
                        - 0.1036L * x * x * x * x);
    };
    const auto camber = [m, p](long double x) {
        return x < p ? m / (p * p) * (2 * p * x - x * x) : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    };
    for (int i = -(perSide - 1); i < perSide; ++i) {
        const long double x = 0.5L * (1 - std::cos(std::numbers::pi_v<long double> * std::abs(i) / (perSide - 1)));
        points.push_back({x, camber(x) + (i < 0 ? 1 : -1) * half(x)});
    }
    return points;
}

class FiguresLibrary {
public:
    FiguresLibrary()
        : savedCacheHome_(qgetenv("XDG_CACHE_HOME")), hadCacheHome_(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
    {
        QDir(root_.path()).mkpath(QStringLiteral("Data"));
        QDir(root_.path()).mkpath(QStringLiteral("Original"));
        qputenv("XDG_CACHE_HOME", cacheHome_.path().toLocal8Bit());
    }
    ~FiguresLibrary()
    {
        if (hadCacheHome_)
            qputenv("XDG_CACHE_HOME", savedCacheHome_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

    NativePath root() const { return NativePath::fromText(root_.path()); }
    NativePath cacheFile() const { return NativePath::fromText(cacheHome_.path() + QStringLiteral("/Vendrel/figures.cache")); }
    NativePath dataFile(const QByteArray& name) const { return root().child("Data").child(name); }
    NativePath originalFile(const QByteArray& name) const { return root().child("Original").child(name); }

    // A Normal section of thickness and camber in % of the chord.
    void writeNormal(const QByteArray& file, const QByteArray& name, double thickness, double camber = 0,
                     int perSide = 41) const
    {
        writeSectionFile(dataFile(file), name, nacaSection(thickness / 100, camber / 100, 0.4, perSide));
    }
    // A base section stored thicknessAt100 % thick: shown at T % it is
    // thicknessAt100 · T / 100 % thick.
    void writeBase(const QByteArray& file, const QByteArray& name, double thicknessAt100) const
    {
        writeSectionFile(originalFile(file), name, nacaSection(thicknessAt100 / 100));
    }

private:
    QTemporaryDir root_;
    QTemporaryDir cacheHome_;
    QByteArray savedCacheHome_;
    bool hadCacheHome_;
};
