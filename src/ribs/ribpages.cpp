/*
 * Sets ribs out on printable pages and paints them at true size, to a paged device or into PDF
 * bytes. The layout is worked out completely in its constructor, as pieces that each tie a rib or
 * one tile of it to a page, and painting then only reads it page by page. Page coordinates are
 * millimetres with y downwards, while ribs have y upwards; toPage is the one place where whole
 * ribs are flipped. Pieces name ribs by index, so painting needs the same ribs in the same order
 * as the layout was made from.
 */
#include "ribs/ribpages.h"

#include "output/outputerror.h"
#include "output/sectiontemplate.h"
#include "ribs/ribstexts.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {

constexpr int pdfResolution = 1200;
constexpr double labelPoints = 8;

// In the rib's own coordinates y goes upwards, so the rectangle's bottom() is the rib's highest
// point and top() its lowest. toPage relies on this.
QRectF paddedBounds(const Rib& rib)
{
    const double m = RibPageLayout::marginMm;
    return boundsOf({rib.outline}).adjusted(-m, -m, m, m);
}

} // namespace

// The frame gets a dummy 1 x 1 mm drawing because only its page areas and check bar are used; the
// pieces place the ribs.
RibPageLayout::RibPageLayout(QSizeF printableMm, const std::vector<Rib>& ribs) : frame_(printableMm, QRectF(0, 0, 1, 1))
{
    const QRectF area = frame_.drawingArea();
    QPointF cursor = area.topLeft();
    double rowHeight = 0;
    int page = -1; // the page being filled, none yet
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        // Pushed for every rib, tiled or not, so that bounds_ can be indexed by rib; placeTiled
        // reads this entry, so it must come first.
        bounds_.push_back(paddedBounds(ribs[i]));
        const QSizeF box = boxSize(ribs[i]);
        // The width test leaves out the label's minimum width, so a short rib is not tiled merely
        // because its label box is wider than the page. The height test includes the label band.
        if (bounds_.back().width() > area.width() || box.height() > area.height()) {
            placeTiled(i);
            // The next whole rib then starts a page after the tiles instead of going back to the
            // page before them, which keeps the ribs in order.
            page = -1;
            continue;
        }
        if (page >= 0 && cursor.x() + box.width() > area.right()) {
            cursor = QPointF(area.left(), cursor.y() + rowHeight);
            rowHeight = 0;
        }
        // Tested after the row break, which may have moved the cursor down. A box too tall for
        // what is left of the page also moves on from the middle of a row; on a fresh page it
        // fits, as larger ones were tiled above.
        if (page < 0 || cursor.y() + box.height() > area.bottom()) {
            page = pageCount_++;
            cursor = area.topLeft();
            rowHeight = 0;
        }
        pieces_.push_back({i, page, cursor, std::nullopt, 0});
        cursor.rx() += box.width();
        rowHeight = std::max(rowHeight, box.height());
    }
    if (pageCount_ > TemplateLayout::maximumPages)
        throw OutputError(
            ::RibsTexts::tr("The ribs would take %1 pages; at most %2 are printed. Choose a larger paper.")
                .arg(pageCount_)
                .arg(TemplateLayout::maximumPages));
}

QSizeF RibPageLayout::boxSize(const Rib& rib)
{
    const QRectF bounds = paddedBounds(rib);
    return QSizeF(std::max(bounds.width(), labelWidthMm), bounds.height() + labelMm);
}

// Each tile takes a new page of its own. The piece keeps an index into tiled_, not a pointer,
// because the vector may move its elements as it grows.
void RibPageLayout::placeTiled(std::size_t index)
{
    tiled_.emplace_back(frame_.printableSize(), bounds_[index]);
    const TemplateLayout& tiles = tiled_.back();
    for (int tile = 0; tile < tiles.pageCount(); ++tile)
        pieces_.push_back({index, pageCount_++, QPointF(), tiled_.size() - 1, tile});
}

QPointF RibPageLayout::toPage(const Piece& piece, QPointF ribMm) const
{
    if (piece.tiles)
        return tiled_[*piece.tiles].toPage(piece.tile, ribMm);
    const QRectF& bounds = bounds_[piece.rib];
    // The rib's highest point lands just under the label band: with topLeft.y 20 and
    // bounds.bottom() 22, a point at y = 20 goes to 20 + 5 + 22 - 20 = 27.
    return QPointF(piece.topLeft.x() + ribMm.x() - bounds.left(),
                   piece.topLeft.y() + labelMm + bounds.bottom() - ribMm.y());
}

QRectF RibPageLayout::labelArea(const Piece& piece) const
{
    return QRectF(piece.topLeft, QSizeF(std::max(bounds_[piece.rib].width(), labelWidthMm), labelMm));
}

namespace {

// The polygon must have at least one point, as front() is read unchecked.
QPainterPath pagePath(const RibPageLayout& layout, const RibPageLayout::Piece& piece, const Polygon& polygon)
{
    QPainterPath path(layout.toPage(piece, polygon.front()));
    for (std::size_t i = 1; i < polygon.size(); ++i)
        path.lineTo(layout.toPage(piece, polygon[i]));
    path.closeSubpath();
    return path;
}

void paintPiece(QPainter& painter, const RibPageLayout& layout, const RibPageLayout::Piece& piece, const Rib& rib)
{
    painter.save();
    // Every tile draws the whole outline, so the clip cuts it to this page's share; save and
    // restore keep the clip off the header and check bar painted later. A tiled rib has its label
    // in the header instead.
    if (piece.tiles)
        painter.setClipRect(layout.frame().drawingArea());
    else
        drawTemplateText(painter, layout.labelArea(piece), Qt::AlignLeft | Qt::AlignVCenter, rib.label,
                         templateFont(labelPoints));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(millimetrePen(Qt::black, outlinePenMm));
    painter.drawPath(pagePath(layout, piece, rib.outline));
    for (const Polygon& hole : rib.holes)
        painter.drawPath(pagePath(layout, piece, hole));
    painter.restore();
}

// The header: the title and, for a page of a tiled rib, that rib's label;
// the page number at the right.
void paintHeader(QPainter& painter, const RibPageLayout& layout, int page, const QString& title,
                 const QString& ribLabel)
{
    const QRectF header = layout.frame().headerArea();
    const QRectF top(header.left(), header.top(), header.width(), header.height() / 2);
    painter.setPen(Qt::black);
    drawTemplateText(painter, top, Qt::AlignLeft | Qt::AlignVCenter, title, templateFont(12, true));
    drawTemplateText(painter, top.translated(0, header.height() / 2), Qt::AlignLeft | Qt::AlignTop, ribLabel,
                     templateFont(9));
    drawTemplateText(painter, header, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(layout.pageCount()), templateFont(12, true));
}

void paintPage(QPainter& painter, const RibPageLayout& layout, int page, const std::vector<Rib>& ribs,
               const QString& title)
{
    // A page of a tiled rib holds that one piece only, so there is never more than one label to
    // show.
    QString tiledLabel;
    for (const RibPageLayout::Piece& piece : layout.pieces()) {
        if (piece.page != page)
            continue;
        paintPiece(painter, layout, piece, ribs[piece.rib]);
        if (piece.tiles)
            tiledLabel = ribs[piece.rib].label;
    }
    paintHeader(painter, layout, page, title, tiledLabel);
    paintTemplateCheckBar(painter, layout.frame());
}

} // namespace

QPageLayout ribsPageLayout(const std::vector<Rib>& ribs, const QString& paperName)
{
    const QPageLayout portrait = templatePageLayout(paperName, false);
    const QPageLayout landscape = templatePageLayout(paperName, true);
    const auto pages = [&](const QPageLayout& layout) {
        return RibPageLayout(layout.paintRect(QPageLayout::Millimeter).size(), ribs).pageCount();
    };
    return pages(landscape) < pages(portrait) ? landscape : portrait;
}

void paintRibPages(QPagedPaintDevice& device, const std::vector<Rib>& ribs, const QString& title)
{
    const RibPageLayout layout(device.pageLayout().paintRect(QPageLayout::Millimeter).size(), ribs);
    QPainter painter;
    if (!painter.begin(&device))
        throw OutputError(::RibsTexts::tr("Cannot begin printing the ribs."));
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < layout.pageCount(); ++page) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on.
        if (page > 0 && !device.newPage()) {
            painter.end();
            throw OutputError(::RibsTexts::tr("Cannot begin page %1 of the ribs.").arg(page + 1));
        }
        // scale() multiplies onto the current transform, so without the reset the scale would grow
        // with each page. At 1200 dpi one millimetre becomes 1200 / 25.4, about 47.2 dots.
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
        paintPage(painter, layout, page, ribs, title);
    }
    if (!painter.end())
        throw OutputError(::RibsTexts::tr("Cannot finish printing the ribs."));
}

QByteArray ribsPdf(const std::vector<Rib>& ribs, const QString& title, const QPageLayout& pageLayout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(pdfResolution);
    writer.setPageLayout(pageLayout);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vendrel"));
    // The painter is ended inside this call, which completes the document, so the buffer is whole
    // when it is read below.
    paintRibPages(writer, ribs, title);
    return buffer.data();
}
