#pragma once

#include "base/nativepath.h"
#include "library/sectionfile.h"
#include "polars/polarsettings.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The files one XFOIL job wrote, as bytes: what the cache keeps, so a polar
// read from the cache goes through the same parsing as a computed one.
struct XfoilOutput {
    struct Pressure {
        double alpha = 0;
        bool viscous = false;
        QByteArray content;
    };
    QByteArray polarFile;
    std::vector<Pressure> pressures;
};

// Polars computed before, one file per job in a folder of their own. The key
// is a SHA-256 of the section's points as XFOIL reads them (the section file
// the engine writes), every setting that changes the result and XFOIL's
// version. An entry is written atomically and holds its key and a CRC-32 of
// its content: an entry that is damaged, foreign or of another format is
// treated as missing (and computed again).
class PolarCache {
public:
    explicit PolarCache(NativePath folder) : folder_(std::move(folder)) {}

    static QByteArray key(const std::vector<SectionPoint>& points, const PolarSettings& settings, double reynolds,
                          const QString& xfoilVersion);

    std::optional<XfoilOutput> load(const QByteArray& key) const;
    // Creates the folder when needed. Throws SaveError naming the file.
    void store(const QByteArray& key, const XfoilOutput& output) const;

    NativePath entryPath(const QByteArray& key) const;
    const NativePath& folder() const { return folder_; }

    // The entry's bytes and back (nothing when damaged or of another key).
    static QByteArray encode(const QByteArray& key, const XfoilOutput& output);
    static std::optional<XfoilOutput> decode(const QByteArray& key, const QByteArray& content);

private:
    NativePath folder_;
};

// $XDG_CACHE_HOME/Vendrel/polars (~/.cache/Vendrel/polars when unset), beside
// the figures cache.
NativePath polarCacheFolder();
