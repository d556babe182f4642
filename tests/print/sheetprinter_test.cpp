/*
 * Exercises printing a sheet to PDF, the offer of a PDF when no printer is available, and the
 * dialogs behind that offer. The shared fixture supplies a temporary folder and loaded tables; the
 * tests print into that folder, then inspect the outcome, the file bytes, the extracted text or
 * the folder listing. The no-printer tests put scripted prompts in place of the user and read the
 * questions and warnings from their log. The last test opens the real dialogs and answers them
 * from timer callbacks that run while each dialog blocks.
 */
#include "print/ui/sheetprinter.h"
#include "app/dialogprompts.h"
#include "support/scriptedprompts.h"
#include "view/pointtables.h"
#include "support/tablepoints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

const char* const PdfToText = "/usr/bin/pdftotext";

// Extracts the text through pdftotext, where the final "-" sends the result to standard output. A
// failed start, a run over 30 seconds or a nonzero exit code gives an empty string, so a caller
// must first check for some expected text: an EXPECT_FALSE on contains() alone would pass on that
// empty result.
QString pdfText(const QString& fileName)
{
    QProcess process;
    process.start(PdfToText, {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class SheetPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The values are chosen for their rounding: 0.0123456 must show as 0.01235 and 0.000005 as
        // 0.00001, so a printed full-precision text can be told from the visible one.
        loadPoints(tables, {{1, 0}, {0.5L, 0.0123456L}, {0, 0}, {0.5L, -0.05L}, {1, 0.000005L}});
    }
    // Runs after each test of this fixture and those derived from it, so a print call that leaves
    // an override cursor set fails its test, even where the call was meant to abort.
    void TearDown() override { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); }

    QString pdfPath() const { return folder.filePath("sheet.pdf"); }

    QTemporaryDir folder;
    PointTables tables;
};

TEST_F(SheetPrinterTest, PdfHoldsTheTitleAndTheVisibleTableTexts)
{
    if (!QFile::exists(PdfToText))
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(printSheetToPdf(pdfPath(), tables, "NACA 2412 (test)"), PrintOutcome::Printed);
    const QString text = pdfText(pdfPath());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("NACA 2412 (test)")) << text.toStdString();
    // Row 0 is left out of the comparison. The texts are trimmed because the spacing in the
    // pdftotext output need not match the padding of the table cells.
    for (int row = 1; row < tables.visibleRowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_TRUE(text.contains(tables.visibleText(column, row).trimmed()))
                << "row " << row << ": " << tables.visibleText(column, row).toStdString();
    EXPECT_TRUE(text.contains("0.01235"));
    EXPECT_TRUE(text.contains("0.00001"));
    EXPECT_FALSE(text.contains("0.0123456"));   // the hidden full-precision text is not printed
    EXPECT_FALSE(text.contains("5E-6"));
}

TEST_F(SheetPrinterTest, PdfPrintsTheTextsInTheLocaleOfTheTable)
{
    if (!QFile::exists(PdfToText))
        GTEST_SKIP() << "pdftotext is not installed";
    // A default-constructed QLocale holds the current default, which makes it the value to
    // restore.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Loads the points again under the German default, since SetUp() loaded them before the
    // change.
    loadPoints(tables, {{1, 0}, {0.5L, 0.0123456L}, {0, 0}});
    const PrintOutcome outcome = printSheetToPdf(pdfPath(), tables, "Komma");
    // Restored before the first assertion, because a failing ASSERT leaves the function and would
    // let the German default reach later tests.
    QLocale::setDefault(saved);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    const QString text = pdfText(pdfPath());
    EXPECT_TRUE(text.contains("0,01235")) << text.toStdString();
    EXPECT_FALSE(text.contains("0.01235"));
}

// Gives a marker instead of empty bytes when the file cannot be opened, so a missing file and an
// empty one compare as different. A folder at that path also gives the marker.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A PDF that fails for any reason leaves the file the user chose as it was
// (missing, or the old one the user agreed to replace) and no other file.
struct PdfFailure {
    const char* name;
    bool emptyTables;
    std::function<QString(const QTemporaryDir& folder)> target; // made before the run
    std::function<QString(const QString& target)> reason;       // empty: no SaveError text
};

// GoogleTest finds this overload through the namespace of PdfFailure and prints the case name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const PdfFailure& c, std::ostream* os) { *os << c.name; }

class PdfFailureTest : public SheetPrinterTest, public ::testing::WithParamInterface<PdfFailure> {};

TEST_P(PdfFailureTest, KeepsTheOldFileAndTellsWhy)
{
    const PdfFailure& c = GetParam();
    // Must come before the two snapshots, as the callback may create the old file or a folder in
    // the way, and these belong to the state that has to survive.
    const QString target = c.target(folder);
    const QByteArray before = fileBytes(target);
    // Hidden entries are listed too, so that a temporary file left beside the target shows up as a
    // difference.
    const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    PointTables empty;
    QString failure;
    EXPECT_EQ(printSheetToPdf(target, c.emptyTables ? empty : tables, "Sheet", &failure), PrintOutcome::Aborted);
    EXPECT_FALSE(failure.isEmpty());
    // An empty std::function converts to false; those cases only require that some failure text
    // was given.
    if (c.reason) {
        EXPECT_EQ(failure, "Cannot save \"" + target + "\": " + c.reason(target));
    }
    EXPECT_EQ(fileBytes(target), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

// Puts a recognisable old file at the target. The QFile destructor closes it on return, so the
// bytes are on disk before the caller reads or replaces them.
QString oldPdf(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("sheet.pdf");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("the old PDF");
    return path;
}

// The last argument turns each case name into part of the test name, so the names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, PdfFailureTest,
    ::testing::Values(
        PdfFailure{"NothingToPrintOverAnOldFile", true, oldPdf, nullptr},
        PdfFailure{"NothingToPrintNoFile", true, [](const QTemporaryDir& f) { return f.filePath("new.pdf"); },
                   nullptr},
        PdfFailure{"MissingFolder", false, [](const QTemporaryDir& f) { return f.filePath("missing/sheet.pdf"); },
                   [](const QString&) { return QStringLiteral("No such file or directory"); }},
        PdfFailure{"FolderInTheWay", false,
                   [](const QTemporaryDir& f) {
                       // A folder that already has the target's name makes it impossible to put a
                       // file there.
                       QDir(f.path()).mkdir("sheet.pdf");
                       return f.filePath("sheet.pdf");
                   },
                   [](const QString&) { return QStringLiteral("Filename refers to a directory"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The file size limit makes the write fail part way, as a full disk does.
TEST_F(SheetPrinterTest, DiskFullWhileWritingKeepsTheOldPdf)
{
    const QString target = oldPdf(folder);
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. When it is ignored, the write past the limit
    // fails with EFBIG instead, which is the "File too large" expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, to 1024 bytes. The hard limit stays as it was, so the
    // process may raise the soft one again afterwards.
    limited.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString failure;
    const PrintOutcome outcome = printSheetToPdf(target, tables, "Full disk", &failure);
    // The limit goes back before the signal handler, so the default action is not active while the
    // limit is low, and before the checks, so that their own output is not cut off.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(outcome, PrintOutcome::Aborted);
    EXPECT_EQ(failure, "Cannot save \"" + target + "\": File too large");
    EXPECT_EQ(fileBytes(target), "the old PDF");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"sheet.pdf"});
}

TEST_F(SheetPrinterTest, NewPdfReplacesTheOldOneWhole)
{
    const QString target = oldPdf(folder);
    ASSERT_EQ(printSheetToPdf(target, tables, "Replaced"), PrintOutcome::Printed);
    // The PDF header at the start and the end marker after trimming show a complete new file, with
    // no old text before or after it.
    EXPECT_TRUE(fileBytes(target).startsWith("%PDF-"));
    EXPECT_TRUE(fileBytes(target).trimmed().endsWith("%%EOF"));
}

// Without a printer the user is asked whether to save a PDF instead.
class NoPrinterTest : public SheetPrinterTest {
protected:
    // The base SetUp() runs first to check the folder and load the tables. A skip raised here
    // keeps the test body from running, so nothing is sent to a real printer.
    void SetUp() override
    {
        SheetPrinterTest::SetUp();
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a default printer is installed; these cases would print";
    }

    // The answers to the PDF offer: the question, then the file dialog.
    ScriptedPrompts& prompts(bool saveAsPdf, const QString& fileName)
    {
        // Each call replaces the scripted answers but keeps the same log, so the counts add up
        // over several calls in one test.
        script.pdfOfferAnswers = {saveAsPdf};
        script.pdfFileAnswers = {fileName};
        return script;
    }
    int fileQuestions() const { return int(log.pdfFileQuestions.size()); }
    // Gives the name suggested last. With no question asked the index is -1, for which value()
    // returns an empty string.
    QString suggestedName() const { return log.pdfFileQuestions.value(fileQuestions() - 1); }

    // The log is declared first because members are initialised in declaration order: the script
    // takes its address and the two references bind to its fields.
    ScriptedPrompts::Log log;
    ScriptedPrompts script{&log};
    int& questions = log.pdfOffers;
    QStringList& told = log.warnings;
};

TEST_F(NoPrinterTest, DefaultPrinterPathReportsNoPrinter)
{
    EXPECT_EQ(printSheet(tables, "Test"), PrintOutcome::NoPrinter);
}

TEST_F(NoPrinterTest, YesAndAFileNameWriteThePdf)
{
    printSheetOrOfferPdf(tables, "Saved instead", prompts(true, pdfPath()));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(fileQuestions(), 1);
    EXPECT_TRUE(suggestedName().endsWith("/Saved instead.pdf")) << suggestedName().toStdString();
    EXPECT_TRUE(QFile::exists(pdfPath()));
    if (QFile::exists(PdfToText)) {
        EXPECT_TRUE(pdfText(pdfPath()).contains("Saved instead"));
    }
}

TEST_F(NoPrinterTest, NothingToPrintIsToldAndNoPdfOffered)
{
    PointTables empty;
    printSheetOrOfferPdf(empty, "Empty", prompts(true, pdfPath()));
    // These tables hold two points and still count as having nothing to print, so both runs must
    // give the same warning. The script would have said yes, which makes the zero counts below
    // meaningful.
    loadPoints(empty, {{0, 0}, {1e12L, 0}});
    printSheetOrOfferPdf(empty, "Out of range", prompts(true, pdfPath()));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(fileQuestions(), 0);
    EXPECT_EQ(told, QStringList(2, "No printer is available, and this section has nothing to print."));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(NoPrinterTest, PdfThatCannotBeWrittenIsTold)
{
    const QString target = folder.filePath("missing/sheet.pdf");
    printSheetOrOfferPdf(tables, "Nowhere", prompts(true, target));
    EXPECT_EQ(told, QStringList{"Cannot save \"" + target + "\": No such file or directory"});
}

TEST_F(NoPrinterTest, SuggestedNameOfALongSectionNameFitsAFileName)
{
    // Each of the 300 characters takes two bytes in UTF-8, 600 in all. With four bytes for ".pdf",
    // at most 125 of them fit into 255 bytes, so a limit counted in characters would be too long.
    // The empty answer cancels the dialog, and only the suggestion is examined.
    printSheetOrOfferPdf(tables, QString(300, QChar(0xe9)), prompts(true, QString()));
    EXPECT_LE(QFileInfo(suggestedName()).fileName().toUtf8().size(), 255);
    EXPECT_TRUE(suggestedName().endsWith(QString(10, QChar(0xe9)) + ".pdf"));
}

TEST_F(NoPrinterTest, NoOrACancelledFileDialogWriteNothing)
{
    printSheetOrOfferPdf(tables, "Declined", prompts(false, pdfPath()));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(fileQuestions(), 0);
    EXPECT_FALSE(QFile::exists(pdfPath()));

    // The log carries on from the declined run: the offer count rises from 1 to 2, while the file
    // dialog is asked for the first time.
    printSheetOrOfferPdf(tables, "Cancelled", prompts(true, QString()));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(fileQuestions(), 1);
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(told.isEmpty());
}

// The real prompts: the question with its exact text and buttons, and a save
// dialog that completes a bare name with ".pdf".
TEST(PdfOfferDialogsTest, RealDialogsAskAndAnswer)
{
    DialogPrompts prompts;
    bool answered = false;
    // Queued before the call that blocks, so it fires inside the event loop of the modal box and
    // can answer it. The flag proves that the callback ran.
    QTimer::singleShot(0, [&answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "No printer is available. Save the sheet as a PDF file instead?");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        answered = true;
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(prompts.confirmSaveSheetAsPdf());
    EXPECT_TRUE(answered);

    QTemporaryDir folder;
    // Cleared again, or the true from the previous dialog would hide a callback that did not run.
    answered = false;
    QTimer::singleShot(0, [&answered, &folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(folder.filePath("named"));
        answered = true;
        // accept() is protected in QFileDialog, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(prompts.askPdfFileName(folder.filePath("suggested.pdf")), folder.filePath("named.pdf"));
    EXPECT_TRUE(answered);

    answered = false;
    QTimer::singleShot(0, [&answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Cannot save \"x.pdf\": Permission denied");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        answered = true;
        box->accept();
    });
    prompts.showWarning("Cannot save \"x.pdf\": Permission denied");
    EXPECT_TRUE(answered);
}

} // namespace
