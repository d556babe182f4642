#pragma once

#include "settings/settingsstore.h"
#include "view/loaddrawing.h"
#include "view/outlinetracer.h"
#include "view/ui/plotimage.h"

#include <optional>

class PlotPanel;

// A load drawn on the plot panel: a new image with the background of the
// settings, the outline traced on it with the contour pen as the points are
// read, and the image shown when the load is over.
class PlotLoadDrawing : public LoadDrawing {
public:
    explicit PlotLoadDrawing(PlotPanel& plot);

    void prepare() override;
    OutlineTracer& outline() override;
    void show() override;

private:
    PlotPanel& plot_;
    const SettingsStore store_;
    std::optional<PlotCanvas> canvas_;
    std::optional<OutlineTracer> outline_;
};
