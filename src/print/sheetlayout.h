#pragma once

#include <QLine>
#include <QPoint>
#include <vector>

// One column pair of the printed point table: the X texts stand at x = k*M,
// the Y texts one margin further right, their headers half a margin right of
// the columns on the table top. The pair prints visible rows
// firstRow .. firstRow + rowCount - 1, row j of the pair (from 0) at
// rowTop(j).
struct SheetColumnPair {
    int k = 0;               // 1, 3, 5, ...
    int xColumn = 0;         // k*M
    int yColumn = 0;         // (k+1)*M
    QPoint xHeader;          // (k*M + m, T)
    QPoint yHeader;          // ((k+1)*M + m, T)
    int firstRow = 0;        // visible row printed first in this pair
    int rowCount = 0;        // how many visible rows this pair prints
};

// The rows under the header: n rows per pair, each hl high, the first one
// hx below the table top.
struct SheetTable {
    int top = 0;             // T
    int hx = 0;              // header height ("X" in the title font)
    int hl = 0;              // line height (a table cell in the table font)
    int n = 0;               // rows per column pair
    std::vector<SheetColumnPair> pairs;
    int rowTop(int j) const; // T + hx + j*hl for the j-th row of a pair (from 0)
};

// The positions of the printed sheet in whole device pixels of the printable
// area (origin top left, y downwards), computed from its width and height.
struct SheetLayout {
    SheetLayout(int width, int height);

    int W, H;
    int M;                   // margin: W div 8
    int m;                   // half margin: M div 2
    int Wp;                  // drawing width: W - 2M
    int T;                   // table top: H div 2
    int B;                   // base line of the drawing: T div 2

    // A point in chord units on the page: (trunc(Wp*x) + M, B - trunc(Wp*y)),
    // taken in extended precision. Throws InvalidOperationError when a
    // coordinate leaves the signed 32-bit range (or is not a number).
    QPoint map(long double x, long double y) const;

    // The dash-dot middle line, half a margin beyond the chord on both sides.
    QLine middleLine() const;

    // Where the table goes for a visible table of visibleRowCount rows (row 0
    // the header, rows 1.. the points). A page too short for one row under the
    // header (n < 1) gets no table at all.
    SheetTable table(int hx, int hl, int visibleRowCount) const;
};
