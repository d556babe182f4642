#pragma once

#include <QImage>
#include <QWidget>

// The plot image: a drawing surface shown at its own size from the widget's
// top-left corner, never stretched. The surface gets the widget's size when
// the widget is made and starts white.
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
    QImage surface_;
};
