#include "exporttonormal.h"

#include "edit/exportname.h"
#include "edit/section.h"
#include "library/sectionfile.h"

QString exportToNormal(const QString& normalFolder, const QString& originalFile, const QString& thicknessText,
                       const QString& name, const QByteArray& originalNameBytes, const PointTables& tables)
{
    const QString path = normalFolder + exportFileName(originalFile, thicknessText);
    writeSectionFile(path, encodeSectionName(name, originalNameBytes), visibleTablePoints(tables));
    return path;
}
