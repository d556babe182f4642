/*
 * Draws a wing panel's plan from the optional PanelPlan that setPlan stores and paintEvent reads.
 * Each paint works out one transform from board millimetres to pixels and hands it to the helpers,
 * so the lines, the end names and the scale bar share one scale. The transform is not kept between
 * paints, so it follows the widget's size at the time.
 */
#include "ribs/ui/panelplanview.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int marginPx = 24;
constexpr double scaleBarMm = 100;

} // namespace

PanelPlanView::PanelPlanView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("planView"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PanelPlanView::setPlan(std::optional<PanelPlan> plan)
{
    plan_ = std::move(plan);
    update();
}

QTransform PanelPlanView::boardToWidget() const
{
    // Bounds without width or height would mean a division by zero below, so they get the identity
    // too.
    if (!plan_ || plan_->bounds.width() <= 0 || plan_->bounds.height() <= 0)
        return {};
    const QRectF bounds = plan_->bounds;
    const QRectF room = QRectF(rect()).adjusted(marginPx, marginPx, -marginPx, -marginPx);
    // The tighter direction decides: a 520 × 420 widget leaves 472 × 372 inside the margins, so a
    // plan of 1000 × 200 mm gets min(0.472, 1.86) = 0.472 pixels per mm. The floor of 0 keeps a
    // widget smaller than its margins from mirroring the plan.
    const double scale = std::max(0.0, std::min(room.width() / bounds.width(), room.height() / bounds.height()));
    // Centred in the room; y grows aft of the leading edge, as it does down the widget.
    const QPointF offset(room.center().x() - scale * bounds.center().x(),
                         room.center().y() - scale * bounds.center().y());
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

void PanelPlanView::paintEvent(QPaintEvent*)
{
    if (!plan_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toWidget = boardToWidget();
    // The lines are mapped here instead of setting the transform on the painter, so pen widths and
    // text stay in pixels at any scale.
    const auto draw = [&](const QLineF& line) { painter.drawLine(toWidget.map(line)); };

    painter.setPen(QPen(QColor(150, 110, 60), 1));
    for (const QLineF& rib : plan_->ribs)
        draw(rib);
    painter.setPen(QPen(QColor(30, 80, 200), 1.5, Qt::DashLine));
    for (const QLineF& spar : plan_->spars)
        draw(spar);
    // The edges come last and so lie over the ends of the ribs.
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    draw(plan_->leadingEdge);
    draw(plan_->trailingEdge);
    paintEndNames(painter, toWidget);
    paintScaleBar(painter, toWidget.m11());
}

// "Root" and "Tip" under the plan, below the ends of the trailing edge.
void PanelPlanView::paintEndNames(QPainter& painter, const QTransform& toWidget) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    const double baseLine = toWidget.map(plan_->bounds.bottomLeft()).y() + metrics.height();
    const QString tip = tr("Tip");
    painter.drawText(QPointF(toWidget.map(plan_->trailingEdge.p1()).x(), baseLine), tr("Root"));
    // Moved left by its own width, so that the name ends at the tip instead of running past it.
    painter.drawText(QPointF(toWidget.map(plan_->trailingEdge.p2()).x() - metrics.horizontalAdvance(tip), baseLine),
                     tip);
}

void PanelPlanView::paintScaleBar(QPainter& painter, double pixelsPerMm) const
{
    const double length = scaleBarMm * pixelsPerMm;
    // At 0.472 pixels per mm the bar is 47.2 pixels long; one too short to read or too long for
    // the space between the margins is left out.
    if (length < 4 || length > width() - 2 * marginPx)
        return;
    const QPointF start(marginPx, marginPx / 2.0); // in the margin above the plan
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawLine(start, start + QPointF(length, 0));
    for (double x : {0.0, length})
        painter.drawLine(start + QPointF(x, -3), start + QPointF(x, 3));
    painter.drawText(QRectF(start.x() + length + 6, start.y() - 10, 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%1 mm").arg(scaleBarMm));
}
