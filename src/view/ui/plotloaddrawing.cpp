#include "view/ui/plotloaddrawing.h"

#include "view/ui/plotpanel.h"

PlotLoadDrawing::PlotLoadDrawing(PlotPanel& plot) : plot_(plot) {}

void PlotLoadDrawing::prepare()
{
    plot_.renewImage();
    plot_.drawBackground(store_);
}

OutlineTracer& PlotLoadDrawing::outline()
{
    PlotImageWidget& image = *plot_.image();
    canvas_.emplace(image);
    outline_.emplace(canvas_->painter(), image.width(), image.height(), store_);
    return *outline_;
}

// The canvas hands its state back to the image before the image is shown.
void PlotLoadDrawing::show()
{
    outline_.reset();
    canvas_.reset();
    if (plot_.image())
        plot_.image()->update();
}
