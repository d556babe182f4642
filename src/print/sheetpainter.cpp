#include "print/sheetpainter.h"

#include "library/sectionfile.h"
#include "print/sheetlayout.h"
#include "view/pointtables.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

QFont sheetFont(int pointSize, bool italic)
{
    QFont font(QStringLiteral("SansSerif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(italic);
    return font;
}

// Height of a text extent in the font as the device renders it.
int textHeight(QPaintDevice& device, const QFont& font)
{
    return QFontMetrics(font, &device).height();
}

// The baseline point of a text whose top left corner is at topLeft.
QPoint baselineAt(QPaintDevice& device, const QFont& font, QPoint topLeft)
{
    return {topLeft.x(), topLeft.y() + QFontMetrics(font, &device).ascent()};
}

// One device pixel wide whatever the painter's transformation; the PDF
// engine strokes such a pen as a line of its own instead of a filled outline.
QPen onePixelPen(Qt::PenStyle style)
{
    QPen pen(Qt::black, 1, style);
    pen.setCosmetic(true);
    return pen;
}

std::vector<QPoint> outlineOf(const SheetLayout& layout, const PointTables& tables)
{
    std::vector<QPoint> outline;
    outline.reserve(std::size_t(std::max(tables.hiddenRowCount(), 1)));
    // Row 0 is read even in an empty table: its failure is the empty sheet's.
    outline.push_back(layout.map(tables.hiddenValue(0, 0), tables.hiddenValue(1, 0)));
    for (int row = 1; row < tables.hiddenRowCount(); ++row)
        outline.push_back(layout.map(tables.hiddenValue(0, row), tables.hiddenValue(1, row)));
    return outline;
}

// A one-pixel dash-dot pen whose dashes are as long on the page as on a
// screen, so that a high-resolution printer does not shrink them to a blur.
QPen middleLinePen(const QPainter& painter)
{
    QPen pen = onePixelPen(Qt::DashDotLine);
    const qreal perScreenPixel = qMax<qreal>(1.0, painter.device()->logicalDpiX() / 96.0);
    pen.setDashPattern({4 * perScreenPixel, 2 * perScreenPixel, 1 * perScreenPixel, 2 * perScreenPixel});
    return pen;
}

void addTableTexts(SheetDrawing& sheet, QPaintDevice& device, const SheetTable& table, const PointTables& tables)
{
    const auto add = [&](QPoint topLeft, const QString& text) {
        sheet.tableTexts.emplace_back(baselineAt(device, sheet.tableFont, topLeft), text);
    };
    for (const SheetColumnPair& pair : table.pairs) {
        add(pair.xHeader, QStringLiteral("X"));
        add(pair.yHeader, QStringLiteral("Y"));
        for (int j = 0; j < pair.rowCount; ++j) {
            const int row = pair.firstRow + j;
            add({pair.xColumn, table.rowTop(j)}, tables.visibleText(0, row));
            add({pair.yColumn, table.rowTop(j)}, tables.visibleText(1, row));
        }
    }
}

void drawTexts(QPainter& painter, const QFont& font, const std::vector<std::pair<QPoint, QString>>& texts)
{
    painter.setFont(font);
    for (const auto& [at, text] : texts)
        painter.drawText(at, text);
}

} // namespace

QFont sheetTitleFont()
{
    return sheetFont(12, true);
}

QFont sheetTableFont()
{
    return sheetFont(10, false);
}

SheetDrawing layoutSheet(QPaintDevice& device, QSize pageSize, const PointTables& tables, const QString& name)
{
    const SheetLayout layout(pageSize.width(), pageSize.height());
    SheetDrawing sheet;
    sheet.outline = outlineOf(layout, tables);
    sheet.middleLine = layout.middleLine();
    sheet.titleFont = sheetTitleFont();
    sheet.tableFont = sheetTableFont();

    // The headers "X" and "Y" stand in the table font; the title's height
    // sets where the rows begin.
    const int th = textHeight(device, sheet.titleFont);
    sheet.titleTexts.emplace_back(baselineAt(device, sheet.titleFont, {2 * layout.M, layout.T - th}),
                                  boundedDisplayText(name));
    const int hl = textHeight(device, sheet.tableFont);
    addTableTexts(sheet, device, layout.table(th, hl, tables.visibleRowCount()), tables);
    return sheet;
}

void drawSheet(QPainter& painter, const SheetDrawing& sheet)
{
    painter.setPen(onePixelPen(Qt::SolidLine));
    for (std::size_t i = 1; i < sheet.outline.size(); ++i)
        painter.drawLine(sheet.outline[i - 1], sheet.outline[i]);
    painter.drawLine(sheet.outline.back(), sheet.outline.front());

    painter.setPen(middleLinePen(painter));
    painter.drawLine(sheet.middleLine);
    painter.setPen(onePixelPen(Qt::SolidLine));

    drawTexts(painter, sheet.titleFont, sheet.titleTexts);
    drawTexts(painter, sheet.tableFont, sheet.tableTexts);
}

void paintSheet(QPainter& painter, QSize pageSize, const PointTables& tables, const QString& name)
{
    drawSheet(painter, layoutSheet(*painter.device(), pageSize, tables, name));
}
