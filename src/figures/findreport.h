#pragma once

#include "base/nativepath.h"
#include "figures/figuresfilter.h"

#include <QString>
#include <QTextStream>

// `vendrel --find QUERY [--sort FIELD] [--library DIR]`.
struct FiguresSearch {
    NativePath libraryRoot;   // holds Data/ and Original/
    FiguresFilter filter;
    QString sortField;        // a name of figuresSortFields(), "-" before it for the largest first
    double originalThickness = defaultOriginalThicknessPercent;
    NativePath cacheFile;     // read and written; figuresCachePath() in the program
};

// The fields --sort takes: every query field but name, then name and file.
QString figuresSortFields();
// Whether text (with or without a leading "-") names one of them.
bool isFiguresSortField(const QString& text);

// Prints the header line of `--details`, then one line for each library
// entry that matches the filter, with the columns of `--details` (the file
// column holds the entry's path), in library order (Normal, then Original,
// each by file name) or sorted by the field (absent figures last, ties in
// library order). The figures come from the cache where it holds them, the
// rest are measured and the cache is written back; a cache that cannot be
// written is told on err and does not change the result. The result is 0
// when an entry matched, 1 when none did or a library folder could not be
// listed.
int printFoundSections(const FiguresSearch& search, QTextStream& out, QTextStream& err);
