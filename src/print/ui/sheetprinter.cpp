#include "print/ui/sheetprinter.h"

#include "print/sheetpainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The hourglass for the time of a print run, given back however the run ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

enum class JobEnd { Printed, Aborted, NotBegun };

// Begins the document, paints the sheet and ends the document. Any failure
// while painting discards the begun job.
JobEnd runSheetJob(QPrinter& printer, const PointTables& tables, const QString& name)
{
    const QSize page(printer.width(), printer.height());
    QPainter painter;
    if (!painter.begin(&printer))
        return JobEnd::NotBegun;
    try {
        paintSheet(painter, page, tables, name);
    } catch (...) {
        printer.abort();
        painter.end();
        return JobEnd::Aborted;
    }
    return painter.end() ? JobEnd::Printed : JobEnd::Aborted;
}

QString suggestedPdfName(const QString& name)
{
    QString base = name.trimmed();
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (base.isEmpty())
        base = QStringLiteral("sheet");
    return QDir::home().filePath(base + QStringLiteral(".pdf"));
}

bool askSaveAsPdfWithMessageBox(QWidget* parent)
{
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(),
                                 QStringLiteral("No printer is available. Save the sheet as a PDF file instead?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

// A save dialog that adds ".pdf" to a name typed without a suffix, before
// it asks about overwriting.
QString askPdfFileNameWithDialog(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, QStringLiteral("Save sheet as PDF"), suggestedName,
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

PrintOutcome printSheet(const PointTables& tables, const QString& name)
{
    const WaitCursor wait;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString());
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    switch (runSheetJob(printer, tables, name)) {
    case JobEnd::Printed:
        return PrintOutcome::Printed;
    case JobEnd::Aborted:
        return PrintOutcome::Aborted;
    case JobEnd::NotBegun:
        break;
    }
    return PrintOutcome::NoPrinter;
}

PrintOutcome printSheetToPdf(const QString& fileName, const PointTables& tables, const QString& name)
{
    const WaitCursor wait;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(QString());
    printer.setOutputFileName(fileName);
    switch (runSheetJob(printer, tables, name)) {
    case JobEnd::Printed:
        return PrintOutcome::Printed;
    case JobEnd::Aborted:
        QFile::remove(fileName);
        break;
    case JobEnd::NotBegun: // the file could not be opened: nothing of ours to remove
        break;
    }
    return PrintOutcome::Aborted;
}

PdfFallbackPrompts defaultPdfFallbackPrompts()
{
    return {askSaveAsPdfWithMessageBox, askPdfFileNameWithDialog};
}

void printSheetOrOfferPdf(QWidget* parent, const PointTables& tables, const QString& name,
                          const PdfFallbackPrompts& prompts)
{
    if (printSheet(tables, name) != PrintOutcome::NoPrinter)
        return;
    if (!prompts.askSaveAsPdf(parent))
        return;
    const QString fileName = prompts.askPdfFileName(parent, suggestedPdfName(name));
    if (!fileName.isEmpty())
        printSheetToPdf(fileName, tables, name);
}
