#include "compare/plotview.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kFitMargin = 0.08;   // of the plot, on every side
constexpr double kMinimumGridPixels = 70;
const QColor kGridColour(0xD8, 0xD8, 0xD8);
const QColor kAxisColour(0x90, 0x90, 0x90);
const QColor kLabelColour(0x50, 0x50, 0x50);

// Cohen–Sutherland side flags of a pixel against the plot grown by a margin.
int outside(QPointF pixel, const QRectF& area)
{
    int code = 0;
    if (pixel.x() < area.left())
        code |= 1;
    else if (pixel.x() > area.right())
        code |= 2;
    if (pixel.y() < area.top())
        code |= 4;
    else if (pixel.y() > area.bottom())
        code |= 8;
    return code;
}

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The step between grid lines in the axis's units (1, 2 or 5 times a power of
// ten), the smallest that keeps lines at least minimumPixels apart.
double axisStep(double scale, double minimumPixels, double factor)
{
    const double smallest = minimumPixels / scale * std::fabs(factor);
    const double power = std::pow(10.0, std::floor(std::log10(smallest)));
    for (double multiple : {1.0, 2.0, 5.0, 10.0}) {
        if (multiple * power >= smallest)
            return multiple * power;
    }
    return 10 * power;
}

int stepDecimals(double step)
{
    return std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
}

// The grid lines of one axis between two plot coordinates.
std::vector<GridLine> axisGridLines(const PlotAxis& axis, double lowCoordinate, double highCoordinate, double scale,
                                    const std::function<double(double)>& pixelOf)
{
    std::vector<GridLine> lines;
    if (axis.factor == 0 || !std::isfinite(axis.factor))
        return lines;
    const double step = axisStep(scale, kMinimumGridPixels, axis.factor);
    const int decimals = stepDecimals(step);
    double low = lowCoordinate * axis.factor;
    double high = highCoordinate * axis.factor;
    if (low > high)
        std::swap(low, high);
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    const QLocale locale;
    for (double k = first; k <= last && lines.size() < 1000; ++k) {
        const double value = k * step;
        const double shown = std::fabs(value) < step / 2 ? 0.0 : value;
        lines.push_back({pixelOf(shown / axis.factor), shown, locale.toString(shown, 'f', decimals) + axis.suffix});
    }
    return lines;
}

void paintGrid(QPainter& painter, const PlotView& view)
{
    const QFontMetricsF metrics(painter.font());
    const double width = view.size().width();
    const double height = view.size().height();
    for (const GridLine& line : uprightGridLines(view)) {
        painter.setPen(QPen(line.percent == 0 ? kAxisColour : kGridColour, 0));
        painter.drawLine(QPointF(line.pixel, 0), QPointF(line.pixel, height));
        painter.setPen(kLabelColour);
        painter.drawText(QPointF(line.pixel + 3, height - metrics.descent() - 3), line.label);
    }
    for (const GridLine& line : levelGridLines(view)) {
        painter.setPen(QPen(line.percent == 0 ? kAxisColour : kGridColour, 0));
        painter.drawLine(QPointF(0, line.pixel), QPointF(width, line.pixel));
        painter.setPen(kLabelColour);
        painter.drawText(QPointF(3, line.pixel - metrics.descent() - 2), line.label);
    }
}

void paintCurves(QPainter& painter, const PlotView& view, const std::vector<PlotCurve>& curves)
{
    for (const PlotCurve& curve : curves) {
        QPen pen(curve.colour, curve.emphasised ? 2.0 : 1.5);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setStyle(curve.dashed ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        for (const QPolygonF& line : visiblePolylines(view, curve.points, curve.closed))
            painter.drawPolyline(line);
    }
}

void paintLegend(QPainter& painter, const PlotView& view, const std::vector<PlotCurve>& curves)
{
    if (curves.empty())
        return;
    const QFontMetricsF metrics(painter.font());
    double widest = 0;
    for (const PlotCurve& curve : curves)
        widest = std::max(widest, metrics.horizontalAdvance(curve.label));
    const LegendLayout layout = legendLayout(view, curves, metrics.height(), widest);
    painter.setPen(QPen(kAxisColour, 0));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(layout.frame);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const QPointF start = layout.rowStarts[i];
        QPen pen(curves[i].colour, curves[i].emphasised ? 2.0 : 1.5);
        pen.setStyle(curves[i].dashed ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(start, start + QPointF(layout.sampleLength, 0));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(start.x() + layout.textOffset, start.y() + metrics.ascent() / 2 - metrics.descent() / 2),
                         curves[i].label);
    }
}

} // namespace

void PlotView::setView(QPointF centre, double scale)
{
    centre_ = centre;
    scale_ = std::clamp(scale, kSmallestScale, kLargestScale);
}

QPointF PlotView::toPoint(QPointF pixel) const
{
    return {centre_.x() + (pixel.x() - size_.width() / 2) / scale_,
            centre_.y() - (pixel.y() - size_.height() / 2) / scale_};
}

QRectF PlotView::visibleArea() const
{
    const QPointF topLeft = toPoint(QPointF(0, 0));
    const QPointF bottomRight = toPoint(QPointF(size_.width(), size_.height()));
    return QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y()));
}

void PlotView::fit(const QRectF& bounds)
{
    if (bounds.isNull() || size_.isEmpty()) {
        setView(QPointF(0.5, 0), std::max(1.0, size_.width() * (1 - 2 * kFitMargin)));
        return;
    }
    const double usableWidth = size_.width() * (1 - 2 * kFitMargin);
    const double usableHeight = size_.height() * (1 - 2 * kFitMargin);
    const double byWidth = bounds.width() > 0 ? usableWidth / bounds.width() : kLargestScale;
    const double byHeight = bounds.height() > 0 ? usableHeight / bounds.height() : kLargestScale;
    setView(bounds.center(), std::min(byWidth, byHeight));
}

void PlotView::zoomAbout(QPointF pixel, double factor)
{
    const QPointF held = toPoint(pixel);
    scale_ = std::clamp(scale_ * factor, kSmallestScale, kLargestScale);
    // Put the held point back under the pixel.
    const QPointF moved = toPixel(held);
    centre_ += QPointF((moved.x() - pixel.x()) / scale_, (pixel.y() - moved.y()) / scale_);
}

void PlotView::panBy(QPointF pixelDistance)
{
    centre_ += QPointF(-pixelDistance.x() / scale_, pixelDistance.y() / scale_);
}

QRectF curvesBounds(const std::vector<PlotCurve>& curves)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double left = infinity, right = -infinity, bottom = infinity, top = -infinity;
    for (const PlotCurve& curve : curves) {
        for (const QPointF& point : curve.points) {
            if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
                continue;
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            bottom = std::min(bottom, point.y());
            top = std::max(top, point.y());
        }
    }
    if (left > right)
        return {};
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

double gridStepPercent(double scale, double minimumPixels)
{
    return axisStep(scale, minimumPixels, 100);
}

int gridDecimals(const PlotView& view)
{
    return stepDecimals(axisStep(view.scale(), kMinimumGridPixels, view.xAxis().factor));
}

std::vector<GridLine> uprightGridLines(const PlotView& view)
{
    const QRectF area = view.visibleArea();
    return axisGridLines(view.xAxis(), area.left(), area.right(), view.scale(),
                         [&view](double x) { return view.toPixel(QPointF(x, 0)).x(); });
}

std::vector<GridLine> levelGridLines(const PlotView& view)
{
    const QRectF area = view.visibleArea();
    return axisGridLines(view.yAxis(), area.top(), area.bottom(), view.scale(),
                         [&view](double y) { return view.toPixel(QPointF(0, y)).y(); });
}

std::vector<QPolygonF> visiblePolylines(const PlotView& view, const std::vector<QPointF>& points, bool closed)
{
    std::vector<QPolygonF> lines;
    if (points.size() < 2)
        return lines;
    const QRectF area(QPointF(-2, -2), view.size() + QSizeF(2, 2));
    const std::size_t count = points.size();
    const std::size_t steps = closed ? count : count - 1; // a closed outline's last step goes back to the first point
    QPolygonF current;
    const auto endLine = [&] {
        if (current.size() > 1)
            lines.push_back(std::move(current));
        current = QPolygonF();
    };
    bool previousShows = isFinite(points.front());
    QPointF previous = previousShows ? view.toPixel(points.front()) : QPointF();
    int previousCode = previousShows ? outside(previous, area) : 0;
    QPointF lastKept = previous;
    for (std::size_t i = 1; i <= steps; ++i) {
        const QPointF point = points[i % count];
        if (!isFinite(point)) {
            endLine();
            previousShows = false;
            continue;
        }
        const QPointF pixel = view.toPixel(point);
        const int code = outside(pixel, area);
        if (!previousShows) {
            // The first point after a break starts a new line.
        } else if (previousCode & code) {
            // Both ends off the same side: nothing of this stretch shows.
            endLine();
        } else {
            if (current.isEmpty()) {
                current << previous;
                lastKept = previous;
            }
            const bool endsLine = i == steps || !isFinite(points[(i + 1) % count]);
            const QPointF step = pixel - lastKept;
            if (endsLine || std::fabs(step.x()) >= 0.5 || std::fabs(step.y()) >= 0.5 || code != 0) {
                current << pixel;
                lastKept = pixel;
            }
        }
        previous = pixel;
        previousCode = code;
        previousShows = true;
    }
    endLine();
    return lines;
}

LegendLayout legendLayout(const PlotView& view, const std::vector<PlotCurve>& curves, double lineHeight,
                          double widestLabel)
{
    LegendLayout layout;
    const double padding = 6;
    layout.sampleLength = 24;
    layout.textOffset = layout.sampleLength + 6;
    const double width = padding * 2 + layout.textOffset + widestLabel;
    const double height = padding * 2 + lineHeight * double(curves.size());
    layout.frame = QRectF(view.size().width() - width - 10, 10, width, height);
    for (std::size_t i = 0; i < curves.size(); ++i)
        layout.rowStarts.emplace_back(layout.frame.left() + padding,
                                      layout.frame.top() + padding + lineHeight * (double(i) + 0.5));
    return layout;
}

void paintComparePlot(QPainter& painter, const PlotView& view, const std::vector<PlotCurve>& curves)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), view.size()), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintGrid(painter, view);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintCurves(painter, view, curves);
    paintLegend(painter, view, curves);
    painter.restore();
}
