/*
 * Tests how a plot gets onto pixels, in three layers: the mapping from coordinates to pixels, the
 * pen that strokes lines without their end pixel, and the background of fill, middle line, grid
 * and labels. The pen tests paint on plain or random in-memory images, then compare colours,
 * counts or whole images. The background tests first put settings into an ini file in a temporary
 * folder, and the drawing reads them back through a store of its own. Expected positions are
 * worked out by hand from the image size.
 */
#include "base/errors.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "view/plotpainter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The background tests tell by exact colour what was painted where: Red is the middle line, Navy
// the grid, Lime a chosen fill, and Magenta an earlier picture that no setting here paints.
const QColor White(Qt::white);
const QColor Black(Qt::black);
const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Lime(0, 255, 0);
const QColor Magenta(255, 0, 255);

// ---------------------------------------------------------------- mapping

TEST(PlotMapping, WorkedExample)
{
    const PlotMapping mapping(422, 175);
    // A is the width less 10, and M is half the height rounded down: 422 - 10 = 412 and 175 / 2 =
    // 87. A point lands at x = 5 + trunc(412 * X) and y = 87 - trunc(412 * Y), so Y = 0.05 gives
    // trunc(20.6) = 20 and row 67.
    EXPECT_EQ(mapping.A, 412);
    EXPECT_EQ(mapping.M, 87);
    EXPECT_EQ(mapping.map(0.5L, 0.05L), QPoint(211, 67));
    EXPECT_EQ(mapping.map(0, 0), QPoint(5, 87));
    EXPECT_EQ(mapping.map(1, 0), QPoint(417, 87));
    // trunc(412 * -0.04) = trunc(-16.48) = -16: toward zero, not down.
    EXPECT_EQ(mapping.map(0.5L, -0.04L), QPoint(211, 103));
    // The products -0.412 and 0.412 both truncate to 0, so points just beside an axis share its
    // pixel.
    EXPECT_EQ(mapping.map(-0.001L, 0.001L), QPoint(5, 87));
    EXPECT_EQ(PlotMapping(423, 176).M, 88);
}

TEST(PlotMapping, ProductsMustFitThirtyTwoBits)
{
    // With W = 11, A = 1, so the products are the coordinates themselves.
    const PlotMapping unit(11, 0);
    // The fraction is dropped before the range counts: 2147483647.9 still maps, and so does
    // -2147483648.9, which gives -2147483648 + 5 = -2147483643.
    EXPECT_EQ(unit.map(0, 2147483647.9L).y(), -2147483647);
    EXPECT_EQ(unit.map(-2147483648.9L, 0).x(), -2147483643);

    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    // The limit applies to the product, not the coordinate: ten million would fit, but times 412
    // it is 4.12 billion, past 2147483647.
    const struct {
        const char* label;
        PlotMapping mapping;
        long double x, y;
    } failing[] = {
        {"X of ten million on the worked example", PlotMapping(422, 175), 10000000.0L, 0},
        {"Y of minus ten million", PlotMapping(422, 175), 0.5L, -10000000.0L},
        {"just past the top", unit, 2147483648.0L, 0},
        {"just past the bottom", unit, 0, -2147483649.0L},
        {"not a number", PlotMapping(422, 175), nan, 0},
        {"infinite", PlotMapping(422, 175), 0, inf},
    };
    for (const auto& c : failing) {
        try {
            c.mapping.map(c.x, c.y);
            ADD_FAILURE() << "no error: " << c.label;
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(error.message(), "Invalid floating point operation") << c.label;
        }
    }
}

// The mapping truncates without std::trunc; it must agree with it for every
// value that maps, however close to a whole number or to the range's ends.
TEST(PlotMapping, TruncatesTowardZeroLikeStdTrunc)
{
    const PlotMapping unit(11, 0); // A = 1: the products are the values themselves
    // Pixel sums past the 32-bit range wrap around.
    const auto wrapped = [](qint64 value) { return qint32(quint32(value)); };
    // The sum is formed in 64 bits and then wrapped, because overflowing a signed 32-bit sum would
    // be undefined. For v = 2147483647 the column 2147483652 wraps to -2147483644.
    const auto expectedColumn = [&](long double v) { return wrapped(qint64(std::trunc(v)) + 5); };
    const auto expectedRow = [&](long double v) { return wrapped(-qint64(std::trunc(v))); };
    // The hand-picked values sit at zero, at halves, next to 1 and at both ends of the range.
    // 0.99999999999999999989 rounds to 1 as a double, so where long double is wider, a detour
    // through double would show as 1 instead of 0.
    std::vector<long double> values = {0.0L, -0.0L, 0.5L, -0.5L, 1.5L, -1.5L, 2.5L, -2.5L, 3.5L, -3.5L,
                                       0.99999999999999999989L, -0.99999999999999999989L,
                                       1.00000000000000000011L, std::numeric_limits<long double>::denorm_min(),
                                       2147483646.5L, 2147483647.0L, 2147483647.99999999953L,
                                       -2147483647.5L, -2147483648.0L, -2147483648.99999999953L};
    // Takes powers of 3 up to 1162261467 with both signs, each one step toward zero, one step away
    // from it, and with a half added. For 3 these truncate to 2, 3 and 3.
    for (long double whole = 1; whole < 2e9L; whole *= 3) {
        for (const long double w : {whole, -whole}) {
            values.push_back(std::nextafter(w, 0.0L));
            values.push_back(std::nextafter(w, 2 * w));
            values.push_back(w + 0.5L);
        }
    }
    // The fixed seed repeats the same values on each run. The factor cycles through 10^0 to 10^9,
    // so the values range from fractions to nearly a billion and stay within 32 bits.
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> fraction(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<long double>(fraction(random)) * std::pow(10.0L, i % 10));
    for (const long double v : values)
        EXPECT_EQ(unit.map(v, v), QPoint(expectedColumn(v), expectedRow(v))) << static_cast<double>(v);
    // The same through a real product: 990 * v for the plot of a 1000-pixel image.
    const PlotMapping wide(1000, 400);
    // For v = -0.03 the product is -29.7, truncated to -29, so the expected point is (-24, 229).
    for (const long double v : {0.1L, 0.7L, -0.03L, 0.123456789012345678L, 1.0L / 3, -2.0L / 3}) {
        EXPECT_EQ(wide.map(v, v), QPoint(qint32(std::trunc(990 * v)) + 5, 200 - qint32(std::trunc(990 * v))))
            << static_cast<double>(v);
    }
}

// ---------------------------------------------------------------- lines

int countOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is counted on it.
    image.fill(Qt::white);
    return image;
}

// One stroke to test. The label is both the printed value and the end of the test's name, where
// GoogleTest accepts just letters, digits and underscores.
struct LineCase {
    const char* label;
    QPoint from, to;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.label; }

class PlotPenLine : public ::testing::TestWithParam<LineCase> {};

// Each direction must obey one rule: paint the start, leave the end, and paint one pixel per step
// along the longer axis. From (1, 2) to (20, 9) that is max(19, 7) = 19 pixels.
TEST_P(PlotPenLine, CoversTheStartAndStopsShortOfTheEnd)
{
    const LineCase& c = GetParam();
    QImage image = whiteImage(24, 24);
    QPainter painter(&image);
    preparePlotPainter(painter);
    PlotPen pen(painter);
    pen.moveTo(c.from);
    pen.lineTo(c.to);
    // The position is the full end point although its pixel stays unpainted, so a following stroke
    // starts there and paints it.
    EXPECT_EQ(pen.position(), c.to);
    painter.end();

    const QPoint delta = c.to - c.from;
    EXPECT_EQ(image.pixelColor(c.from), Black);
    EXPECT_EQ(image.pixelColor(c.to), White);
    EXPECT_EQ(countOf(image, Black), std::max(std::abs(delta.x()), std::abs(delta.y())));
}

// Shallow and steep slopes swap the longer axis, and reversed strokes move the unpainted end to
// the other side. The one-pixel strokes must leave just their start.
INSTANTIATE_TEST_SUITE_P(Directions, PlotPenLine,
    ::testing::Values(LineCase{"Right", {2, 5}, {15, 5}}, LineCase{"Left", {15, 5}, {2, 5}},
        LineCase{"Down", {7, 1}, {7, 20}}, LineCase{"Up", {7, 20}, {7, 1}},
        LineCase{"ShallowDownRight", {1, 2}, {20, 9}}, LineCase{"ShallowUpLeft", {20, 9}, {1, 2}},
        LineCase{"SteepUpRight", {3, 22}, {9, 2}}, LineCase{"SteepDownLeft", {9, 2}, {3, 22}},
        LineCase{"Diagonal", {2, 2}, {12, 12}}, LineCase{"DiagonalBack", {12, 12}, {2, 2}},
        LineCase{"OnePixelRight", {4, 4}, {5, 4}}, LineCase{"OnePixelUpLeft", {5, 5}, {4, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlotPen, ZeroLengthPaintsNothingAndMovingDrawsNothing)
{
    // The second move passes from (3, 3) to (6, 6), and the stroke ends where it starts, so all 10
    // * 10 pixels must stay white.
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    preparePlotPainter(painter);
    PlotPen pen(painter);
    pen.moveTo({3, 3});
    pen.moveTo({6, 6});
    pen.lineTo({6, 6});
    painter.end();
    EXPECT_EQ(countOf(image, White), 100);
}

TEST(PlotPen, ClosedOutlinePaintsEveryCornerOnce)
{
    // Each stroke leaves its end pixel to the next one, so a closed square
    // outline has exactly its perimeter painted, each pixel once: under XOR
    // a pixel painted twice would turn black again.
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    preparePlotPainter(painter);
    // The pen must be white because XOR with black changes nothing. Changing a copy of the
    // painter's pen keeps its other properties.
    QPen white = painter.pen();
    white.setColor(Qt::white);
    painter.setPen(white);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    PlotPen pen(painter);
    pen.moveTo({2, 2});
    for (const QPoint corner : {QPoint(8, 2), QPoint(8, 8), QPoint(2, 8), QPoint(2, 2)})
        pen.lineTo(corner);
    painter.end();
    // Four sides of 6 steps each give 4 * 6 = 24 pixels.
    EXPECT_EQ(countOf(image, White), 24);
    for (const QPoint corner : {QPoint(2, 2), QPoint(8, 2), QPoint(8, 8), QPoint(2, 8)})
        EXPECT_EQ(image.pixelColor(corner), White);
}

TEST(PlotPen, FarEndPointsStillDrawTheVisiblePart)
{
    // The stroke's end lies just 47 short of the largest 32-bit integer and far off the image, so
    // all 40 columns must be painted and none left out as the end pixel.
    QImage image = whiteImage(40, 20);
    QPainter painter(&image);
    preparePlotPainter(painter);
    PlotPen pen(painter);
    pen.moveTo({0, 10});
    pen.lineTo({2147483600, 10});
    painter.end();
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(image.pixelColor(x, 10), Black) << x;
}

// ---------------------------------------------------------------- end pixel put back or clipped

// An image of random colours, so a pixel written wrongly shows whatever the
// stroke's colour.
QImage noiseImage(QSize size, QImage::Format format, std::mt19937& random, qreal pixelRatio = 1)
{
    // The noise is made in RGB32 with full alpha and then converted, so each format starts from
    // the same opaque picture. The generator comes by reference, so the caller's strokes carry on
    // from the state it is left in.
    QImage image(size, QImage::Format_RGB32);
    std::uniform_int_distribution<unsigned> rgb(0, 0xffffff);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | rgb(random));
    image = image.convertToFormat(format);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

// One painter and image setup for the random strokes. Its name is also the end of the test's name.
struct StrokeSetup {
    const char* name;
    Qt::PenStyle style;
    Qt::BGMode background;
    QPainter::CompositionMode composition;
    QImage::Format format;
    qreal pixelRatio;
};

void PrintTo(const StrokeSetup& c, std::ostream* os) { *os << c.name; }

// Draws the same random strokes, mostly chained as a contour is, with the
// given way of leaving out the end pixel. Every 97 strokes the pen changes
// colour, as a caller may change it between strokes.
QImage drawRandomStrokes(const StrokeSetup& setup, PlotPen::EndPixel endPixel)
{
    constexpr QSize size(83, 61);
    // The fixed seed gives two calls with the same setup the same noise and the same strokes, so
    // their images can differ just through endPixel.
    std::mt19937 random(4711);
    QImage image = noiseImage(size, setup.format, random, setup.pixelRatio);
    // Points may lie up to 25 pixels beyond the image size, so strokes also cross the edges or
    // miss the image.
    std::uniform_int_distribution<int> x(-25, size.width() + 25);
    std::uniform_int_distribution<int> y(-25, size.height() + 25);
    std::uniform_int_distribution<int> step(-3, 3);
    std::uniform_int_distribution<int> choice(0, 19);
    std::uniform_int_distribution<unsigned> rgb(0, 0xffffff);
    {
        // Leaving this block destroys plotPen first and the painter after it, both before the
        // image is returned.
        QPainter painter(&image);
        preparePlotPainter(painter);
        QPen pen = painter.pen();
        pen.setStyle(setup.style);
        painter.setPen(pen);
        painter.setBackgroundMode(setup.background);
        painter.setBackground(QBrush(QColor(0, 128, 128)));
        painter.setCompositionMode(setup.composition);
        PlotPen plotPen(painter, endPixel);
        plotPen.moveTo({x(random), y(random)});
        for (int i = 0; i < 3000; ++i) {
            if (i % 97 == 96) {
                // This pen is a copy taken before plotPen existed. Setting it replaces whatever
                // pen plotPen was drawing with, so the strokes after it must pick up the change.
                pen.setColor(QColor::fromRgb(rgb(random)));
                painter.setPen(pen);
            }
            // Of 20 equally likely choices, 1 jumps, 1 goes far outside, 10 take a short step and
            // 8 go to a random point. Short steps start from position(), so both ways of leaving
            // out the end pixel must report the same position, or the paths would drift apart.
            const int kind = choice(random);
            const QPoint at = plotPen.position();
            if (kind == 0)
                plotPen.moveTo({x(random), y(random)});
            else if (kind == 1)
                plotPen.lineTo({x(random) * 100000, y(random) * -100000});   // far outside
            else if (kind < 12)
                plotPen.lineTo({at.x() + step(random), at.y() + step(random)});   // short, often zero
            else
                plotPen.lineTo({x(random), y(random)});
        }
    }
    return image;
}

class PlotPenEndPixel : public ::testing::TestWithParam<StrokeSetup> {};

TEST_P(PlotPenEndPixel, PuttingTheEndPixelBackEqualsClippingIt)
{
    const QImage putBack = drawRandomStrokes(GetParam(), PlotPen::EndPixel::Automatic);
    const QImage clipped = drawRandomStrokes(GetParam(), PlotPen::EndPixel::Clipped);
    ASSERT_EQ(putBack.size(), clipped.size());
    // All differing pixels are counted but just the first five are listed, since one wrong stroke
    // could otherwise flood the output.
    int differing = 0;
    for (int y = 0; y < putBack.height(); ++y)
        for (int x = 0; x < putBack.width(); ++x)
            if (putBack.pixel(x, y) != clipped.pixel(x, y) && ++differing <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " differs";
    EXPECT_EQ(differing, 0);
}

// The setups combine the four broken line styles with transparent and opaque gaps. The rest add
// XOR painting, pixels of two, three and eight bytes, premultiplied alpha, and a device pixel
// ratio of 2, where one logical unit spans two device pixels.
INSTANTIATE_TEST_SUITE_P(Setups, PlotPenEndPixel,
    ::testing::Values(
        StrokeSetup{"Solid", Qt::SolidLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"Dash", Qt::DashLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"Dot", Qt::DotLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"DashDot", Qt::DashDotLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"DashDotDot", Qt::DashDotDotLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"DashOpaque", Qt::DashLine, Qt::OpaqueMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"DotOpaque", Qt::DotLine, Qt::OpaqueMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"DashDotOpaque", Qt::DashDotLine, Qt::OpaqueMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"DashDotDotOpaque", Qt::DashDotDotLine, Qt::OpaqueMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB32, 1},
        StrokeSetup{"Xor", Qt::SolidLine, Qt::TransparentMode, QPainter::RasterOp_SourceXorDestination,
            QImage::Format_RGB32, 1},
        StrokeSetup{"ThreeBytesPerPixel", Qt::DashDotLine, Qt::OpaqueMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB888, 1},
        StrokeSetup{"SixteenBitsPerPixel", Qt::DotLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGB16, 1},
        StrokeSetup{"EightBytesPerPixel", Qt::DashLine, Qt::TransparentMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_RGBA64, 1},
        StrokeSetup{"PremultipliedAlpha", Qt::SolidLine, Qt::OpaqueMode, QPainter::CompositionMode_SourceOver,
            QImage::Format_ARGB32_Premultiplied, 1},
        StrokeSetup{"TwoDevicePixelsPerPixel", Qt::DashLine, Qt::TransparentMode,
            QPainter::CompositionMode_SourceOver, QImage::Format_RGB32, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotPen, SquareCapWhileDrawingAndThePenBackAfterwards)
{
    QImage image = whiteImage(20, 20);
    QPainter painter(&image);
    preparePlotPainter(painter);
    QPen dashed = painter.pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setColor(Qt::red);
    painter.setPen(dashed);
    {
        // The block limits the life of the PlotPen: when it ends, the caller's pen must be back,
        // cap included.
        PlotPen pen(painter);
        pen.moveTo({1, 1});
        pen.lineTo({15, 1});
        // The pen is set once for all strokes, not per stroke.
        EXPECT_EQ(painter.pen().capStyle(), Qt::SquareCap);
        // Just the cap may differ from the caller's pen while drawing; style and colour carry
        // over.
        EXPECT_EQ(painter.pen().style(), Qt::DashLine);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
        pen.lineTo({15, 15});
    }
    EXPECT_EQ(painter.pen(), dashed);

    // A pen the caller set after the last stroke stays.
    QPen blue = dashed;
    blue.setColor(Qt::blue);
    {
        PlotPen pen(painter);
        pen.moveTo({1, 5});
        pen.lineTo({10, 5});
        painter.setPen(blue);
    }
    EXPECT_EQ(painter.pen(), blue);
}

TEST(PlotPen, ATransformedPainterStillStopsShortOfTheEnd)
{
    QImage image = whiteImage(24, 24);
    QPainter painter(&image);
    preparePlotPainter(painter);
    painter.translate(3, 4);
    PlotPen pen(painter);
    // Shifted by (3, 4), the stroke runs from device pixel (5, 9) to (18, 9): columns 5 to 17 are
    // painted, 13 in all, and column 18 is left out.
    pen.moveTo({2, 5});
    pen.lineTo({15, 5});
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 9), Black);
    EXPECT_EQ(image.pixelColor(17, 9), Black);
    EXPECT_EQ(image.pixelColor(18, 9), White);
    EXPECT_EQ(countOf(image, Black), 13);
}

// ---------------------------------------------------------------- background

class PlotBackgroundTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so each starts with an empty folder and
    // no ini file.
    QString storePath() const { return dir_.path() + "/Dovrain.ini"; }

    // The defaults are written first so that the given values replace them. They reach the drawing
    // through the file, since draw() opens a store of its own.
    void seedWith(const QList<std::pair<const char*, const char*>>& values) const
    {
        SettingsStore store(storePath());
        seedAppearanceDefaults(store);
        for (const auto& [name, text] : values)
            store.writeText("Options", name, text);
    }

    // Writes the file byte for byte and without the defaults, for a test that needs control of the
    // raw ini syntax. A failed ASSERT leaves just this helper; the calling test runs on.
    void writeIni(const QByteArray& content) const
    {
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    // Draws the background on image with a painter that lives for the call.
    void draw(QImage& image) const
    {
        // If the drawing throws, unwinding destroys the painter, and the caller can still look at
        // what was painted up to then.
        SettingsStore store(storePath());
        QPainter painter(&image);
        drawPlotBackground(painter, image.width(), image.height(), store);
    }

    // The colour in before lies under the drawing; choosing one that the drawing does not use
    // reveals pixels left unpainted.
    QImage drawn(int width, int height, const QColor& before = White) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(before);
        draw(image);
        return image;
    }

    // Searches columns x0 to x1, both included. Broken lines and text are looked for over a range
    // because a single pixel may fall into a gap.
    static bool rowHas(const QImage& image, int y, int x0, int x1, const QColor& colour)
    {
        for (int x = x0; x <= x1; ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
        return false;
    }

    static bool columnHas(const QImage& image, int x, int y0, int y1, const QColor& colour)
    {
        for (int y = y0; y <= y1; ++y)
            if (image.pixelColor(x, y) == colour)
                return true;
        return false;
    }

    QTemporaryDir dir_;
};

TEST_F(PlotBackgroundTest, WorkedExampleWithTheDefaults)
{
    // For 422 by 175, A = 412, M = 87 and the spacing is 41. Horizontal lines lie 41 and 82 pixels
    // from row 87, at 5, 46, 128 and 169. The vertical ones lie at 5 + 82k, which is 87, 169, 251
    // and 333 for k = 1 to 4.
    seedWith({});
    const QImage image = drawn(422, 175);

    // Middle line: red, dash-dot, at y = 87 only.
    EXPECT_EQ(image.pixelColor(0, 87), Red);
    EXPECT_TRUE(rowHas(image, 87, 0, 20, White)) << "the middle line is not dashed";
    EXPECT_FALSE(rowHas(image, 86, 0, 421, Red));
    EXPECT_FALSE(rowHas(image, 88, 0, 421, Red));

    // Vertical grid lines start at the top edge in navy; beside them only the
    // horizontal grid lines are navy.
    const auto horizontalLine = [](int y) { return y == 5 || y == 46 || y == 128 || y == 169; };
    for (const int x : {87, 169, 251, 333}) {
        EXPECT_EQ(image.pixelColor(x, 0), Navy) << x;
        for (int y = 0; y < 175; ++y)
            if (!horizontalLine(y)) {
                EXPECT_NE(image.pixelColor(x - 1, y), Navy) << x - 1 << "," << y;
                EXPECT_NE(image.pixelColor(x + 1, y), Navy) << x + 1 << "," << y;
            }
    }

    // Left of the labels column 0 shows exactly the horizontal lines.
    for (int y = 0; y < 175; ++y) {
        // Line patterns begin with a painted pixel at x = 0, and labels begin further right, so
        // column 0 shows each horizontal line whatever its style.
        const QColor expected = horizontalLine(y) ? Navy : y == 87 ? Red : White;
        EXPECT_EQ(image.pixelColor(0, y), expected) << "y = " << y;
    }

    // Fill between the lines, and black label text to the right of x = 10.
    EXPECT_EQ(image.pixelColor(200, 110), White);
    for (const int y : {5, 46, 128, 169}) {
        bool text = false;
        // Looks at the 11 rows below the line, cut off at the bottom edge: for y = 169 just rows
        // 170 to 174 remain.
        for (int row = y + 1; row < std::min(y + 12, 175); ++row)
            text = text || rowHas(image, row, 10, 40, Black);
        EXPECT_TRUE(text) << "no label at y = " << y;
    }
    EXPECT_FALSE(columnHas(image, 9, 0, 174, Black));
    // Chord labels "20 %" to "80 %" hang from y = 5, starting at x = 82, 164, 246, 328.
    for (const int x : {82, 164, 246, 328}) {
        bool text = false;
        for (int y = 6; y < 20; ++y)
            text = text || rowHas(image, y, x, x + 25, Black);
        EXPECT_TRUE(text) << "no chord label at x = " << x;
        // A label starts 5 pixels left of its vertical line, so for the line at 87 the text begins
        // at 82 and column 81 must be free.
        EXPECT_FALSE(columnHas(image, x - 1, 6, 20, Black)) << x;
    }
}

TEST_F(PlotBackgroundTest, SolidFillBacksTextAndPenGapsWithTheFillColour)
{
    // The number holds red in its lowest byte and green in the next: 65280 = 255 * 256 is pure
    // green.
    seedWith({{"ColorComboBox1_ColorValue", "65280"}});
    const QImage image = drawn(422, 175);
    EXPECT_EQ(image.pixelColor(200, 110), Lime);
    // The label "10 %" covers the dashed grid line at y = 46 with its background.
    EXPECT_FALSE(rowHas(image, 46, 14, 30, Navy));
    // A gap of the line at y = 128 over the vertical line at x = 251 shows the fill.
    EXPECT_EQ(image.pixelColor(251, 127), Navy);
    EXPECT_EQ(image.pixelColor(251, 128), Lime);
}

TEST_F(PlotBackgroundTest, HatchedFillKeepsWhatLayUnderneath)
{
    seedWith({{"ColorComboBox1_ColorValue", "65280"}, {"ComboBox1_Text", "Horizontal"}});
    const QImage image = drawn(422, 175, Magenta);

    // Between the grid lines: rows of hatch over the earlier picture, nothing else.
    int hatch = 0, earlier = 0;
    // This area lies between the vertical lines at 87 and 169 and between rows 46 and 87, away
    // from the labels, so just the fill can show in it.
    for (int y = 50; y < 80; ++y)
        for (int x = 100; x < 160; ++x) {
            const QColor c = image.pixelColor(x, y);
            ASSERT_TRUE(c == Lime || c == Magenta) << x << "," << y;
            (c == Lime ? hatch : earlier)++;
        }
    EXPECT_GT(hatch, 0);
    // Hatch lines cover less than they leave open; a solid fill would leave earlier at 0.
    EXPECT_GT(earlier, hatch);
    // Transparent text and pen gaps: the grid line shows under the label and
    // the vertical line shows through the gap of the line at y = 128.
    EXPECT_TRUE(rowHas(image, 46, 14, 30, Navy));
    EXPECT_EQ(image.pixelColor(251, 128), Navy);
}

TEST_F(PlotBackgroundTest, AllValuesMissingDrawBlackOnly)
{
    // Nothing is seeded, so no ini file exists. Fill, lines and text all turn black and hide the
    // magenta on all 422 * 175 = 73850 pixels.
    const QImage image = drawn(422, 175, Magenta);
    EXPECT_EQ(countOf(image, Black), 422 * 175);
}

TEST_F(PlotBackgroundTest, UnmatchedStyleNames)
{
    // The fill falls back to solid on a fresh painter; the grid keeps the
    // middle line's dots.
    seedWith({{"ColorComboBox1_ColorValue", "65280"}, {"ComboBox1_Text", "solid"}, {"ComboBox4_Text", "Dot"},
        {"ComboBox2_Text", "dash"}});
    const QImage image = drawn(422, 175, Magenta);
    EXPECT_EQ(countOf(image, Magenta), 0);
    EXPECT_EQ(image.pixelColor(200, 110), Lime);
    EXPECT_EQ(image.pixelColor(87, 0), Navy);
    // Painted at row 0 and open at row 1 is a dot pattern; a dash would paint both. The lower-case
    // "dash" thus matched nothing, and the grid kept the style of the middle line, which is drawn
    // before it.
    EXPECT_EQ(image.pixelColor(87, 1), Lime);
    EXPECT_EQ(image.pixelColor(0, 87), Red);
    EXPECT_EQ(image.pixelColor(1, 87), Lime);
}

TEST_F(PlotBackgroundTest, ColourErrorLeavesWhatWasDrawnBeforeIt)
{
    // The fill colour is valid and the middle line's is not, so the error comes after the fill is
    // painted. Reading all settings up front would leave the image magenta.
    seedWith({{"ColorComboBox1_ColorValue", "65280"}, {"ColorComboBox4_ColorValue", "red"}});
    QImage image(422, 175, QImage::Format_RGB32);
    image.fill(Magenta);
    try {
        draw(image);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'red' is not a valid integer value");
    }
    // The fill was done; no middle line, no grid.
    EXPECT_EQ(countOf(image, Lime), 422 * 175);
}

TEST_F(PlotBackgroundTest, WrongTypeFillStyleStopsBeforeTheFill)
{
    // QSettings reads an unquoted comma in an ini value as a list separator, so the fill style
    // arrives as two strings instead of one text. The fill colour is valid, which leaves the style
    // as the cause of the error.
    writeIni("[Options]\nColorComboBox1_ColorValue=65280\nComboBox1_Text=Solid,Cross\n");
    QImage image(422, 175, QImage::Format_RGB32);
    image.fill(Magenta);
    EXPECT_THROW(draw(image), SettingsError);
    EXPECT_EQ(countOf(image, Magenta), 422 * 175);
}

TEST_F(PlotBackgroundTest, HalfHeightWithinOneSpacingDrawsNoHorizontalLines)
{
    seedWith({});
    // The nearest grid lines would lie at 30 - 41 = -11 and 30 + 41 = 71, both outside the 60
    // rows.
    const QImage image = drawn(422, 60); // M = 30, S10 = 41
    for (int y = 0; y < 60; ++y)
        EXPECT_EQ(image.pixelColor(0, y), y == 30 ? Red : White) << y;
    // The chord labels sit on the middle line.
    EXPECT_TRUE(rowHas(image, 38, 82, 110, Black));
    // Row 38 is 8 below the middle line and row 28 is 2 above it; black in the first and none in
    // the second means the labels hang down from the line.
    EXPECT_FALSE(rowHas(image, 28, 82, 86, Black));
}

TEST_F(PlotBackgroundTest, TallPlotGoesPastOneHundredPercent)
{
    seedWith({});
    const QImage image = drawn(422, 1000); // M = 500, S10 = 41: twelve lines each way
    // 500 / 41 is about 12.2, so the twelfth lines, at rows 8 and 992, are the last that fit; a
    // thirteenth would need 533 pixels.
    EXPECT_EQ(image.pixelColor(0, 500 - 12 * 41), Navy);
    EXPECT_EQ(image.pixelColor(0, 500 + 12 * 41), Navy);
    int lines = 0;
    for (int y = 0; y < 1000; ++y)
        lines += image.pixelColor(0, y) == Navy;
    EXPECT_EQ(lines, 24);
    // The eleventh line above the middle is labelled "110 %": wider than "10 %".
    EXPECT_TRUE(rowHas(image, 500 - 11 * 41 + 7, 38, 60, Black));
    // Both checks look 7 rows below their line, at rows 56 and 466, and start at column 38, which
    // the longer text reaches and the shorter one does not.
    EXPECT_FALSE(rowHas(image, 500 - 41 + 7, 38, 60, Black));
}

TEST_F(PlotBackgroundTest, NarrowPlotsEnd)
{
    seedWith({});
    // Below 20 pixels the grid spacing is 0 or negative; the drawing must
    // still come to an end, with the area filled.
    for (const int width : {1, 5, 10, 15, 19}) {
        // A loop that steps by a spacing of 0 never passes the edge, so a mistake there hangs this
        // test instead of failing it.
        const QImage image = drawn(width, 40, Magenta);
        EXPECT_EQ(countOf(image, Magenta), 0) << width;
    }
}

TEST_F(PlotBackgroundTest, ContourPenFromRowThree)
{
    // 255 fills just the lowest byte of the colour number, which is red.
    seedWith({{"ColorComboBox3_ColorValue", "255"}, {"ComboBox3_Text", "Dot"}});
    SettingsStore store(storePath());
    // The image is here to give the painter a device to be active on; nothing is drawn on it.
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    applyContourPen(painter, store);
    EXPECT_EQ(painter.pen().color(), Red);
    EXPECT_EQ(painter.pen().style(), Qt::DotLine);
    // A cosmetic pen keeps its width in pixels whatever transformation the painter has.
    EXPECT_TRUE(painter.pen().isCosmetic());
    EXPECT_EQ(painter.pen().width(), 1);
}

} // namespace
