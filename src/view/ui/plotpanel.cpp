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

void PlotPanel::renewImage()
{
    delete image_;
    image_ = new PlotImageWidget(this, contentsRect());
    layout()->addWidget(image_);
    image_->show();
}

void PlotPanel::drawBackground()
{
    const SettingsStore store;
    PlotCanvas canvas(*image_);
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
