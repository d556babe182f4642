#include "compare/compareset.h"

#include "compare/comparetexts.h"
#include "library/fileidentity.h"
#include "settings/settingsstore.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("Compare");
const QString kCountName = QStringLiteral("Count");

QString entryName(int index)
{
    return QStringLiteral("Entry%1").arg(index + 1);
}

QString thicknessText(double percent, const QLocale& locale)
{
    return locale.toString(percent, 'f', QLocale::FloatingPointShortest);
}

// One stored entry: "N" or "O", the thickness (empty for Normal), the
// colour index and the file name bytes percent-encoded, separated by ";".
QString storedEntry(const CompareEntry& entry)
{
    return QStringList{entry.library == Library::Original ? QStringLiteral("O") : QStringLiteral("N"),
                       entry.thicknessPercent ? QString::number(*entry.thicknessPercent, 'g', 17) : QString(),
                       QString::number(entry.colourIndex),
                       QString::fromLatin1(entry.file.toPercentEncoding())}
        .join(QLatin1Char(';'));
}

struct StoredEntry {
    Library library = Library::Normal;
    std::optional<double> thicknessPercent;
    int colourIndex = 0;
    QByteArray file;
};

std::optional<StoredEntry> parseStoredEntry(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 4 || (parts[0] != QLatin1String("N") && parts[0] != QLatin1String("O")))
        return std::nullopt;
    StoredEntry entry;
    entry.library = parts[0] == QLatin1String("O") ? Library::Original : Library::Normal;
    bool colourRead = false;
    entry.colourIndex = parts[2].toInt(&colourRead);
    entry.file = QByteArray::fromPercentEncoding(parts[3].toLatin1());
    if (!colourRead || entry.colourIndex < 0 || entry.file.isEmpty())
        return std::nullopt;
    if (entry.library == Library::Original) {
        bool thicknessRead = false;
        entry.thicknessPercent = parts[1].toDouble(&thicknessRead);
        if (!thicknessRead)
            return std::nullopt;
    }
    return entry;
}

// A section that can no longer be read leaves the comparison with a note that says why.
QString takenOutNote(const CompareError& error)
{
    return CompareTexts::tr("%1 It was taken out of the comparison.").arg(error.message());
}

} // namespace

namespace ComparePalette {

QColor colour(int index)
{
    static const std::array<QColor, Count> colours{
        QColor(0xE6, 0x9F, 0x00), // orange
        QColor(0x56, 0xB4, 0xE9), // sky blue
        QColor(0x00, 0x9E, 0x73), // bluish green
        QColor(0xD5, 0x5E, 0x00), // vermilion
        QColor(0x00, 0x72, 0xB2), // blue
        QColor(0xCC, 0x79, 0xA7), // reddish purple
        QColor(0xF0, 0xE4, 0x42), // yellow
    };
    return colours[std::size_t(((index % Count) + Count) % Count)];
}

} // namespace ComparePalette

QString CompareEntry::label(const QLocale& locale) const
{
    QString name = sectionDisplayName(nameLine);
    if (name.isEmpty())
        name = decodeFileName(file);
    if (library == Library::Original && thicknessPercent)
        return CompareTexts::tr("%1 base @ %2 %").arg(name, thicknessText(*thicknessPercent, locale));
    return name;
}

CompareSet::CompareSet(NativePath normalFolder, NativePath originalFolder)
    : normalFolder_(std::move(normalFolder))
    , originalFolder_(std::move(originalFolder))
{
}

QString CompareSet::libraryName(Library library)
{
    return library == Library::Original ? QStringLiteral("Original") : QStringLiteral("Normal");
}

QString CompareSet::libraryTitle(Library library)
{
    return library == Library::Original ? CompareTexts::tr("Original") : CompareTexts::tr("Normal");
}

NativePath CompareSet::folderOf(Library library) const
{
    return library == Library::Original ? originalFolder_ : normalFolder_;
}

int CompareSet::indexOf(Library library, const QByteArray& file) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const CompareEntry& entry) {
        return entry.library == library && entry.file == file;
    });
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

CompareEntry CompareSet::readEntry(Library library, const QByteArray& file,
                                   std::optional<double> thicknessPercent) const
{
    const QString shownFile = decodeFileName(file);
    const NativePath path = folderOf(library).child(file);
    const std::optional<FileIdentity> identity = fileIdentity(path, FinalLink::Followed);
    if (!identity || !identity->regularFile)
        throw CompareError(
            CompareTexts::tr("\u201C%1\u201D is no longer in the %2 library.").arg(shownFile, libraryTitle(library)));
    CompareEntry entry;
    entry.library = library;
    entry.file = file;
    if (library == Library::Original) {
        if (!thicknessPercent || !(*thicknessPercent > 0) || !std::isfinite(*thicknessPercent))
            throw CompareError(CompareTexts::tr("The relative thickness must be above 0."));
        entry.thicknessPercent = thicknessPercent;
    }
    SectionFile section = readSectionFile(path);
    if (section.points.size() < 3)
        throw CompareError(CompareTexts::tr("\u201C%1\u201D holds no section outline.").arg(shownFile));
    if (entry.thicknessPercent) {
        const long double scale = static_cast<long double>(*entry.thicknessPercent) / 100;
        for (SectionPoint& point : section.points)
            point.y *= scale;
    }
    entry.nameLine = std::move(section.name);
    entry.points = std::move(section.points);
    return entry;
}

int CompareSet::freeColour() const
{
    std::array<int, ComparePalette::Count> uses{};
    for (const CompareEntry& entry : entries_)
        ++uses[std::size_t(entry.colourIndex % ComparePalette::Count)];
    return int(std::min_element(uses.begin(), uses.end()) - uses.begin());
}

int CompareSet::add(Library library, const QByteArray& file, std::optional<double> thicknessPercent)
{
    CompareEntry entry = readEntry(library, file, thicknessPercent);
    const int existing = indexOf(library, file);
    if (existing >= 0) {
        entry.colourIndex = entries_[std::size_t(existing)].colourIndex;
        entries_[std::size_t(existing)] = std::move(entry);
        return existing;
    }
    entry.colourIndex = freeColour();
    entries_.push_back(std::move(entry));
    return int(entries_.size()) - 1;
}

void CompareSet::remove(int index)
{
    if (index >= 0 && index < int(entries_.size()))
        entries_.erase(entries_.begin() + index);
}

QStringList CompareSet::reload()
{
    QStringList notes;
    std::vector<CompareEntry> kept;
    for (const CompareEntry& entry : entries_) {
        try {
            CompareEntry fresh = readEntry(entry.library, entry.file, entry.thicknessPercent);
            fresh.colourIndex = entry.colourIndex;
            kept.push_back(std::move(fresh));
        } catch (const CompareError& error) {
            notes << takenOutNote(error);
        }
    }
    entries_ = std::move(kept);
    return notes;
}

void CompareSet::save(SettingsStore& store) const
{
    store.writeText(kSection, kCountName, QString::number(entries_.size()));
    for (std::size_t i = 0; i < entries_.size(); ++i)
        store.writeText(kSection, entryName(int(i)), storedEntry(entries_[i]));
}

QStringList CompareSet::restore(const SettingsStore& store)
{
    entries_.clear();
    bool countRead = false;
    const int count = store.readText(kSection, kCountName, QStringLiteral("0")).toInt(&countRead);
    if (!countRead || count < 0)
        return {CompareTexts::tr("The kept comparison could not be read; it starts empty.")};
    QStringList notes;
    for (int i = 0; i < count; ++i) {
        const std::optional<StoredEntry> stored = parseStoredEntry(store.readText(kSection, entryName(i), QString()));
        if (!stored) {
            notes << CompareTexts::tr("Entry %1 of the kept comparison could not be read and was left out.").arg(i + 1);
            continue;
        }
        if (indexOf(stored->library, stored->file) >= 0)
            continue;
        try {
            CompareEntry entry = readEntry(stored->library, stored->file, stored->thicknessPercent);
            entry.colourIndex = stored->colourIndex % ComparePalette::Count;
            entries_.push_back(std::move(entry));
        } catch (const CompareError& error) {
            notes << takenOutNote(error);
        }
    }
    return notes;
}
