#pragma once

#include "ribs/panelplan.h"

#include <QTransform>
#include <QWidget>
#include <optional>

// The panel's plan drawn to scale: the same millimetres per pixel along the
// span and along the chord, the whole plan fitted inside the widget's margins.
// The root is on the left, the leading edge at the top; a bar above the plan
// shows 100 mm. Ribs are drawn in brown, spars dashed in blue, the edges in
// the text colour.
// Without a plan (the panel's numbers do not fit together) it stays empty.
class PanelPlanView : public QWidget {
    Q_OBJECT
public:
    explicit PanelPlanView(QWidget* parent = nullptr);

    void setPlan(std::optional<PanelPlan> plan);
    const std::optional<PanelPlan>& plan() const { return plan_; }

    // Board millimetres to the widget's pixels (identity without a plan).
    QTransform boardToWidget() const;

    QSize sizeHint() const override { return {520, 420}; }
    QSize minimumSizeHint() const override { return {200, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintEndNames(QPainter& painter, const QTransform& toWidget) const;
    void paintScaleBar(QPainter& painter, double pixelsPerMm) const;

    std::optional<PanelPlan> plan_;
};
