/*
 * Makes ribs from the fixture panels, lays them out on printed pages or cutting sheets, and checks
 * the resulting PDF, DXF and SVG by reading them back. The PDF is rendered to pixels and its ink
 * measured in millimetres, the DXF is loaded by a Python library, and the SVG goes through an XML
 * reader. Ribs always come first, then a layout built from them, then the output made from both,
 * so the checks can compare the file with the same ribs and layout.
 */
#include "output/sectiontemplate.h"
#include "ribfixtures.h"
#include "ribs/ribpages.h"
#include "ribs/ribserror.h"
#include "ribs/ribsheet.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace {

const char* const PdfToPpm = "/usr/bin/pdftoppm";
const char* const Python = "/usr/bin/python3";
constexpr double dpi = 254; // 0.1 mm a pixel

// Failures are recorded as non-fatal expectations, since a function that returns a value cannot
// use ASSERT; the caller gets whatever output there was.
QByteArray run(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << " " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The ink of one piece of a rendered page, in mm of the paper from its top
// left corner: from the left edge of the leftmost ink to the right edge of
// the rightmost, and the same downwards.
QRectF inkIn(const QString& pdf, int page, const QRectF& paperMm, const QString& folder)
{
    const double mmPerPixel = 25.4 / dpi;
    // The window is given to pdftoppm in whole pixels, so its corner is rounded down and its size
    // rounded up. At 0.1 mm a pixel, a left edge at 12.34 mm starts at pixel 123.
    const int x = int(std::floor(paperMm.left() / mmPerPixel));
    const int y = int(std::floor(paperMm.top() / mmPerPixel));
    // With -gray and -singlefile the output is this prefix plus ".pgm", without a page number.
    // Each call therefore overwrites the picture of the one before.
    const QString prefix = folder + "/piece";
    run(PdfToPpm,
        {"-f", QString::number(page), "-l", QString::number(page), "-r", QString::number(dpi), "-x", QString::number(x),
         "-y", QString::number(y), "-W", QString::number(int(std::ceil(paperMm.width() / mmPerPixel))), "-H",
         QString::number(int(std::ceil(paperMm.height() / mmPerPixel))), "-gray", "-singlefile", pdf, prefix});
    const QImage image(prefix + ".pgm");
    // The start values lie outside the picture, so the first ink pixel replaces all four. A right
    // edge still at -1 means that no ink was found.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (qGray(image.pixel(column, row)) < 128) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    if (right < 0)
        return {};
    // The window's corner is added back to give positions on the paper. The +1 counts the last
    // pixel in full: ink from pixel 10 to 19 is 10 pixels or 1 mm wide.
    return QRectF((x + left) * mmPerPixel, (y + top) * mmPerPixel, (right + 1 - left) * mmPerPixel,
                  (bottom + 1 - top) * mmPerPixel);
}

class RibFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The file is closed when it goes out of scope, so the program that is given the path finds
    // the complete content.
    QString written(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir folder;
};

// Without stock or washout a rib is as long as its chord: every page shows
// the check bar at 100 mm, and the root rib measures its 250 mm.
TEST_F(RibFilesTest, PdfPagesShowTheCheckBarAndTrueChords)
{
    if (!QFile::exists(PdfToPpm))
        GTEST_SKIP() << "poppler-utils are not installed";
    const std::vector<Rib> ribs = makeRibs(plainPanel(), taperedSections());
    const QPageLayout pageLayout = ribsPageLayout(ribs, "A4");
    EXPECT_EQ(pageLayout.orientation(), QPageLayout::Landscape); // the 250 mm root rib fits only across
    const QString pdf = written("ribs.pdf", ribsPdf(ribs, "Panel", pageLayout));
    const RibPageLayout layout(pageLayout.paintRect(QPageLayout::Millimeter).size(), ribs);
    ASSERT_GT(layout.pageCount(), 1);
    ASSERT_LE(layout.pageCount(), 4);
    // The layout counts from the corner of the printable area, while the rendered page counts from
    // the corner of the paper. The margin moves the one into the other.
    const QPointF margin = pageLayout.paintRect(QPageLayout::Millimeter).topLeft();
    const QLineF bar = layout.frame().checkBar().translated(margin);
    for (int page = 1; page <= layout.pageCount(); ++page) {
        // A band only 0.2 mm high along the bar keeps other drawing out of the measurement. It
        // begins 2 mm before the bar and is 104 mm long, so a bar somewhat longer than 100 mm
        // would show.
        const QRectF strip(bar.x1() - 2, bar.y1() - 0.1, 104, 0.2);
        EXPECT_NEAR(inkIn(pdf, page, strip, folder.path()).width() - 0.2, 100, 0.2) << "page " << page;
    }
    const RibPageLayout::Piece& root = layout.pieces().front();
    ASSERT_EQ(root.rib, 0u);
    const QRectF bounds = boundsOf({ribs[0].outline});
    // bottom() is the larger y of a QRectF, which is the upper side of the rib, as its y grows
    // upwards while that of the page grows downwards. The extra 1 mm on each side leaves room for
    // the pen.
    const QRectF onPage = QRectF(layout.toPage(root, {bounds.left(), bounds.bottom()}),
                                 layout.toPage(root, {bounds.right(), bounds.top()}))
                              .translated(margin)
                              .adjusted(-1, -1, 1, 1);
    // The line is centred on the outline and sticks out by half its width at both ends, so one
    // full pen width is taken off.
    EXPECT_NEAR(inkIn(pdf, 1, onPage, folder.path()).width() - outlinePenMm, 250, 0.2);
}

// A rib longer than the page is tiled over pages of its own; the ribs that
// fit still share pages.
TEST_F(RibFilesTest, OnlyARibLongerThanThePageIsTiled)
{
    WingPanel panel = plainPanel();
    panel.rootChordMm = 400;
    panel.tipChordMm = 120;
    const std::vector<Rib> ribs = makeRibs(panel, taperedSections());
    const RibPageLayout layout(QSizeF(277, 190), ribs);
    std::map<std::size_t, int> pagesOf;
    std::set<int> sharedPages;
    std::size_t whole = 0;
    for (const RibPageLayout::Piece& piece : layout.pieces()) {
        ++pagesOf[piece.rib];
        // A rib counts as fitting with 4 mm to spare: one of 273 mm just fills the 277 mm and
        // stays whole, while one of 273.1 mm must be tiled.
        EXPECT_EQ(piece.tiles.has_value(), boundsOf({ribs[piece.rib].outline}).width() + 4 > 277) << piece.rib;
        if (!piece.tiles) {
            sharedPages.insert(piece.page);
            ++whole;
        }
    }
    EXPECT_EQ(pagesOf[0], 2);
    EXPECT_EQ(pagesOf[11], 1);
    EXPECT_GT(whole, 2u);
    // Fewer different pages than whole ribs means that at least two of them share a page.
    EXPECT_LT(sharedPages.size(), whole);
}

struct DxfReadBack {
    std::map<QString, std::vector<Polygon>> polylines; // by layer
    std::map<QString, int> texts;                      // by layer
    bool allClosed = true;
};

// Reads the file with ezdxf, so the writer is checked against an independent reader. The script
// prints the polylines and the layers of the texts as JSON, which is then sorted by layer.
DxfReadBack readDxf(const QString& path)
{
    const QString script =
        QStringLiteral("import ezdxf, json, sys\n"
                       "doc = ezdxf.readfile(sys.argv[1])\n"
                       "out = {'lines': [], 'texts': []}\n"
                       "for e in doc.modelspace():\n"
                       "    if e.dxftype() == 'LWPOLYLINE':\n"
                       "        out['lines'].append({'layer': e.dxf.layer, 'closed': e.closed,\n"
                       "                             'points': [[p[0], p[1]] for p in e.get_points('xy')]})\n"
                       "    elif e.dxftype() == 'TEXT':\n"
                       "        out['texts'].append(e.dxf.layer)\n"
                       "print(json.dumps(out))\n");
    const QJsonObject json = QJsonDocument::fromJson(run(Python, {"-c", script, path})).object();
    DxfReadBack result;
    for (const QJsonValue& line : json["lines"].toArray()) {
        Polygon corners;
        for (const QJsonValue& point : line["points"].toArray())
            corners.emplace_back(point[0].toDouble(), point[1].toDouble());
        result.polylines[line["layer"].toString()].push_back(corners);
        // A single open polyline turns the flag false for the rest of the file.
        result.allClosed = result.allClosed && line["closed"].toBool();
    }
    for (const QJsonValue& layer : json["texts"].toArray())
        ++result.texts[layer.toString()];
    return result;
}

// The example panel on a 600 x 400 mm sheet: twelve closed rib outlines on
// the cutting layer, as made, inside the sheet, and twelve labels.
TEST_F(RibFilesTest, DxfReadsBackAsTheRibsOnTheSheet)
{
    WingPanel panel = builtPanel();
    panel.holes = {{55, 45}};
    const std::vector<Rib> ribs = makeRibs(panel, taperedSections());
    const RibSheetLayout layout(QSizeF(600, 400), ribs);
    ASSERT_EQ(layout.sheetCount(), 1);
    const DxfReadBack read = readDxf(written("ribs.dxf", ribsDxf(ribs, layout)));
    EXPECT_TRUE(read.allClosed);
    EXPECT_EQ(read.texts.at("LABEL"), 12);
    ASSERT_EQ(read.polylines.at("SHEET").size(), 1u);
    const std::vector<Polygon>& cut = read.polylines.at("CUT");
    ASSERT_EQ(cut.size(), 24u); // each rib and its hole
    // Runs through the cutting layer in file order, which must follow the placements, with each
    // outline directly before its hole. A writer that groups the holes differently fails here.
    std::size_t next = 0;
    for (const RibSheetLayout::Placement& placement : layout.placements()) {
        std::vector<Polygon> expected{placed(ribs[placement.rib].outline, placement)};
        expected.push_back(placed(ribs[placement.rib].holes.front(), placement));
        for (const Polygon& polygon : expected) {
            const Polygon& got = cut[next++];
            // Has to stop the test on a mismatch, because the loop below indexes both polygons by
            // the same number.
            ASSERT_EQ(got.size(), polygon.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(got[i].x(), polygon[i].x(), 0.01);
                EXPECT_NEAR(got[i].y(), polygon[i].y(), 0.01);
            }
            EXPECT_TRUE(QRectF(0, 0, 600, 400).contains(boundsOf({got})));
        }
    }
    EXPECT_FALSE(anyEdgesCross(cut));
}

TEST_F(RibFilesTest, SvgHoldsEveryRibAndLabel)
{
    const std::vector<Rib> ribs = makeRibs(builtPanel(), taperedSections());
    // A sheet this small cannot take all twelve ribs, so the counts also cover output spread over
    // several sheets.
    const RibSheetLayout layout(QSizeF(300, 200), ribs);
    EXPECT_GT(layout.sheetCount(), 1);
    QXmlStreamReader xml(ribsSvg(ribs, layout, "Panel"));
    std::map<QString, int> counts;
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Remembers the id of the group opened last, and the shapes that follow are counted under
        // it, for example as "CUT/path". The built panel has no holes, so that count is one for
        // each rib.
        if (xml.name() == QLatin1String("g"))
            group = xml.attributes().value("id").toString();
        else if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("text"))
            ++counts[group + "/" + xml.name().toString()];
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(counts["CUT/path"], 12);
    EXPECT_EQ(counts["LABEL/text"], 12);
    EXPECT_EQ(counts["SHEET/path"], layout.sheetCount());
}

TEST(RibSheetTest, SheetSizesAndRibsTooLargeAreRefused)
{
    EXPECT_EQ(parseSheetSize("600x400"), QSizeF(600, 400));
    EXPECT_EQ(parseSheetSize(" 812.5 X 300 "), QSizeF(812.5, 300));
    // In turn: no height, an empty height, a width that is no number, a third part, a width that
    // is too small and a negative one.
    for (const char* text : {"600", "600x", "ax400", "600x400x2", "10x400", "-600x400"})
        EXPECT_THROW(parseSheetSize(text), RibsError) << text;
    const std::vector<Rib> ribs = makeRibs(plainPanel(), taperedSections());
    // The 250 mm root rib is wider than the 200 mm sheet and is refused, although it would fit
    // along the 400 mm side if turned.
    EXPECT_THROW(RibSheetLayout(QSizeF(200, 400), ribs), RibsError);
}

} // namespace
