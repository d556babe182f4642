#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

class QTextStream;

// The rib set of a panel file from the command line.
struct RibsRequest {
    QString panelFile;                    // a .vpanel file
    QString outputPath;                   // .pdf (pages), .dxf or .svg (sheets)
    QSizeF sheetMm{600, 400};             // the cutter's sheet for .dxf and .svg
    QString paper = QStringLiteral("A4"); // the pages of a .pdf
    QStringList libraryRoots;             // where section files not beside the panel are looked for
};

// `--ribs`: reads the panel, makes its ribs and writes them in the format the
// output file's extension names. Returns 0 on success; on any error writes
// one line to err, leaves no file behind and returns 1. Opens no window.
int writeRibsCommand(const RibsRequest& request, QTextStream& err);
