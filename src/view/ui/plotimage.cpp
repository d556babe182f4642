#include "plotimage.h"

#include "view/plotpainter.h"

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
    if (surface_.size() != size().expandedTo(QSize(1, 1)))
        surface_ = whiteSurface(size());
}

void PlotImageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(QPoint(0, 0), surface_);
    Q_UNUSED(event);
}

PlotCanvas::PlotCanvas(PlotImageWidget& image) : image_(image), painter_(&image.surface_)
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
