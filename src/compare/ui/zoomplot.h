#pragma once

#include "compare/plotview.h"

#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

// A plot of closed outlines in chord units with equal scales on both axes:
// the mouse wheel zooms about the pointer, a drag with the left button pans,
// a double-click fits every outline into view (and keeps them fitted as the
// plot changes size, until the next zoom or pan). The grid is labelled in % of
// chord at a step that suits the zoom. Where the pointer is goes out as
// pointerMoved, in chord units (absent once it leaves the plot).
class ZoomPlot : public QWidget {
    Q_OBJECT
public:
    explicit ZoomPlot(QWidget* parent = nullptr);

    // refit: fit the new outlines into view; otherwise the view stays.
    void setCurves(std::vector<PlotCurve> curves, bool refit);
    const std::vector<PlotCurve>& curves() const { return curves_; }
    const PlotView& view() const { return view_; }
    // How the grid is labelled (% of chord on both axes unless set).
    void setAxes(PlotAxis x, PlotAxis y);
    void fitToCurves();
    // What a wheel step does (public so that a benchmark or test can drive it).
    void zoomAt(QPointF pixel, double factor);

    QSize sizeHint() const override { return {560, 360}; }

signals:
    void pointerMoved(std::optional<QPointF> point);
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::vector<PlotCurve> curves_;
    PlotView view_;
    std::optional<QPointF> dragFrom_;
    // The view was fitted and not zoomed or panned since: a new size fits again.
    bool followsFit_ = true;
};
