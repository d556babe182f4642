#pragma once

#include "output/templatelayout.h"
#include "ribs/ribgeometry.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;

// The ribs at true size on pages of one printable area (mm, origin at its
// top left, y downwards), each page with its header and the 100 mm check
// bar of a template. Ribs are set row by row in their order, as many on a
// page as fit with their labels above them; a rib longer or taller than a
// page's drawing area gets pages of its own, tiled as a template is.
class RibPageLayout {
public:
    // One rib on one page: set whole (tiles absent, topLeft the corner of
    // its box on the page) or one tile of a rib cut over several pages.
    struct Piece {
        std::size_t rib = 0;
        int page = 0;
        QPointF topLeft;
        std::optional<std::size_t> tiles; // index into the tiled layouts
        int tile = 0;
    };

    static constexpr double marginMm = 2;      // room for the strokes around a rib
    static constexpr double labelMm = 5;       // the band above a rib for its label
    static constexpr double labelWidthMm = 80; // a box is never narrower, so labels never run into each other

    // Throws OutputError when the page is too small for the check bar, or
    // when the ribs would take more than TemplateLayout::maximumPages pages.
    RibPageLayout(QSizeF printableMm, const std::vector<Rib>& ribs);

    int pageCount() const { return pageCount_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The frame of every page: header, drawing area, footer, check bar.
    const TemplateLayout& frame() const { return frame_; }

    // A point of the rib (mm, y upwards) on the piece's page.
    QPointF toPage(const Piece& piece, QPointF ribMm) const;
    // Where the rib's label goes on a page where it is set whole.
    QRectF labelArea(const Piece& piece) const;

private:
    static QSizeF boxSize(const Rib& rib);
    void placeTiled(std::size_t index);

    std::vector<QRectF> bounds_; // each rib's own bounds (y upwards)
    std::vector<TemplateLayout> tiled_;
    std::vector<Piece> pieces_;
    TemplateLayout frame_;
    int pageCount_ = 0;
};

// The page layout of A4 or another paper for the rib set: portrait or
// landscape, whichever takes fewer pages (portrait when even).
QPageLayout ribsPageLayout(const std::vector<Rib>& ribs, const QString& paperName);

// Paints every page on a printer, PDF writer or preview; title heads every
// page. Throws OutputError as RibPageLayout does, or when the device refuses.
void paintRibPages(QPagedPaintDevice& device, const std::vector<Rib>& ribs, const QString& title);

// The pages as a PDF document at 1200 dpi.
QByteArray ribsPdf(const std::vector<Rib>& ribs, const QString& title, const QPageLayout& pageLayout);
