#pragma once

#include <QString>
#include <functional>
#include <optional>

class QTextStream;

// One rib from the command line: a section file at a chord, as a template
// PDF or as an outline file.
struct OutputRequest {
    QString sectionFile;          // a section file, read with readSectionFile
    double chordMm = 200;         // 10 .. 2000
    double insetMm = 0;           // skin inset, 0 = none
    std::optional<double> thicknessPercent; // scales Y like the Original tab does
    QString outputPath;           // .pdf for templates; .svg or .dxf for outlines
    QString paper = "A4";         // QPageSize name: A4, A3, Letter, ...
    bool landscape = false;
};

// `--template`: writes the template pages as a PDF. `--outline`: writes the
// outline as SVG or DXF, after the output file's extension. Both return 0 on
// success; on any error they write one line to err, leave no file behind and
// return 1. Neither opens a window.
int writeTemplateCommand(const OutputRequest& request, QTextStream& err);
int writeOutlineCommand(const OutputRequest& request, QTextStream& err);

// Runs the work of a command: 0 when it succeeds; on any error it writes the
// message to err as one line and returns 1.
int runReporting(QTextStream& err, const std::function<void()>& work);
