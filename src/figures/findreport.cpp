#include "figures/findreport.h"

#include "base/trimmedtext.h"
#include "figures/figurescache.h"
#include "library/sectionfile.h"

#include <QStringList>

#include <algorithm>

namespace {

const QLatin1String kNameField("name");
const QLatin1String kFileField("file");

// A text as one field: tabs, line breaks and other control characters
// become blanks, as --details writes them.
QString oneField(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    return text;
}

QString reportLine(const NativePath& path, const MeasuredSection& section)
{
    const SectionFigures& f = section.figures;
    const QStringList fields{oneField(path.text()),
                             oneField(trimControlCharacters(decodeSectionName(section.nameLine))),
                             QString::number(f.pointCount),
                             figureText(f.chord, 6),
                             figureText(f.thickness, 4),
                             figureText(f.thicknessAt, 3),
                             figureText(f.camber, 4),
                             figureText(f.camberAt, 3),
                             figureText(f.leRadius, 4),
                             figureText(f.teGap, 4),
                             figureText(f.area, 6)};
    return fields.join(QLatin1Char('\t'));
}

bool inLibraryOrder(const LibraryFigure* a, const LibraryFigure* b)
{
    if (a->library != b->library)
        return a->library == Library::Normal;
    return a->fileName < b->fileName;
}

// Orders by one field; an absent figure goes last whichever way is asked.
void sortBy(std::vector<const LibraryFigure*>& entries, QString field)
{
    const bool descending = field.startsWith(QLatin1Char('-'));
    if (descending)
        field.remove(0, 1);
    if (field == kFileField)
        return;  // already in library order
    if (field == kNameField) {
        std::stable_sort(entries.begin(), entries.end(), [&](const LibraryFigure* a, const LibraryFigure* b) {
            const int order = QString::compare(sectionDisplayName(a->measured.nameLine),
                                               sectionDisplayName(b->measured.nameLine), Qt::CaseInsensitive);
            return descending ? order > 0 : order < 0;
        });
        return;
    }
    const auto figure = std::find_if(figureInfos().begin(), figureInfos().end(), [&](const FigureInfo& info) {
                            return field == QLatin1String(info.key);
                        })->figure;
    std::stable_sort(entries.begin(), entries.end(), [&](const LibraryFigure* a, const LibraryFigure* b) {
        const auto x = figureValue(a->measured.figures, figure);
        const auto y = figureValue(b->measured.figures, figure);
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return descending ? *x > *y : *x < *y;
    });
}

FiguresCache loadCache(const NativePath& file, QTextStream& err)
{
    FiguresCache cache;
    try {
        cache.load(file);  // a rejected cache is empty and rebuilt below
    } catch (const FiguresError& error) {
        err << "vendrel --find: " << error.message() << "; the figures are measured again\n";
    }
    return cache;
}

} // namespace

QString figuresSortFields()
{
    QStringList fields;
    for (const FigureInfo& info : figureInfos())
        fields.append(QLatin1String(info.key));
    fields << kNameField << kFileField;
    return fields.join(QStringLiteral(", "));
}

bool isFiguresSortField(const QString& text)
{
    const QString field = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    return !field.isEmpty() && figuresSortFields().split(QStringLiteral(", ")).contains(field);
}

int printFoundSections(const FiguresSearch& search, QTextStream& out, QTextStream& err)
{
    FiguresCache cache = loadCache(search.cacheFile, err);
    FiguresCollection collection;
    try {
        collection = collectLibraryFigures({search.libraryRoot, search.originalThickness, 0}, cache);
    } catch (const FiguresError& error) {
        err << "vendrel --find: " << error.message() << '\n';
        err.flush();
        return 1;
    }
    if (cache.isModified()) {
        try {
            cache.save(search.cacheFile);
        } catch (const FiguresError& error) {
            err << "vendrel --find: the figures cache was not kept: " << error.message() << '\n';
        }
    }
    std::vector<const LibraryFigure*> found;
    for (const LibraryFigure& entry : collection.entries) {
        if (search.filter.matches(entry))
            found.push_back(&entry);
    }
    std::sort(found.begin(), found.end(), inLibraryOrder);
    if (!search.sortField.isEmpty())
        sortBy(found, search.sortField);
    out << "file\tname\tpoints\tchord\tthickness_pct\tthickness_at_pct\tcamber_pct\tcamber_at_pct"
           "\tle_radius_pct\tte_gap_pct\tarea\n";
    for (const LibraryFigure* entry : found)
        out << reportLine(libraryFilePath(search.libraryRoot, *entry), entry->measured) << '\n';
    out.flush();
    err.flush();
    return found.empty() ? 1 : 0;
}
