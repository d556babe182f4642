/*
 * Prints section figures as a tab-separated table, one row per readable file. Each path is first
 * probed for readability, then read, scaled if it is a base section, measured and formatted. Rows
 * go to one stream and complaints to the other, so a bad file does not disturb the table or stop
 * the run.
 */
#include "geometry/detailsreport.h"

#include "base/trimmedtext.h"
#include "geometry/geometrytexts.h"
#include "geometry/sectiondetails.h"
#include "library/sectionfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A text as one field: tabs, line breaks and other control characters
// become blanks.
QString oneField(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    return text;
}

QString nameField(const QByteArray& nameLine)
{
    return oneField(trimControlCharacters(decodeSectionName(nameLine)));
}

// Y as the Original tab scales it: (T · Y) · 0.01, the product taken first.
void scaleToThickness(std::vector<SectionPoint>& points, long double thickness)
{
    // The same order of operations as scaledToThickness, so both round alike; at thickness 12, a Y
    // of 0.5 becomes 0.06.
    for (SectionPoint& point : points)
        point.y = (thickness * point.y) * 0.01L;
}


// The section reader reads a file it cannot open as empty; the report must
// tell that apart from an empty section.
std::optional<QString> unreadableReason(const QString& file)
{
    const QFileInfo info(file);
    // Folders are tested first because the next check would also catch them, with a vaguer reason.
    // A missing path passes both checks and gets its reason from the failed open.
    if (info.isDir())
        return GeometryTexts::tr("is a folder");
    if (info.exists() && !info.isFile())
        return GeometryTexts::tr("is not a regular file");
    // Reached after special files are turned away, since opening a pipe could block.
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly))
        return probe.errorString();
    return std::nullopt;
}

} // namespace

int printSectionDetails(const QStringList& files, std::optional<double> thicknessPercent,
                        QTextStream& out, QTextStream& err)
{
    if (files.isEmpty()) {
        err << GeometryTexts::tr("vendrel --details: no section file given") << '\n';
        err.flush();
        return 2;
    }
    out << detailsReportHeader() << '\n';
    const long double thickness = thicknessPercent.value_or(defaultOriginalThicknessPercent);
    int result = 0;
    for (const QString& file : files) {
        if (const auto reason = unreadableReason(file)) {
            err << GeometryTexts::tr("vendrel --details: cannot read %1: %2").arg(oneField(file), *reason) << '\n';
            // Stays 1 for the rest of the run, even if later files read well.
            result = 1;
            continue;
        }
        SectionFile section = readSectionFile(file);
        if (isBaseSectionFile(file))
            scaleToThickness(section.points, thickness);
        out << detailsReportLine(file, section.name, computeSectionDetails(section.points)) << '\n';
    }
    out.flush();
    err.flush();
    return result;
}

QString detailsReportHeader()
{
    // The column order here must match the list of fields in detailsReportLine; nothing checks it.
    return QStringLiteral("file\tname\tpoints\tchord\tthickness_pct\tthickness_at_pct\tcamber_pct\tcamber_at_pct"
                          "\tle_radius_pct\tte_gap_pct\tarea");
}

QString detailsFigureText(const std::optional<double>& value, int decimals)
{
    // The decimals are passed on because they decide what shows as zero: -0.00004 rounds to zero
    // at 4 places but not at 6.
    return value ? QString::number(withoutNegativeZero(*value, decimals), 'f', decimals) : QString();
}

QString detailsReportLine(const QString& file, const QByteArray& nameLine, const SectionDetails& d)
{
    // Absent figures still take their place as empty strings, so later columns do not shift.
    const QStringList fields{oneField(file),
                             nameField(nameLine),
                             QString::number(d.pointCount),
                             detailsFigureText(d.chord, 6),
                             detailsFigureText(d.thicknessPercent, 4),
                             detailsFigureText(d.thicknessPositionPercent, 3),
                             detailsFigureText(d.camberPercent, 4),
                             detailsFigureText(d.camberPositionPercent, 3),
                             detailsFigureText(d.leadingEdgeRadiusPercent, 4),
                             detailsFigureText(d.trailingEdgeGapPercent, 4),
                             detailsFigureText(d.area, 6)};
    return fields.join(QLatin1Char('\t'));
}
