#include "print/ui/sheetprinter.h"
#include "view/pointtables.h"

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
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

const char* const PdfToText = "/usr/bin/pdftotext";

void loadPoints(PointTables& tables, const std::vector<std::pair<long double, long double>>& points)
{
    tables.clearTables();
    for (const auto& [x, y] : points)
        tables.appendPoint(x, y);
    tables.removeSpareHiddenRow();
    tables.finishTables();
}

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
        loadPoints(tables, {{1, 0}, {0.5L, 0.0123456L}, {0, 0}, {0.5L, -0.05L}, {1, 0.000005L}});
    }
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
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    loadPoints(tables, {{1, 0}, {0.5L, 0.0123456L}, {0, 0}});
    const PrintOutcome outcome = printSheetToPdf(pdfPath(), tables, "Komma");
    QLocale::setDefault(saved);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    const QString text = pdfText(pdfPath());
    EXPECT_TRUE(text.contains("0,01235")) << text.toStdString();
    EXPECT_FALSE(text.contains("0.01235"));
}

TEST_F(SheetPrinterTest, EmptyTablesAbortThePdfAndLeaveNoFile)
{
    PointTables empty;
    EXPECT_EQ(printSheetToPdf(pdfPath(), empty, ""), PrintOutcome::Aborted);
    EXPECT_FALSE(QFile::exists(pdfPath()));

    loadPoints(empty, {});
    EXPECT_EQ(printSheetToPdf(pdfPath(), empty, "Cleared"), PrintOutcome::Aborted);
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(SheetPrinterTest, PdfThatCannotBeOpenedIsAborted)
{
    EXPECT_EQ(printSheetToPdf(folder.filePath("missing/folder/sheet.pdf"), tables, "x"), PrintOutcome::Aborted);
}

// Without a printer the user is asked whether to save a PDF instead.
class NoPrinterTest : public SheetPrinterTest {
protected:
    void SetUp() override
    {
        SheetPrinterTest::SetUp();
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a default printer is installed; these cases would print";
    }

    PdfFallbackPrompts prompts(bool saveAsPdf, const QString& fileName)
    {
        return {[this, saveAsPdf](QWidget*) {
                    ++questions;
                    return saveAsPdf;
                },
                [this, fileName](QWidget*, const QString& suggested) {
                    suggestedName = suggested;
                    ++fileQuestions;
                    return fileName;
                }};
    }

    int questions = 0;
    int fileQuestions = 0;
    QString suggestedName;
};

TEST_F(NoPrinterTest, DefaultPrinterPathReportsNoPrinter)
{
    EXPECT_EQ(printSheet(tables, "Test"), PrintOutcome::NoPrinter);
}

TEST_F(NoPrinterTest, YesAndAFileNameWriteThePdf)
{
    printSheetOrOfferPdf(nullptr, tables, "Saved instead", prompts(true, pdfPath()));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(fileQuestions, 1);
    EXPECT_TRUE(suggestedName.endsWith("/Saved instead.pdf")) << suggestedName.toStdString();
    EXPECT_TRUE(QFile::exists(pdfPath()));
    if (QFile::exists(PdfToText)) {
        EXPECT_TRUE(pdfText(pdfPath()).contains("Saved instead"));
    }
}

TEST_F(NoPrinterTest, NoOrACancelledFileDialogWriteNothing)
{
    printSheetOrOfferPdf(nullptr, tables, "Declined", prompts(false, pdfPath()));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(fileQuestions, 0);
    EXPECT_FALSE(QFile::exists(pdfPath()));

    printSheetOrOfferPdf(nullptr, tables, "Cancelled", prompts(true, QString()));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(fileQuestions, 1);
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The real prompts: the question with its exact text and buttons, and a save
// dialog that completes a bare name with ".pdf".
TEST(PdfFallbackPromptsTest, RealDialogsAskAndAnswer)
{
    const PdfFallbackPrompts prompts = defaultPdfFallbackPrompts();
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "No printer is available. Save the sheet as a PDF file instead?");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        answered = true;
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(prompts.askSaveAsPdf(nullptr));
    EXPECT_TRUE(answered);

    QTemporaryDir folder;
    answered = false;
    QTimer::singleShot(0, [&answered, &folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(folder.filePath("named"));
        answered = true;
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(prompts.askPdfFileName(nullptr, folder.filePath("suggested.pdf")), folder.filePath("named.pdf"));
    EXPECT_TRUE(answered);
}

} // namespace
