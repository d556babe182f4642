#pragma once

#include <QString>
#include <functional>

class PointTables;
class QPrinter;
class QWidget;

// How a print run ended: the sheet went out, the run was given up (a begun
// job discarded, nothing printed), or there was no printer to print on.
enum class PrintOutcome { Printed, Aborted, NoPrinter };

// Prints the section on show as one sheet on the default printer, without a
// dialog and with an empty document name, under the hourglass cursor. A
// failure after the job has begun aborts the job quietly (Aborted). Without a
// default printer, or when it cannot be opened, nothing is begun (NoPrinter).
PrintOutcome printSheet(const PointTables& tables, const QString& name);

// Prints the same sheet into a PDF file (A4 portrait, whole page printable,
// 600 dpi). The document is made in full first and then replaces the file in
// one step (see writeFileAtomically), so a failure leaves any old file as it
// was (Aborted, with the reason in *failure when given).
PrintOutcome printSheetToPdf(const QString& fileName, const PointTables& tables, const QString& name,
                             QString* failure = nullptr);

// The questions asked when no printer is available; tests put in their own.
struct PdfFallbackPrompts {
    // "Save the sheet as a PDF file instead?"; true for Yes.
    std::function<bool(QWidget* parent)> askSaveAsPdf;
    // The PDF file to write, empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggestedName)> askPdfFileName;
    // Tells the user why no PDF was offered or written.
    std::function<void(QWidget* parent, const QString& message)> tell;
};

// The prompts that use QMessageBox and QFileDialog.
PdfFallbackPrompts defaultPdfFallbackPrompts();

// The "&Print" command: prints on the default printer; when there is none,
// tells the user and offers to save the sheet as a PDF file instead, unless
// the section has nothing to print, which is told instead. A PDF that cannot
// be written is told with the reason.
void printSheetOrOfferPdf(QWidget* parent, const PointTables& tables, const QString& name,
                          const PdfFallbackPrompts& prompts = defaultPdfFallbackPrompts());
