#pragma once

#include <QString>

class PointTables;
class Prompts;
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

// The real boxes of the PDF offer, shown by the dialog prompts: the question
// (Yes, the default, and No) and a save dialog that adds ".pdf".
bool confirmSaveSheetAsPdfInBox(QWidget* parent);
QString askPdfFileNameInDialog(QWidget* parent, const QString& suggestedName);

// The "&Print" command: prints on the default printer; when there is none,
// asks through prompts whether to save the sheet as a PDF file instead,
// unless the section has nothing to print, which is told instead. A PDF that
// cannot be written is told with the reason.
void printSheetOrOfferPdf(const PointTables& tables, const QString& name, Prompts& prompts);
