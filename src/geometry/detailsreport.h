#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

// The thickness the Original tab shows a base section at when nothing else
// has been chosen (the thickness field's starting value).
constexpr double defaultOriginalThicknessPercent = 10.0;

// `vendrel --details FILE…`: a header line, then one tab-separated line per
// file with its figures (numbers with "." whatever the locale, an empty
// field where a figure cannot be made). Base sections (*.epr) are measured
// as the Original tab shows them: Y scaled by thicknessPercent, or by the
// default thickness when none is given; other files as read. A file that
// cannot be read gets a line saying so on err and no line on out; the
// result is 0 when every file was read, 1 otherwise (2 without files).
int printSectionDetails(const QStringList& files, std::optional<double> thicknessPercent,
                        QTextStream& out, QTextStream& err);
