/*
 * Turns the point tables into a finished sheet, either on a device the caller passes in or as PDF
 * bytes held in memory. Each path runs layoutSheet before a QPainter begins, and hasPrintableSheet
 * stops after that step. The check and sheetPdf share one writer setup, so both lay out for the
 * same page.
 */
#include "print/sheetjob.h"

#include "base/errors.h"
#include "print/printtexts.h"
#include "print/sheetpainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int kPdfResolution = 600;

void setUpPdfWriter(QPdfWriter& writer)
{
    writer.setResolution(kPdfResolution);
    // Null margins make the writer's width() and height() span the whole page, and those become
    // layoutSheet's page size.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QString());
}

} // namespace

SheetJobEnd paintSheetJob(QPaintDevice& device, QSize pageSize, const PointTables& tables, const QString& name)
{
    SheetDrawing sheet;
    try {
        sheet = layoutSheet(device, pageSize, tables, name);
    } catch (const VendrelError&) {
        return SheetJobEnd::Aborted; // a run that fails prints nothing, and says nothing
    }
    QPainter painter;
    if (!painter.begin(&device))
        return SheetJobEnd::NotBegun;
    drawSheet(painter, sheet);
    return painter.end() ? SheetJobEnd::Painted : SheetJobEnd::Aborted;
}

bool hasPrintableSheet(const PointTables& tables)
{
    QBuffer scratch;
    // The buffer stays unopened, since the writer only lends its page size and font metrics and no
    // painter begins on it.
    QPdfWriter writer(&scratch);
    setUpPdfWriter(writer);
    try {
        layoutSheet(writer, QSize(writer.width(), writer.height()), tables, QString());
    } catch (const VendrelError&) {
        return false;
    }
    return true;
}

QByteArray sheetPdf(const PointTables& tables, const QString& name)
{
    QBuffer document;
    if (!document.open(QIODevice::WriteOnly))
        throw VendrelError(::PrintTexts::tr("The PDF document could not be made."));
    QPdfWriter writer(&document);
    setUpPdfWriter(writer);
    const SheetDrawing sheet = layoutSheet(writer, QSize(writer.width(), writer.height()), tables, name);
    QPainter painter;
    if (!painter.begin(&writer))
        throw VendrelError(::PrintTexts::tr("The PDF document could not be made."));
    drawSheet(painter, sheet);
    // Ending the painter completes the document, so the buffer is read only afterwards.
    if (!painter.end())
        throw VendrelError(::PrintTexts::tr("The PDF document could not be made."));
    return document.data();
}
