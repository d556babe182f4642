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

    QImage& surface() { return whitened(); }
    const QImage& surface() const { return whitened(); }

    // Brings the surface to the widget's current size (a new white surface).
    void resizeSurfaceToWidget();
    // Starts the image afresh at geometry: a white surface of its size and a
    // canvas with no state kept, as a newly made image has. The surface's
    // memory is reused when its size stays, and it is only made white when
    // it is next used (unless a drawing that covers it all comes first).
    void renew(const QRect& geometry);

    // The pen, brush and background a drawing leaves for the next one.
    struct CanvasState {
        QPen pen;
        QBrush brush;
        QBrush background;
        Qt::BGMode mode = Qt::TransparentMode;
    };
    // What a drawing made: the surface's pixels and the canvas state it left.
    struct Snapshot {
        QImage pixels;
        CanvasState state;
    };
    // True while the image is as renew() left it: nothing drawn since.
    bool isFresh() const { return !prepared_; }
    QSize surfaceSize() const { return surface_.size(); }
    Snapshot snapshot() const;
    // Puts back what a drawing on an image of the same size made.
    void restore(const Snapshot& snapshot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PlotCanvas;

    QImage& whitened() const;

    // mutable: a surface waiting to be made white is still a white surface.
    mutable QImage surface_;
    mutable bool whitePending_ = false;
    bool prepared_ = false;
    CanvasState state_;
};

// One drawing session on a plot image: a painter on its surface that starts
// with the state the previous session left and hands it back at the end.
class PlotCanvas {
public:
    // Covering: the drawing will paint every pixel opaquely first, so a
    // renewed surface need not be made white before it.
    enum class Coverage { Part, Whole };

    explicit PlotCanvas(PlotImageWidget& image, Coverage coverage = Coverage::Part);
    ~PlotCanvas();
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    QPainter& painter() { return painter_; }

private:
    static QImage& surfaceFor(PlotImageWidget& image, Coverage coverage);

    PlotImageWidget& image_;
    QPainter painter_;
};
