/*
 * Calls the template and outline commands directly, with a request and a stream for errors, and
 * takes a result of 0 as success. The fixture fills a temporary folder with good and broken
 * section files; request() turns names into paths there and run() gathers the error text. The
 * error suite spoils one working request per case and expects a single line and an unchanged
 * folder. The other tests check the pages of the PDF and the corners of the outline that were
 * written.
 */
#include "output/outputcommand.h"
#include "outlinechecks.h"
#include "support/testprinting.h"
#include "svgreadback.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Command = int (*)(const OutputRequest&, QTextStream&);

class OutputCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(samplesDir() + "/Data/naca2412.dat", path("naca2412.dat")));
        ASSERT_TRUE(QFile::copy(samplesDir() + "/Original/naca00.epr", path("naca00.epr")));
        write("words.dat", "Not a section\r\nhello world\r\n");
        write("empty.dat", "");
        write("twopoints.dat", "Two\r\n0 0\r\n1 0\r\n");
        // Three points, enough to pass the check on their number, but all on one line, so the area
        // is zero.
        write("line.dat", "Flat\r\n1 0\r\n0.5 0\r\n0 0\r\n");
        // The huge x is a readable number in the middle of an ordinary outline, so the file has to
        // be refused for its shape and not for its text.
        write("huge.dat", "Huge\r\n1 0\r\n0.5 0.06\r\n1E300 0\r\n0 0\r\n0.5 -0.06\r\n1 0\r\n");
        // A folder that bears the name of an output file, for the case where the target cannot be
        // replaced by a file.
        QDir(folder.path()).mkdir("taken.pdf");
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // A fatal failure here leaves only write(); the caller goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Files and folders, sorted by name, so two listings can be compared directly. Only names are
    // listed, not contents.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    // Sets only the two paths. Chord, inset, thickness and paper keep the defaults of
    // OutputRequest, which must form a valid request, or the error cases would meet a fault other
    // than their own.
    OutputRequest request(const QString& section, const QString& output) const
    {
        OutputRequest r;
        r.sectionFile = path(section);
        r.outputPath = path(output);
        return r;
    }

    int run(Command command, const OutputRequest& r)
    {
        // Tests run several commands in a row; the text of an earlier one must not count for the
        // next.
        errorText.clear();
        QTextStream err(&errorText);
        return command(r, err);
    }

    QTemporaryDir folder;
    QString errorText;
};

struct ErrorCase {
    std::string name;
    Command command;
    // Applied to a request for naca2412.dat with the output out.pdf or out.svg, so the text it
    // replaces has to match those names. A replace that finds nothing leaves the request valid,
    // and the test then fails because the command succeeds.
    std::function<void(OutputRequest&)> change;
    QString message; // a part of the one line written
};

// The chords lie just outside the limits, 9.99 below 10 and 2000.5 above 2000, and NaN has its own
// case because it compares false with every limit. Cutting four characters turns out.svg into out,
// a name without an extension.
const ErrorCase errorCases[] = {
    {"TextIsNoSection", writeTemplateCommand, [](auto& r) { r.sectionFile.replace("naca2412", "words"); }, "is not a section"},
    {"EmptyFile", writeOutlineCommand, [](auto& r) { r.sectionFile.replace("naca2412", "empty"); }, "is not a section"},
    {"TwoPoints", writeOutlineCommand, [](auto& r) { r.sectionFile.replace("naca2412", "twopoints"); }, "fewer than three points"},
    {"NoArea", writeTemplateCommand, [](auto& r) { r.sectionFile.replace("naca2412", "line"); }, "enclose no area"},
    {"MissingFile", writeTemplateCommand, [](auto& r) { r.sectionFile.replace("naca2412", "missing"); }, "Cannot read the section file"},
    {"NewlineInFileName", writeTemplateCommand, [](auto& r) { r.sectionFile.replace("naca2412", "two\nlines"); }, "Cannot read the section file"},
    {"FolderAsSection", writeOutlineCommand, [](auto& r) { r.sectionFile = QFileInfo(r.sectionFile).path(); }, "Cannot read the section file"},
    {"ChordTooShort", writeTemplateCommand, [](auto& r) { r.chordMm = 9.99; }, "The chord must be between 10 and 2000 mm"},
    {"ChordTooLong", writeOutlineCommand, [](auto& r) { r.chordMm = 2000.5; }, "The chord must be between 10 and 2000 mm"},
    {"ChordNotANumber", writeOutlineCommand, [](auto& r) { r.chordMm = std::nan(""); }, "The chord must be between"},
    {"NegativeInset", writeTemplateCommand, [](auto& r) { r.insetMm = -1; }, "skin inset"},
    {"InsetBeyondAnyChord", writeOutlineCommand, [](auto& r) { r.insetMm = 1e300; }, "The skin inset must be from 0 to 2000 mm"},
    {"ThicknessZero", writeOutlineCommand, [](auto& r) { r.thicknessPercent = 0; }, "thickness"},
    {"UnknownPaper", writeTemplateCommand, [](auto& r) { r.paper = "B99"; }, "'B99' is not a paper size"},
    {"OutputFolderMissing", writeTemplateCommand, [](auto& r) { r.outputPath.replace("out.", "nowhere/out."); }, "Cannot save"},
    {"OutputIsAFolder", writeTemplateCommand, [](auto& r) { r.outputPath.replace("out.pdf", "taken.pdf"); }, "Cannot save"},
    {"OutlineWithoutExtension", writeOutlineCommand, [](auto& r) { r.outputPath.chop(4); }, ".svg or .dxf"},
    {"OutlineAsText", writeOutlineCommand, [](auto& r) { r.outputPath.replace(".svg", ".txt"); }, ".svg or .dxf"},
    {"HugeValueTemplate", writeTemplateCommand, [](auto& r) { r.sectionFile.replace("naca2412", "huge"); }, "is not a section"},
    {"HugeValueOutline", writeOutlineCommand, [](auto& r) { r.sectionFile.replace("naca2412", "huge"); }, "is not a section"},
    {"InsetThickerThanTheSection", writeTemplateCommand, [](auto& r) { r.insetMm = 12.5; }, "the largest inset it allows is "},
    {"InsetThickerThanTheOutline", writeOutlineCommand, [](auto& r) { r.insetMm = 30; }, "the largest inset it allows is "},
    {"TemplateAsSvg", writeTemplateCommand, [](auto& r) { r.outputPath.replace(".pdf", ".svg"); }, "must end in .pdf"},
};

// Adding the parameter interface to the plain fixture lets the TEST_F and TEST_P tests share one
// SetUp and its helpers.
class OutputCommandErrorTest : public OutputCommandTest, public ::testing::WithParamInterface<ErrorCase> {};

// One clear line on err, a non-zero result, and nothing written.
TEST_P(OutputCommandErrorTest, ReportsOneLineAndWritesNothing)
{
    const ErrorCase& c = GetParam();
    // The output's extension has to suit the command, so that the case's own change is the only
    // thing wrong.
    OutputRequest r = request("naca2412.dat", c.command == writeTemplateCommand ? "out.pdf" : "out.svg");
    c.change(r);
    const QStringList before = entries();

    EXPECT_NE(run(c.command, r), 0);
    EXPECT_TRUE(errorText.contains(c.message)) << errorText.toStdString();
    // This holds for the file name with a newline too: the message may not repeat that character
    // as it is.
    EXPECT_EQ(errorText.count('\n'), 1) << errorText.toStdString();
    EXPECT_TRUE(errorText.endsWith('\n')) << errorText.toStdString();
    // Catches a partial output file as well as an input that was removed.
    EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Errors, OutputCommandErrorTest, ::testing::ValuesIn(errorCases),
                         [](const auto& info) { return info.param.name; });

// Runs pdfinfo and picks two values from its text. The page size is cut to its numbers, such as
// "595 x 842", without the unit after them; it is empty when no such line is found, and the page
// count is then -1 if its line is lacking too.
int pdfPages(const QString& pdf, QString* pageSize)
{
    QProcess info;
    info.start("/usr/bin/pdfinfo", {pdf});
    EXPECT_TRUE(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    *pageSize = QRegularExpression("Page size:\\s+([0-9.]+ x [0-9.]+)").match(text).captured(1);
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(text);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

TEST_F(OutputCommandTest, TemplateFollowsPaperAndOrientation)
{
    // pdfPages starts the program by this same path, so a machine without it skips the test
    // instead of failing it.
    if (!QFile::exists("/usr/bin/pdfinfo"))
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        const char* paper;
        bool landscape;
        double chord;
        // A chord of 180 mm fits the 190 mm of a portrait A4 page, 250 mm needs a second page, and
        // in landscape 250 mm fits the 277 mm again. The case in lower case shows that the paper's
        // name may be written either way.
        int pages;
        const char* size; // in points, as pdfinfo gives it
    };
    // A4 portrait has 190 mm across for the drawing, landscape 277 mm.
    for (const Case& c : {Case{"A4", false, 180, 1, "595 x 842"}, Case{"A4", false, 250, 2, "595 x 842"},
                          Case{"a4", true, 250, 1, "842 x 595"}, Case{"Letter", false, 180, 1, "612 x 792"}}) {
        // Each round writes to the same name, so every PDF after the first replaces an earlier
        // one, and the listing at the end holds just one rib.pdf.
        OutputRequest r = request("naca2412.dat", "rib.pdf");
        r.paper = c.paper;
        r.landscape = c.landscape;
        r.chordMm = c.chord;
        ASSERT_EQ(run(writeTemplateCommand, r), 0) << errorText.toStdString();
        EXPECT_TRUE(errorText.isEmpty());
        QString size;
        EXPECT_EQ(pdfPages(r.outputPath, &size), c.pages) << c.paper << " " << c.chord;
        EXPECT_EQ(size, c.size) << c.paper;
    }
    EXPECT_EQ(entries(), (QStringList{"empty.dat", "huge.dat", "line.dat", "naca00.epr", "naca2412.dat", "rib.pdf",
                                      "taken.pdf", "twopoints.dat", "words.dat"}));
}

// --thickness scales y as the Original tab shows the section; --inset adds
// the inset; an earlier file of the same name is replaced.
TEST_F(OutputCommandTest, OutlineAtThicknessChordAndInset)
{
    const std::vector<SectionPoint> file = readSectionFile(path("naca00.epr")).points;
    write("rib.svg", "older");
    OutputRequest r = request("naca00.epr", "rib.svg");
    r.chordMm = 250;
    r.thicknessPercent = 12;
    r.insetMm = 1.5;
    ASSERT_EQ(run(writeOutlineCommand, r), 0) << errorText.toStdString();

    QFile svg(r.outputPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const ReadBack read = readSvg(svg.readAll());
    ASSERT_EQ(read.outlines.size(), 2u);
    const Polygon& outline = read.outlines[0];
    ASSERT_EQ(outline.size(), file.size() - 1); // the closing repeat of the first point is dropped
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(outline[i].x(), double(file[i].x) * 250, 0.01) << i;
        // The percentage is a factor on the listed y before the chord is applied: a y of 0.5 gives
        // 0.5 * 0.12 * 250 = 15 mm, while an x of 0.5 gives 125 mm, untouched by the thickness.
        EXPECT_NEAR(outline[i].y(), double(file[i].y) * 0.12 * 250, 0.01) << i;
    }
    // Measured to the nearest point on any edge, not to the nearest corner, so the inset may have
    // other corners than the outline.
    for (const QPointF& point : read.outlines[1])
        EXPECT_NEAR(distanceToOutline(point, outline), 1.5, 0.03);

    // Only the path changes; the extension alone turns the same request into a DXF.
    r.outputPath = path("rib.dxf");
    ASSERT_EQ(run(writeOutlineCommand, r), 0) << errorText.toStdString();
    QFile dxf(r.outputPath);
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dxf.readAll().contains("LWPOLYLINE"));
}

} // namespace
