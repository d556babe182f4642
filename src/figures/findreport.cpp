/*
 * Answers one figures query: the library's figures are collected through the cache, the entries
 * the filter accepts are gathered as pointers, put in library order, sorted again by a field if
 * one is given, and printed one a line. Rows go to out and troubles to err. A cache that fails to
 * load or save costs a message, while a failed collection ends the run before anything is printed
 * on out.
 */
#include "figures/findreport.h"
#include "figures/figurestexts.h"

#include "geometry/detailsreport.h"
#include "figures/figurescache.h"
#include "library/sectionfile.h"

#include <QStringList>

#include <algorithm>

namespace {

const QLatin1String kNameField("name");
const QLatin1String kFileField("file");

bool inLibraryOrder(const LibraryFigure* a, const LibraryFigure* b)
{
    if (a->library != b->library)
        return a->library == Library::Normal;
    // File names compare byte by byte, so upper case comes first: "Zed.dat" before "abc.dat".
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
    // The field must be a key of figureInfos() by now, since the search takes a hit for granted;
    // isFiguresSortField is the test for it.
    const auto figure = std::find_if(figureInfos().begin(), figureInfos().end(), [&](const FigureInfo& info) {
                            return field == QLatin1String(info.key);
                        })->figure;
    std::stable_sort(entries.begin(), entries.end(), [&](const LibraryFigure* a, const LibraryFigure* b) {
        const auto x = figureValue(a->measured.figures, figure);
        const auto y = figureValue(b->measured.figures, figure);
        // Settled before descending is looked at, so absent figures go last both ways. Two absent
        // ones give false in either order and count as equal, which keeps the ordering strict and
        // leaves them in library order.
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
        err << FiguresTexts::tr("vendrel --find: %1; the figures are measured again").arg(error.message()) << '\n';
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
    // Drops one "-" at most: "-camber" is looked up as "camber", while "--camber" becomes
    // "-camber" and is refused.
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
        err << FiguresTexts::tr("vendrel --find: %1").arg(error.message()) << '\n';
        err.flush();
        return 1;
    }
    if (cache.isModified()) {
        try {
            cache.save(search.cacheFile);
        } catch (const FiguresError& error) {
            err << FiguresTexts::tr("vendrel --find: the figures cache was not kept: %1").arg(error.message()) << '\n';
        }
    }
    // These point into collection.entries, which must not grow or move until the report is
    // printed.
    std::vector<const LibraryFigure*> found;
    for (const LibraryFigure& entry : collection.entries) {
        if (search.filter.matches(entry))
            found.push_back(&entry);
    }
    // Needed even when a sort field follows, because sortBy is stable and takes its order of ties
    // from here.
    std::sort(found.begin(), found.end(), inLibraryOrder);
    if (!search.sortField.isEmpty())
        sortBy(found, search.sortField);
    out << detailsReportHeader() << '\n';
    for (const LibraryFigure* entry : found)
        out << detailsReportLine(libraryFilePath(search.libraryRoot, *entry).text(), entry->measured.nameLine,
                                 detailsOf(entry->measured.figures))
            << '\n';
    out.flush();
    err.flush();
    return found.empty() ? 1 : 0;
}
