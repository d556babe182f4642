#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class PointTables;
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
