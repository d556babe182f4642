/*
 * Prints one sheet on the default printer and, where there is none, leads the user to a PDF
 * instead. printSheetOrOfferPdf runs the whole command: it tries printSheet first, and only the
 * outcome NoPrinter goes on to the question, the file name and printSheetToPdf. Both printing
 * functions report through PrintOutcome and hold the hourglass inside their own scope, so it is
 * gone before a prompt opens.
 */
#include "print/ui/sheetprinter.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "base/prompts.h"
#include "print/printtexts.h"
#include "print/sheetjob.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The hourglass for the time of a print run, given back however the run ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would restore twice for one set and could
    // take off another caller's cursor.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// At most this many bytes of the name go into the suggested file name, which
// the system allows up to 255 bytes.
constexpr qsizetype kSuggestedNameBytes = 200;

QString suggestedPdfName(const QString& name)
{
    // The first cut counts UTF-16 units, the loop UTF-8 bytes: 200 letters "é" take 400 bytes and
    // are chopped to 100. The loop drops a surrogate pair as a whole.
    QString base = name.left(kSuggestedNameBytes).trimmed();
    while (base.toUtf8().size() > kSuggestedNameBytes)
        base.chop(base.size() > 1 && base.back().isLowSurrogate() ? 2 : 1);
    // A slash would make filePath read the name as folders. The replacement is one byte too, so
    // the limit still holds.
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (base.isEmpty())
        base = QStringLiteral("sheet");
    return QDir::home().filePath(base + QStringLiteral(".pdf"));
}

PrintOutcome outcomeOf(SheetJobEnd end)
{
    switch (end) {
    case SheetJobEnd::Painted:
        return PrintOutcome::Printed;
    case SheetJobEnd::Aborted:
        return PrintOutcome::Aborted;
    case SheetJobEnd::NotBegun:
        break;
    }
    return PrintOutcome::NoPrinter;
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
    // The page size goes along in device pixels, so it is read once the printer has its
    // resolution.
    return outcomeOf(paintSheetJob(printer, QSize(printer.width(), printer.height()), tables, name));
}

PrintOutcome printSheetToPdf(const QString& fileName, const PointTables& tables, const QString& name,
                             QString* failure)
{
    const WaitCursor wait;
    try {
        // sheetPdf runs to its end before the writer is called, so a sheet that cannot be made
        // never reaches the file.
        writeFileAtomically(NativePath::fromText(fileName), sheetPdf(tables, name));
    } catch (const SaveError& error) {
        if (failure)
            *failure = error.message();
        return PrintOutcome::Aborted;
    } catch (const VendrelError&) {
        if (failure)
            *failure = ::PrintTexts::tr("Cannot save \"%1\": the sheet cannot be printed.").arg(fileName);
        return PrintOutcome::Aborted;
    }
    return PrintOutcome::Printed;
}

bool confirmSaveSheetAsPdfInBox(QWidget* parent)
{
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(),
                                 ::PrintTexts::tr("No printer is available. Save the sheet as a PDF file instead?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

// A save dialog that adds ".pdf" to a name typed without a suffix, before
// it asks about overwriting.
QString askPdfFileNameInDialog(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, ::PrintTexts::tr("Save sheet as PDF"), suggestedName,
                       ::PrintTexts::tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // An empty name stands for a dialog given up; printSheetOrOfferPdf stops on it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void printSheetOrOfferPdf(const PointTables& tables, const QString& name, Prompts& prompts)
{
    // An aborted run ends here without a message, like a printed one.
    if (printSheet(tables, name) != PrintOutcome::NoPrinter)
        return;
    if (!hasPrintableSheet(tables)) {
        prompts.showWarning(::PrintTexts::tr("No printer is available, and this section has nothing to print."));
        return;
    }
    if (!prompts.confirmSaveSheetAsPdf())
        return;
    const QString fileName = prompts.askPdfFileName(suggestedPdfName(name));
    if (fileName.isEmpty())
        return;
    QString failure;
    // Both ways to Aborted in printSheetToPdf fill failure when it is given, so the warning has
    // its reason.
    if (printSheetToPdf(fileName, tables, name, &failure) != PrintOutcome::Printed)
        prompts.showWarning(failure);
}
