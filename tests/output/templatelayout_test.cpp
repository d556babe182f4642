#include "output/outputerror.h"
#include "output/templatelayout.h"
#include "support/testprinting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TilingCase {
    std::string name;
    QSizeF printable;
    QRectF content; // section mm, y upwards
};

class TemplateTilingTest : public ::testing::TestWithParam<TilingCase> {};

// Every point of the content is on some page, inside its drawing area;
// neighbouring pages overlap by exactly 10 mm; one column or row fewer would
// not cover the content.
TEST_P(TemplateTilingTest, PagesCoverTheContentWithTenMillimetreOverlaps)
{
    const TilingCase& c = GetParam();
    const TemplateLayout layout(c.printable, c.content);
    const QRectF area = layout.drawingArea();
    ASSERT_EQ(layout.pageCount(), layout.columns() * layout.rows());
    EXPECT_LT((layout.columns() - 1) * (area.width() - 10) + 10, c.content.width());
    EXPECT_LT((layout.rows() - 1) * (area.height() - 10) + 10, c.content.height());

    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const QPointF point(c.content.left() + c.content.width() * i / 40,
                                c.content.top() + c.content.height() * j / 40);
            int shownOn = 0;
            for (int page = 0; page < layout.pageCount(); ++page) {
                const QPointF onPage = layout.toPage(page, point);
                shownOn += area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(onPage);
                EXPECT_NEAR(QLineF(layout.toSection(page, onPage), point).length(), 0, 1e-9);
            }
            EXPECT_GE(shownOn, 1) << point.x() << ", " << point.y();
        }
    }
    for (int page = 0; page < layout.pageCount(); ++page) {
        const QPointF p = layout.toPage(page, c.content.center());
        if (layout.joinsRight(page)) {
            EXPECT_NEAR(p.x() - layout.toPage(page + 1, c.content.center()).x(), area.width() - 10, 1e-9);
        }
        if (layout.joinsBelow(page)) {
            EXPECT_NEAR(p.y() - layout.toPage(page + layout.columns(), c.content.center()).y(), area.height() - 10,
                        1e-9);
        }
        // y upwards on the section is up the page
        EXPECT_LT(layout.toPage(page, c.content.topLeft() + QPointF(0, 1)).y(), layout.toPage(page, c.content.topLeft()).y());
    }
}

const TilingCase tilingCases[] = {
    {"OnePageCentred", {190, 277}, {-2, -10, 154, 30}},
    {"JustFits", {190, 277}, {0, 0, 190, 20}},
    {"JustTooLong", {190, 277}, {0, 0, 190.5, 20}},
    {"LongChordOnA4", {190, 277}, {-2, -30, 604, 80}},
    {"LongestChordOnA3Landscape", {400, 277}, {-2, -160, 2004, 300}},
    {"TallSectionGoesOverRowsToo", {190, 277}, {-2, -200, 804, 400}},
};

INSTANTIATE_TEST_SUITE_P(Tiling, TemplateTilingTest, ::testing::ValuesIn(tilingCases),
                         [](const auto& info) { return info.param.name; });

TEST(TemplateLayoutTest, OnePageShowsTheContentInTheMiddleOfTheDrawingArea)
{
    const TemplateLayout layout({190, 277}, {-2, -10, 154, 30});
    ASSERT_EQ(layout.pageCount(), 1);
    const QRectF area = layout.drawingArea();
    const QPointF centre = layout.toPage(0, {75, 5});
    EXPECT_NEAR(centre.x(), area.center().x(), 1e-9);
    EXPECT_NEAR(centre.y(), area.center().y(), 1e-9);
    EXPECT_FALSE(layout.joinsLeft(0) || layout.joinsRight(0) || layout.joinsAbove(0) || layout.joinsBelow(0));
}

TEST(TemplateLayoutTest, ACheckBarMustFitOnThePage)
{
    EXPECT_THROW(TemplateLayout({95, 140}, {0, 0, 50, 10}), OutputError);   // A6 portrait
    EXPECT_THROW(TemplateLayout({190, 40}, {0, 0, 50, 10}), OutputError);   // no room to draw
    const TemplateLayout layout({128, 190}, {0, 0, 50, 10});                 // A5 portrait
    EXPECT_NEAR(layout.checkBar().length(), 100, 1e-9);
    EXPECT_TRUE(layout.footerArea().contains(layout.checkBar().p1()));
    EXPECT_TRUE(layout.footerArea().contains(layout.checkBar().p2()));
}

// The page count is bounded: up to the limit the pages are laid out, past
// it the layout is refused with the count it would take, however large.
TEST(TemplateLayoutTest, RefusesMorePagesThanTheLimitNamingTheCount)
{
    struct Case {
        const char* name;
        QSizeF printable;
        QRectF content;
        const char* refusal; // empty: laid out on the limit's pages
    };
    // A4 portrait draws 190 x 247 mm: 20 columns cover 3610 mm, 10 rows 2380 mm.
    const Case cases[] = {
        {"JustTheLimit", {190, 277}, {0, 0, 3610, 2380}, ""},
        {"OneColumnMore", {190, 277}, {0, 0, 3611, 2380}, "would take 210 pages (21 across, 10 down); at most 200"},
        {"LongestChordOnA5WithDepth", {128, 190}, {0, 0, 2004, 2004}, "would take 238 pages (17 across, 14 down)"},
        {"BeyondAnInt", {190, 277}, {0, 0, 1e302, 10}, "would take 5.56e+299 pages"},
        {"NotANumber", {190, 277}, {0, 0, std::nan(""), 10}, "would take"},
    };
    for (const Case& c : cases) {
        if (*c.refusal == 0) {
            EXPECT_EQ(TemplateLayout(c.printable, c.content).pageCount(), TemplateLayout::maximumPages) << c.name;
            continue;
        }
        try {
            TemplateLayout(c.printable, c.content);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const OutputError& error) {
            EXPECT_TRUE(error.message().contains(c.refusal)) << c.name << ": " << error.message().toStdString();
        }
    }
}

} // namespace
