/*
 * Exports one fixed comparison as CSV, SVG, PNG and PDF and reads the results back with
 * independent means: a small CSV splitter, Qt's XML reader and its image loader. SetUp writes the
 * section files, adds them to the set, builds the comparison with a section on show and fits the
 * view to its curves, in that order, as each step uses the one before. The tests then share that
 * comparison and view without changing them. Row 0 is the section on show and rows 1 to 3 are the
 * entries in the order they were added.
 */
#include "compare/compareexport.h"
#include "nacasection.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A comparison of two Normal sections (one named with a comma) and a base
// section against a section on show.
class CompareExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/naca2412.dat", sectionFileContent("NACA 2412", Naca4{0.02, 0.4, 0.12}.points(40)));
        // The comma and the quotes in this name force the CSV writer to quote the field and to
        // double the inner quotes.
        folders.writeFile("Data/root.dat", sectionFileContent("Wing, \"root\"", Naca4{0, 0.4, 0.15}.points(40)));
        folders.writeFile("Original/e387.epr", sectionFileContent("E387", Naca4{0.03, 0.4, 1.0}.points(40)));
        set.add(Library::Normal, "naca2412.dat", std::nullopt);
        set.add(Library::Normal, "root.dat", std::nullopt);
        // The base section has unit thickness, so 12.5 % brings it to about 0.125 of the chord.
        set.add(Library::Original, "e387.epr", 12.5);
        const ShownSection onShow{QStringLiteral("NACA 0012"), Naca4{0, 0.4, 0.12}.points(40), Qt::black};
        comparison = makeComparison(set, onShow, CompareLayout::AsListed, QLocale(QLocale::C));
        // The PNG test expects this size back in pixels.
        view.setSize(QSizeF(640, 360));
        view.fit(curvesBounds(comparison.curves));
    }

    TestFolders folders;
    // Built from the paths of folders, so it must stay declared after it; members are initialised
    // in the order of declaration.
    CompareSet set{NativePath::fromText(folders.dataDir()), NativePath::fromText(folders.originalDir())};
    Comparison comparison;
    PlotView view;
};

// Splits one CSV line into its fields, taking quoted fields as CSV writes them.
QStringList csvFields(const QString& line)
{
    // Starting with one empty field means back() has something to append to from the first
    // character on, and an empty line gives one empty field.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A doubled quote inside a quoted field stands for one quote, and ++i skips its second
        // half. This case must come before the plain quote, which would end the field. In "Wing,
        // ""root""" the comma is kept as text, the doubled quotes give "root" with its quotes, and
        // the last quote closes the field.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields << QString();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Gives the text expected in a cell: four decimals, or nothing when there is no value. Without the
// call to withoutNegativeZero, QString::number would print -0.00001 as -0.0000.
QString fixed(std::optional<double> value)
{
    return value ? QString::number(withoutNegativeZero(*value, 4), 'f', 4) : QString();
}

TEST_F(CompareExportTest, TableCsvHoldsEveryRowsFigures)
{
    const QString csv = QString::fromUtf8(compareTableCsv(comparison.rows));
    ASSERT_TRUE(csv.endsWith(QStringLiteral("\r\n")));
    // Trimming takes off the last line end, which would otherwise add an empty sixth line to the
    // heading and four rows.
    const QStringList lines = csv.trimmed().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    const QStringList heading = csvFields(lines[0]);
    ASSERT_EQ(heading.size(), 14);
    for (int row = 0; row < 4; ++row) {
        const CompareRow& expected = comparison.rows[std::size_t(row)];
        const QStringList fields = csvFields(lines[row + 1]);
        ASSERT_EQ(fields.size(), heading.size()) << lines[row + 1].toStdString();
        EXPECT_EQ(fields[0], expected.label);
        EXPECT_EQ(fields[1], row == 0 ? QStringLiteral("on show") : CompareSet::libraryName(expected.library));
        EXPECT_EQ(fields[2], expected.file);
        EXPECT_EQ(fields[3], fixed(expected.details.thicknessPercent));
        EXPECT_EQ(fields[4], fixed(expected.details.thicknessPositionPercent));
        EXPECT_EQ(fields[5], fixed(expected.details.camberPercent));
        EXPECT_EQ(fields[7], fixed(expected.details.leadingEdgeRadiusPercent));
        EXPECT_EQ(fields[9], QString::number(expected.details.pointCount));
        // The section on show is what the others are measured against, so its cells are empty. The
        // condition also keeps row 0 from reaching the dereferences of difference.
        EXPECT_EQ(fields[10], row == 0 ? QString() : fixed(expected.difference->thickness->valuePercent));
        EXPECT_EQ(fields[12], row == 0 ? QString() : fixed(expected.difference->camber->valuePercent));
    }
    EXPECT_EQ(csvFields(lines[3])[0], QStringLiteral("Wing, \"root\""));
    EXPECT_EQ(csvFields(lines[4])[0], QStringLiteral("E387 base @ 12.5 %"));
    // The base section compared at 12.5 % is about that thick.
    EXPECT_NEAR(csvFields(lines[4])[3].toDouble(), 12.5, 0.3);
}

TEST_F(CompareExportTest, SvgIsWellFormedWithACurveAndALegendRowPerSection)
{
    const QByteArray svg = compareSvg(view, comparison.curves);
    QXmlStreamReader xml(svg);
    QStringList curveTitles;
    QStringList texts;
    int polylines = 0;
    QString element;
    // The reader also reports its end after a parse error, so a malformed file stops the loop and
    // is told apart by hasError() below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            element = xml.name().toString();
            if (element == QLatin1String("polyline")) {
                ++polylines;
                // The points are pairs such as "12.5,80" parted by spaces; a missing or unreadable
                // number leaves its flag false and fails the check.
                for (const QString& pair : xml.attributes().value("points").toString().split(' ')) {
                    bool x = false, y = false;
                    pair.section(',', 0, 0).toDouble(&x);
                    pair.section(',', 1, 1).toDouble(&y);
                    EXPECT_TRUE(x && y) << pair.toStdString();
                }
            }
            // readNext() moves the reader from the tag to its text, but only when the name
            // matches. The name was saved in element beforehand because the reader's own name
            // changes with that step.
            if (element == QLatin1String("title") && xml.readNext() == QXmlStreamReader::Characters)
                curveTitles << xml.text().toString();
            if (element == QLatin1String("text") && xml.readNext() == QXmlStreamReader::Characters)
                texts << xml.text().toString();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Three entries and the section on show.
    EXPECT_EQ(polylines, 4);
    for (const PlotCurve& curve : comparison.curves) {
        EXPECT_TRUE(curveTitles.contains(curve.label)) << curve.label.toStdString();
        EXPECT_TRUE(texts.contains(curve.label)) << curve.label.toStdString(); // the legend
    }
    for (const GridLine& line : uprightGridLines(view))
        EXPECT_TRUE(texts.contains(line.label)) << line.label.toStdString();
}

TEST_F(CompareExportTest, PngAndPdfShowThePlot)
{
    // Data that cannot be decoded gives a null image, which the size check catches before its
    // pixels are read.
    const QImage image = QImage::fromData(comparePng(view, comparison.curves), "PNG");
    ASSERT_EQ(image.size(), QSize(640, 360));
    const QRgb entryColour = comparison.curves[1].colour.rgb();
    int colouredPixels = 0;
    // Pixels must match the colour exactly, so smoothed edges are not counted and the curve needs
    // more than 100 pixels of pure colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colouredPixels += image.pixel(x, y) == entryColour;
    EXPECT_GT(colouredPixels, 100);

    const QByteArray pdf = comparePdf(view, comparison.curves);
    // Looks at the opening signature and the end marker of the PDF, not at its drawing.
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(CompareExportTest, WritesByTheFileNamesExtension)
{
    // The upper-case extension shows that case does not matter when the format is chosen.
    // Comparing bytes also requires two exports of the same curves to come out identical.
    const QString svgFile = folders.programDir() + "/plot.SVG";
    writeComparePicture(svgFile, view, comparison.curves);
    EXPECT_EQ(folders.readFile("plot.SVG"), compareSvg(view, comparison.curves));
    writeCompareTable(folders.programDir() + "/table.csv", comparison.rows);
    EXPECT_EQ(folders.readFile("table.csv"), compareTableCsv(comparison.rows));
    // An extension without a picture format is a CompareError, while a folder that does not exist
    // is a SaveError from the writing itself.
    EXPECT_THROW(writeComparePicture(folders.programDir() + "/plot.jpg", view, comparison.curves), CompareError);
    EXPECT_THROW(writeCompareTable(folders.programDir() + "/missing/table.csv", comparison.rows), SaveError);
}

} // namespace
