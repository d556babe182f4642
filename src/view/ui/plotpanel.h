#pragma once

#include <QFrame>

class PlotImageWidget;
class PointTables;
class SettingsStore;

// The panel under the tabs that shows the plot: it holds the plot image,
// which fills its area inside the bevel and is made anew for every load.
class PlotPanel : public QFrame {
    Q_OBJECT
public:
    explicit PlotPanel(QWidget* parent = nullptr);

    // A white image of the panel's current inner size, with no canvas state
    // kept from the last drawing.
    void renewImage();
    PlotImageWidget* image() const { return image_; }

    // Paints the background over the whole image with the current settings.
    void drawBackground();
    void drawBackground(const SettingsStore& store);   // with settings already opened
    // Background and closed outline again from the hidden table, without
    // reading the file; the surface is first brought to the image's size.
    void redraw(const PointTables& tables);

private:
    PlotImageWidget* image_ = nullptr;
};
