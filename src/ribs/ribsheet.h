#pragma once

#include "ribs/ribgeometry.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

// The ribs laid out for a cutter's bed: sheets of the given size in mm, side
// by side in one drawing (y upwards, the first sheet's lower left corner at
// (0, 0), each next one sheetGapMm to the right of the last). Ribs are set
// row by row in their order from the top of a sheet, each with its label
// above it, edgeMm clear of the sheet's edges and gapMm clear of each other.
class RibSheetLayout {
public:
    static constexpr double edgeMm = 5;
    static constexpr double gapMm = 4;
    static constexpr double labelMm = 5;       // the band above a rib for its label
    static constexpr double labelHeightMm = 3; // the label text's height
    static constexpr double sheetGapMm = 20;
    static constexpr double minimumSheetMm = 50;
    static constexpr double maximumSheetMm = 10000;
    static constexpr int maximumSheets = 200;

    struct Placement {
        std::size_t rib = 0;
        int sheet = 0;
        QPointF shift;   // added to every point of the rib
        QPointF labelAt; // the label's base line start
    };

    // Throws RibsError for a sheet size out of range, a rib (with its label
    // band) larger than the sheet, or more than maximumSheets sheets.
    RibSheetLayout(QSizeF sheetMm, const std::vector<Rib>& ribs);

    QSizeF sheetSize() const { return sheet_; }
    int sheetCount() const { return sheetCount_; }
    const std::vector<Placement>& placements() const { return placements_; }
    // The sheet's rectangle in the drawing.
    QRectF sheetRect(int sheet) const;

private:
    QSizeF sheet_;
    int sheetCount_ = 0;
    std::vector<Placement> placements_;
};

// "600x400" (also "600 x 400", "600X400") as a sheet size in mm; throws
// RibsError for anything else or a size out of range.
QSizeF parseSheetSize(const QString& text);

// The layout's ribs as drawings. DXF: each rib and each hole a closed
// polyline on layer CUT, each label a text on layer LABEL (its dash and
// arrow as "-" and "->"), each sheet's border on layer SHEET. SVG: the same
// in groups with those ids, one unit one millimetre. Both name the title.
QByteArray ribsDxf(const std::vector<Rib>& ribs, const RibSheetLayout& layout);
QByteArray ribsSvg(const std::vector<Rib>& ribs, const RibSheetLayout& layout, const QString& title);

// A rib's polygon moved as its placement says.
Polygon placed(const Polygon& polygon, const RibSheetLayout::Placement& placement);
