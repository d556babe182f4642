#pragma once

#include "geometry/sectionmodifier.h"
#include "polars/polarsettings.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

// What the user asked for on the command line. Every option of every
// command goes through one QCommandLineParser, so --help lists them all.
struct CommandLine {
    enum class Action { OpenWindow, Details, Template, Outline, Import, Find, Modify, Polar, Ribs, Help, Version, Error };
    Action action = Action::OpenWindow;
    QString libraryDir{};                   // --library DIR (empty: the default place)
    QStringList files{};                    // the section files named (opened, or the command's input)
    double chordMm = 200;                   // --chord MM, 10 to 2000
    double insetMm = 0;                     // --inset MM, the skin thickness taken off the outline
    std::optional<double> thicknessPercent{}; // --thickness T, scales Y as the Original tab does (--modify: modifyOptions)
    QString outputPath{};                   // --pdf OUT.pdf for --template, -o OUT.svg|OUT.dxf for --outline, -o OUT.dat for --modify,
                                            // -o DIR for --polar and -o OUT.pdf|OUT.dxf|OUT.svg for --ribs
    QString paper = QStringLiteral("A4");   // --paper NAME, a standard page size name
    bool landscape = false;                 // --landscape
    bool replace = false;                   // --replace: --import may replace a section of the same name
    QString findQuery{};                    // --find QUERY, checked by parseFiguresQuery
    QString sortField{};                    // --sort FIELD for --find (empty: library order)
    ModifyOptions modifyOptions{};          // --modify: the operations asked for, each in its range
    QString blendFile{};                    // --blend FILE2,RATIO: the second section
    PolarSettings polarSettings{};          // --polar: --re, --mach, --ncrit, --alpha (output folder: outputPath)
    QSizeF sheetMm{600, 400};               // --sheet WxH: the cutter's sheet for --ribs -o OUT.dxf|OUT.svg
    QString message{};                      // the help text, version text or error line
};

// Parses the program's arguments (arguments[0] is the program itself). Never
// exits and never prints: main() does that with what comes back.
CommandLine parseCommandLine(const QStringList& arguments);
