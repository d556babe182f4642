#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "support/testfolders.h"
#include "view/plotpainter.h"
#include "view/ui/plotimage.h"
#include "view/ui/plotpanel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// What a load draws on a newly made plot image: the background on a white
// surface, with a painter in its starting state.
QImage backgroundOnNewImage(QSize size, const SettingsStore& store)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    preparePlotPainter(painter);
    drawPlotBackground(painter, size.width(), size.height(), store);
    return image;
}

// Leaves the image black all over, with a hatched brush and a dashed red pen
// as the canvas state kept for the next drawing.
void scribble(PlotImageWidget& image)
{
    PlotCanvas canvas(image);
    canvas.painter().fillRect(image.surface().rect(), Qt::black);
    canvas.painter().setBrush(QBrush(Qt::green, Qt::CrossPattern));
    canvas.painter().setPen(QPen(Qt::red, 1, Qt::DashLine));
}

class PlotPanelTest : public ::testing::TestWithParam<const char*> {
protected:
    TestFolders folders_;
};

// A renewed image drawn again shows exactly what a new image would, whether
// the background fill covers it (solid) or lets the surface show (hatched),
// and whatever the earlier drawing left on it.
TEST_P(PlotPanelTest, RenewedImageDrawsLikeANewOne)
{
    SettingsStore store(folders_.settingsFile());
    seedAppearanceDefaults(store);
    store.writeText(QStringLiteral("Options"), Appearance::styleValueName(1), QString::fromLatin1(GetParam()));

    PlotPanel panel;
    for (const QSize size : {QSize(260, 150), QSize(300, 120)}) {
        panel.resize(size);
        panel.renewImage();
        scribble(*panel.image());
        panel.renewImage();
        panel.drawBackground(store);
        const QImage& surface = panel.image()->surface();
        ASSERT_EQ(surface.size(), panel.contentsRect().size());
        EXPECT_EQ(surface, backgroundOnNewImage(surface.size(), store)) << GetParam() << " at " << size.width();
    }
}

INSTANTIATE_TEST_SUITE_P(FillStyles, PlotPanelTest, ::testing::Values("Solid", "BDiagonal", "Cross", "NoSuchStyle"));

// Without a drawing after it, a renewed image is plain white, on screen too.
TEST(PlotPanel, RenewedImageIsWhiteUntilDrawn)
{
    TestFolders folders;
    PlotPanel panel;
    panel.resize(120, 80);
    panel.renewImage();
    scribble(*panel.image());
    panel.renewImage();
    const QImage shown = panel.image()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage white(panel.contentsRect().size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(shown, white);
    EXPECT_EQ(panel.image()->surface(), white);
}

} // namespace
