// The Modify window: preview, figures, curvature, what it hands on, and the
// settings it keeps.

#include "compare/nacasection.h"
#include "compare/ui/zoomplot.h"
#include "geometry/normalisation.h"
#include "geometry/ui/curvatureplot.h"
#include "geometry/ui/modifywindow.h"
#include "library/sectionfile.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Points = std::vector<SectionPoint>;

template <typename Widget>
Widget* child(const QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The section as a file lists it: moved and scaled, so that normalising shows.
Points listedSection()
{
    Points points;
    for (const SectionPoint& p : Naca4{0.02, 0.4, 0.12}.points(100))
        points.push_back({100 * p.x + 20, 100 * p.y + 5});
    return points;
}

// Translates every text of the Modify window to "de:" and its English text,
// installed for as long as it lives.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "ModifyWindow") == 0 ? QStringLiteral("de:") + QString::fromUtf8(source) : QString();
    }
};

class ModifyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(normal_.isValid());
        window_ = std::make_unique<ModifyWindow>(NativePath::fromText(normal_.path()), NativePath());
        window_->setSection(QStringLiteral("NACA 2412"), listedSection());
    }

    QString figure(int row, int column) const
    {
        const QTableWidgetItem* item = child<QTableWidget>(*window_, "figures")->item(row, column);
        return item ? item->text() : QString();
    }

    QTemporaryDir normal_;
    std::unique_ptr<ModifyWindow> window_;
};

TEST_F(ModifyWindowTest, WithNothingSwitchedOnTheResultIsTheSection)
{
    EXPECT_TRUE(window_->options().changesNothing());
    ASSERT_EQ(window_->result().size(), listedSection().size());
    EXPECT_EQ(window_->result()[7].x, listedSection()[7].x);
    EXPECT_TRUE(window_->problem().isEmpty());
    EXPECT_EQ(child<QLineEdit>(*window_, "name")->text(), QStringLiteral("NACA 2412 mod"));
}

// Switching an operation on previews at once: the plot shows before (dashed)
// and after on the chord of the section before, and the figures of both.
TEST_F(ModifyWindowTest, ASwitchedOnOperationPreviewsAtOnce)
{
    child<QGroupBox>(*window_, "normalise")->setChecked(true);
    const Points expected = *normalisedSection(listedSection());
    ASSERT_EQ(window_->result().size(), expected.size());
    EXPECT_NEAR(double(window_->result()[30].y), double(expected[30].y), 1e-12);

    const std::vector<PlotCurve>& curves = child<ZoomPlot>(*window_, "plot")->curves();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_TRUE(curves[0].dashed);
    EXPECT_FALSE(curves[1].dashed);
    // Both on one chord: the leading edges lie together at (0, 0).
    for (const PlotCurve& curve : curves) {
        const auto nose = std::min_element(curve.points.begin(), curve.points.end(),
                                           [](QPointF a, QPointF b) { return a.x() < b.x(); });
        EXPECT_NEAR(nose->x(), 0, 1e-3);
    }
    EXPECT_EQ(figure(0, 0), figure(0, 1)); // normalising keeps the thickness in % of chord
    EXPECT_EQ(figure(6, 0), QStringLiteral("201"));
}

TEST_F(ModifyWindowTest, TheCurvatureOfBothIsPlottedOnEitherScale)
{
    auto* plot = child<CurvaturePlot>(*window_, "curvature");
    ASSERT_EQ(plot->curves().size(), 2u);
    EXPECT_TRUE(plot->curves()[0].dashed);
    EXPECT_GT(plot->curves()[1].curvature.upper.size(), 100u);
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -smallest;
    for (const CurvaturePlot::Curve& curve : plot->curves())
        for (const auto* surface : {&curve.curvature.upper, &curve.curvature.lower})
            for (const CurvatureSample& sample : *surface) {
                smallest = std::min(smallest, sample.curvature);
                largest = std::max(largest, sample.curvature);
            }
    EXPECT_EQ(plot->valueRange(), std::make_pair(smallest, largest));
    EXPECT_GT(largest, 50); // the nose of a 12 % section: a radius of about 1.6 % of the chord

    child<QComboBox>(*window_, "curvatureScale")->setCurrentIndex(1);
    EXPECT_TRUE(plot->isLogarithmic());
    const auto [logLow, logHigh] = plot->valueRange();
    EXPECT_EQ(logLow, std::log10(CurvaturePlot::kSmallestLogCurvature)); // where the curvature passes 0
    EXPECT_EQ(logHigh, std::ceil(std::log10(largest)));
}

TEST_F(ModifyWindowTest, ApplyAndSaveAsHandTheResultOn)
{
    child<QGroupBox>(*window_, "normalise")->setChecked(true);
    QSignalSpy applied(window_.get(), &ModifyWindow::applyWanted);
    QSignalSpy saved(window_.get(), &ModifyWindow::saveAsWanted);
    child<QPushButton>(*window_, "apply")->click();
    child<QLineEdit>(*window_, "name")->setText(QStringLiteral(" NACA 2412 normalised "));
    child<QPushButton>(*window_, "saveAs")->click();
    ASSERT_EQ(applied.size(), 1);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(applied[0][0].value<Points>().size(), window_->result().size());
    EXPECT_EQ(saved[0][0].toString(), QStringLiteral("NACA 2412 normalised"));
    EXPECT_EQ(saved[0][1].value<Points>()[10].y, window_->result()[10].y);
}

// Once the result has become the section, the operations are switched off
// (so that it is not shaped twice) and the unused targets start from its figures.
TEST_F(ModifyWindowTest, SwitchingOperationsOffLeavesNothingToPreview)
{
    child<QGroupBox>(*window_, "trailingEdgeGap")->setChecked(true);
    child<QGroupBox>(*window_, "flap")->setChecked(true);
    child<QDoubleSpinBox>(*window_, "flapAngle")->setValue(10);
    const Points shaped = window_->result();
    window_->setSection(QStringLiteral("NACA 2412"), shaped);
    window_->switchOperationsOff();
    EXPECT_FALSE(child<QGroupBox>(*window_, "flap")->isChecked());
    EXPECT_EQ(child<QDoubleSpinBox>(*window_, "flapAngle")->value(), 10); // kept for the next time
    EXPECT_TRUE(window_->options().changesNothing());
    EXPECT_EQ(window_->result().size(), shaped.size());
    EXPECT_EQ(figure(2, 0), figure(2, 1));
    EXPECT_EQ(child<QDoubleSpinBox>(*window_, "camber")->text(), figure(2, 0) + QStringLiteral(" %"));
}

// Where no result can be made the window says why and hands nothing on.
TEST_F(ModifyWindowTest, WithoutAResultNothingCanBeApplied)
{
    child<QGroupBox>(*window_, "blend")->setChecked(true); // no second section chosen
    EXPECT_TRUE(window_->result().empty());
    EXPECT_FALSE(window_->problem().isEmpty());
    EXPECT_EQ(child<QLabel>(*window_, "problem")->text(), window_->problem());
    EXPECT_FALSE(child<QPushButton>(*window_, "apply")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*window_, "saveAs")->isEnabled());

    window_->clearSection();
    child<QGroupBox>(*window_, "blend")->setChecked(false);
    EXPECT_FALSE(child<QPushButton>(*window_, "apply")->isEnabled());
}

TEST_F(ModifyWindowTest, TheBlendSectionIsChosenFromTheLibrary)
{
    writeSectionFile(NativePath::fromText(normal_.filePath(QStringLiteral("n0018.dat"))), "NACA 0018",
                     Naca4{0, 0.4, 0.18}.points(60));
    window_->reloadBlendChoices();
    auto* choice = child<QComboBox>(*window_, "blendSection");
    const int index = choice->findText(QStringLiteral("Normal: n0018.dat"));
    ASSERT_GE(index, 0);
    child<QGroupBox>(*window_, "blend")->setChecked(true);
    choice->setCurrentIndex(index);
    // Before the blending operation exists a refusal is what shows; either
    // way the second section is what the problem no longer names.
    EXPECT_FALSE(window_->problem().contains(QStringLiteral("Choose a second section")));
}

TEST_F(ModifyWindowTest, ControlsAreKeptBetweenRuns)
{
    window_->show();
    child<QGroupBox>(*window_, "flap")->setChecked(true);
    child<QDoubleSpinBox>(*window_, "flapAngle")->setValue(15);
    child<QCheckBox>(*window_, "thicknessOn")->setChecked(true);
    child<QSpinBox>(*window_, "pointCount")->setValue(240);
    child<QComboBox>(*window_, "curvatureScale")->setCurrentIndex(1);
    window_->close();
    window_.reset();

    ModifyWindow next{NativePath(), NativePath()};
    next.show();
    EXPECT_TRUE(child<QGroupBox>(next, "flap")->isChecked());
    EXPECT_EQ(child<QDoubleSpinBox>(next, "flapAngle")->value(), 15);
    EXPECT_TRUE(child<QCheckBox>(next, "thicknessOn")->isChecked());
    EXPECT_EQ(child<QSpinBox>(next, "pointCount")->value(), 240);
    EXPECT_TRUE(child<CurvaturePlot>(next, "curvature")->isLogarithmic());
    const ModifyOptions options = next.options();
    ASSERT_TRUE(options.flap);
    EXPECT_EQ(options.flap->angleDegrees, 15);
    next.close();
}

TEST_F(ModifyWindowTest, TheCurvatureScaleIsKeptInEnglishWhateverTheLanguage)
{
    const MarkingTranslator translator;
    auto window = std::make_unique<ModifyWindow>(NativePath(), NativePath());
    window->show();
    auto* scale = child<QComboBox>(*window, "curvatureScale");
    EXPECT_EQ(scale->itemText(1), QStringLiteral("de:Logarithmic"));
    scale->setCurrentIndex(1);
    window->close();
    window.reset();
    const SettingsStore store;
    EXPECT_EQ(store.readText(QStringLiteral("ModifyWindow"), QStringLiteral("curvatureScale_Text"), {}),
              QStringLiteral("Logarithmic"));

    ModifyWindow next{NativePath(), NativePath()};
    next.show();
    EXPECT_TRUE(child<CurvaturePlot>(next, "curvature")->isLogarithmic());
    next.close();
}

} // namespace
