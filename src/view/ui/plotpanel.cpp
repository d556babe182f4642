#include "plotpanel.h"

#include "settings/settingsstore.h"
#include "view/outlinetracer.h"
#include "view/plotpainter.h"
#include "view/ui/plotimage.h"

#include <QVBoxLayout>

PlotPanel::PlotPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // The frame's own margins keep the bevel free; the image fills the rest.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// The image widget is made once and started afresh for every load: making a
// widget, laying it out and showing it again would cost more than the
// drawing of a small section.
void PlotPanel::renewImage()
{
    if (image_) {
        image_->renew(contentsRect());
        return;
    }
    image_ = new PlotImageWidget(this, contentsRect());
    layout()->addWidget(image_);
    image_->show();
}

void PlotPanel::drawBackground()
{
    drawBackground(SettingsStore());
}

// On a renewed image an opaque background replaces every pixel, so the
// surface is not made white first.
void PlotPanel::drawBackground(const SettingsStore& store)
{
    const auto coverage = backgroundCoversPlot(store) ? PlotCanvas::Coverage::Whole : PlotCanvas::Coverage::Part;
    PlotCanvas canvas(*image_, coverage);
    DrawBackground(canvas.painter(), image_->width(), image_->height(), store);
}

void PlotPanel::redraw(const PointTables& tables)
{
    const SettingsStore store;
    if (!image_)
        return;
    image_->resizeSurfaceToWidget();
    PlotCanvas canvas(*image_);
    drawPlotFromHiddenTable(canvas.painter(), image_->width(), image_->height(), tables, store);
}
