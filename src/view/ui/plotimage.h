#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

// The plot image: a drawing surface shown at its own size from the widget's
// top-left corner, never stretched. The surface gets the widget's size when
// the widget is made and starts white. Like a canvas, it keeps its pen, brush
// and background mode from one drawing to the next.
class PlotImageWidget : public QWidget {
    Q_OBJECT
public:
    PlotImageWidget(QWidget* parent, const QRect& geometry);

    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }

    // Brings the surface to the widget's current size (a new white surface).
    void resizeSurfaceToWidget();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PlotCanvas;
    struct CanvasState {
        QPen pen;
        QBrush brush;
        QBrush background;
        Qt::BGMode mode = Qt::TransparentMode;
    };

    QImage surface_;
    bool prepared_ = false;
    CanvasState state_;
};

// One drawing session on a plot image: a painter on its surface that starts
// with the state the previous session left and hands it back at the end.
class PlotCanvas {
public:
    explicit PlotCanvas(PlotImageWidget& image);
    ~PlotCanvas();
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    QPainter& painter() { return painter_; }

private:
    PlotImageWidget& image_;
    QPainter painter_;
};
