#pragma once

#include "library/sectionfile.h"

#include <QLocale>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A normalised section's two surfaces, looked up by the distance along the
// chord: what thickness and camber are compared by. Lengths in chords.
class SectionProfile {
public:
    // normalised: the points on their own chord (normalisedSection). Between
    // its points the outline follows its spline, sampled finely enough that a
    // straight line between the samples is as good; a long section is dense
    // enough as it is. Absent for fewer than three usable points.
    static std::optional<SectionProfile> fromNormalised(const std::vector<SectionPoint>& normalised);

    std::optional<double> upperAt(double x) const { return upper_.heightAt(x); }
    std::optional<double> lowerAt(double x) const { return lower_.heightAt(x); }
    std::optional<double> thicknessAt(double x) const;
    std::optional<double> camberAt(double x) const;

private:
    // One surface from the leading edge outwards.
    struct Surface {
        std::vector<double> xs;
        std::vector<double> ys;
        std::vector<double> reach; // the largest x up to each point
        explicit Surface(std::vector<QPointF> points);
        Surface() = default;
        // The height where the surface, followed from the leading edge, first reaches x.
        std::optional<double> heightAt(double x) const;
    };

    Surface upper_;
    Surface lower_;
};

// The largest difference of one figure along the chord, signed as the
// compared section minus the reference, in % of chord.
struct LargestDifference {
    double valuePercent = 0;
    double positionPercent = 0;
};

struct SectionDifference {
    std::optional<LargestDifference> thickness;
    std::optional<LargestDifference> camber;
};

// Thickness and camber of the compared section against the reference at the
// same stations along the chord (closer together at both ends) from 1 % of
// chord to the trailing edge, where both sections reach.
SectionDifference sectionDifference(const SectionProfile& compared, const SectionProfile& reference);

// "Δt +0.84 % at 35.0 %, Δf −0.30 % at 50.0 %", "—" for a figure that cannot
// be had.
QString differenceText(const SectionDifference& difference, const QLocale& locale);

// The highest and lowest height at which the closed outline through the
// points crosses the upright line at x: the upper and lower surface under a
// pointer. Absent when the outline does not reach x.
std::optional<std::pair<double, double>> heightsAt(const std::vector<QPointF>& outline, double x);
