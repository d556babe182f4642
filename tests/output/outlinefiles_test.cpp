/*
 * Writes a cambered outline and its inset to SVG and DXF, reads the files back with separate
 * readers and compares corners, closing and millimetre scale. The fixture makes a new temporary
 * folder and drawing for each test, so no test sees another's files. Further tests cover the
 * choice of format by extension, writes that must fail, and section names that would break the XML
 * if copied as they are. The DXF test needs a Python with the ezdxf module.
 */
#include "base/errors.h"
#include "output/outlinefiles.h"
#include "output/outputerror.h"
#include "outlinechecks.h"
#include "svgreadback.h"
#include "support/testprinting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const char* const Python = "/usr/bin/python3";

// ezdxf, an independent DXF reader, lists every polyline of model space.
ReadBack readDxf(const QString& path)
{
    // An entity that is no LWPOLYLINE is still listed, with its type as the layer and closed set
    // to False, so a stray line or text in the file fails the checks on layers and closing instead
    // of going unnoticed.
    const QString script = QStringLiteral(
        "import ezdxf, json, sys\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "out = {'units': doc.header.get('$INSUNITS', 0), 'lines': []}\n"
        "for e in doc.modelspace():\n"
        "    if e.dxftype() == 'LWPOLYLINE':\n"
        "        out['lines'].append({'layer': e.dxf.layer, 'closed': e.closed,\n"
        "                             'points': [[p[0], p[1]] for p in e.get_points('xy')]})\n"
        "    else:\n"
        "        out['lines'].append({'layer': e.dxftype(), 'closed': False, 'points': []})\n"
        "print(json.dumps(out))\n");
    QProcess python;
    python.start(Python, {"-c", script, path});
    // Also false when Python could not be started. The checks here do not end the function, as
    // gtest's fatal ones need a void function; without output the JSON is empty, no outline is
    // returned, and the caller's check on the number of outlines stops the test.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject json = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    ReadBack result;
    result.units = json["units"].toInt();
    for (const QJsonValue& line : json["lines"].toArray()) {
        Polygon corners;
        for (const QJsonValue& point : line["points"].toArray())
            corners.emplace_back(point[0].toDouble(), point[1].toDouble());
        result.outlines.push_back(corners);
        result.layers.push_back(line["layer"].toString());
        // One open line makes this false for good, whatever follows it.
        result.allClosed = result.allClosed && line["closed"].toBool();
    }
    return result;
}

// Compares corner by corner at the same index, so the order and the starting corner must be kept
// as well as the shape. The fatal check on the size prevents reading past the shorter polygon; it
// leaves only this helper, and the calling test goes on.
void expectSameCorners(const Polygon& read, const Polygon& written, double tolerance)
{
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_NEAR(read[i].x(), written[i].x(), tolerance) << "corner " << i;
        EXPECT_NEAR(read[i].y(), written[i].y(), tolerance) << "corner " << i;
    }
}

class OutlineFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A cambered sample at a large chord, where rounding shows first.
        const SectionFile section = readSectionFile(samplesDir() + "/Data/naca4412.dat");
        drawing = makeOutlineDrawing("NACA 4412", section.points, 1234.567, 2.5);
        // written() takes the front of the insets, which must not be empty. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_EQ(drawing.insets.size(), 1u);
    }

    // The outline comes first and the inset second, the order in which the tests expect them in a
    // file.
    std::vector<Polygon> written() const { return {drawing.outline, drawing.insets.front()}; }

    QTemporaryDir folder;
    OutlineDrawing drawing;
};

TEST_F(OutlineFilesTest, SvgReadsBackAsClosedPathsInMillimetres)
{
    const QString path = folder.filePath("rib.svg");
    writeOutlineFile(path, drawing);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    const ReadBack read = readSvg(svg);

    // The document's size in mm is the viewBox's: one unit is one millimetre.
    EXPECT_EQ(read.width, QString::number(read.viewBox.width()) + "mm");
    EXPECT_EQ(read.height, QString::number(read.viewBox.height()) + "mm");
    const QRectF outline = boundsOf({drawing.outline});
    // In SVG y grows downwards, so the outline's box is mirrored before the comparison: its top is
    // minus the largest y. A box from y = -20 to 120 becomes one from -120 to 20, with the same
    // height of 140.
    EXPECT_TRUE(read.viewBox.contains(QRectF(outline.left(), -outline.bottom(), outline.width(), outline.height())));

    ASSERT_EQ(read.outlines.size(), 2u);
    EXPECT_TRUE(read.allClosed);
    // Nothing is mirrored here, so readSvg has to give its corners in the drawing's own y
    // direction.
    for (std::size_t i = 0; i < 2; ++i)
        expectSameCorners(read.outlines[i], written()[i], 0.01);

    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBoxF(), read.viewBox);
}

TEST_F(OutlineFilesTest, DxfReadsBackAsClosedPolylinesInMillimetres)
{
    // The upper-case extension takes the case-blind choice of format through a real write.
    const QString path = folder.filePath("rib.DXF");
    writeOutlineFile(path, drawing);
    const ReadBack read = readDxf(path);
    EXPECT_EQ(read.units, 4); // millimetres
    ASSERT_EQ(read.outlines.size(), 2u);
    EXPECT_EQ(read.layers, (std::vector<QString>{"OUTLINE", "INSET"}));
    EXPECT_TRUE(read.allClosed);
    for (std::size_t i = 0; i < 2; ++i)
        expectSameCorners(read.outlines[i], written()[i], 0.01);
}

TEST_F(OutlineFilesTest, FormatFollowsTheExtension)
{
    struct Case {
        const char* name;
        std::optional<OutlineFormat> format;
    };
    // Only the last extension counts, in either case: f.svg.txt is refused although it holds .svg,
    // and the bare name svg has no extension at all.
    const Case cases[] = {{"a.svg", OutlineFormat::Svg}, {"b.SVG", OutlineFormat::Svg},  {"c.dxf", OutlineFormat::Dxf},
                          {"d.Dxf", OutlineFormat::Dxf}, {"e.pdf", std::nullopt},        {"svg", std::nullopt},
                          {"f.svg.txt", std::nullopt}};
    for (const Case& c : cases) {
        if (c.format)
            EXPECT_EQ(outlineFormatFor(c.name), *c.format) << c.name;
        else
            EXPECT_THROW(outlineFormatFor(c.name), OutputError) << c.name;
    }
}

TEST_F(OutlineFilesTest, AFailedWriteLeavesNothingBehind)
{
    const QString blocker = folder.filePath("plain");
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(blocker).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir("taken.svg");
    // Three ways to fail: the parent folder does not exist, the parent is a plain file, and the
    // target itself is a folder.
    for (const QString& path : {folder.filePath("missing/rib.svg"), blocker + "/rib.dxf", folder.filePath("taken.svg")}) {
        try {
            writeOutlineFile(path, drawing);
            ADD_FAILURE() << "no error writing " << path.toStdString();
        } catch (const SaveError& error) {
            EXPECT_TRUE(error.message().startsWith("Cannot save \"")) << error.message().toStdString();
        }
    }
    // The listing is sorted by name, so it can be compared as a whole. A partly written or helper
    // file would show up as an extra entry.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"plain", "taken.svg"}));
    EXPECT_TRUE(QDir(folder.filePath("taken.svg")).isEmpty());

    // A good write replaces an older file in one piece.
    const QString path = folder.filePath("rib.svg");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Long older content, so that any of it left behind the new text would spoil the XML.
    old.write(QByteArray(100000, 'x'));
    old.close();
    writeOutlineFile(path, drawing);
    EXPECT_EQ(readSvg([&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }()).outlines.size(), 2u);
}

struct TitleCase {
    // Becomes part of the gtest name, so it must be unique in the suite and made of letters and
    // digits.
    std::string name;
    QString sectionName;
    QString title; // what a reader finds in the title
};

class SvgTitleTest : public ::testing::TestWithParam<TitleCase> {};

// Whatever the name line holds, the SVG is well-formed XML that a browser
// or a cutter opens, and the name is the title's text, nothing more.
TEST_P(SvgTitleTest, NameIsTextOfAWellFormedDocument)
{
    const std::vector<SectionPoint> points = readSectionFile(samplesDir() + "/Data/naca0012.dat").points;
    const QByteArray svg = outlineSvg(makeOutlineDrawing(GetParam().sectionName, points, 100, 0));

    QXmlStreamReader xml(svg);
    QStringList elements;
    QString title;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            elements << xml.name().toString();
            // By default readElementText raises an error on a child element, so a name whose
            // markup became real elements fails the hasError check below.
            if (xml.name() == QLatin1String("title"))
                title = xml.readElementText();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << svg.toStdString();
    EXPECT_EQ(title, GetParam().title);
    // There is a single path because the drawing is made with an inset of 0. A script element let
    // in by the name would appear in this list.
    EXPECT_EQ(elements, (QStringList{"svg", "title", "desc", "path"}));
    // XML allows this sequence only as the end of a CDATA section, so one that comes from a name
    // has to be escaped.
    EXPECT_FALSE(svg.contains("]]>"));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without the fill, dark ones could be counted as ink
    // though nothing was drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 200;
    EXPECT_GT(ink, 0) << "the outline is drawn";
}

// The title differs from the name only where XML 1.0 cannot hold a character: U+0007, U+000C, NUL,
// a lone surrogate and U+FFFE are dropped. The tab stays, and so does the emoji, whose two
// surrogates form a valid pair.
const TitleCase titleCases[] = {
    {"Ampersand", "Fage & Collins 1", "Fage & Collins 1"},
    {"MarkupInTheName", "</title><script>alert(1)</script>", "</title><script>alert(1)</script>"},
    {"ControlCharacters", QString::fromUtf8("bell\x07 tab\t form\x0c nul") + QChar(0) + "end",
     QString::fromUtf8("bell tab\t form nulend")},
    {"EndOfCdata", "a ]]> b <![CDATA[ c", "a ]]> b <![CDATA[ c"},
    {"QuotesAndApostrophes", "\"NACA\" 'x' \u00e9\u00df", "\"NACA\" 'x' \u00e9\u00df"},
    {"LoneSurrogateAndNonCharacter", QString("x") + QChar(0xD800) + QChar(0xFFFE) + "y" + QString::fromUtf8("\U0001F600"),
     QString("xy") + QString::fromUtf8("\U0001F600")},
};

INSTANTIATE_TEST_SUITE_P(Names, SvgTitleTest, ::testing::ValuesIn(titleCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
