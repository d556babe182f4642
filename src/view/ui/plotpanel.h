#pragma once

#include <QFrame>

class PlotImageWidget;
class PointTables;

// The panel under the tabs that shows the plot: it holds the plot image,
// which fills its area inside the bevel and is made anew for every load.
class PlotPanel : public QFrame {
    Q_OBJECT
public:
    explicit PlotPanel(QWidget* parent = nullptr);

    // A new white image of the panel's current inner size, replacing the old one.
    void renewImage();
    PlotImageWidget* image() const { return image_; }

    // Paints the background over the whole image with the current settings.
    void drawBackground();
    // Background and closed outline again from the hidden table, without
    // reading the file; the surface is first brought to the image's size.
    void redraw(const PointTables& tables);

private:
    PlotImageWidget* image_ = nullptr;
};
