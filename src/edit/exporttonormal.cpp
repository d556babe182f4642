/*
 * Writes the visible table's points as they stand, so the thickness text here shapes only the file
 * name; when the write throws, no name is returned.
 */
#include "exporttonormal.h"

#include "edit/exportname.h"
#include "edit/section.h"
#include "library/sectionfile.h"

QByteArray exportToNormal(const NativePath& normalFolder, const QByteArray& originalFile, const QString& thicknessText,
                          const QString& name, const QByteArray& originalNameBytes, const PointTables& tables)
{
    const QByteArray fileName = exportFileBytes(originalFile, thicknessText);
    writeSectionFile(normalFolder, fileName, encodeSectionName(name, originalNameBytes), visibleTablePoints(tables));
    return fileName;
}
