#pragma once

#include "import/foreigntext.h"

#include <QString>
#include <optional>
#include <vector>

// Deciding which points of another program's file are the section's outline,
// and putting them into this program's order: from the trailing edge over
// the upper surface to the leading edge, the leading edge once, and back
// along the lower surface to the trailing edge.

struct ChosenOutline {
    PointRun points;
    QString note; // what the user should know, such as curves left aside
};

// The outline among the curves of a file, in this program's order. Layouts
// understood: one loop (starting anywhere, either way round); two surfaces,
// in separate curves or one after the other, either direction and order;
// two surfaces after a line of point counts ("61. 61."); both surfaces in
// one run sorted by X, when each X holds one upper and one lower point; a
// loop beside lines that lie within it (a camber or chord line), which are
// left aside; a lone reference point before the outline. Throws ImportError
// with the reason for anything else.
//
// No point is added that the file does not hold. One point is repeated: a
// sharp trailing edge that a loop starting elsewhere passes once is written
// first and last, as every section starts and ends at its trailing edge.
ChosenOutline chooseOutline(std::vector<ForeignCurve> curves);

// Why the points, in this program's order, are not one plausible closed
// outline (it starts at the trailing edge and has its leading edge between
// the two surfaces; no step, the one back from the last point to the first
// included, is far longer than its neighbours; it does not cross itself;
// every value is finite and can be written), naming the line; nothing when
// they are.
std::optional<QString> outlineProblem(const PointRun& points);
