#include "plotimage.h"

#include "view/plotpainter.h"

#include <QPaintEvent>
#include <QRegion>

#include <cstring>

namespace {
QImage whiteSurface(QSize size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
}

PlotImageWidget::PlotImageWidget(QWidget* parent, const QRect& geometry) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlotImage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    surface_ = whiteSurface(geometry.size());
}

void PlotImageWidget::resizeSurfaceToWidget()
{
    if (surface_.size() != size().expandedTo(QSize(1, 1))) {
        surface_ = whiteSurface(size());
        whitePending_ = false;
    }
}

QImage& PlotImageWidget::whitened() const
{
    if (whitePending_) {
        surface_.fill(Qt::white);
        whitePending_ = false;
    }
    return surface_;
}

void PlotImageWidget::renew(const QRect& geometry)
{
    setGeometry(geometry);
    const QSize size = geometry.size().expandedTo(QSize(1, 1));
    if (surface_.size() != size)
        surface_ = QImage(size, QImage::Format_RGB32);
    whitePending_ = true;
    prepared_ = false;
    state_ = {};
    update();
}

PlotImageWidget::Snapshot PlotImageWidget::snapshot() const
{
    return {whitened().copy(), state_};
}

// The pixels are copied into the surface's own memory, which stays the
// surface's alone for the drawing that follows.
void PlotImageWidget::restore(const Snapshot& snapshot)
{
    if (surface_.size() != snapshot.pixels.size() || surface_.format() != snapshot.pixels.format())
        surface_ = QImage(snapshot.pixels.size(), snapshot.pixels.format());
    std::memcpy(surface_.bits(), snapshot.pixels.constBits(), std::size_t(surface_.sizeInBytes()));
    whitePending_ = false;
    state_ = snapshot.state;
    prepared_ = true;
    update();
}

// The surface covers the widget's top-left part; only what lies beyond it
// gets the window colour.
void PlotImageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = whitened();
    const QRegion uncovered = QRegion(event->rect()) - QRegion(image.rect());
    for (const QRect& part : uncovered)
        painter.fillRect(part, palette().window());
    painter.drawImage(QPoint(0, 0), image);
}

// A surface the drawing covers whole only has to exist; it is not whitened.
// The painter starts on the surface once it holds what it should.
QImage& PlotCanvas::surfaceFor(PlotImageWidget& image, Coverage coverage)
{
    if (coverage == Coverage::Whole && !image.prepared_ && image.surface_.size() == image.size()) {
        image.whitePending_ = false;
        return image.surface_;
    }
    return image.whitened();
}

PlotCanvas::PlotCanvas(PlotImageWidget& image, Coverage coverage)
    : image_(image), painter_(&surfaceFor(image, coverage))
{
    preparePlotPainter(painter_);
    if (image_.prepared_) {
        const auto& state = image_.state_;
        painter_.setPen(state.pen);
        painter_.setBrush(state.brush);
        painter_.setBackground(state.background);
        painter_.setBackgroundMode(state.mode);
    }
}

PlotCanvas::~PlotCanvas()
{
    image_.state_ = {painter_.pen(), painter_.brush(), painter_.background(), painter_.backgroundMode()};
    image_.prepared_ = true;
    image_.update();
}
