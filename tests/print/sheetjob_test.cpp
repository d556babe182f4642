// The print run through a printer stand-in: a paint device that records
// whether it was opened and what was drawn on it. A sheet that cannot be made
// must not open the device at all (a real printer sends whatever job was
// begun, aborted or not).

#include "print/sheetjob.h"
#include "print/sheetpainter.h"
#include "view/pointtables.h"
#include "support/tablepoints.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace {

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override
    {
        ++begins;
        return true;
    }
    bool end() override
    {
        ++ends;
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLine*, int count) override { lines += count; }
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
    Type type() const override { return User; }

    int begins = 0;
    int ends = 0;
    int lines = 0;
    QStringList texts;
};

// A 600 dpi page of 4961 x 7016 pixels, as an A4 sheet on a printer.
class StandInPrinter : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 4961;
        case PdmHeight:
            return 7016;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmNumColors:
            return 2;
        case PdmDepth:
            return 1;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

    mutable RecordingEngine engine;
};

using Points = TablePoints;

struct FailingSheet {
    const char* name;
    bool load;
    Points points;
};

class FailingSheetJob : public ::testing::TestWithParam<FailingSheet> {};

TEST_P(FailingSheetJob, NeverOpensThePrinter)
{
    PointTables tables;
    if (GetParam().load)
        loadPoints(tables, GetParam().points);
    StandInPrinter printer;
    EXPECT_EQ(paintSheetJob(printer, QSize(printer.width(), printer.height()), tables, "Failing"),
              SheetJobEnd::Aborted);
    EXPECT_EQ(printer.engine.begins, 0);
    EXPECT_EQ(printer.engine.lines, 0);
    EXPECT_FALSE(hasPrintableSheet(tables));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, FailingSheetJob,
    ::testing::Values(FailingSheet{"NothingLoaded", false, {}}, FailingSheet{"NoPoints", true, {}},
                      // the last point lies beyond the drawing range: the outline
                      // before it would otherwise have gone out as a stray line
                      FailingSheet{"PointOutOfRange", true, {{1, 0}, {0.5L, 0.05L}, {1e12L, 0}}},
                      FailingSheet{"InfinitePoint", true,
                                   {{0, 0}, {0.5L, std::numeric_limits<long double>::infinity()}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetJob, CompleteSheetIsPaintedOnceWithABoundedTitle)
{
    PointTables tables;
    loadPoints(tables, {{1, 0}, {0.5L, 0.06L}, {0, 0}, {0.5L, -0.05L}});
    StandInPrinter printer;
    const QString longName = QString(300, 'w');
    EXPECT_TRUE(hasPrintableSheet(tables));
    EXPECT_EQ(paintSheetJob(printer, QSize(printer.width(), printer.height()), tables, longName),
              SheetJobEnd::Painted);
    EXPECT_EQ(printer.engine.begins, 1);
    EXPECT_EQ(printer.engine.ends, 1);
    EXPECT_EQ(printer.engine.lines, 4 + 1); // the closed outline and the middle line
    EXPECT_TRUE(printer.engine.texts.contains(QString(256, 'w') + QChar(0x2026)));
    EXPECT_FALSE(printer.engine.texts.contains(longName));
    EXPECT_TRUE(printer.engine.texts.contains(tables.visibleText(1, 2)));
}

} // namespace
