#include "print/sheetpainter.h"

#include "print/sheetlayout.h"
#include "view/pointtables.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

QFont sheetFont(int pointSize, bool italic)
{
    QFont font(QStringLiteral("SansSerif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(italic);
    return font;
}

// Height of a text extent in the font as the painter's device renders it.
int textHeight(const QPainter& painter, const QFont& font)
{
    return QFontMetrics(font, painter.device()).height();
}

// Writes a text with its top left corner at the given point.
void writeText(QPainter& painter, QPoint topLeft, const QString& text)
{
    const QFontMetrics metrics(painter.font(), painter.device());
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

// One device pixel wide whatever the painter's transformation; the PDF
// engine strokes such a pen as a line of its own instead of a filled outline.
QPen onePixelPen(Qt::PenStyle style)
{
    QPen pen(Qt::black, 1, style);
    pen.setCosmetic(true);
    return pen;
}

void drawOutline(QPainter& painter, const SheetLayout& layout, const PointTables& tables)
{
    painter.setPen(onePixelPen(Qt::SolidLine));
    const QPoint first = layout.map(tables.hiddenValue(0, 0), tables.hiddenValue(1, 0));
    QPoint last = first;
    for (int row = 1; row < tables.hiddenRowCount(); ++row) {
        const QPoint next = layout.map(tables.hiddenValue(0, row), tables.hiddenValue(1, row));
        painter.drawLine(last, next);
        last = next;
    }
    painter.drawLine(last, first);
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

void drawTable(QPainter& painter, const SheetTable& table, const PointTables& tables)
{
    for (const SheetColumnPair& pair : table.pairs) {
        writeText(painter, pair.xHeader, QStringLiteral("X"));
        writeText(painter, pair.yHeader, QStringLiteral("Y"));
        for (int j = 0; j < pair.rowCount; ++j) {
            const int row = pair.firstRow + j;
            writeText(painter, {pair.xColumn, table.rowTop(j)}, tables.visibleText(0, row));
            writeText(painter, {pair.yColumn, table.rowTop(j)}, tables.visibleText(1, row));
        }
    }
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

void paintSheet(QPainter& painter, QSize pageSize, const PointTables& tables, const QString& name)
{
    const SheetLayout layout(pageSize.width(), pageSize.height());
    drawOutline(painter, layout, tables);

    painter.setPen(middleLinePen(painter));
    painter.drawLine(layout.middleLine());
    painter.setPen(onePixelPen(Qt::SolidLine));

    const QFont titleFont = sheetTitleFont();
    painter.setFont(titleFont);
    const int th = textHeight(painter, titleFont);
    writeText(painter, {2 * layout.M, layout.T - th}, name);
    const int hx = textHeight(painter, titleFont);

    const QFont tableFont = sheetTableFont();
    painter.setFont(tableFont);
    const int hl = textHeight(painter, tableFont);
    drawTable(painter, layout.table(hx, hl, tables.visibleRowCount()), tables);
}
