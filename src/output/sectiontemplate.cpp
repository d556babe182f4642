/*
 * Draws a section outline at true scale over as many pages as it needs, on a paged device or as
 * PDF bytes. makeSectionTemplate checks the options and computes the geometry once; templateLayout
 * then splits the content over pages from the printable size and contentBounds(). paintTemplate
 * scales the painter to millimetres and has a TemplatePage draw each page, with section
 * coordinates going through the layout to reach the paper. templatePdf takes the same path with a
 * PDF writer on a memory buffer, whose page layout must be set before painting.
 */
#include "output/sectiontemplate.h"

#include "output/outputerror.h"
#include "output/outputtexts.h"
#include "output/skininset.h"
#include "output/templatelayout.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>

namespace {

constexpr double contentMarginMm = 2;   // room for the strokes around the outline
constexpr double gridStepMm = 10;
constexpr double markRadiusMm = 2;      // alignment marks at the joins of pages
constexpr double markLengthMm = 8;
constexpr double pdfMarginMm = 10;
constexpr int pdfResolution = 1200;

QString lengthText(double mm)
{
    return QLocale().toString(mm, 'g', 10);
}

// Paints one page of the template on a painter whose units are millimetres
// of the printable area.
class TemplatePage {
public:
    TemplatePage(QPainter& painter, const SectionTemplate& sectionTemplate, const TemplateLayout& layout, int page)
        : painter_(painter), template_(sectionTemplate), layout_(layout), page_(page)
    {
    }

    // The grid goes first so that the chord line and outlines lie on top of it. The clip holds
    // only up to restore(): join marks are centred on the edges of the drawing area and would lose
    // their outer halves under it, and the header and check bar have areas of their own.
    void paint()
    {
        painter_.save();
        painter_.setClipRect(layout_.drawingArea());
        if (template_.options.grid)
            paintGrid();
        if (template_.options.chordLine)
            paintChordLine();
        paintOutlines();
        painter_.restore();
        paintJoinMarks();
        paintHeader();
        paintCheckBar();
    }

private:
    QPointF onPage(QPointF sectionMm) const { return layout_.toPage(page_, sectionMm); }

    QPainterPath pagePath(const Polygon& polygon) const
    {
        // front() needs a polygon with at least one point. closeSubpath() draws the closing edge,
        // which a Polygon only implies.
        QPainterPath path(onPage(polygon.front()));
        for (std::size_t i = 1; i < polygon.size(); ++i)
            path.lineTo(onPage(polygon[i]));
        path.closeSubpath();
        return path;
    }

    // Grid lines at whole multiples of 10 mm from the leading edge and the
    // chord line, so that they continue across the joins.
    void paintGrid()
    {
        const QRectF area = layout_.drawingArea();
        const QPointF from = layout_.toSection(page_, area.topLeft());
        // On the page y runs downwards, in the section upwards, so "from" holds the smallest x and
        // the largest y, "to" the largest x and the smallest y. That is why the second loop runs
        // from to.y() up to from.y().
        const QPointF to = layout_.toSection(page_, area.bottomRight());
        painter_.setPen(millimetrePen(QColor(170, 170, 170), 0.1));
        // Starts at the first multiple of the step inside the page: an edge at 183 mm gives
        // ceil(18.3) * 10 = 190.
        for (double x = std::ceil(from.x() / gridStepMm) * gridStepMm; x <= to.x(); x += gridStepMm)
            painter_.drawLine(QLineF(onPage({x, from.y()}), onPage({x, to.y()})));
        for (double y = std::ceil(to.y() / gridStepMm) * gridStepMm; y <= from.y(); y += gridStepMm)
            painter_.drawLine(QLineF(onPage({from.x(), y}), onPage({to.x(), y})));
    }

    void paintChordLine()
    {
        painter_.setPen(millimetrePen(Qt::black, 0.15, Qt::DashDotLine));
        // Drawn at full length on each page, as the outlines are below; the clip set in paint()
        // keeps the part that belongs to the page.
        painter_.drawLine(QLineF(onPage({0, 0}), onPage({template_.options.chordMm, 0})));
    }

    void paintOutlines()
    {
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(millimetrePen(Qt::black, outlinePenMm));
        painter_.drawPath(pagePath(template_.outline));
        painter_.setPen(millimetrePen(Qt::black, outlinePenMm, Qt::DashLine));
        for (const Polygon& inset : template_.insets)
            painter_.drawPath(pagePath(inset));
    }

    // A register mark (circle and cross) on both edges of every overlap
    // strip, on both pages of the join: laid on top of each other, the marks
    // of the two pages put the outline together again.
    void paintRegisterMark(QPointF centre)
    {
        // The arms reach 4 mm from the centre, 2 mm beyond the circle.
        painter_.drawEllipse(centre, markRadiusMm, markRadiusMm);
        painter_.drawLine(QLineF(centre.x() - markLengthMm / 2, centre.y(), centre.x() + markLengthMm / 2, centre.y()));
        painter_.drawLine(QLineF(centre.x(), centre.y() - markLengthMm / 2, centre.x(), centre.y() + markLengthMm / 2));
    }

    void paintJoinMarks()
    {
        const QRectF area = layout_.drawingArea();
        const double overlap = TemplateLayout::overlapMm;
        // Half a mark's length, so that the marks nearest the corners keep their arms within the
        // area along the strip.
        const double inset = markLengthMm / 2;
        painter_.setPen(millimetrePen(Qt::black, 0.15));
        painter_.setBrush(Qt::NoBrush);
        // Each join adds both edges of its overlap strip, and each edge gets a mark near either
        // end, so a join has four marks and a page joined left and right has eight. A page without
        // joins leaves the lists empty and draws none.
        std::vector<double> columnsX;
        if (layout_.joinsLeft(page_))
            columnsX.insert(columnsX.end(), {area.left(), area.left() + overlap});
        if (layout_.joinsRight(page_))
            columnsX.insert(columnsX.end(), {area.right() - overlap, area.right()});
        for (double x : columnsX)
            for (double y : {area.top() + inset, area.bottom() - inset})
                paintRegisterMark({x, y});
        std::vector<double> rowsY;
        if (layout_.joinsAbove(page_))
            rowsY.insert(rowsY.end(), {area.top(), area.top() + overlap});
        if (layout_.joinsBelow(page_))
            rowsY.insert(rowsY.end(), {area.bottom() - overlap, area.bottom()});
        for (double y : rowsY)
            for (double x : {area.left() + inset, area.right() - inset})
                paintRegisterMark({x, y});
    }

    // The texts printed on the pages stay in English in every language: the
    // template is a file the program writes, the same whatever the desktop.
    QString details() const
    {
        // Thickness and skin appear only when they are set, for example "Chord 200 mm, thickness
        // 110 %, skin 2 mm".
        QStringList parts{QStringLiteral("Chord %1 mm").arg(lengthText(template_.options.chordMm))};
        if (template_.thicknessPercent)
            parts << QStringLiteral("thickness %1 %").arg(lengthText(*template_.thicknessPercent));
        if (template_.options.skinMm > 0)
            parts << QStringLiteral("skin %1 mm").arg(lengthText(template_.options.skinMm));
        return parts.join(QStringLiteral(", "));
    }

    QString pageNumber() const
    {
        // Pages, columns and rows count from 0 inside and from 1 on paper. The second line is
        // added only when there are several rows, as the page number alone gives the place in a
        // single row.
        QString text = QStringLiteral("%1 / %2").arg(page_ + 1).arg(layout_.pageCount());
        if (layout_.rows() > 1)
            text += QStringLiteral("\ncolumn %1, row %2").arg(layout_.column(page_) + 1).arg(layout_.row(page_) + 1);
        return text;
    }

    void paintHeader()
    {
        const QRectF header = layout_.headerArea();
        painter_.setPen(Qt::black);
        // The name takes the upper half of the header and the details the lower half, while the
        // page number has the full height on the right for its possible second line.
        const QRectF top(header.left(), header.top(), header.width(), header.height() / 2);
        const QRectF below = top.translated(0, header.height() / 2);
        drawTemplateText(painter_, top, Qt::AlignLeft | Qt::AlignVCenter, template_.sectionName,
                         templateFont(12, true));
        drawTemplateText(painter_, below, Qt::AlignLeft | Qt::AlignTop, details(), templateFont(9));
        drawTemplateText(painter_, header, Qt::AlignRight | Qt::AlignTop, pageNumber(), templateFont(12, true));
    }

    void paintCheckBar() { paintTemplateCheckBar(painter_, layout_); }

    // These are references, so a page object must not outlive what it was given; paintTemplate()
    // uses it as a temporary within one statement.
    QPainter& painter_;
    const SectionTemplate& template_;
    const TemplateLayout& layout_;
    int page_;
};

} // namespace

// A cosmetic pen would take its width in device pixels. This one scales with the painter, so at
// 1200 dpi a width of 0.1 mm is about 4.7 dots.
QPen millimetrePen(const QColor& color, double widthMm, Qt::PenStyle style)
{
    QPen pen(color, widthMm, style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(false);
    return pen;
}

QFont templateFont(double points, bool bold)
{
    QFont font(QStringLiteral("SansSerif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void drawTemplateText(QPainter& painter, const QRectF& rectMm, int flags, const QString& text, const QFont& font)
{
    // A font size in points is already converted for the device's resolution, so under the
    // millimetre scale the text would be enlarged a second time, some 47 times at 1200 dpi. The
    // rectangle is therefore mapped to device units first and the text drawn without a transform;
    // restore() brings the scale and the old font back.
    const QRectF rect = painter.transform().mapRect(rectMm);
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void paintTemplateCheckBar(QPainter& painter, const TemplateLayout& layout)
{
    const QLineF bar = layout.checkBar();
    painter.setPen(millimetrePen(Qt::black, 0.2, Qt::SolidLine));
    painter.drawLine(bar);
    const double tick = TemplateLayout::checkBarTickMm;
    // Rounded, since a quotient just below a whole number would lose the last tick if it were cut
    // off.
    const int ticks = static_cast<int>(std::lround(TemplateLayout::checkBarMm / tick));
    const QFont labelFont = templateFont(7);
    // Runs to ticks inclusive, as a bar of n steps has n + 1 marks. Every fifth mark, from 0 on,
    // is longer and carries its distance in millimetres below the bar.
    for (int i = 0; i <= ticks; ++i) {
        const double x = bar.x1() + i * tick;
        const bool major = i % 5 == 0;
        painter.drawLine(QLineF(x, bar.y1(), x, bar.y1() - (major ? 4 : 2.5)));
        if (major)
            drawTemplateText(painter, QRectF(x - 10, bar.y1() + 0.5, 20, 4), Qt::AlignHCenter | Qt::AlignTop,
                             QString::number(i * tick, 'f', 0), labelFont);
    }
    // The caption takes what is left between the bar and the right edge of the printable area, and
    // wraps where that is narrow.
    const QRectF caption(bar.x2() + 6, bar.y1() - 4, layout.printableSize().width() - bar.x2() - 6, 8);
    drawTemplateText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QStringLiteral("Check bar: 100 mm when printed at true scale"), labelFont);
}

QRectF SectionTemplate::contentBounds() const
{
    QRectF bounds = boundsOf({outline});
    // The chord's rectangle has no height but still counts in united(), which ignores a rectangle
    // only when width and height are both 0.
    if (options.chordLine)
        bounds = bounds.united(QRectF(0, 0, options.chordMm, 0));
    return bounds.adjusted(-contentMarginMm, -contentMarginMm, contentMarginMm, contentMarginMm);
}

SectionTemplate makeSectionTemplate(const QString& sectionName, const std::vector<SectionPoint>& points,
                                    std::optional<double> thicknessPercent, const TemplateOptions& options)
{
    checkChord(options.chordMm);
    checkSkin(options.skinMm);
    SectionTemplate result;
    // The thickness is only noted for the header text. The points must already be scaled to it, as
    // loadSection() does for the command line.
    result.sectionName = sectionName;
    result.thicknessPercent = thicknessPercent;
    result.options = options;
    result.outline = outlineAtChord(points, options.chordMm, sectionName);
    result.insets = checkedSkinInset(result.outline, options.skinMm, sectionName);
    return result;
}

TemplateLayout templateLayout(const SectionTemplate& sectionTemplate, const QPageLayout& pageLayout)
{
    // The size inside the margins, in millimetres: A4 upright with margins of 10 mm gives 190 by
    // 277.
    return TemplateLayout(pageLayout.paintRect(QPageLayout::Millimeter).size(), sectionTemplate.contentBounds());
}

void paintTemplate(QPagedPaintDevice& device, const SectionTemplate& sectionTemplate)
{
    const TemplateLayout layout = templateLayout(sectionTemplate, device.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        throw OutputError(OutputTexts::tr("Cannot begin printing the template."));
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < layout.pageCount(); ++page) {
        // begin() already provides the first page, so three pages need two calls of newPage().
        if (page > 0 && !device.newPage()) {
            painter.end();
            throw OutputError(OutputTexts::tr("Cannot begin page %1 of the template.").arg(page + 1));
        }
        // Without the reset the scale would multiply from page to page. At 1200 dpi it is 1200 /
        // 25.4, about 47.24 device units to the millimetre.
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
        TemplatePage(painter, sectionTemplate, layout, page).paint();
    }
    // Ended explicitly, because the painter's destructor would end it without reporting a failure.
    if (!painter.end())
        throw OutputError(OutputTexts::tr("Cannot finish printing the template."));
}

QByteArray templatePdf(const SectionTemplate& sectionTemplate, const QPageLayout& pageLayout)
{
    // Declared before the writer, so that it is destroyed after it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(pdfResolution);
    writer.setPageLayout(pageLayout);
    writer.setTitle(sectionTemplate.sectionName);
    writer.setCreator(QStringLiteral("Vendrel"));
    paintTemplate(writer, sectionTemplate);
    // The PDF is complete here, since paintTemplate() has ended the painter and with it the
    // document.
    return buffer.data();
}

QPageLayout templatePageLayout(const QString& paperName, bool landscape)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        // Names are compared with Qt's own keys without regard to case, so "a4" finds A4. Custom
        // is skipped, as it names no particular size.
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(paperName, Qt::CaseInsensitive) == 0)
            return QPageLayout(QPageSize(pageId), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(pdfMarginMm, pdfMarginMm, pdfMarginMm, pdfMarginMm), QPageLayout::Millimeter);
    }
    throw OutputError(OutputTexts::tr("'%1' is not a paper size (try A4, A3 or Letter).").arg(paperName));
}
