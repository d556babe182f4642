/*
 * Packs ribs into rows on sheets lying side by side in one drawing, and writes that drawing as DXF
 * or SVG. The layout's constructor does all the packing and keeps a shift and a label point for
 * each rib; both writers merely apply these, so the two formats agree on every position.
 * Placements name ribs by index, so a writer must be given the same ribs the layout was made from.
 * The drawing has y upwards, which DXF keeps and SVG turns round.
 */
#include "ribs/ribsheet.h"

#include "base/svgdocument.h"
#include "output/outlinefiles.h"
#include "ribs/ribserror.h"
#include "ribs/ribstexts.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <dxflib/dl_dxf.h>

#include <cmath>

namespace {

// Format 'g' drops trailing zeros, so 600 reads "600" and 297.5 reads "297.5".
QString mmText(double value) { return QString::number(value, 'g', 10); }

// DXF text of this version is 8-bit. The dash and arrow of the labels become
// "-" and "->", which every cutter's program shows; any other character is
// written as the \U+XXXX escape that CAD programs read back.
std::string dxfText(const QString& text)
{
    std::string result;
    // Control characters, such as a line break, match no branch and are dropped. An é (U+00E9)
    // becomes \U+00E9.
    for (const QChar c : text) {
        if (c == QChar(0x2014))
            result += '-';
        else if (c == QChar(0x2192))
            result += "->";
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            result += char(c.unicode());
        else if (c.unicode() >= 0x80)
            result += QStringLiteral("\\U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return result;
}

void checkSheetSize(QSizeF sheetMm)
{
    for (double side : {sheetMm.width(), sheetMm.height()})
        if (!(side >= RibSheetLayout::minimumSheetMm && side <= RibSheetLayout::maximumSheetMm))
            throw RibsError(
                ::RibsTexts::tr("A sheet side must be from %1 to %2 mm, not %3.")
                    .arg(mmText(RibSheetLayout::minimumSheetMm), mmText(RibSheetLayout::maximumSheetMm), mmText(side)));
}

} // namespace

// Here x and y are positions within one sheet; the sheet's own offset is added only when a
// placement is made. With y upwards, later rows lie at smaller y.
RibSheetLayout::RibSheetLayout(QSizeF sheetMm, const std::vector<Rib>& ribs) : sheet_(sheetMm)
{
    checkSheetSize(sheetMm);
    const double left = edgeMm;
    const double right = sheetMm.width() - edgeMm;
    const double top = sheetMm.height() - edgeMm;
    double x = left;
    double y = top;      // the top of the row being filled
    double rowDepth = 0; // its height so far
    int sheet = -1;
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const QRectF bounds = boundsOf({ribs[i].outline});
        const QSizeF box(bounds.width(), bounds.height() + labelMm);
        // Once past this test a rib is sure to fit on an empty sheet, so a single change of sheet
        // below is enough. A 600 x 400 sheet has room for 590 x 390 mm, label band included.
        if (box.width() > right - left || box.height() > top - edgeMm)
            throw RibsError(::RibsTexts::tr("%1 (%2 x %3 mm with its label) does not fit on a %4 x %5 mm sheet.")
                                .arg(ribs[i].label, QString::number(box.width(), 'f', 1),
                                     QString::number(box.height(), 'f', 1), mmText(sheetMm.width()),
                                     mmText(sheetMm.height())));
        // On a 600 mm sheet the right limit is 595. Ribs 200 mm wide go to x = 5 and 209; the
        // third would start at 413 and end at 613, so it opens a new row.
        if (sheet >= 0 && x + box.width() > right) {
            x = left;
            y -= rowDepth + gapMm;
            rowDepth = 0;
        }
        // Tested after the row break and with this rib's own height, so a rib deeper than its
        // neighbours can leave a row already begun for the next sheet.
        if (sheet < 0 || y - box.height() < edgeMm) {
            if (++sheet >= maximumSheets)
                throw RibsError(::RibsTexts::tr("The ribs would take more than %1 sheets.").arg(maximumSheets));
            x = left;
            y = top;
            rowDepth = 0;
        }
        const double sheetLeft = sheet * (sheetMm.width() + sheetGapMm);
        Placement placement;
        placement.rib = i;
        placement.sheet = sheet;
        // Brings the outline's left edge to x and its highest point, bounds.bottom(), to the foot
        // of the label band. On sheet 1 of 600 x 400 sheets, with x = 5, y = 395 and an outline
        // from left 0 up to 20, the shift is (625, 370) and the top lies at 390.
        placement.shift = QPointF(sheetLeft + x - bounds.left(), y - labelMm - bounds.bottom());
        // The base line lies 3 mm below the row's top, which leaves 2 mm of the band between it
        // and the rib.
        placement.labelAt = QPointF(sheetLeft + x, y - labelHeightMm);
        placements_.push_back(placement);
        x += box.width() + gapMm;
        rowDepth = std::max(rowDepth, box.height());
    }
    // Without ribs the count is 0, as the sheet number starts at -1.
    sheetCount_ = sheet + 1;
}

QRectF RibSheetLayout::sheetRect(int sheet) const
{
    // Since y goes upwards here, the rectangle's top() is 0, the sheet's lower edge. Sheet 2 of
    // 600 mm sheets starts at x = 2 * 620 = 1240.
    return QRectF(QPointF(sheet * (sheet_.width() + sheetGapMm), 0), sheet_);
}

QSizeF parseSheetSize(const QString& text)
{
    // Signs and exponents do not match. Text such as "6.0.0" does, and is caught by the conversion
    // to a number below.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9.]+)\\s*[xX]\\s*([0-9.]+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    bool widthOk = false;
    bool heightOk = false;
    const QSizeF size = match.hasMatch()
        ? QSizeF(match.captured(1).toDouble(&widthOk), match.captured(2).toDouble(&heightOk))
        : QSizeF();
    if (!widthOk || !heightOk)
        throw RibsError(::RibsTexts::tr("A sheet size is WIDTHxHEIGHT in mm, such as 600x400, not '%1'.").arg(text));
    checkSheetSize(size);
    return size;
}

Polygon placed(const Polygon& polygon, const RibSheetLayout::Placement& placement)
{
    Polygon moved;
    moved.reserve(polygon.size());
    for (const QPointF& point : polygon)
        moved.push_back(point + placement.shift);
    return moved;
}

QByteArray ribsDxf(const std::vector<Rib>& ribs, const RibSheetLayout& layout)
{
    // The names must equal the layer names passed with each entity below.
    const std::vector<DxfLayer> layers{
        {"CUT", DL_Codes::black}, {"LABEL", DL_Codes::blue}, {"SHEET", DL_Codes::l_gray}};
    return dxfDrawing(layers, [&](DL_Dxf& dxf, DL_WriterA& out) {
        for (int sheet = 0; sheet < layout.sheetCount(); ++sheet) {
            const QRectF r = layout.sheetRect(sheet);
            writeDxfPolyline(dxf, out, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, "SHEET");
        }
        for (const RibSheetLayout::Placement& placement : layout.placements()) {
            const Rib& rib = ribs[placement.rib];
            writeDxfPolyline(dxf, out, placed(rib.outline, placement), "CUT");
            for (const Polygon& hole : rib.holes)
                writeDxfPolyline(dxf, out, placed(hole, placement), "CUT");
            const QPointF at = placement.labelAt;
            // The label point is given both as insertion and as alignment point; with both
            // justifications 0 the text starts there on its base line. Colour 256 means "by
            // layer", so the label takes the LABEL layer's colour.
            dxf.writeText(out,
                          DL_TextData(at.x(), at.y(), 0, at.x(), at.y(), 0, RibSheetLayout::labelHeightMm, 1, 0, 0, 0,
                                      dxfText(rib.label), "Standard", 0),
                          DL_Attributes("LABEL", 256, -1, "BYLAYER", 1.0));
        }
    });
}

namespace {

void writeSvgPath(QXmlStreamWriter& xml, const Polygon& polygon)
{
    xml.writeEmptyElement(QStringLiteral("path"));
    xml.writeAttribute(QStringLiteral("d"), svgPathData(polygon));
}

void startSvgGroup(QXmlStreamWriter& xml, const QString& id, const QString& stroke)
{
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), stroke);
    xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0.1"));
}

} // namespace

QByteArray ribsSvg(const std::vector<Rib>& ribs, const RibSheetLayout& layout, const QString& title)
{
    // The sheets stand in one row, so the first and last together span them all: three 600 x 400
    // sheets give 1840 x 400. The max keeps the index valid without ribs, when the drawing has the
    // size of one sheet.
    const QRectF all = layout.sheetRect(0).united(layout.sheetRect(std::max(layout.sheetCount() - 1, 0)));
    const QString width = mmText(all.width());
    const QString height = mmText(all.height());
    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    // One unit one millimetre, y downwards: a point (x, y) of the drawing is at (x, -y).
    startSvgDocument(xml, width + QStringLiteral("mm"), height + QStringLiteral("mm"),
                     QStringLiteral("0 %1 %2 %3").arg(mmText(-all.height()), width, height));
    xml.writeTextElement(QStringLiteral("title"), xmlText(title));
    startSvgGroup(xml, QStringLiteral("SHEET"), QStringLiteral("#c0c0c0"));
    for (int sheet = 0; sheet < layout.sheetCount(); ++sheet) {
        const QRectF r = layout.sheetRect(sheet);
        writeSvgPath(xml, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    }
    xml.writeEndElement();
    startSvgGroup(xml, QStringLiteral("CUT"), QStringLiteral("black"));
    for (const RibSheetLayout::Placement& placement : layout.placements()) {
        writeSvgPath(xml, placed(ribs[placement.rib].outline, placement));
        for (const Polygon& hole : ribs[placement.rib].holes)
            writeSvgPath(xml, placed(hole, placement));
    }
    xml.writeEndElement();
    // Not made with startSvgGroup, whose fill of "none" would leave the text invisible.
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("LABEL"));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("blue"));
    xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
    // An SVG font size measures the em, which is larger than the capitals, so 3 mm of text height
    // asks for a size of 4.2.
    xml.writeAttribute(QStringLiteral("font-size"), mmText(RibSheetLayout::labelHeightMm * 1.4));
    for (const RibSheetLayout::Placement& placement : layout.placements()) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("x"), svgNumber(placement.labelAt.x()));
        // The flip of y is done by hand here, as a text position does not go through svgPathData.
        xml.writeAttribute(QStringLiteral("y"), svgNumber(-placement.labelAt.y()));
        xml.writeCharacters(xmlText(ribs[placement.rib].label));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // Closes the root element that startSvgDocument opened; the end before it closed the LABEL
    // group.
    xml.writeEndElement();
    xml.writeEndDocument();
    return svg;
}
