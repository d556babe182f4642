#include "output/sectiontemplate.h"
#include "output/templatelayout.h"
#include "outlinechecks.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The template's scale measured from the PDF file itself: poppler renders
// pieces of its pages to images and the lengths are read off the pixels.

namespace {

const char* const PdfToPpm = "/usr/bin/pdftoppm";
const char* const PdfToText = "/usr/bin/pdftotext";
const char* const PdfInfo = "/usr/bin/pdfinfo";
constexpr double defaultDpi = 600;

QByteArray run(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << " " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// One piece of a rendered page; positions in mm of the paper, origin at its
// top left corner.
class PagePiece {
public:
    PagePiece(const QString& pdf, int page, const QRectF& paperMm, const QString& folder, double dpi = defaultDpi)
        : mmPerPixel_(25.4 / dpi), origin_(std::floor(paperMm.left() / mmPerPixel_) * mmPerPixel_,
                                          std::floor(paperMm.top() / mmPerPixel_) * mmPerPixel_)
    {
        const QString prefix = folder + QStringLiteral("/piece");
        run(PdfToPpm, {"-f", QString::number(page), "-l", QString::number(page), "-r", QString::number(dpi), "-x",
                       QString::number(std::floor(paperMm.left() / mmPerPixel_)), "-y",
                       QString::number(std::floor(paperMm.top() / mmPerPixel_)), "-W",
                       QString::number(std::ceil(paperMm.width() / mmPerPixel_)), "-H",
                       QString::number(std::ceil(paperMm.height() / mmPerPixel_)), "-gray", "-singlefile", pdf,
                       prefix});
        image_.load(prefix + ".pgm");
        EXPECT_FALSE(image_.isNull());
    }

    // The centres of the ink runs met along a row or a column.
    std::vector<double> runsAlongRow(double yMm) const { return runs(true, row(yMm)); }
    std::vector<double> runsAlongColumn(double xMm, double belowYMm) const
    {
        std::vector<double> centres = runs(false, column(xMm));
        std::erase_if(centres, [&](double y) { return y < belowYMm; });
        return centres;
    }

    // From the left edge of the leftmost ink to the right edge of the
    // rightmost, and the same upwards.
    QRectF inkBounds() const
    {
        int left = image_.width(), right = -1, top = image_.height(), bottom = -1;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (ink(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0)
            return {};
        return QRectF(origin_.x() + left * mmPerPixel_, origin_.y() + top * mmPerPixel_,
                      (right + 1 - left) * mmPerPixel_, (bottom + 1 - top) * mmPerPixel_);
    }

private:
    bool ink(int x, int y) const { return qGray(image_.pixel(x, y)) < 128; }
    int row(double yMm) const { return static_cast<int>((yMm - origin_.y()) / mmPerPixel_); }
    int column(double xMm) const { return static_cast<int>((xMm - origin_.x()) / mmPerPixel_); }

    std::vector<double> runs(bool alongRow, int line) const
    {
        std::vector<double> centres;
        const int length = alongRow ? image_.width() : image_.height();
        int start = -1;
        for (int i = 0; i <= length; ++i) {
            const bool on = i < length && (alongRow ? ink(i, line) : ink(line, i));
            if (on && start < 0)
                start = i;
            if (!on && start >= 0) {
                const double centre = (start + i) / 2.0 * mmPerPixel_;
                centres.push_back(centre + (alongRow ? origin_.x() : origin_.y()));
                start = -1;
            }
        }
        return centres;
    }

    double mmPerPixel_;
    QPointF origin_;
    QImage image_;
};

class TemplatePdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        if (!QFile::exists(PdfToPpm) || !QFile::exists(PdfInfo))
            GTEST_SKIP() << "poppler-utils are not installed";
    }

    // A template of a NACA sample with nothing but the outline in the
    // drawing area, written to a PDF file.
    void makeTemplate(double chord, const QString& paper, bool landscape, long double listedChord = 1)
    {
        section = readSectionFile(samplesDir() + "/Data/naca4412.dat");
        for (SectionPoint& point : section.points)
            point = {point.x * listedChord, point.y * listedChord};
        TemplateOptions options;
        options.chordMm = chord;
        options.chordLine = false;
        options.grid = false;
        sectionTemplate = makeSectionTemplate("NACA 4412", section.points, 12.0, options);
        pageLayout = templatePageLayout(paper, landscape);
        pdf = folder.filePath("template.pdf");
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(templatePdf(sectionTemplate, pageLayout));
    }

    int pageCount()
    {
        const QString info = QString::fromUtf8(run(PdfInfo, {pdf}));
        const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // The page's text, without blanks: pdftotext spaces words as it sees fit.
    QString pageText(int page)
    {
        const QStringList pageRange{"-f", QString::number(page), "-l", QString::number(page)};
        return withoutBlanks(QString::fromUtf8(run(PdfToText, pageRange + QStringList{pdf, "-"})));
    }
    static QString withoutBlanks(QString text) { return text.remove(QRegularExpression("\\s")); }

    // From the printable area's millimetres to the paper's.
    QRectF onPaper(const QRectF& printableMm) const
    {
        return printableMm.translated(pageLayout.paintRect(QPageLayout::Millimeter).topLeft());
    }
    double paperX(double printableX) const { return printableX + pageLayout.paintRect(QPageLayout::Millimeter).left(); }
    double paperY(double printableY) const { return printableY + pageLayout.paintRect(QPageLayout::Millimeter).top(); }

    // Where the outline lies on a page, with room around it.
    QRectF outlineRegion(const TemplateLayout& layout, int page) const
    {
        const QRectF bounds = boundsOf({sectionTemplate.outline});
        const QRectF region = QRectF(layout.toPage(page, {bounds.left(), bounds.bottom()}),
                                     layout.toPage(page, {bounds.right(), bounds.top()}))
                                  .adjusted(-3, -3, 3, 3)
                                  .intersected(layout.drawingArea());
        return onPaper(region);
    }

    QTemporaryDir folder;
    SectionFile section;
    SectionTemplate sectionTemplate;
    QPageLayout pageLayout;
    QString pdf;
};

TEST_F(TemplatePdfTest, ChordAndCheckBarMeasureTrueOnTheSheet)
{
    makeTemplate(300, "A3", true);
    const TemplateLayout layout = templateLayout(sectionTemplate, pageLayout);
    ASSERT_EQ(pageCount(), 1);

    // The outline: its ink reaches half a pen width beyond the points.
    const QRectF ink = PagePiece(pdf, 1, outlineRegion(layout, 0), folder.path()).inkBounds();
    const QRectF points = boundsOf({outlineAtChord(section.points, 1, "")});
    const QRectF expected = boundsOf({sectionTemplate.outline});
    EXPECT_NEAR(points.width() * 300, 300, 1e-9);
    EXPECT_NEAR(ink.width() - outlinePenMm, expected.width(), 0.1);
    EXPECT_NEAR(ink.height() - outlinePenMm, expected.height(), 0.1);

    // The check bar: eleven ticks 10 mm apart, 100 mm from first to last.
    const QLineF bar = layout.checkBar();
    const PagePiece barPiece(pdf, 1, onPaper(QRectF(bar.x1() - 3, bar.y1() - 5, 106, 5.5)), folder.path());
    const std::vector<double> ticks = barPiece.runsAlongRow(paperY(bar.y1() - 1.5));
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_NEAR(ticks.back() - ticks.front(), 100, 0.1);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], 10, 0.1) << "tick " << i;
    EXPECT_NEAR(barPiece.inkBounds().width() - 0.2, 100, 0.1); // the bar line, round caps of 0.2 mm

    if (QFile::exists(PdfToText)) {
        const QString text = pageText(1);
        for (const QString expectedText : {"NACA 4412", "Chord 300 mm", "thickness 12 %", "1 / 1"})
            EXPECT_TRUE(text.contains(withoutBlanks(expectedText))) << expectedText.toStdString() << " in " << text.toStdString();
    }
}

// A 600 mm chord on A4 portrait goes over several pages. Laid on top of each
// other at their register marks, neighbouring pages show the same outline in
// the 10 mm overlap, and the taped outline is 600 mm long.
TEST_F(TemplatePdfTest, LongChordTilesOverPagesThatTapeTogether)
{
    makeTemplate(600, "A4", false);
    const TemplateLayout layout = templateLayout(sectionTemplate, pageLayout);
    const int pages = pageCount();
    const double stride = layout.drawingArea().width() - 10;
    const double needed = boundsOf({sectionTemplate.outline}).width();
    // As few pages as cover the chord: one fewer would not.
    ASSERT_GE(pages * stride + 10, needed);
    ASSERT_LT((pages - 1) * stride + 10, needed);
    ASSERT_EQ(pages, layout.pageCount());

    struct Page {
        std::unique_ptr<PagePiece> piece;
        std::vector<double> marks; // x of the register marks' upright lines
    };
    std::vector<Page> sheets;
    const QRectF area = onPaper(layout.drawingArea());
    for (int page = 1; page <= pages; ++page) {
        const QRectF outline = outlineRegion(layout, page - 1);
        const QRectF region(area.left() - 3, area.top(), area.width() + 6, outline.bottom() - area.top());
        auto piece = std::make_unique<PagePiece>(pdf, page, region, folder.path());
        const std::vector<double> marks = piece->runsAlongRow(area.top() + 7);
        sheets.push_back({std::move(piece), marks});
        // Two marks on each side that joins another page, 10 mm apart.
        const std::size_t joins = (page > 1) + (page < pages);
        ASSERT_EQ(sheets.back().marks.size(), 2 * joins) << "page " << page;
        for (std::size_t i = 0; i + 1 < marks.size(); i += 2)
            EXPECT_NEAR(marks[i + 1] - marks[i], 10, 0.1) << "page " << page;
    }

    double offset = 0; // where the current page's paper x = 0 lies on the taped sheet
    double leadingEdge = 0;
    for (int page = 0; page < pages; ++page) {
        const QRectF ink = sheets[page].piece->inkBounds();
        if (page == 0)
            leadingEdge = ink.left();
        if (page == pages - 1) {
            EXPECT_NEAR(offset + ink.right() - leadingEdge - outlinePenMm, needed, 0.15);
            break;
        }
        const Page& left = sheets[page];
        const Page& right = sheets[page + 1];
        const double leftStrip = left.marks[left.marks.size() - 2];
        const double rightStrip = right.marks[0];
        for (double u : {1.0, 3.0, 5.0, 7.0, 9.0}) {
            // Below the register marks, which stand in the strip too.
            const std::vector<double> a = left.piece->runsAlongColumn(leftStrip + u, area.top() + 10);
            const std::vector<double> b = right.piece->runsAlongColumn(rightStrip + u, area.top() + 10);
            ASSERT_EQ(a.size(), b.size()) << "join " << page + 1 << " at " << u << " mm";
            ASSERT_EQ(a.size(), 2u) << "the outline's upper and lower side";
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_NEAR(a[i], b[i], 0.1) << "join " << page + 1 << " at " << u << " mm";
        }
        offset += leftStrip - rightStrip;
    }

    if (QFile::exists(PdfToText)) {
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(pageText(page).contains(withoutBlanks(QStringLiteral("%1 / %2").arg(page).arg(pages))))
                << pageText(page).toStdString();
    }
}

// A section listed in millimetres (chord 175) printed at a 200 mm chord is
// the section at 200 mm: on as many pages as the section in chord units,
// and its chord measures 200 mm on the sheet.
TEST_F(TemplatePdfTest, SectionListedInMillimetresPrintsAtTheChosenChord)
{
    for (bool landscape : {false, true}) {
        makeTemplate(200, "A4", landscape);
        const int pagesInChordUnits = templateLayout(sectionTemplate, pageLayout).pageCount();
        makeTemplate(200, "A4", landscape, 175);
        EXPECT_EQ(templateLayout(sectionTemplate, pageLayout).pageCount(), pagesInChordUnits);
        EXPECT_EQ(pageCount(), pagesInChordUnits) << (landscape ? "landscape" : "portrait");
    }
    ASSERT_EQ(pageCount(), 1);
    const TemplateLayout layout = templateLayout(sectionTemplate, pageLayout);
    const QRectF ink = PagePiece(pdf, 1, outlineRegion(layout, 0), folder.path(), 254).inkBounds();
    EXPECT_NEAR(ink.width() - outlinePenMm, 200, 0.2);
    if (QFile::exists(PdfToText)) {
        EXPECT_TRUE(pageText(1).contains("Chord200mm")) << pageText(1).toStdString();
    }
}

} // namespace
