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

// The same settings on a renewed image of the same size draw the same
// pixels and leave the same canvas state (a renewed canvas starts from
// none), so browsing from section to section puts the background back
// instead of laying out its grid and labels again.
void PlotPanel::drawBackground(const SettingsStore& store)
{
    const std::optional<QStringList> settings = cacheableSettings(store);
    if (settings && lastBackground_ && lastBackground_->settings == *settings &&
        lastBackground_->size == image_->size() && lastBackground_->drawing.pixels.size() == image_->surfaceSize()) {
        image_->restore(lastBackground_->drawing);
        return;
    }
    lastBackground_.reset();
    paintBackground(store);
    if (settings)
        lastBackground_ = DrawnBackground{image_->size(), *settings, image_->snapshot()};
}

// The settings a background is kept by; none when it cannot be kept: the
// image has been drawn on, or the store cannot be read (the drawing then
// fails as it should, after what it drew first).
std::optional<QStringList> PlotPanel::cacheableSettings(const SettingsStore& store) const
{
    if (!image_->isFresh())
        return std::nullopt;
    try {
        return backgroundSettingTexts(store);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// On a renewed image an opaque background replaces every pixel, so the
// surface is not made white first.
void PlotPanel::paintBackground(const SettingsStore& store)
{
    const auto coverage = backgroundCoversPlot(store) ? PlotCanvas::Coverage::Whole : PlotCanvas::Coverage::Part;
    PlotCanvas canvas(*image_, coverage);
    drawPlotBackground(canvas.painter(), image_->width(), image_->height(), store);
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
