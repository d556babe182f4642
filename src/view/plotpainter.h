#pragma once

#include <QFont>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <limits>

class QImage;
class QPainter;
class SettingsStore;

namespace plotmapping {
constexpr long double powerOfTwo(int exponent)
{
    long double power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 2;
    return power;
}
} // namespace plotmapping

// The mapping of section points to plot pixels on a W x H plot:
// A = W - 10 pixels per chord unit, M = H div 2 the middle line;
// (x, y) -> (trunc(A*x) + 5, M - trunc(A*y)) in extended precision.
struct PlotMapping {
    PlotMapping(int width, int height);
    int W, H, A, M;
    // Throws InvalidOperationError("Invalid floating point operation") when a
    // truncated product leaves the signed 32-bit range or is not a number.
    // Defined here: it runs for every point of every drawing, and a call
    // would pass both values through memory.
    QPoint map(long double x, long double y) const
    {
        return QPoint(wrapped(qint64(truncatedProduct(A, x)) + 5), wrapped(qint64(M) - truncatedProduct(A, y)));
    }

private:
    [[noreturn]] static void throwUnmappable();

    // trunc(value) for |value| < 2^31 + 1, with plain additions and
    // comparisons: std::trunc and a cast to an integer each switch the x87
    // rounding mode twice, which made mapping a point cost more than drawing it.
    static long double truncatedSmall(long double value)
    {
        // Adding and then subtracting 1.5 * 2^(digits - 1) rounds a long
        // double to the nearest integer (ties to even) when it is well below
        // 2^(digits - 2) in size: the sum keeps no bits below the units.
        constexpr long double shift = 1.5L * plotmapping::powerOfTwo(std::numeric_limits<long double>::digits - 1);
        long double nearest = (value + shift) - shift;
        if (value >= 0 && nearest > value)
            nearest -= 1;
        else if (value < 0 && nearest < value)
            nearest += 1;
        return nearest;
    }

    // The truncated product a * v as a 32-bit integer; anything outside that
    // range (infinities and NaN included) cannot be a pixel coordinate. The
    // product truncates into the range exactly when it lies strictly between
    // one below the lowest and one above the highest value.
    static qint32 truncatedProduct(int a, long double v)
    {
        const long double product = static_cast<long double>(a) * v;
        constexpr long double low = std::numeric_limits<qint32>::min();
        constexpr long double high = std::numeric_limits<qint32>::max();
        if (!(product > low - 1 && product < high + 1))
            throwUnmappable();
        // A whole number of this size converts to double exactly, and from
        // there to an integer without touching the x87 control word.
        return static_cast<qint32>(static_cast<double>(truncatedSmall(product)));
    }

    // 32-bit integer arithmetic wraps around, as pixel sums past the range do.
    static qint32 wrapped(qint64 value) { return static_cast<qint32>(static_cast<quint32>(value)); }
};

// The plot's text font: 8-point "MS Sans Serif", or the system's sans font
// where that is not installed.
QFont plotFont();

// Sets up a painter for plot drawing: no antialiasing, the plot font, and a
// fresh surface's pen (solid black, one pixel) and brush (solid white).
void preparePlotPainter(QPainter& painter);

// True when drawPlotBackground on a painter fresh from preparePlotPainter
// paints every pixel of the plot opaquely (a solid fill), so nothing drawn
// there before can show through.
bool backgroundCoversPlot(const SettingsStore& store);

// Paints the background of a W x H plot with the appearance values read from
// the store: the fill, the middle line, the grid and the percentage labels.
// Pen and brush styles start from the painter's current ones, so a style name
// that matches nothing keeps the style the painter had.
// A colour that is not a whole number throws (what was drawn so far stays).
void drawPlotBackground(QPainter& painter, int width, int height, const SettingsStore& store);

// The stored texts drawPlotBackground draws from, with a mark for an unreadable
// store: two stores that give equal lists draw equal backgrounds. Throws
// what reading the store throws.
QStringList backgroundSettingTexts(const SettingsStore& store);

// Writes a text with its top-left corner at the given point in the painter's
// font and black; the background follows the painter's background mode.
void writePlotText(QPainter& painter, QPoint topLeft, const QString& text);

// Draws lines the way the plot needs them: from the pen position to a point,
// covering the start pixel and stopping one pixel short of the end point.
// On a plain image (no transformation, no antialiasing) the stroke is drawn
// whole and the end pixel put back as it was; elsewhere (printer, PDF) the
// end pixel is clipped away. Both give the same pixels. While strokes are
// drawn the painter's pen has a square cap; the pen it had is set again when
// the PlotPen goes (if the painter is still active and the pen unchanged).
class PlotPen {
public:
    enum class EndPixel {
        Automatic, // put back on a plain image, clipped elsewhere
        Clipped,   // always clipped (the reference for the other way)
    };
    explicit PlotPen(QPainter& painter, EndPixel endPixel = EndPixel::Automatic);
    ~PlotPen();
    PlotPen(const PlotPen&) = delete;
    PlotPen& operator=(const PlotPen&) = delete;

    void moveTo(QPoint p) { pos_ = p; }
    void lineTo(QPoint p);
    QPoint position() const { return pos_; }

private:
    QImage* plainImage() const;
    void useSquareCap();
    void drawRestoringEnd(QImage& image, QPoint from, QPoint to);
    void drawClipped(QPoint from, QPoint to);

    QPainter& painter_;
    EndPixel endPixel_;
    QPoint pos_;
    bool penReplaced_ = false;
    QPen originalPen_;   // the painter's pen before the square cap
    QPen squarePen_;     // the same pen with the square cap, as set on the painter
};

// Sets the contour pen (colour "ColorComboBox3_ColorValue", style
// "ComboBox3_Text") on the painter.
void applyContourPen(QPainter& painter, const SettingsStore& store);
