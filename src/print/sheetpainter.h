#pragma once

#include <QFont>
#include <QLine>
#include <QPoint>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

class PointTables;
class QPaintDevice;
class QPainter;

// The fonts of the printed sheet; their point sizes take effect at the
// resolution of the device they are used on.
QFont sheetTitleFont();   // "SansSerif", italic, 12 pt
QFont sheetTableFont();   // "SansSerif", 10 pt

// Paints the sheet of the section on show onto a painter whose device has
// pageSize pixels of printable area: the outline from the hidden table, the
// dash-dot middle line, the section name as the title and the visible table
// texts in column pairs, all in black. A hidden cell that is not a number
// (an empty table) throws ConversionError from the outline, before anything
// is drawn; a point outside the drawing range throws InvalidOperationError.
void paintSheet(QPainter& painter, QSize pageSize, const PointTables& tables, const QString& name);

// Everything the sheet shows, in device pixels, worked out before anything is
// drawn: a sheet that cannot be made fails while it is laid out, so a
// printer is opened only for a sheet that is complete.
struct SheetDrawing {
    std::vector<QPoint> outline; // closed: the last point joins the first
    QLine middleLine;
    QFont titleFont;
    QFont tableFont;
    // Texts by the baseline point they are written at.
    std::vector<std::pair<QPoint, QString>> titleTexts;
    std::vector<std::pair<QPoint, QString>> tableTexts;
};

// The sheet laid out for the device's resolution (its fonts are measured on
// it; the device need not be open). The title is the name's display text,
// cut to a bounded length. Throws as paintSheet does.
SheetDrawing layoutSheet(QPaintDevice& device, QSize pageSize, const PointTables& tables, const QString& name);

// Draws a laid-out sheet; never throws.
void drawSheet(QPainter& painter, const SheetDrawing& sheet);
