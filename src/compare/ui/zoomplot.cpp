/*
 * Shows curves through a PlotView and turns wheel, drag and double click into changes of that
 * view. followsFit_ records whether the picture is still the fitted one: fitToCurves sets it,
 * zooming and dragging clear it, and resizing refits only while it is set. Changes made by
 * fitting, zooming or dragging are announced by viewChanged, and the place under the pointer by
 * pointerMoved.
 */
#include "compare/ui/zoomplot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// One notch of the wheel (120 eighths of a degree) zooms by this factor.
constexpr double kNotchFactor = 1.25;

} // namespace

ZoomPlot::ZoomPlot(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held, and pointerMoved with
    // them.
    setMouseTracking(true);
    setMinimumSize(240, 160);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    view_.setSize(size());
}

void ZoomPlot::setCurves(std::vector<PlotCurve> curves, bool refit)
{
    curves_ = std::move(curves);
    if (refit)
        fitToCurves();
    update();
}

void ZoomPlot::setAxes(PlotAxis x, PlotAxis y)
{
    view_.setAxes(std::move(x), std::move(y));
    update();
}

void ZoomPlot::fitToCurves()
{
    view_.setSize(size());
    view_.fit(curvesBounds(curves_));
    followsFit_ = true;
    update();
    emit viewChanged();
}

void ZoomPlot::zoomAt(QPointF pixel, double factor)
{
    view_.zoomAbout(pixel, factor);
    followsFit_ = false;
    update();
    emit viewChanged();
}

void ZoomPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintComparePlot(painter, view_, curves_);
}

void ZoomPlot::resizeEvent(QResizeEvent* event)
{
    // A fitted picture is fitted again; one the user zoomed or moved keeps
    // its middle and scale.
    view_.setSize(size());
    if (followsFit_)
        fitToCurves();
    QWidget::resizeEvent(event);
}

void ZoomPlot::wheelEvent(QWheelEvent* event)
{
    // A delta of 120 zooms by 1.25 and one of -240 by 0.64; a purely sideways turn gives 0 and is
    // ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomAt(event->position(), std::pow(kNotchFactor, notches));
    event->accept();
}

void ZoomPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void ZoomPlot::mouseMoveEvent(QMouseEvent* event)
{
    if (dragFrom_) {
        view_.panBy(event->position() - *dragFrom_);
        // Moves on with the pointer, so panBy gets steps: x going 100, 104, 110 pans by 4, then 6.
        dragFrom_ = event->position();
        followsFit_ = false;
        update();
        emit viewChanged();
    }
    // Comes after the pan, so the point is read from the moved view.
    emit pointerMoved(view_.toPoint(event->position()));
}

void ZoomPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragFrom_) {
        dragFrom_.reset();
        setCursor(Qt::CrossCursor);
    }
    QWidget::mouseReleaseEvent(event);
}

void ZoomPlot::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        fitToCurves();
}

void ZoomPlot::leaveEvent(QEvent* event)
{
    emit pointerMoved(std::nullopt);
    QWidget::leaveEvent(event);
}
