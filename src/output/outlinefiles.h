#pragma once

#include "output/outlinegeometry.h"

#include <QByteArray>
#include <QString>
#include <vector>

// What an outline file holds: the section's outline and the pieces of its
// skin inset (none when there is no skin), in millimetres, y upwards.
struct OutlineDrawing {
    QString title;                 // the section name
    Polygon outline;
    std::vector<Polygon> insets;
};

// The outline of a section at the chord (see outlineAtChord), with its skin
// inset when the skin is above 0. Throws OutputError for a chord or skin out
// of range, a skin that leaves nothing inside, or points that are no outline.
OutlineDrawing makeOutlineDrawing(const QString& sectionName, const std::vector<SectionPoint>& points,
                                  double chordMm, double skinMm);

enum class OutlineFormat { Svg, Dxf };

// The format named by the file name's extension (.svg or .dxf, any case);
// throws OutputError for any other name.
OutlineFormat outlineFormatFor(const QString& fileName);

// SVG written with an XML writer: width and height in millimetres, a viewBox
// in millimetres (one unit = 1 mm, y downwards as SVG has it, so a point
// (x, y) of the section is at (x, -y)), one closed path per outline, and the
// section's name as the title, without the characters XML cannot hold.
QByteArray outlineSvg(const OutlineDrawing& drawing);

// ASCII DXF from dxflib, units millimetres, one closed polyline per outline:
// the outline on layer OUTLINE, the inset pieces on layer INSET.
QByteArray outlineDxf(const OutlineDrawing& drawing);

// Writes the drawing atomically in the format its file name names.
void writeOutlineFile(const QString& fileName, const OutlineDrawing& drawing);
