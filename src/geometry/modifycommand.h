#pragma once

#include "geometry/sectionmodifier.h"

#include <QByteArray>
#include <QString>

class QTextStream;

// `vendrel --modify`: one section file shaped as the Modify window does and
// written to a new section file.
struct ModifyRequest {
    QString sectionFile;   // the section to shape
    ModifyOptions options; // checked against ModifyRanges when the command line was read
    QString blendFile;     // the second section, read when options.blendRatioPercent is set
    QString outputPath;    // the section file written
};

// The exit codes of the command.
constexpr int kModifyDone = 0;
constexpr int kModifyFileFailed = 1;  // a file cannot be read or the result cannot be written
constexpr int kModifyNotApplied = 2;  // a value out of range, or an operation the section does not allow

// The name line of a shaped section: the original's without blanks round it,
// then " mod" (the file's base name stands in for an empty name line).
QByteArray modifiedSectionName(const QByteArray& nameLine, const QString& fileName);

// Reads the section (and the second one of a blend), applies the options and
// writes the result atomically with the name modifiedSectionName gives.
// On any failure one line goes to err, nothing is written (an old output
// file stays as it was) and the code says why.
int modifyCommand(const ModifyRequest& request, QTextStream& err);
