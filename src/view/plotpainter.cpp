#include "view/plotpainter.h"

#include "base/errors.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "view/viewtexts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QRegion>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The appearance rows the background is drawn with; the contour (row 3)
// and row 5 are not part of it.
constexpr int kFillRow = 1;
constexpr int kGridRow = 2;
constexpr int kMiddleLineRow = 4;
constexpr int kBackgroundRows[] = {kFillRow, kGridRow, kMiddleLineRow};

// A one-pixel pen that keeps the style of the painter's current pen; a fresh
// painter without a pen starts solid.
QPen plotPenFrom(const QPen& current)
{
    QPen pen(current.color(), 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(current.style() == Qt::NoPen ? Qt::SolidLine : current.style());
    return pen;
}

void setPenFromStore(QPainter& painter, const SettingsStore& store, int row)
{
    QPen pen = plotPenFrom(painter.pen());
    pen.setColor(readStoredColor(store, Appearance::colorValueName(row)));
    applyStoredPenStyle(store, Appearance::styleValueName(row), pen);
    painter.setPen(pen);
}

// The fill brush. A solid fill also backs the texts and the gaps of dashed
// lines with its colour; a hatched one leaves both transparent, so only the
// hatch lines cover what lay under them.
QBrush fillBrushFromStore(QBrush brush, const SettingsStore& store)
{
    if (brush.style() == Qt::NoBrush)
        brush.setStyle(Qt::SolidPattern);
    brush.setColor(readStoredColor(store, Appearance::colorValueName(kFillRow)));
    ApplyBrushStyle(store, Appearance::styleValueName(kFillRow), brush);
    return brush;
}

// The brush a painter starts with before any drawing set one.
QBrush startBrush()
{
    return QBrush(Qt::white, Qt::SolidPattern);
}

void setFillFromStore(QPainter& painter, const SettingsStore& store)
{
    const QBrush brush = fillBrushFromStore(painter.brush(), store);
    painter.setBrush(brush);
    painter.setBackground(QBrush(brush.color()));
    painter.setBackgroundMode(brush.style() == Qt::SolidPattern ? Qt::OpaqueMode : Qt::TransparentMode);
}

void drawLine(QPainter& painter, QPoint from, QPoint to)
{
    PlotPen pen(painter);
    pen.moveTo(from);
    pen.lineTo(to);
}

QString percentText(int tens)
{
    return QString::number(tens) + QStringLiteral("0 %");
}

// Grid lines above and below the middle line with their labels, one grid
// spacing apart while they stay inside the half-height. Returns the distance
// the loop ended with, which places the chord labels.
int drawHorizontalGrid(QPainter& painter, int width, int m, int s10)
{
    int d = s10;
    if (s10 <= 0)
        return d; // narrower than 20 pixels: the loop would never end
    for (int k = 1; d < m; d += s10, ++k) {
        drawLine(painter, QPoint(0, m - d), QPoint(width, m - d));
        writePlotText(painter, QPoint(10, m - d), percentText(k));
        drawLine(painter, QPoint(0, m + d), QPoint(width, m + d));
        writePlotText(painter, QPoint(10, m + d), QStringLiteral("-- ") + percentText(k));
    }
    return d;
}

} // namespace

PlotMapping::PlotMapping(int width, int height) : W(width), H(height), A(width - 10), M(height / 2) {}

void PlotMapping::throwUnmappable()
{
    throw InvalidOperationError(::ViewTexts::tr("Invalid floating point operation"));
}

QFont plotFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setStyleStrategy(QFont::NoAntialias); // crisp one-colour text, like the lines
    return font;
}

void preparePlotPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(plotFont());
    painter.setPen(plotPenFrom(QPen(Qt::black)));
    painter.setBrush(startBrush());
}

bool backgroundCoversPlot(const SettingsStore& store)
{
    const QBrush brush = fillBrushFromStore(startBrush(), store);
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

void drawPlotBackground(QPainter& painter, int width, int height, const SettingsStore& store)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(plotFont());

    setFillFromStore(painter, store);
    painter.fillRect(QRect(0, 0, width, height), painter.brush());

    const int a = width - 10;
    const int s5 = a / 5;
    const int s10 = a / 10;
    const int m = height / 2;

    setPenFromStore(painter, store, kMiddleLineRow);
    drawLine(painter, QPoint(0, m), QPoint(width, m));

    setPenFromStore(painter, store, kGridRow);
    for (int i = 1; i <= 4; ++i)
        drawLine(painter, QPoint(s5 * i + 5, 0), QPoint(s5 * i + 5, height));

    const int d = drawHorizontalGrid(painter, width, m, s10);
    for (int i = 1; i <= 4; ++i)
        writePlotText(painter, QPoint(s5 * i, m - d + s10), percentText(2 * i));
}

QStringList backgroundSettingTexts(const SettingsStore& store)
{
    // A stored text never holds a zero character, so a missing value stays
    // apart from every stored one (an empty text included).
    const QString missing(QChar(0));
    QStringList texts{store.readFailed() ? QStringLiteral("unreadable") : QStringLiteral("read")};
    for (int row : kBackgroundRows) {
        texts << store.readText(Appearance::Section, Appearance::colorValueName(row), missing)
              << store.readText(Appearance::Section, Appearance::styleValueName(row), missing);
    }
    return texts;
}

void writePlotText(QPainter& painter, QPoint topLeft, const QString& text)
{
    painter.save();
    painter.setPen(QPen(Qt::black));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    painter.restore();
}

PlotPen::PlotPen(QPainter& painter, EndPixel endPixel) : painter_(painter), endPixel_(endPixel) {}

PlotPen::~PlotPen()
{
    if (penReplaced_ && painter_.isActive() && painter_.pen() == squarePen_)
        painter_.setPen(originalPen_);
}

// Qt's aliased line covers both end pixels with a square cap (and drops
// the one with the larger coordinate with a flat cap, whatever the
// direction), so the stroke is drawn with both and the end pixel taken out.
void PlotPen::lineTo(QPoint p)
{
    const QPoint from = pos_;
    pos_ = p;
    if (from == p)
        return;
    if (QImage* image = plainImage())
        drawRestoringEnd(*image, from, p);
    else
        drawClipped(from, p);
}

// The painter's image when strokes can go straight onto it: pixels one for
// one (no transformation), aliased, and whole bytes per pixel.
QImage* PlotPen::plainImage() const
{
    if (endPixel_ != EndPixel::Automatic || painter_.testRenderHint(QPainter::Antialiasing))
        return nullptr;
    QPaintDevice* device = painter_.device();
    if (!device || device->devType() != QInternal::Image ||
        painter_.deviceTransform().type() != QTransform::TxNone)
        return nullptr;
    QImage* image = static_cast<QImage*>(device);
    const int depth = image->depth();
    return depth >= 8 && depth % 8 == 0 && depth <= 128 ? image : nullptr;
}

// Sets the square-cap twin of the painter's pen, once for as long as the
// painter keeps it.
void PlotPen::useSquareCap()
{
    const QPen& current = painter_.pen();
    if (penReplaced_ && current == squarePen_)
        return;
    originalPen_ = current;
    squarePen_ = current;
    squarePen_.setCapStyle(Qt::SquareCap);
    penReplaced_ = true;
    painter_.setPen(squarePen_);
}

// The raster engine paints into the image's own pixel buffer at once, so the
// end pixel is read before the stroke and written back after it, in that
// same buffer.
void PlotPen::drawRestoringEnd(QImage& image, QPoint from, QPoint to)
{
    useSquareCap();
    if (!image.rect().contains(to)) {
        painter_.drawLine(from, to);
        return;
    }
    const auto bytes = static_cast<size_t>(image.depth() / 8);
    uchar* pixel = const_cast<uchar*>(image.constScanLine(to.y())) + bytes * static_cast<size_t>(to.x());
    uchar saved[16];
    std::memcpy(saved, pixel, bytes);
    painter_.drawLine(from, to);
    std::memcpy(pixel, saved, bytes);
}

void PlotPen::drawClipped(QPoint from, QPoint to)
{
    constexpr int reach = 1 << 24; // far beyond any surface, small enough to scale
    QRegion keep(QRect(QPoint(-reach, -reach), QPoint(reach, reach)));
    keep -= QRegion(to.x(), to.y(), 1, 1);
    painter_.save();
    QPen pen = painter_.pen();
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setClipRegion(keep, Qt::IntersectClip);
    painter_.drawLine(from, to);
    painter_.restore();
}

void applyContourPen(QPainter& painter, const SettingsStore& store)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    setPenFromStore(painter, store, 3);
}
