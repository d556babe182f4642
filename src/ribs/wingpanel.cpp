/*
 * Checks the numbers of a wing panel and works out where its ribs stand and what they measure
 * there. checkPanel throws at the first number that fails, and its order matters: stations are
 * held against a span that has already passed, and cut-outs against chords that have. ribStations
 * gives the rib positions, and the functions after it turn one station into a chord, offset, angle
 * or blend through spanFraction. None of these calls checkPanel itself.
 */
#include "ribs/wingpanel.h"

#include "ribs/ribserror.h"
#include "ribs/ribstexts.h"

#include <algorithm>
#include <cmath>

namespace {

QString valueText(double value) { return QString::number(value, 'g', 10); }

void checkRange(double value, double minimum, double maximum, const QString& what)
{
    // Written as a negated "and" so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(value >= minimum && value <= maximum))
        throw RibsError(::RibsTexts::tr("The %1 must be from %2 to %3, not %4.")
                            .arg(what, valueText(minimum), valueText(maximum), valueText(value)));
}

void checkPositive(double value, double maximum, const QString& what)
{
    if (!(value > 0 && value <= maximum))
        throw RibsError(::RibsTexts::tr("The %1 must be above 0 and at most %2, not %3.")
                            .arg(what, valueText(maximum), valueText(value)));
}

void checkStations(const WingPanel& panel)
{
    // Without a list the ribs are spaced by ribCount, so only that count is checked; with one,
    // ribCount is not looked at.
    if (panel.stationsMm.empty()) {
        if (panel.ribCount < PanelLimits::minimumRibs || panel.ribCount > PanelLimits::maximumRibs)
            throw RibsError(::RibsTexts::tr("The number of ribs must be from %1 to %2, not %3.")
                                .arg(PanelLimits::minimumRibs)
                                .arg(PanelLimits::maximumRibs)
                                .arg(panel.ribCount));
        return;
    }
    if (panel.stationsMm.size() > std::size_t(PanelLimits::maximumRibs))
        throw RibsError(::RibsTexts::tr("At most %1 stations can be listed, not %2.")
                            .arg(PanelLimits::maximumRibs)
                            .arg(panel.stationsMm.size()));
    for (std::size_t i = 0; i < panel.stationsMm.size(); ++i) {
        const double station = panel.stationsMm[i];
        checkRange(station, 0, panel.spanMm, ::RibsTexts::tr("station of rib %1").arg(i + 1));
        // Equal stations are refused as well: 0, 120, 120 fails at rib 3.
        if (i > 0 && !(station > panel.stationsMm[i - 1]))
            throw RibsError(::RibsTexts::tr("The stations must grow from the root out: rib %1 at %2 mm follows %3 mm.")
                                .arg(i + 1)
                                .arg(valueText(station), valueText(panel.stationsMm[i - 1])));
    }
}

void checkSpars(const WingPanel& panel)
{
    // The chord changes linearly along the span, so the smaller end is the shortest chord of the
    // panel. With chords of 200 and 120 mm a spar may be at most 60 mm wide and 60 mm deep.
    const double shortest = std::min(panel.rootChordMm, panel.tipChordMm);
    for (std::size_t i = 0; i < panel.spars.size(); ++i) {
        const Spar& spar = panel.spars[i];
        const QString n = QString::number(i + 1);
        checkRange(spar.rootPercent, 0, 100, ::RibsTexts::tr("spar %1 position at the root (% of chord)").arg(n));
        checkRange(spar.tipPercent, 0, 100, ::RibsTexts::tr("spar %1 position at the tip (% of chord)").arg(n));
        checkPositive(spar.widthMm, shortest / 2, ::RibsTexts::tr("spar %1 width (mm)").arg(n));
        checkPositive(spar.depthMm, shortest / 2, ::RibsTexts::tr("spar %1 depth (mm)").arg(n));
    }
}

void checkCutOuts(const WingPanel& panel)
{
    const double shortest = std::min(panel.rootChordMm, panel.tipChordMm);
    checkSpars(panel);
    if (panel.leadingEdge.shape != LeadingEdgeStock::Shape::None)
        checkPositive(panel.leadingEdge.sizeMm, shortest / 2, ::RibsTexts::tr("leading-edge stock size (mm)"));
    // The value is a length in one case and a percentage in the other, so each cut has its own
    // limits; with Cut::None it is not checked.
    if (panel.trailingEdge.cut == TrailingEdgeStock::Cut::Depth)
        checkPositive(panel.trailingEdge.value, shortest / 2, ::RibsTexts::tr("trailing-edge stock depth (mm)"));
    if (panel.trailingEdge.cut == TrailingEdgeStock::Cut::Position)
        checkRange(panel.trailingEdge.value, 50, 100, ::RibsTexts::tr("trailing-edge stock position (% of chord)"));
    for (std::size_t i = 0; i < panel.holes.size(); ++i) {
        const QString n = QString::number(i + 1);
        checkRange(panel.holes[i].positionPercent, 1, 99,
                   ::RibsTexts::tr("lightening hole %1 position (% of chord)").arg(n));
        checkPositive(panel.holes[i].diameterPercent, 95,
                      ::RibsTexts::tr("lightening hole %1 diameter (% of the depth)").arg(n));
    }
    checkRange(panel.skinMm, 0, shortest / 4, ::RibsTexts::tr("skin (mm)"));
}

} // namespace

void checkPanel(const WingPanel& panel)
{
    if (panel.rootSection.trimmed().isEmpty())
        throw RibsError(::RibsTexts::tr("The panel names no root section."));
    if (panel.tipSection.trimmed().isEmpty())
        throw RibsError(::RibsTexts::tr("The panel names no tip section."));
    checkRange(panel.rootChordMm, PanelLimits::minimumChordMm, PanelLimits::maximumChordMm,
               ::RibsTexts::tr("root chord (mm)"));
    checkRange(panel.tipChordMm, PanelLimits::minimumChordMm, PanelLimits::maximumChordMm,
               ::RibsTexts::tr("tip chord (mm)"));
    checkPositive(panel.spanMm, PanelLimits::maximumSpanMm, ::RibsTexts::tr("span (mm)"));
    checkStations(panel);
    // Sweep and washout are signed, so their limits apply in both directions.
    checkRange(panel.sweepMm, -PanelLimits::maximumSweepMm, PanelLimits::maximumSweepMm, ::RibsTexts::tr("sweep (mm)"));
    checkRange(panel.washoutDegrees, -PanelLimits::maximumWashoutDegrees, PanelLimits::maximumWashoutDegrees,
               ::RibsTexts::tr("washout (degrees)"));
    checkRange(panel.washoutPivotPercent, 0, 100, ::RibsTexts::tr("washout pivot (% of chord)"));
    checkCutOuts(panel);
}

std::vector<double> ribStations(const WingPanel& panel)
{
    if (!panel.stationsMm.empty())
        return panel.stationsMm;
    std::vector<double> stations;
    // At least two, so that count - 1 below cannot be zero even for a panel that was not checked.
    const int count = std::max(panel.ribCount, 2);
    stations.reserve(std::size_t(count));
    // The last station is spanMm itself, so rounding cannot move the tip rib off the end of the
    // span. 500 mm with 5 ribs gives 0, 125, 250, 375 and 500.
    for (int i = 0; i < count; ++i)
        stations.push_back(i == count - 1 ? panel.spanMm : panel.spanMm * i / (count - 1));
    return stations;
}

// Not clamped: station 600 on a span of 500 gives 1.2, and the chord, sweep and washout are then
// extrapolated. A span of 0 gives the root's values instead of a division by zero.
double spanFraction(const WingPanel& panel, double stationMm)
{
    return panel.spanMm > 0 ? stationMm / panel.spanMm : 0;
}

double chordAt(const WingPanel& panel, double stationMm)
{
    const double t = spanFraction(panel, stationMm);
    // For chords of 200 and 120 mm, station 125 of 500 gives 0.75 * 200 + 0.25 * 120 = 180 mm.
    return (1 - t) * panel.rootChordMm + t * panel.tipChordMm;
}

double leadingEdgeAt(const WingPanel& panel, double stationMm)
{
    return spanFraction(panel, stationMm) * panel.sweepMm;
}

double washoutAt(const WingPanel& panel, double stationMm)
{
    return spanFraction(panel, stationMm) * panel.washoutDegrees;
}

double blendPercentAt(const WingPanel& panel, double stationMm)
{
    // Clamped, unlike the other values, so a station outside the span still gives a blend between
    // the two sections.
    return std::clamp(100 * spanFraction(panel, stationMm), 0.0, 100.0);
}

// The spar runs straight in the plan from (0, root LE + root %) to
// (span, tip LE + tip %); the sweep of the leading edge, linear as well,
// drops out of the distance behind the rib's own leading edge.
double sparPositionAt(const WingPanel& panel, const Spar& spar, double stationMm)
{
    const double t = spanFraction(panel, stationMm);
    // The ends are blended as millimetres, not as percentages, which keeps the spar straight on a
    // tapered panel. Halfway between 30 % of 200 mm and 50 % of 100 mm this gives (60 + 50) / 2 =
    // 55 mm, where 40 % of the 150 mm chord would give 60.
    return (1 - t) * spar.rootPercent / 100 * panel.rootChordMm + t * spar.tipPercent / 100 * panel.tipChordMm;
}
