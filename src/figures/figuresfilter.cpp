/*
 * Turns a typed query into a FiguresFilter and tests library entries against one.
 * parseFiguresQuery splits the text into terms and hands each figure's value to parseRange, which
 * reads the ends through rangeEnd; the first fault throws, so a caller gets a complete filter or
 * none. Matching joins the conditions: an entry has to lie in every range and contain the text.
 * Fields missing from a query keep their open ranges, which let everything through.
 */
#include "figures/figuresfilter.h"
#include "figures/figurestexts.h"

#include "library/sectionfile.h"

#include <QStringList>

#include <cmath>

namespace {

// Goes through decimal text so that the result is the double that parsing the printed figure
// gives: 10.99996 at 4 decimals becomes "11.0000" and then 11, which an upper end of 11 accepts.
double rounded(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

bool containsText(const LibraryFigure& entry, const QString& text)
{
    return sectionDisplayName(entry.measured.nameLine).contains(text, Qt::CaseInsensitive) ||
           decodeFileName(entry.fileName).contains(text, Qt::CaseInsensitive);
}

const FigureInfo* findField(const QString& key)
{
    for (const FigureInfo& info : figureInfos()) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

std::optional<double> rangeEnd(const QString& text, const QString& term)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw FiguresQueryError(FiguresTexts::tr("'%1' in '%2' is not a number.").arg(text, term));
    return value;
}

FigureRange parseRange(const QString& text, const QString& term)
{
    const qsizetype dots = text.indexOf(QStringLiteral(".."));
    if (dots < 0) {
        const auto value = rangeEnd(text, term);
        if (!value)
            throw FiguresQueryError(FiguresTexts::tr("'%1' gives no value or range.").arg(term));
        return {value, value};
    }
    // For "9..11" dots is 1, so the ends come from "9" and "11"; "2.." leaves the second text
    // empty and that end open.
    FigureRange range{rangeEnd(text.left(dots), term), rangeEnd(text.mid(dots + 2), term)};
    if (range.isOpen())
        throw FiguresQueryError(FiguresTexts::tr("'%1' gives neither end of its range.").arg(term));
    if (range.from && range.to && *range.from > *range.to)
        throw FiguresQueryError(FiguresTexts::tr("'%1' starts above its end.").arg(term));
    return range;
}

} // namespace

bool FigureRange::contains(std::optional<double> value, int decimals) const
{
    // Has to come before the test for a missing value: an entry without the figure still passes
    // when nothing is asked of it.
    if (isOpen())
        return true;
    if (!value)
        return false;
    const double shown = rounded(*value, decimals);
    return (!from || shown >= *from) && (!to || shown <= *to);
}

bool FiguresFilter::matches(const LibraryFigure& entry) const
{
    for (const FigureInfo& info : figureInfos()) {
        if (!range(info.figure).contains(figureValue(entry.measured.figures, info.figure), info.decimals))
            return false;
    }
    for (const AeroFigureInfo& info : aeroFigureInfos()) {
        if (!range(info.figure).contains(aeroFigureValue(entry.aero, info.figure), info.decimals))
            return false;
    }
    return text.isEmpty() || containsText(entry, text);
}

FiguresFilter parseFiguresQuery(const QString& query)
{
    FiguresFilter filter;
    QStringList seen;
    for (const QString& term : query.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = term.indexOf(QLatin1Char('='));
        // Catches a missing "=" (-1) and an empty field name (0). Later "=" signs belong to the
        // value.
        if (equals <= 0)
            throw FiguresQueryError(FiguresTexts::tr("'%1' is not FIELD=FROM..TO.").arg(term));
        const QString key = term.left(equals);
        if (seen.contains(key))
            throw FiguresQueryError(FiguresTexts::tr("'%1' is given more than once.").arg(key));
        seen.append(key);
        const QString value = term.mid(equals + 1);
        if (key == QLatin1String("name")) {
            if (value.isEmpty())
                throw FiguresQueryError(FiguresTexts::tr("'name=' needs a text."));
            filter.text = value;
        } else if (const FigureInfo* info = findField(key)) {
            // findField searches figureInfos() only, so a query leaves the aerodynamic ranges
            // open.
            filter.range(info->figure) = parseRange(value, term);
        } else {
            throw FiguresQueryError(
                FiguresTexts::tr("Unknown field '%1' (known: %2).").arg(key, figuresQueryFields()));
        }
    }
    if (seen.isEmpty())
        throw FiguresQueryError(FiguresTexts::tr("The query is empty."));
    return filter;
}

QString figuresQueryFields()
{
    QStringList keys;
    for (const FigureInfo& info : figureInfos())
        keys.append(QLatin1String(info.key));
    keys.append(QStringLiteral("name"));
    return keys.join(QStringLiteral(", "));
}
