#pragma once

#include <QSize>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QImage;
class QMainWindow;
class SettingsStore;

// The bare work each measured operation is compared with, written plainly
// and independently of the program's own code wherever it can be.
namespace bench {

using PointPair = std::pair<long double, long double>;

// Lists folder with opendir/readdir and, for each entry whose name ends in
// suffix, opens it, reads up to its first line end and closes it (open,
// read, close). Returns the number of files read; total gets the bytes of
// all first lines, so the reads cannot be optimised away.
std::size_t scanFirstLines(const std::string& folder, const char* suffix, std::size_t& total);

// The whole file with open/fstat/read/close.
std::string readWholeFile(const std::string& path);

// Reads the file and parses its points: the first line is skipped, then two
// numbers per line with strtold_l in the "C" locale, the rest of the line
// skipped. No error handling beyond stopping at text that is no number.
std::vector<PointPair> parsePointPairs(const std::string& path);

// The drawing part of a load on an image the size of the plot: background as
// the program paints it, then the contour stroke by stroke with the
// program's PlotPen (each stroke leaves its end pixel out), closed back to the
// first point.
void drawWithPlotPen(QImage& image, const std::vector<PointPair>& points, const SettingsStore& store);

// The same background and contour pen, but the outline drawn as one closed
// polyline in a single QPainter call: what the drawing costs Qt itself.
void drawAsPolyline(QImage& image, const std::vector<PointPair>& points, const SettingsStore& store);

// Writes the points the way a save does, plainly: each number with five
// decimals (std::to_chars) in the program's column widths, CR LF line ends,
// into a temporary file beside path that is then renamed over it.
// syncBeforeRename adds an fdatasync before the rename.
void writePointPairs(const std::string& path, const std::string& name, const std::vector<PointPair>& points,
                     bool syncBeforeRename);

// The least any main window of the program's size costs: a QMainWindow of
// size (status bar included) whose only content is a central area that fills
// itself with the window colour, created, shown and given one pass of the
// event loop. painted says whether that pass painted the area.
struct MinimalWindow {
    std::unique_ptr<QMainWindow> window;
    bool painted = false;
};
MinimalWindow showMinimalWindow(QSize size);

} // namespace bench
