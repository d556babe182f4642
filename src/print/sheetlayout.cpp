/*
 * Works out integer pixel positions for the outline, middle line and point table. The constructor
 * derives the margins and base lines from the page size, and the other methods build on those.
 * Mapped points and column positions are computed in wider types and checked, so they throw
 * instead of wrapping.
 */
#include "print/sheetlayout.h"

#include "base/errors.h"
#include "print/printtexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whole part of a value, cut toward zero, failing when the result does not fit
// a drawing coordinate.
int truncToCoordinate(long double value)
{
    const long double cut = std::trunc(value);
    // Negated so that a NaN, which fails both comparisons, throws too.
    if (!(cut >= static_cast<long double>(std::numeric_limits<int>::min())
          && cut <= static_cast<long double>(std::numeric_limits<int>::max())))
        throw InvalidOperationError(::PrintTexts::tr("Invalid floating point operation"));
    return static_cast<int>(cut);
}

int checkedCoordinate(long long value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw InvalidOperationError(::PrintTexts::tr("Invalid floating point operation"));
    return static_cast<int>(value);
}

} // namespace

int SheetTable::rowTop(int j) const
{
    return top + hx + j * hl;
}

// For 4960 by 7016 pixels: M 620, m 310, Wp 3720, T 3508, B 1754.
SheetLayout::SheetLayout(int width, int height)
    : W(width), H(height), M(W / 8), m(M / 2), Wp(W - 2 * M), T(H / 2), B(T / 2)
{
}

QPoint SheetLayout::map(long double x, long double y) const
{
    const long double scale = Wp;
    // Cut before the offset is added, so opposite values stay mirrored: with Wp 3720, 0.0999 gives
    // 371 and -0.0999 gives -371.
    const int column = truncToCoordinate(scale * x);
    const int row = truncToCoordinate(scale * y);
    return {checkedCoordinate(static_cast<long long>(column) + M),
            checkedCoordinate(static_cast<long long>(B) - row)};
}

QLine SheetLayout::middleLine() const
{
    return {M - m, B, M + Wp + m, B};
}

SheetTable SheetLayout::table(int hx, int hl, int visibleRowCount) const
{
    SheetTable table;
    table.hx = hx;
    table.hl = hl;
    table.top = T;
    // With T 3508, hx 200 and hl 150, 3308 / 150 gives 22 rows.
    table.n = hl > 0 ? (T - hx) / hl : 0;
    if (table.n < 1)
        return table;
    long long k = 1;
    // With n 22 and 51 visible rows, the pairs start at rows 1, 23 and 45 and hold 22, 22 and 6. A
    // header alone gives no pair.
    for (long long row = 1; row < visibleRowCount; row += table.n, k += 2) {
        SheetColumnPair pair;
        pair.k = checkedCoordinate(k);
        pair.xColumn = checkedCoordinate(k * M);
        pair.yColumn = checkedCoordinate((k + 1) * M);
        pair.xHeader = {checkedCoordinate(static_cast<long long>(pair.xColumn) + m), T};
        pair.yHeader = {checkedCoordinate(static_cast<long long>(pair.yColumn) + m), T};
        pair.firstRow = static_cast<int>(row);
        pair.rowCount = static_cast<int>(std::min<long long>(table.n, visibleRowCount - row));
        table.pairs.push_back(pair);
    }
    return table;
}
