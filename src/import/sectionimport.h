#pragma once

#include "import/foreigntext.h"
#include "import/importerror.h"
#include "library/sectionfile.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A section read from a file in any of the layouts other programs write,
// ready to be written in this program's format.
struct ImportedSection {
    QByteArray name; // the name line: the file's title, else the fallback name
    std::vector<SectionPoint> points;
    QString note;    // what was done beyond reading ("scaled from per cent of chord")
};

// The section a file's curves hold, in this program's order (trailing edge,
// upper surface, leading edge once, lower surface back to the trailing
// edge), at chord 1, with the values the file format writes, or throws
// ImportError, whose text is the reason the file is not a section.
//
// The title is the first text line before the points that does not name the
// columns, count the points or stand as a fixed format header
// ("DEMO GEOM AIRFOIL FILE" before the name); a "Name," label before it is
// left out, and control characters are taken out so that the name reads
// back as shown. fallbackName (cleaned the same way) stands in when there is
// no title. An outline whose chord is clearly not 1 (per cent of chord,
// millimetres) is scaled to chord 1 with its leading edge at X = 0.
ImportedSection sectionFromText(ForeignText text, const QString& fallbackName);

// The same for a whole file's bytes.
ImportedSection parseForeignSection(const QByteArray& content, const QString& fallbackName);
