#include "section.h"

#include "library/sectionfile.h"
#include "view/outlinetracer.h"
#include "view/pointtables.h"

#include <QFileInfo>
#include <algorithm>

Section::Section(QObject* parent) : QObject(parent) {}

void Section::setModified(bool modified)
{
    modified_ = modified;
    emit modifiedChanged(modified);
}

void Section::beginLoad()
{
    nameRead_ = false;
    setModified(false);
}

void Section::load(const QString& path, int entry, bool scaled, long double scalePercent, PointTables& tables,
                   OutlineTracer& outline)
{
    fileName_ = QFileInfo(path).fileName();
    SectionReader reader(path);
    nameBytes_ = reader.readLine();
    reader.skipLine();
    name_ = decodeSectionName(nameBytes_);
    savedName_ = name_;
    entry_ = entry;
    nameRead_ = true;
    while (!reader.atEnd() && !reader.atEndOfPoints()) {
        const long double x = reader.readNumber();
        long double y = reader.readNumber();
        reader.skipLine();
        if (scaled)
            y = (scalePercent * y) * 0.01L;
        tables.appendPoint(x, y);
        outline.add(x, y);
    }
    outline.close();
    tables.removeSpareHiddenRow();
}

void Section::save(const QString& path, const PointTables& tables)
{
    const std::vector<SectionPoint> points = visibleTablePoints(tables);
    const QByteArray name = encodeSectionName(name_, nameBytes_);
    writeSectionFile(path, name, points);
    nameBytes_ = name;
    setModified(false);
    savedName_ = name_;
}

Section::GuardStep Section::guardStep(bool askOnlyWhenModified) const
{
    if (modified_)
        return GuardStep::AskToSave;
    return askOnlyWhenModified ? GuardStep::Proceed : GuardStep::RestoreName;
}

std::vector<SectionPoint> visibleTablePoints(const PointTables& tables)
{
    std::vector<SectionPoint> points;
    points.reserve(std::max(0, tables.visibleRowCount() - 1));
    for (int row = 1; row < tables.visibleRowCount(); ++row) {
        SectionPoint point;
        point.y = tables.visibleValue(1, row);
        point.x = tables.visibleValue(0, row);
        points.push_back(point);
    }
    return points;
}
