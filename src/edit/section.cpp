/*
 * Moves one section between its file and the point tables. beginLoad must come before load, which
 * sets whole_ only after the last point and does not clear it itself. Saving takes its points from
 * the visible table, not from the file read earlier.
 */
#include "section.h"

#include "library/sectionfile.h"
#include "view/outlinetracer.h"
#include "view/pointtables.h"

#include <algorithm>

Section::Section(QObject* parent) : QObject(parent) {}

void Section::setModified(bool modified)
{
    modified_ = modified;
    emit modifiedChanged(modified);
}

QString Section::displayName() const
{
    return boundedDisplayText(name_);
}

void Section::beginLoad()
{
    nameRead_ = false;
    whole_ = false;
    setModified(false);
}

void Section::load(const NativePath& path, std::optional<long double> scalePercent, PointTables& tables,
                   OutlineTracer& outline)
{
    fileName_ = path.fileName();
    SectionReader reader(path);
    nameBytes_ = reader.readLine();
    reader.skipLine();
    name_ = decodeSectionName(nameBytes_);
    savedName_ = name_;
    nameRead_ = true;
    while (!reader.atEnd() && !reader.atEndOfPoints()) {
        const long double x = reader.readNumber();
        long double y = reader.readNumber();
        reader.skipLine();
        // With a scalePercent of 12, a file Y of 10 becomes 1.2; X stays unscaled.
        if (scalePercent)
            y = (*scalePercent * y) * 0.01L;
        // Stored before it is traced: if the outline throws, the point stays in the tables and
        // whole_ stays unset.
        tables.appendPoint(x, y);
        outline.add(x, y);
    }
    outline.close();
    tables.removeSpareHiddenRow();
    whole_ = true;
}

void Section::save(const NativePath& folder, const QByteArray& fileName, const PointTables& tables)
{
    const std::vector<SectionPoint> points = visibleTablePoints(tables);
    const QByteArray name = encodeSectionName(name_, nameBytes_);
    writeSectionFile(folder, fileName, name, points);
    // Not reached when the write throws, so a failed save leaves the bytes, flags and saved name
    // alone.
    nameBytes_ = name;
    whole_ = true;
    setModified(false);
    savedName_ = name_;
}

QString storableSectionName(const QString& text)
{
    QString name = text;
    name.removeIf([](QChar c) { return c == u'\r' || c == u'\n' || c == QChar(0x1A); });
    return name;
}

std::vector<SectionPoint> visibleTablePoints(const PointTables& tables)
{
    std::vector<SectionPoint> points;
    // Row 0 is skipped; without the max, zero rows would reserve -1, converted to a huge size.
    points.reserve(std::max(0, tables.visibleRowCount() - 1));
    for (int row = 1; row < tables.visibleRowCount(); ++row) {
        SectionPoint point;
        point.y = tables.visibleValue(1, row);
        point.x = tables.visibleValue(0, row);
        points.push_back(point);
    }
    return points;
}
