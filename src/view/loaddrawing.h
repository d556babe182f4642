#pragma once

class OutlineTracer;

// Where a load draws the section it reads: a new plot with its background
// is made ready before the tables are emptied, the outline is traced point
// by point as the file is read, and the drawing is shown at the end, also
// after a load that failed part way.
class LoadDrawing {
public:
    virtual ~LoadDrawing() = default;

    virtual void prepare() = 0;
    // The pen that traces the outline; asked for only when a file is read.
    virtual OutlineTracer& outline() = 0;
    virtual void show() = 0;
};
