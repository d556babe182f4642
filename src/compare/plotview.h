#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// One closed outline on a plot, in chord units (x along the chord).
struct PlotCurve {
    QString label;
    QColor colour;
    std::vector<QPointF> points;
    bool emphasised = false; // drawn a little heavier (the section on show)
    bool dashed = false;     // drawn dashed (a section before a change)
    bool closed = true;      // joined back to its first point; an open curve (a polar) is not
};

// How an axis labels its grid: a plot coordinate times factor, then suffix.
// Chord units show as % of chord; a chart of other quantities maps each
// quantity onto plot coordinates and back with a factor of its own (a
// negative one turns the axis upside down, as Cp is drawn).
struct PlotAxis {
    double factor = 100;
    QString suffix = QStringLiteral(" %");
};

// Where the plot looks: equal scales on both axes (pixels per chord unit),
// the chord point at the middle of a plot of the given size in pixels.
// y grows upwards on the plot and downwards in pixels.
class PlotView {
public:
    static constexpr double kSmallestScale = 1e-3;
    static constexpr double kLargestScale = 1e9;

    void setSize(QSizeF size) { size_ = size; }
    QSizeF size() const { return size_; }
    double scale() const { return scale_; }
    QPointF centre() const { return centre_; }
    void setView(QPointF centre, double scale);
    void setAxes(PlotAxis x, PlotAxis y) { xAxis_ = std::move(x); yAxis_ = std::move(y); }
    const PlotAxis& xAxis() const { return xAxis_; }
    const PlotAxis& yAxis() const { return yAxis_; }

    QPointF toPixel(QPointF point) const
    {
        return {(point.x() - centre_.x()) * scale_ + size_.width() / 2,
                (centre_.y() - point.y()) * scale_ + size_.height() / 2};
    }
    QPointF toPoint(QPointF pixel) const;
    QRectF visibleArea() const; // in chord units, y upwards (top() the lowest y)

    // Shows the whole of bounds (chord units) with a margin round it.
    void fit(const QRectF& bounds);
    // Changes the scale by factor, keeping the point under pixel where it is.
    void zoomAbout(QPointF pixel, double factor);
    // Moves the picture by a pixel distance (a drag).
    void panBy(QPointF pixelDistance);

private:
    QSizeF size_{400, 300};
    QPointF centre_{0.5, 0};
    double scale_ = 300;
    PlotAxis xAxis_;
    PlotAxis yAxis_;
};

// The bounds of every point of the curves; an empty rectangle when none.
QRectF curvesBounds(const std::vector<PlotCurve>& curves);

// A grid line across the plot: where it lies in pixels (x for an upright
// line, y for a level one), the value it stands for on its axis (% of chord
// unless the view's axes say otherwise) and its label.
struct GridLine {
    double pixel = 0;
    double percent = 0;
    QString label;
};

// The step between grid lines in % of chord: 1, 2 or 5 times a power of ten,
// the smallest that keeps lines at least minimumPixels apart.
double gridStepPercent(double scale, double minimumPixels);
std::vector<GridLine> uprightGridLines(const PlotView& view);
std::vector<GridLine> levelGridLines(const PlotView& view);
// The decimals a value at the current grid step is shown with (on the x axis).
int gridDecimals(const PlotView& view);

// The closed outline through the points as pixel polylines on the plot: a
// point that lands within half a pixel of the last one kept is left out,
// and a stretch wholly off one side of the plot is cut, so that a section
// of a million points draws with about as many lines as the plot has pixels.
// An open curve is not joined back to its start, and a point that is not
// finite breaks it: the lines on either side are never joined across it.
std::vector<QPolygonF> visiblePolylines(const PlotView& view, const std::vector<QPointF>& points,
                                        bool closed = true);

// Paints the plot on a painter whose device is view.size() pixels: white
// ground, grid with labels in % of chord, the curves, and a legend in the
// top right corner.
void paintComparePlot(QPainter& painter, const PlotView& view, const std::vector<PlotCurve>& curves);

// The legend's rows: a sample line in the curve's colour and its label.
struct LegendLayout {
    QRectF frame;
    std::vector<QPointF> rowStarts; // left end of each sample line (vertical middle of the row)
    double sampleLength = 0;
    double textOffset = 0;
};
LegendLayout legendLayout(const PlotView& view, const std::vector<PlotCurve>& curves, double lineHeight,
                          double widestLabel);
