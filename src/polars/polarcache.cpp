/*
 * Frames the output of one XFOIL job as a single self-checking byte string and keeps it in a file
 * named after a hash of the job's inputs. On the way out, store() has encode() put a header before
 * the bytes of body() and writes the result in one step. On the way in, load() hands the whole
 * file to decode(), which checks the frame before it parses anything, and the two sides must agree
 * on field order.
 */
#include "polars/polarcache.h"
#include "polars/polarstexts.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "figures/figurescache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <zlib.h>

namespace {

constexpr char kMagic[] = "VendrelPolar\x1a\n";
// Leaves out the terminating zero that sizeof counts, so 14 bytes go into the file.
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
constexpr quint32 kFormatVersion = 1;
constexpr qint64 kLargestEntry = 64 << 20; // far more than any polar with its Cp files

quint32 checksum(QByteArrayView bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

// decode() reads these fields back in the same order, so a change here needs the same change there
// and a new kFormatVersion.
QByteArray body(const QByteArray& key, const XfoilOutput& output)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pinned so that the bytes stay the same whichever Qt 6 release writes or reads them.
    out.setVersion(QDataStream::Qt_6_0);
    out << kFormatVersion << key << output.polarFile << quint32(output.pressures.size());
    for (const auto& pressure : output.pressures)
        out << pressure.alpha << pressure.viscous << pressure.content;
    return bytes;
}

} // namespace

QByteArray PolarCache::key(const std::vector<SectionPoint>& points, const PolarSettings& settings, double reynolds,
                           const QString& xfoilVersion)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("VendrelPolar 1\n"));
    hash.addData(xfoilVersion.toUtf8() + '\n');
    hash.addData(settings.keyText(reynolds).toUtf8() + '\n');
    for (const SectionPoint& point : points) // the points as the section file gives them to XFOIL
        hash.addData(formatPointLine(point.x, point.y) + '\n');
    return hash.result().toHex();
}

NativePath PolarCache::entryPath(const QByteArray& key) const { return folder_.child(key + ".polar"); }

QByteArray PolarCache::encode(const QByteArray& key, const XfoilOutput& output)
{
    const QByteArray content = body(key, output);
    QByteArray entry(kMagic, kMagicSize);
    // Append places the two numbers after the magic; at four bytes each they are the 8 in
    // decode()'s headerSize, 22 in all.
    QDataStream(&entry, QIODevice::Append) << checksum(content) << quint32(content.size());
    return entry + content;
}

std::optional<XfoilOutput> PolarCache::decode(const QByteArray& key, const QByteArray& entry)
{
    constexpr qsizetype headerSize = kMagicSize + 8;
    // The length is tested first because sliced() below requires at least headerSize bytes.
    if (entry.size() < headerSize || !entry.startsWith(QByteArrayView(kMagic, kMagicSize)))
        return std::nullopt;
    quint32 sum = 0;
    quint32 size = 0;
    QDataStream(entry.mid(kMagicSize, 8)) >> sum >> size;
    const QByteArrayView content = QByteArrayView(entry).sliced(headerSize);
    if (content.size() != qsizetype(size) || checksum(content) != sum)
        return std::nullopt;
    QDataStream in(content.toByteArray());
    in.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0;
    QByteArray storedKey;
    XfoilOutput output;
    quint32 pressureCount = 0;
    in >> version >> storedKey >> output.polarFile >> pressureCount;
    // Bounds the count before the loop trusts it, and rejects an entry file renamed to another
    // key.
    if (in.status() != QDataStream::Ok || version != kFormatVersion || storedKey != key || pressureCount > 10000)
        return std::nullopt;
    for (quint32 i = 0; i < pressureCount; ++i) {
        XfoilOutput::Pressure pressure;
        in >> pressure.alpha >> pressure.viscous >> pressure.content;
        output.pressures.push_back(std::move(pressure));
    }
    // Bytes left over after the last pressure also make the entry count as missing.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return output;
}

std::optional<XfoilOutput> PolarCache::load(const QByteArray& key) const
{
    QFile file(QFile::decodeName(entryPath(key).bytes()));
    // An oversized file is turned down before readAll() would take it into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestEntry)
        return std::nullopt;
    return decode(key, file.readAll());
}

void PolarCache::store(const QByteArray& key, const XfoilOutput& output) const
{
    if (!QDir().mkpath(QFile::decodeName(folder_.bytes())))
        throw SaveError(PolarsTexts::tr("Cannot save \"%1\": the folder cannot be made").arg(folder_.text()));
    writeFileAtomically(entryPath(key), encode(key, output));
}

NativePath polarCacheFolder() { return figuresCachePath().folder().child("polars"); }
