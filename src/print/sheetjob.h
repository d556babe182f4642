#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class PointTables;
class QPaintDevice;

// How painting the sheet on a device ended: painted and closed, given up
// (the sheet could not be made, or the device failed to close; nothing was
// opened in the first case), or the device could not be opened.
enum class SheetJobEnd { Painted, Aborted, NotBegun };

// Lays the sheet out for the device first and opens the device (a printer
// starts its job there) only when the whole sheet could be made, so a sheet
// that fails leaves nothing behind: no blank page, no stray line.
SheetJobEnd paintSheetJob(QPaintDevice& device, QSize pageSize, const PointTables& tables, const QString& name);

// True when the section on show gives a sheet (it has points, and each lies
// within the drawing range of an A4 page at 600 dpi).
bool hasPrintableSheet(const PointTables& tables);

// The sheet as a PDF document (A4 portrait, the whole page printable, 600
// dpi, no title), made in memory. Throws what layoutSheet throws when the
// sheet cannot be made, and VendrelError when the document cannot be made.
QByteArray sheetPdf(const PointTables& tables, const QString& name);
