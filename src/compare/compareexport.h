#pragma once

#include "compare/comparison.h"
#include "compare/plotview.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The comparison written out: the plot as it is shown (legend included) as
// PNG, SVG or PDF, the table as CSV. The plot is drawn at the view's size,
// one pixel per picture unit (PDF at 96 pixels per inch).

enum class PictureFormat { Png, Svg, Pdf };

// The format the file name's extension names (any case); throws
// CompareError for any other name.
PictureFormat pictureFormatFor(const QString& fileName);

QByteArray comparePng(const PlotView& view, const std::vector<PlotCurve>& curves);
QByteArray compareSvg(const PlotView& view, const std::vector<PlotCurve>& curves);
QByteArray comparePdf(const PlotView& view, const std::vector<PlotCurve>& curves);

// One line per row after a heading line; numbers with "." and four
// decimals, an empty field for a figure that cannot be had; fields holding
// a comma, quote or line end are quoted. CR LF line ends.
QByteArray compareTableCsv(const std::vector<CompareRow>& rows);

// Write atomically; throw CompareError for an unknown picture format or
// when the picture cannot be made, SaveError when the file cannot be written.
void writeComparePicture(const QString& fileName, const PlotView& view, const std::vector<PlotCurve>& curves);
void writeCompareTable(const QString& fileName, const std::vector<CompareRow>& rows);
