#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// `vendrel --import FILE…`: imports into normalDir, one line per file on out
// ("added", "replaced", "skipped", "refused: <reason>"), never replacing
// without replace=true; returns non-zero when any file was refused.
int importCommand(const QStringList& files, const QString& normalDir, bool replace, QTextStream& out,
                  QTextStream& err);
