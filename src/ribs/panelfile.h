#pragma once

#include "ribs/wingpanel.h"

#include <QByteArray>
#include <QString>

// The panel file (.vpanel): plain UTF-8 text, one "key = value" a line;
// a "#" at the start of a line or after a blank starts a comment, and blank
// lines are left out. Lengths in mm,
// angles in degrees, positions in % of chord, numbers with a "." for the
// decimals. Keys:
//
//   root_section = e387.dat          (a path relative to the panel file, or a library file)
//   tip_section = Data/naca2412.dat  (default: the root section)
//   root_chord = 250
//   tip_chord = 150                  (default: the root chord)
//   span = 600
//   ribs = 12                        (evenly spaced from root to tip) ...
//   stations = 0, 40, 120, 600       ... or the stations of the ribs, from the root
//   sweep = 20                       (the tip's leading edge aft of the root's; default 0)
//   washout = 2                      (at the tip, trailing edge up; default 0)
//   washout_pivot = 25               (default 25)
//   spar = 30, 30, 6, 6, top         (root %, tip %, width, depth, top or bottom; any number)
//   le_stock = square 5              (none, square SIZE or round SIZE; default none)
//   te_stock = depth 6               (none, depth MM or position %; default none)
//   hole = 55, 50                    (position %, diameter % of the rib's depth; any number)
//   skin = 1.5                       (default 0)

// Reads a panel from its text; fileName only names the file in messages.
// Throws RibsError "FILE:LINE: what is wrong" for an unknown key, a value
// that does not read, a key given twice (spar and hole may be repeated), or
// one that is missing; then checks the panel as checkPanel does.
WingPanel parsePanelText(const QByteArray& text, const QString& fileName);

// Reads the panel file. Throws RibsError for a file that cannot be read and
// for everything parsePanelText refuses.
WingPanel readPanelFile(const QString& path);

// The text of the panel, in the key order above; parsePanelText gives the
// same panel back.
QByteArray panelFileText(const WingPanel& panel);

// A list of numbers as the panel file writes it ("0, 40, 120, 600").
QString panelNumberList(const std::vector<double>& values);

// Writes the panel file atomically (throws SaveError when it cannot).
void writePanelFile(const QString& path, const WingPanel& panel);
