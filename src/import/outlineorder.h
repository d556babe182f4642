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
// in separate curves or one after the other, either direction and order,
// sharing their nose point or each with its own; two surfaces after a line
// of point counts ("61. 61."), in X Y or X Y Z lines; both surfaces in one
// run sorted by X, when each X holds one upper and one lower point; a loop
// beside lines that lie within it (a camber or chord line), which are left
// aside; a reference point just before the outline. The count of numbers
// on the lines picks no curve: a change of it only ends one, and the shape
// of each curve decides which form the outline (two closed curves are
// refused, whatever numbers they are written in).
//
// A point alone on its line between others (blank, text or comment lines,
// or lines of another count of numbers) is a curve of one point: left aside
// when it lies within the outline's reach and off its path; the trailing
// edge when both ends of the outline stop short of it just before it;
// refused when it lies on the outline's path or beyond the outline, where
// it may be a point of the outline cut off by a gap. A single line of four
// or more numbers is a line of limits or settings, not a point. Throws
// ImportError with the reason for anything else.
//
// No point is added that the file does not hold. One point is repeated: a
// sharp trailing edge that a loop starting elsewhere passes once (or that
// the file writes apart) is written first and last, as every section
// starts and ends at its trailing edge.
ChosenOutline chooseOutline(std::vector<ForeignCurve> curves);

// Why the points, in this program's order, are not one plausible closed
// outline (it starts at the trailing edge and has its leading edge between
// the two surfaces; no step, the one back from the last point to the first
// included, is far longer than its neighbours; it does not cross itself;
// every value is finite and can be written), naming the line; nothing when
// they are.
std::optional<QString> outlineProblem(const PointRun& points);
