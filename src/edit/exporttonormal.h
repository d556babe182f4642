#pragma once

#include "base/nativepath.h"

#include <QByteArray>
#include <QString>

class PointTables;

// "Save to normal": the Original section as the visible table shows it
// (scaled by the thickness) written into the Normal folder under the name
// exportFileBytes gives for its file and the thickness text, replacing a file
// of that name. Returns the name of the file written; throws SaveError when
// the write fails, leaving any old file as it was.
QByteArray exportToNormal(const NativePath& normalFolder, const QByteArray& originalFile, const QString& thicknessText,
                          const QString& name, const QByteArray& originalNameBytes, const PointTables& tables);

// An export needs a thickness above 0; below that nothing is written.
inline bool exportThicknessAccepted(long double thickness) { return thickness > 0; }
