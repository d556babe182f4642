/*
 * Reduces a panel to the lines of its plan view, using the same station, chord and spar functions
 * that the ribs are cut by.
 */
#include "ribs/panelplan.h"

PanelPlan panelPlan(const WingPanel& panel)
{
    const double span = panel.spanMm;
    const auto chordLine = [&](double station) {
        const double front = leadingEdgeAt(panel, station);
        return QLineF(station, front, station, front + chordAt(panel, station));
    };
    PanelPlan plan;
    plan.leadingEdge = QLineF(chordLine(0).p1(), chordLine(span).p1());
    plan.trailingEdge = QLineF(chordLine(0).p2(), chordLine(span).p2());
    for (double station : ribStations(panel))
        plan.ribs.push_back(chordLine(station));
    // Spar positions count from the local leading edge, which is y 0 at the root, so only the tip
    // end adds the sweep.
    for (const Spar& spar : panel.spars)
        plan.spars.emplace_back(0, sparPositionAt(panel, spar, 0), span,
                                leadingEdgeAt(panel, span) + sparPositionAt(panel, spar, span));
    plan.bounds = QRectF(plan.leadingEdge.p1(), plan.trailingEdge.p1()).normalized();
    // A rib's box has no width, yet united() counts it, as it skips only boxes with neither width
    // nor height.
    for (const QLineF& rib : plan.ribs)
        plan.bounds = plan.bounds.united(QRectF(rib.p1(), rib.p2()).normalized());
    return plan;
}
