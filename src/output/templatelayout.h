#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where everything goes on the pages of a true-size template, in millimetres
// of the printable area (origin at its top left, y downwards). A header band
// at the top carries the texts, a footer band the 100 mm check bar; the
// drawing area between them shows the section at 1:1. When the section does
// not fit, it is cut into columns (and, for a tall one, rows) of pages that
// overlap by 10 mm, numbered row by row from the top left.
class TemplateLayout {
public:
    static constexpr double overlapMm = 10;
    static constexpr double headerMm = 16;
    static constexpr double footerMm = 14;
    static constexpr double checkBarMm = 100;
    static constexpr double checkBarTickMm = 10;
    // More pages than this are no template anyone tapes together; the
    // limit also keeps a preview or a print run of an absurd size from
    // taking the machine's memory and time.
    static constexpr int maximumPages = 200;

    // printableMm: the printable area of one page; contentMm: what has to be
    // shown, in the section's millimetres (y upwards, top() the lowest y).
    // Throws OutputError when the page is too small for the check bar or for
    // a drawing area wider and taller than two overlaps, and when the content
    // would take more than maximumPages pages (the message says how many).
    TemplateLayout(QSizeF printableMm, QRectF contentMm);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int pageCount() const { return columns_ * rows_; }
    int column(int page) const { return page % columns_; } // pages count from 0
    int row(int page) const { return page / columns_; }

    QSizeF printableSize() const { return printable_; }
    QRectF drawingArea() const;
    QRectF headerArea() const;
    QRectF footerArea() const;

    // The bar from its 0 to its 100 mm end, in the footer.
    QLineF checkBar() const;

    // A point of the section (mm, y upwards) on the given page.
    QPointF toPage(int page, QPointF sectionMm) const;
    // The inverse: which point of the section lies under a point of the page.
    QPointF toSection(int page, QPointF pageMm) const;

    // Which sides of the page join a neighbouring page.
    bool joinsLeft(int page) const { return column(page) > 0; }
    bool joinsRight(int page) const { return column(page) < columns_ - 1; }
    bool joinsAbove(int page) const { return row(page) > 0; }
    bool joinsBelow(int page) const { return row(page) < rows_ - 1; }

private:
    QSizeF printable_;
    QRectF content_;
    int columns_ = 1;
    int rows_ = 1;
    QPointF contentOffset_; // where content's left and highest y sit on the taped sheet
};

// How many pages of the given length, overlapping by the overlap, cover a
// length; at least one. A whole number, as a double: it may be far beyond
// what an int holds.
double pagesToCover(double length, double pageLength, double overlap);
