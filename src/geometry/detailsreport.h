#pragma once

#include "geometry/basesection.h"
#include "geometry/sectiondetails.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

// `vendrel --details FILE…`: a header line, then one tab-separated line per
// file with its figures (numbers with "." whatever the locale, an empty
// field where a figure cannot be made). Base sections (*.epr) are measured
// as the Original tab shows them: Y scaled by thicknessPercent, or by the
// default thickness when none is given; other files as read. The file and
// name fields hold no tab or line break (blanks stand in). A file that is
// not a regular file (a folder, a device, a pipe) or cannot be read gets a
// line saying so on err and no line on out, and is never opened to wait on;
// the result is 0 when every file was read, 1 otherwise (2 without files).
int printSectionDetails(const QStringList& files, std::optional<double> thicknessPercent,
                        QTextStream& out, QTextStream& err);

// The report's column names, tab-separated (no line end).
QString detailsReportHeader();
// A figure as the report prints it ("." always), empty when it is absent.
QString detailsFigureText(const std::optional<double>& value, int decimals);
// One line of the report (no line end): the file, the name line and the
// figures, the text fields without tabs or line breaks.
QString detailsReportLine(const QString& file, const QByteArray& nameLine, const SectionDetails& details);
