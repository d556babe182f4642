/*
 * Turns a comparison of sections into file content: a PNG, SVG or PDF picture, or a CSV table. The
 * file name's suffix picks the picture format, and the matching function builds all the bytes in
 * memory. PNG and PDF share paintComparePlot, while the SVG is written element by element from the
 * same view and curves, so a change to the plot's look may have to be made in both places. The
 * finished bytes go to writeFileAtomically last, so a picture that cannot be made leaves an
 * existing file untouched.
 */
#include "compare/compareexport.h"

#include "base/atomicwrite.h"
#include "base/svgdocument.h"
#include "compare/comparetexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Pixels per inch of the PDF; comparePdf derives the page size from it, so that one plot pixel is
// one unit of the painter.
constexpr int kPdfResolution = 96;

QSize pictureSize(const PlotView& view)
{
    // Rounded to whole pixels and held to at least 1 each way, because an image of zero width or
    // height cannot be painted on.
    return QSize(std::max(1, int(std::lround(view.size().width()))), std::max(1, int(std::lround(view.size().height()))));
}

QString svgNumber(double value)
{
    return QString::number(value, 'f', 2);
}

// Text that XML 1.0 can hold: a label made from a section name may bring
// control characters, which are dropped.
QString xmlText(const QString& text)
{
    // Of the control characters below 0x20 only the tab stays, so line ends go too. Surrogate
    // halves pass through, which keeps characters that take two code units.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\t' || (code >= 0x20 && code != 0xFFFE && code != 0xFFFF))
            kept.append(c);
    }
    return kept;
}

void svgLine(QXmlStreamWriter& xml, QPointF from, QPointF to, const QString& colour, double width)
{
    xml.writeEmptyElement(QStringLiteral("line"));
    xml.writeAttribute(QStringLiteral("x1"), svgNumber(from.x()));
    xml.writeAttribute(QStringLiteral("y1"), svgNumber(from.y()));
    xml.writeAttribute(QStringLiteral("x2"), svgNumber(to.x()));
    xml.writeAttribute(QStringLiteral("y2"), svgNumber(to.y()));
    xml.writeAttribute(QStringLiteral("stroke"), colour);
    xml.writeAttribute(QStringLiteral("stroke-width"), svgNumber(width));
}

void svgText(QXmlStreamWriter& xml, QPointF at, const QString& text, const QString& colour)
{
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), svgNumber(at.x()));
    xml.writeAttribute(QStringLiteral("y"), svgNumber(at.y()));
    xml.writeAttribute(QStringLiteral("fill"), colour);
    xml.writeCharacters(xmlText(text));
    xml.writeEndElement();
}

void svgGrid(QXmlStreamWriter& xml, const PlotView& view)
{
    const double width = view.size().width();
    const double height = view.size().height();
    // The line at zero percent is darker than the others, so the axes stand out from the grid.
    const auto colour = [](const GridLine& line) { return line.percent == 0 ? QStringLiteral("#909090") : QStringLiteral("#d8d8d8"); };
    for (const GridLine& line : uprightGridLines(view)) {
        svgLine(xml, QPointF(line.pixel, 0), QPointF(line.pixel, height), colour(line), 1);
        // The y of an SVG text is its baseline, so the label stands just above the bottom edge, a
        // little to the right of its line.
        svgText(xml, QPointF(line.pixel + 3, height - 5), line.label, QStringLiteral("#505050"));
    }
    for (const GridLine& line : levelGridLines(view)) {
        svgLine(xml, QPointF(0, line.pixel), QPointF(width, line.pixel), colour(line), 1);
        svgText(xml, QPointF(3, line.pixel - 4), line.label, QStringLiteral("#505050"));
    }
}

void svgCurves(QXmlStreamWriter& xml, const PlotView& view, const std::vector<PlotCurve>& curves)
{
    for (const PlotCurve& curve : curves) {
        // One group for each curve carries the colour and width once, since the curve may be cut
        // into several polylines; the title inside it names them all.
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), curve.colour.name());
        xml.writeAttribute(QStringLiteral("stroke-width"), svgNumber(curve.emphasised ? 2.0 : 1.5));
        xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
        xml.writeTextElement(QStringLiteral("title"), xmlText(curve.label));
        for (const QPolygonF& line : visiblePolylines(view, curve.points, curve.closed)) {
            QStringList steps;
            steps.reserve(line.size());
            for (const QPointF& pixel : line)
                steps << svgNumber(pixel.x()) + QLatin1Char(',') + svgNumber(pixel.y());
            xml.writeEmptyElement(QStringLiteral("polyline"));
            xml.writeAttribute(QStringLiteral("points"), steps.join(QLatin1Char(' ')));
        }
        xml.writeEndElement();
    }
}

void svgLegend(QXmlStreamWriter& xml, const PlotView& view, const std::vector<PlotCurve>& curves)
{
    if (curves.empty())
        return;
    // The legend is measured with the default font, whose point size compareSvg also writes as the
    // document's font size; the two belong together.
    const QFontMetricsF metrics{QFont()};
    double widest = 0;
    for (const PlotCurve& curve : curves)
        widest = std::max(widest, metrics.horizontalAdvance(curve.label));
    const LegendLayout layout = legendLayout(view, curves, metrics.height(), widest);
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("x"), svgNumber(layout.frame.x()));
    xml.writeAttribute(QStringLiteral("y"), svgNumber(layout.frame.y()));
    xml.writeAttribute(QStringLiteral("width"), svgNumber(layout.frame.width()));
    xml.writeAttribute(QStringLiteral("height"), svgNumber(layout.frame.height()));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
    xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#909090"));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Row i belongs to curve i, so the layout must be made from this same list of curves.
        const QPointF start = layout.rowStarts[i];
        svgLine(xml, start, start + QPointF(layout.sampleLength, 0), curves[i].colour.name(), curves[i].emphasised ? 2.0 : 1.5);
        // Sets the baseline so that the text is centred on the sample line: with ascent 12 and
        // descent 4 it lies 4 below the line, and the text reaches from 8 above to 8 below.
        svgText(xml, QPointF(start.x() + layout.textOffset, start.y() + metrics.ascent() / 2 - metrics.descent() / 2),
                curves[i].label, QStringLiteral("black"));
    }
}

QString csvField(const QString& text)
{
    // Only a field with a comma, quote or line end needs quoting; quotes inside it are then
    // doubled, so a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvNumber(std::optional<double> value)
{
    // A missing value gives an empty field, which a reader of the table can tell from a measured
    // zero.
    return value ? QString::number(withoutNegativeZero(*value, 4), 'f', 4) : QString();
}

QString csvCount(std::size_t count)
{
    return QString::number(count);
}

QStringList csvDifference(const std::optional<LargestDifference>& difference)
{
    // Two empty fields, not none, keep the columns that follow in their places.
    if (!difference)
        return {QString(), QString()};
    return {csvNumber(difference->valuePercent), csvNumber(difference->positionPercent)};
}

QStringList csvRow(const CompareRow& row)
{
    const SectionDetails& d = row.details;
    // The order must match the heading line in compareTableCsv: ten fields here, then two each for
    // the thickness and camber differences, fourteen in all.
    QStringList fields{csvField(row.label),
                       row.onShow ? QStringLiteral("on show") : CompareSet::libraryName(row.library),
                       csvField(row.file),
                       csvNumber(d.thicknessPercent),
                       csvNumber(d.thicknessPositionPercent),
                       csvNumber(d.camberPercent),
                       csvNumber(d.camberPositionPercent),
                       csvNumber(d.leadingEdgeRadiusPercent),
                       csvNumber(d.trailingEdgeGapPercent),
                       csvCount(d.pointCount)};
    fields << csvDifference(row.difference ? row.difference->thickness : std::nullopt)
           << csvDifference(row.difference ? row.difference->camber : std::nullopt);
    return fields;
}

} // namespace

PictureFormat pictureFormatFor(const QString& fileName)
{
    // Only the part after the last dot counts, in any case: "wing.v2.PNG" is a PNG. Another
    // suffix, or none, throws before anything is drawn.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    throw CompareError(
        CompareTexts::tr("\u201C%1\u201D names no picture format: use .png, .svg or .pdf.").arg(fileName));
}

QByteArray comparePng(const PlotView& view, const std::vector<PlotCurve>& curves)
{
    QImage image(pictureSize(view), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be filled before painting.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        paintComparePlot(painter, view, curves);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw CompareError(CompareTexts::tr("Cannot make the PNG picture."));
    return png;
}

QByteArray compareSvg(const PlotView& view, const std::vector<PlotCurve>& curves)
{
    const QSize size = pictureSize(view);
    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    startSvgDocument(xml, QString::number(size.width()), QString::number(size.height()),
                     QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    // The root's start tag is still open after startSvgDocument, so these attributes land on it;
    // they must come before the first child is written.
    xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
    // Converts points to pixels at 96 to the inch: 9 points give 12.0.
    xml.writeAttribute(QStringLiteral("font-size"), QString::number(QFont().pointSizeF() * 96 / 72, 'f', 1));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Section comparison"));
    // SVG paints in document order, so the white background comes first, then the grid and curves,
    // with the legend on top of them.
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
    svgGrid(xml, view);
    svgCurves(xml, view, curves);
    svgLegend(xml, view, curves);
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        throw CompareError(CompareTexts::tr("Cannot make the SVG picture."));
    return svg;
}

QByteArray comparePdf(const PlotView& view, const std::vector<PlotCurve>& curves)
{
    const QSize size = pictureSize(view);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block closes the writer before pdf is examined and returned, as it writes into that
        // array through buffer.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        // Points are 72 to the inch: a plot 960 pixels wide gives a page of 720 points, or 10
        // inches, which is 960 units again at this resolution. With the margins at zero the plot
        // fills the page.
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / kPdfResolution, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Section comparison"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw CompareError(CompareTexts::tr("Cannot make the PDF picture."));
        paintComparePlot(painter, view, curves);
        painter.end();
    }
    if (pdf.isEmpty())
        throw CompareError(CompareTexts::tr("Cannot make the PDF picture."));
    return pdf;
}

QByteArray compareTableCsv(const std::vector<CompareRow>& rows)
{
    QStringList lines{QStringLiteral("Section,Library,File,Thickness %,Thickness at %,Camber %,Camber at %,"
                                     "Nose radius %,TE gap %,Points,Delta t %,Delta t at %,Delta f %,Delta f at %")};
    for (const CompareRow& row : rows)
        lines << csvRow(row).join(QLatin1Char(','));
    // Every line ends in CR LF, the last one too, so with no rows the result is still the heading
    // line.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void writeComparePicture(const QString& fileName, const PlotView& view, const std::vector<PlotCurve>& curves)
{
    QByteArray content;
    // An unknown suffix throws here, before any content is made or the file is touched.
    switch (pictureFormatFor(fileName)) {
    case PictureFormat::Png:
        content = comparePng(view, curves);
        break;
    case PictureFormat::Svg:
        content = compareSvg(view, curves);
        break;
    case PictureFormat::Pdf:
        content = comparePdf(view, curves);
        break;
    }
    writeFileAtomically(NativePath::fromText(fileName), content);
}

void writeCompareTable(const QString& fileName, const std::vector<CompareRow>& rows)
{
    writeFileAtomically(NativePath::fromText(fileName), compareTableCsv(rows));
}
