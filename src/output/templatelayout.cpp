/*
 * Works out how many overlapping pages a drawing needs and converts points between the drawing and
 * each page. The constructor checks the page, counts columns and rows and centres the content on
 * the taped sheet; the conversions then rely on those stored results. Both go through sheet
 * coordinates, which run across the joined pages from the top left with y downwards.
 */
#include "output/templatelayout.h"

#include "output/outputerror.h"
#include "output/outputtexts.h"

#include <cmath>

// n pages cover n * (pageLength - overlap) + overlap, and this is solved for n. For 400 mm on 190
// mm pages overlapping by 10, 390 / 180 = 2.17 gives 3 pages. The page must be longer than the
// overlap, or the divisor is not positive.
double pagesToCover(double length, double pageLength, double overlap)
{
    if (length <= pageLength)
        return 1;
    return std::ceil((length - overlap) / (pageLength - overlap));
}

namespace {

// Below 1e15 the count is written out in full; beyond that, three significant digits keep the
// message short.
QString pageCountText(double count)
{
    return count < 1e15 ? QString::number(count, 'f', 0) : QString::number(count, 'g', 3);
}

} // namespace

TemplateLayout::TemplateLayout(QSizeF printableMm, QRectF contentMm)
    : printable_(printableMm), content_(contentMm)
{
    const QRectF area = drawingArea();
    // The check bar starts 2 mm from the left edge, so the extra 4 mm leave the same gap on its
    // right. Drawing areas over two overlaps keep the divisor in pagesToCover positive.
    const bool fits = printable_.width() >= checkBarMm + 4 && area.width() > 2 * overlapMm
                      && area.height() > 2 * overlapMm;
    if (!fits)
        throw OutputError(OutputTexts::tr("The printable area of the page (%1 x %2 mm) is too small for a template.")
                              .arg(printable_.width(), 0, 'f', 0)
                              .arg(printable_.height(), 0, 'f', 0));
    const double columns = pagesToCover(content_.width(), area.width(), overlapMm);
    const double rows = pagesToCover(content_.height(), area.height(), overlapMm);
    // Tested while the counts are still doubles, because converting one too large for an int is
    // undefined. The negated form also rejects a NaN count.
    if (!(columns * rows <= maximumPages))
        throw OutputError(OutputTexts::tr("The template would take %1 pages (%2 across, %3 down); at most %4 are "
                                          "printed. Choose a smaller chord or a larger paper.")
                              .arg(pageCountText(columns * rows), pageCountText(columns), pageCountText(rows))
                              .arg(maximumPages));
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);

    // The content is centred on the sheet that the taped pages make.
    const double sheetWidth = (columns_ - 1) * (area.width() - overlapMm) + area.width();
    // Each page after the first adds its size less the overlap. Three columns of 190 mm make 2 *
    // 180 + 190 = 550 mm, so content 400 mm wide starts 75 mm in.
    const double sheetHeight = (rows_ - 1) * (area.height() - overlapMm) + area.height();
    contentOffset_ = QPointF((sheetWidth - content_.width()) / 2, (sheetHeight - content_.height()) / 2);
}

QRectF TemplateLayout::drawingArea() const
{
    return QRectF(0, headerMm, printable_.width(), printable_.height() - headerMm - footerMm);
}

QRectF TemplateLayout::headerArea() const
{
    return QRectF(0, 0, printable_.width(), headerMm);
}

QRectF TemplateLayout::footerArea() const
{
    return QRectF(0, printable_.height() - footerMm, printable_.width(), footerMm);
}

QLineF TemplateLayout::checkBar() const
{
    const double y = printable_.height() - footerMm / 2;
    return QLineF(2, y, 2 + checkBarMm, y);
}

// The section's y runs upwards, so bottom(), its greatest y, lands nearest the top of the sheet. A
// point at sheet x 185 on 190 mm wide pages appears at 185 on page 0 and at 5 on page 1, inside
// their shared strip. Points belonging to other pages come out beyond the drawing area; nothing is
// clipped here.
QPointF TemplateLayout::toPage(int page, QPointF sectionMm) const
{
    const QRectF area = drawingArea();
    const double sheetX = contentOffset_.x() + (sectionMm.x() - content_.left());
    const double sheetY = contentOffset_.y() + (content_.bottom() - sectionMm.y());
    return QPointF(area.left() + sheetX - column(page) * (area.width() - overlapMm),
                   area.top() + sheetY - row(page) * (area.height() - overlapMm));
}

// Undoes toPage step by step, so a change to one must be mirrored in the other.
QPointF TemplateLayout::toSection(int page, QPointF pageMm) const
{
    const QRectF area = drawingArea();
    const double sheetX = pageMm.x() - area.left() + column(page) * (area.width() - overlapMm);
    const double sheetY = pageMm.y() - area.top() + row(page) * (area.height() - overlapMm);
    return QPointF(sheetX - contentOffset_.x() + content_.left(), content_.bottom() - (sheetY - contentOffset_.y()));
}
