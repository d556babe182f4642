#pragma once

#include "geometry/curvature.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

// Curvature against x for both surfaces of one or more sections (the Modify
// window shows the section before, dashed, and after, solid): on a linear
// scale the signs show where a surface turns the other way, on a
// logarithmic scale (of the size of the curvature) the nose and the rest of
// the outline fit in one picture.
class CurvaturePlot : public QWidget {
    Q_OBJECT
public:
    struct Curve {
        QString label;
        SectionCurvature curvature;
        bool dashed = false;
    };

    explicit CurvaturePlot(QWidget* parent = nullptr);

    void setCurves(std::vector<Curve> curves);
    const std::vector<Curve>& curves() const { return curves_; }
    void setLogarithmic(bool logarithmic);
    bool isLogarithmic() const { return logarithmic_; }

    // The value range the plot shows upright: the curvatures' own on a linear
    // scale, their sizes' powers of ten on a logarithmic one (the smallest
    // shown is kSmallestLogCurvature).
    std::pair<double, double> valueRange() const;
    static constexpr double kSmallestLogCurvature = 1e-2;

    QSize sizeHint() const override { return {560, 200}; }
    QSize minimumSizeHint() const override { return {200, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double plotted(double curvature) const; // the value on the upright axis
    QRectF plotArea() const;

    std::vector<Curve> curves_;
    bool logarithmic_ = false;
};
