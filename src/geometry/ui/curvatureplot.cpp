/*
 * Draws curvature curves with QPainter. The setters only store their input and schedule a repaint;
 * paintEvent then works out the rest afresh from curves_ and logarithmic_: plotArea gives the
 * frame in pixels, valueRange the upright range, and plotted turns a curvature into the value to
 * draw. Range and lines must both go through plotted, or the curves would be scaled against limits
 * of another kind.
 */
#include "geometry/ui/curvatureplot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kUpperColour(0, 70, 170);
const QColor kLowerColour(190, 40, 20);
const QColor kGridColour(225, 225, 225);
const QColor kAxisColour(120, 120, 120);
constexpr double kMargin = 6;
constexpr double kLabelWidth = 44;
constexpr double kLabelHeight = 16;

} // namespace

CurvaturePlot::CurvaturePlot(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

void CurvaturePlot::setCurves(std::vector<Curve> curves)
{
    curves_ = std::move(curves);
    update();
}

void CurvaturePlot::setLogarithmic(bool logarithmic)
{
    logarithmic_ = logarithmic;
    update();
}

double CurvaturePlot::plotted(double curvature) const
{
    if (!logarithmic_)
        return curvature;
    // Zero has no logarithm, so smaller sizes are raised to kSmallestLogCurvature: 0 and 0.001
    // both give -2. The sign is lost, so -100 gives 2.
    return std::log10(std::max(std::abs(curvature), kSmallestLogCurvature));
}

std::pair<double, double> CurvaturePlot::valueRange() const
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Curve& curve : curves_)
        for (const auto* surface : {&curve.curvature.upper, &curve.curvature.lower})
            for (const CurvatureSample& sample : *surface) {
                if (!std::isfinite(sample.curvature))
                    continue;
                low = std::min(low, plotted(sample.curvature));
                high = std::max(high, plotted(sample.curvature));
            }
    // With no finite sample low is still infinity and high minus infinity; 0 to 1 then keeps
    // toPixel's division valid.
    if (!(low <= high))
        return {0, 1};
    // Whole decades, at least one apart: values from -0.5 to 1.2 give -1 to 2, and a flat curve at
    // exactly 1 gives 1 to 2.
    if (logarithmic_)
        return {std::floor(low), std::max(std::ceil(high), std::floor(low) + 1)};
    // A constant curvature would make high - low zero, and toPixel divides by it.
    if (high - low < 1e-9)
        return {low - 1, high + 1};
    return {low, high};
}

QRectF CurvaturePlot::plotArea() const
{
    // The labels take the left side and the caption the bottom: a widget of 560 by 200 leaves an
    // area of 504 by 172 that starts at (50, 6).
    return QRectF(kMargin + kLabelWidth, kMargin, width() - 2 * kMargin - kLabelWidth,
                  height() - 2 * kMargin - kLabelHeight);
}

void CurvaturePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = plotArea();
    if (area.width() < 10 || area.height() < 10)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [low, high] = valueRange();
    const auto toPixel = [&](double x, double value) {
        return QPointF(area.left() + x * area.width(), area.bottom() - (value - low) / (high - low) * area.height());
    };

    // Grid: tenths of the chord across, the range's ends (and each power of ten) upright.
    painter.setPen(QPen(kGridColour, 0));
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(toPixel(i / 10.0, low), toPixel(i / 10.0, high));
    // The ends stand first, so they get their labels before the levels between them. For low -2
    // and high 1 the logarithmic scale adds -1 and 0.
    std::vector<double> levels{low, high};
    if (logarithmic_)
        for (double level = low + 1; level < high; ++level)
            levels.push_back(level);
    else if (low < 0 && high > 0)
        levels.push_back(0);
    painter.setPen(kAxisColour);
    std::vector<double> labelled;
    for (double level : levels) {
        const QPointF left = toPixel(0, level);
        painter.drawLine(left, toPixel(1, level));
        // A level too close to one already named (zero just above the lowest, say) keeps only its line.
        const auto crowds = [&](double other) { return std::fabs(toPixel(0, other).y() - left.y()) < kLabelHeight; };
        if (std::any_of(labelled.begin(), labelled.end(), crowds))
            continue;
        labelled.push_back(level);
        const QString text = logarithmic_ ? QStringLiteral("1e%1").arg(level) : QString::number(level, 'g', 3);
        painter.drawText(QRectF(0, left.y() - kLabelHeight / 2, kLabelWidth, kLabelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.drawText(QRectF(area.left(), area.bottom(), area.width(), kLabelHeight), Qt::AlignCenter,
                     logarithmic_ ? tr("|curvature| × chord against x/c") : tr("curvature × chord against x/c"));

    // The range covers each finite value, so the clip matters for samples whose x lies outside 0
    // to 1.
    painter.setClipRect(area);
    for (const Curve& curve : curves_) {
        for (const auto& [surface, colour] : {std::pair{&curve.curvature.upper, kUpperColour},
                                              std::pair{&curve.curvature.lower, kLowerColour}}) {
            QPen pen(colour, curve.dashed ? 1.0 : 1.5);
            pen.setStyle(curve.dashed ? Qt::DashLine : Qt::SolidLine);
            painter.setPen(pen);
            // A sample that is not finite is left out, and the line runs straight between its
            // neighbours.
            QPolygonF line;
            for (const CurvatureSample& sample : *surface)
                if (std::isfinite(sample.curvature))
                    line << toPixel(sample.x, plotted(sample.curvature));
            painter.drawPolyline(line);
        }
    }
    painter.setClipping(false);
    painter.setPen(kUpperColour);
    painter.drawText(area.adjusted(4, 2, -4, 0), Qt::AlignRight | Qt::AlignTop, tr("upper"));
    painter.setPen(kLowerColour);
    painter.drawText(area.adjusted(4, 2 + kLabelHeight, -4, 0), Qt::AlignRight | Qt::AlignTop, tr("lower"));
}
