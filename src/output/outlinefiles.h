#pragma once

#include "output/outlinegeometry.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class DL_Dxf;
class DL_WriterA;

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

// The pieces every drawing file is made of, for other drawings to share.

// Text that XML 1.0 can hold: tabs, line ends and the characters from the
// space up, without lone surrogates and the two non-characters U+FFFE and
// U+FFFF; everything else is dropped, so that any text gives a well-formed document.
QString xmlText(const QString& text);
// A length as SVG gets it (four decimals), and a polygon as a closed SVG path
// (y downwards as SVG has it, so a point (x, y) is at (x, -y)).
QString svgNumber(double value);
QString svgPathData(const Polygon& polygon);

// A DXF layer: its name and its colour number.
struct DxfLayer {
    std::string name;
    int colour = 7;
};
using DxfEntities = std::function<void(DL_Dxf& dxf, DL_WriterA& out)>;

// An ASCII DXF drawing from dxflib, units millimetres, with the given layers
// (and layer 0); writeEntities writes every entity. Throws OutputError when
// the drawing cannot be made in full.
QByteArray dxfDrawing(const std::vector<DxfLayer>& layers, const DxfEntities& writeEntities);
// A closed polyline on the layer.
void writeDxfPolyline(DL_Dxf& dxf, DL_WriterA& out, const Polygon& polygon, const std::string& layer);
