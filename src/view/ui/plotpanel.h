#pragma once

#include "view/ui/plotimage.h"

#include <QFrame>
#include <QStringList>

#include <optional>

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
    // On a renewed image of the size and settings of the last one the
    // background drawn then is put back instead.
    void drawBackground();
    void drawBackground(const SettingsStore& store);   // with settings already opened
    // Background and closed outline again from the hidden table, without
    // reading the file; the surface is first brought to the image's size.
    void redraw(const PointTables& tables);

private:
    // A background drawn on a renewed image, with what it was drawn from.
    struct DrawnBackground {
        QSize size;   // the image widget's
        QStringList settings;
        PlotImageWidget::Snapshot drawing;
    };
    std::optional<QStringList> cacheableSettings(const SettingsStore& store) const;
    void paintBackground(const SettingsStore& store);

    PlotImageWidget* image_ = nullptr;
    std::optional<DrawnBackground> lastBackground_;
};
