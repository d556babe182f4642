/*
 * Turns a section into an outline drawing, renders it as SVG or DXF bytes and saves them.
 * makeOutlineDrawing gathers the checked geometry, and writeOutlineFile picks the format before it
 * renders anything. The SVG is built in memory, while the DXF passes through a temporary file that
 * dxfDrawing reads back and checks for completeness. Both renderers finish before
 * writeFileAtomically starts, so a drawing that fails to render does not touch the target file.
 */
#include "output/outlinefiles.h"

#include "base/atomicwrite.h"
#include "base/svgdocument.h"
#include "output/outputerror.h"
#include "output/outputtexts.h"
#include "output/skininset.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <dxflib/dl_dxf.h>

#include <cmath>
#include <memory>

namespace {

// Every dxflib entity needs the tables and blocks a CAD reader expects in a
// drawing of this version, even when they hold only the defaults.
void writeDxfTables(DL_Dxf& dxf, DL_WriterA& out, const std::vector<DxfLayer>& layers)
{
    // The calls write straight to the file, so their order is the order of the drawing. A table
    // opened with a count must be closed with tableEnd() before the next one starts, and the count
    // has to match the entries: 3 for the three line types here.
    out.sectionTables();
    dxf.writeVPort(out);
    out.tableLinetypes(3);
    dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    out.tableEnd();
    // One more than the given layers, for layer 0 written first: OUTLINE and INSET make a count of
    // 3.
    out.tableLayers(static_cast<int>(layers.size()) + 1);
    dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
    for (const DxfLayer& layer : layers)
        dxf.writeLayer(out, DL_LayerData(layer.name, 0), DL_Attributes("", layer.colour, 100, "CONTINUOUS", 1.0));
    out.tableEnd();
    out.tableStyle(1);
    dxf.writeStyle(out, DL_StyleData("Standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    dxf.writeDimStyle(out, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(out);
    // writeBlockRecord() leaves its table open so that further records could follow, hence the
    // tableEnd() here.
    out.tableEnd();
    out.sectionEnd();
    out.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(out, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(out, block);
    }
    out.sectionEnd();
}

// A margin around the outline, so that its stroke lies wholly inside.
constexpr double svgMarginMm = 2;
// Half of the stroke, 0.05 mm, falls outside the outline, far less than the margin.
constexpr double svgStrokeMm = 0.1;

// The outline comes first, then the insets. The pointers refer into the drawing, so it must
// outlive the result and its insets must not be changed meanwhile.
std::vector<const Polygon*> allOutlines(const OutlineDrawing& drawing)
{
    std::vector<const Polygon*> outlines{&drawing.outline};
    for (const Polygon& inset : drawing.insets)
        outlines.push_back(&inset);
    return outlines;
}

// Writes the whole drawing in the order DXF asks for: header, tables, blocks, entities, objects
// and end mark. Only a file that cannot be opened is reported here; dxfDrawing() finds a later
// write failure when it looks for the end mark.
void writeDxfFile(const std::string& path, const std::vector<DxfLayer>& layers, const DxfEntities& writeEntities)
{
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> out(dxf.out(path.c_str(), DL_Codes::AC1015));
    if (!out || out->openFailed())
        throw OutputError(OutputTexts::tr("Cannot write a DXF drawing."));
    // writeHeader() leaves the header section open, so the two unit variables can still be added
    // before sectionEnd() closes it.
    dxf.writeHeader(*out);
    out->dxfString(9, "$INSUNITS");
    out->dxfInt(70, 4); // millimetres
    out->dxfString(9, "$MEASUREMENT");
    out->dxfInt(70, 1); // metric
    out->sectionEnd();
    writeDxfTables(dxf, *out, layers);
    out->sectionEntities();
    writeEntities(dxf, *out);
    out->sectionEnd();
    dxf.writeObjects(*out);
    dxf.writeObjectsEnd(*out);
    out->dxfEOF();
    out->close();
}

} // namespace

// Text that XML 1.0 can hold: tabs, line ends and the characters from the
// space up, without lone surrogates and the two non-characters U+FFFE and
// U+FFFF. Everything else is dropped, so that any section name gives a
// well-formed document.
QString xmlText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied whole and the index moves past its low half. A surrogate that
        // reaches the test below is therefore unpaired and gets dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c).append(text.at(++i));
            continue;
        }
        const char16_t code = c.unicode();
        const bool allowed = code == u'\t' || code == u'\n' || code == u'\r'
                             || (code >= 0x20 && !c.isSurrogate() && code != 0xFFFE && code != 0xFFFF);
        if (allowed)
            kept.append(c);
    }
    return kept;
}

// Format 'f' gives no exponent, and QString::number uses a decimal point in every locale, as SVG
// path data needs: 12.34567 becomes "12.3457".
QString svgNumber(double value)
{
    return QString::number(value, 'f', 4);
}

// The outline as SVG draws it, y downwards, closed with "Z" so that a cutter
// takes it as one closed path.
QString svgPathData(const Polygon& polygon)
{
    // The first point finds the list empty and gets "M", the later ones "L": (1, 2) and (3, 4)
    // give "M 1.0000,-2.0000 L 3.0000,-4.0000 Z". An empty polygon gives just "Z".
    QStringList steps;
    steps.reserve(static_cast<qsizetype>(polygon.size()) + 1);
    for (const QPointF& point : polygon)
        steps.append(QStringLiteral("%1 %2,%3")
                         .arg(steps.isEmpty() ? QLatin1Char('M') : QLatin1Char('L'))
                         .arg(svgNumber(point.x()), svgNumber(-point.y())));
    steps.append(QStringLiteral("Z"));
    return steps.join(QLatin1Char(' '));
}

// Colour 256 and the line type BYLAYER leave the look to the layer. The vertex count is written
// ahead of the vertices, so it must equal the number of points, and the closed flag supplies the
// last edge without a repeated first point.
void writeDxfPolyline(DL_Dxf& dxf, DL_WriterA& out, const Polygon& polygon, const std::string& layer)
{
    const DL_Attributes attributes(layer, 256, -1, "BYLAYER", 1.0);
    dxf.writePolyline(out, DL_PolylineData(static_cast<int>(polygon.size()), 0, 0, 1 /* closed */), attributes);
    for (const QPointF& point : polygon)
        dxf.writeVertex(out, DL_VertexData(point.x(), point.y()));
    dxf.writePolylineEnd(out);
}

OutlineDrawing makeOutlineDrawing(const QString& sectionName, const std::vector<SectionPoint>& points,
                                  double chordMm, double skinMm)
{
    // Both values are checked before any geometry, so a bad chord or skin is reported as such and
    // not as a faulty section.
    checkChord(chordMm);
    checkSkin(skinMm);
    OutlineDrawing drawing;
    drawing.title = sectionName;
    drawing.outline = outlineAtChord(points, chordMm, sectionName);
    drawing.insets = checkedSkinInset(drawing.outline, skinMm, sectionName);
    return drawing;
}

OutlineFormat outlineFormatFor(const QString& fileName)
{
    // suffix() takes what follows the last dot, so "rib.v2.SVG" counts as svg.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return OutlineFormat::Svg;
    if (suffix == QLatin1String("dxf"))
        return OutlineFormat::Dxf;
    throw OutputError(OutputTexts::tr("'%1' does not end in .svg or .dxf, so its format is unknown.").arg(fileName));
}

QByteArray outlineSvg(const OutlineDrawing& drawing)
{
    // Whole millimetres for the document, so that its size in mm and its
    // viewBox describe exactly the same area and one unit is one millimetre.
    const QRectF bounds = boundsOf({drawing.outline});
    const double left = std::floor(bounds.left() - svgMarginMm);
    const double right = std::ceil(bounds.right() + svgMarginMm);
    // Turning y downwards swaps the edges: the highest y of the section, bounds.bottom(), becomes
    // the top of the drawing. An outline from x 0 to 200 and y -8 to 16.5 gives left -2, right
    // 202, top -19 and bottom 10, so the viewBox is "-2 -19 204 29".
    const double top = std::floor(-bounds.bottom() - svgMarginMm);
    const double bottom = std::ceil(-bounds.top() + svgMarginMm);
    const auto whole = [](double mm) { return QString::number(mm, 'f', 0); };

    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    startSvgDocument(xml, whole(right - left) + QStringLiteral("mm"), whole(bottom - top) + QStringLiteral("mm"),
                     QStringList{whole(left), whole(top), whole(right - left), whole(bottom - top)}.join(u' '));
    xml.writeTextElement(QStringLiteral("title"), xmlText(drawing.title));
    xml.writeTextElement(QStringLiteral("desc"), QStringLiteral("Section outline in millimetres"));
    for (const Polygon* polygon : allOutlines(drawing)) {
        xml.writeEmptyElement(QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("black"));
        xml.writeAttribute(QStringLiteral("stroke-width"), svgNumber(svgStrokeMm));
        xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
        xml.writeAttribute(QStringLiteral("d"), svgPathData(*polygon));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer keeps its error state once it is set, so one test at the end covers all the
    // writing above.
    if (xml.hasError())
        throw OutputError(OutputTexts::tr("Cannot make the SVG drawing."));
    return svg;
}

QByteArray dxfDrawing(const std::vector<DxfLayer>& layers, const DxfEntities& writeEntities)
{
    // dxflib writes only to a named file; the drawing is made in a private
    // folder and then written where it belongs in one piece.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw OutputError(
            OutputTexts::tr("Cannot make a temporary folder for the DXF drawing: %1.").arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("drawing.dxf"));
    // The file is closed when this returns, so the read below sees everything that reached the
    // disk. The temporary folder is deleted with its contents when the function ends, also after
    // an exception.
    writeDxfFile(QFile::encodeName(path).toStdString(), layers, writeEntities);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw OutputError(OutputTexts::tr("Cannot read back the DXF drawing: %1.").arg(file.errorString()));
    // dxflib does not report a failed write; a drawing cut short lacks its end mark.
    const QByteArray drawingBytes = file.readAll();
    // dxflib puts a line end after the mark; trimmed() removes it, as a complete drawing would
    // otherwise fail this test.
    if (!drawingBytes.trimmed().endsWith("EOF"))
        throw OutputError(
            OutputTexts::tr("The DXF drawing could not be made in full (is the temporary folder full?)."));
    return drawingBytes;
}

QByteArray outlineDxf(const OutlineDrawing& drawing)
{
    // Entities refer to layers by name alone, so the names in this list and in the calls below
    // must stay the same. The lambda may capture by reference because it runs before dxfDrawing()
    // returns.
    return dxfDrawing({{"OUTLINE", DL_Codes::black}, {"INSET", DL_Codes::red}}, [&](DL_Dxf& dxf, DL_WriterA& out) {
        writeDxfPolyline(dxf, out, drawing.outline, "OUTLINE");
        for (const Polygon& inset : drawing.insets)
            writeDxfPolyline(dxf, out, inset, "INSET");
    });
}

void writeOutlineFile(const QString& fileName, const OutlineDrawing& drawing)
{
    const OutlineFormat format = outlineFormatFor(fileName);
    writeFileAtomically(NativePath::fromText(fileName), format == OutlineFormat::Svg ? outlineSvg(drawing) : outlineDxf(drawing));
}
