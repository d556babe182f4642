#pragma once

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
};

// Recognises the layout of the bytes and gives the section in this program's
// order (trailing edge, upper surface, leading edge once, lower surface back
// to the trailing edge), or throws ImportError, whose text is the reason the
// bytes are not a section.
//
// Layouts understood: this program's own (name line, X Y pairs around the
// outline); the two-surface layout (name line, a line of point counts such as
// "61. 61.", then each surface from the leading to the trailing edge); plain
// X Y columns with any number of title, column-header and "#" comment lines;
// comma- or semicolon-separated columns; any of these in reverse order or
// starting at the leading edge. Lines after the points (notes, links) are
// passed over. The title is the first text line before the points that does
// not name the columns; fallbackName stands in when there is none.
ImportedSection parseForeignSection(const QByteArray& content, const QString& fallbackName);
