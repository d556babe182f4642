/*
 * Reads, parses, draws and writes section points with plain POSIX and Qt calls, and also scans a
 * folder for first lines and opens a bare window. Points travel as one list: parsePointPairs
 * builds it from the bytes of readWholeFile, the two drawing functions map it to pixels over the
 * same background and pen, and writePointPairs formats it back to text. Reading reports failure
 * only by returning fewer results or none, whereas writing throws std::runtime_error. The one
 * thing kept between calls is the "C" locale object.
 */
#include "support/baselines.h"

#include "settings/settingsstore.h"
#include "view/plotpainter.h"

#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPolygon>
#include <QStatusBar>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {
namespace {

// A central area that paints itself plainly and notes that it did.
class PaintedArea : public QWidget {
public:
    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painted_ = true;
    }

private:
    bool painted_ = false;
};

// Made on the first call and kept for the life of the process, so the parse loop does not pay for
// newlocale per number. With it the decimal separator is a point whatever locale the application
// has set.
locale_t cLocale()
{
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool endsWith(const char* name, const char* suffix)
{
    const std::size_t length = std::strlen(name);
    const std::size_t suffixLength = std::strlen(suffix);
    // The length test has to come first: with a name shorter than the suffix, the subtraction
    // would point before the start of name.
    return length >= suffixLength && std::strcmp(name + length - suffixLength, suffix) == 0;
}

// Reads from fd until the first line end (or the end of the file); returns
// the length of the line.
std::size_t firstLineLength(int fd)
{
    std::array<char, 256> buffer;
    std::size_t length = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // End of file and a read error end the line alike, with the bytes counted so far.
        if (got <= 0)
            return length;
        const void* end = std::memchr(buffer.data(), '\n', std::size_t(got));
        // For a 300-byte line the first read finds no line end and adds 256; the second finds it
        // at offset 44, giving 300.
        if (end)
            return length + std::size_t(static_cast<const char*>(end) - buffer.data());
        length += std::size_t(got);
    }
}

void mapAll(const std::vector<PointPair>& points, const PlotMapping& mapping, QPolygon& polygon)
{
    polygon.reserve(qsizetype(points.size()));
    for (const PointPair& point : points)
        polygon.append(mapping.map(point.first, point.second));
}

void drawBackgroundAndPen(QPainter& painter, const QImage& image, const SettingsStore& store)
{
    // The contour pen is set last, after the background has used the painter, so the caller's
    // strokes are drawn with it.
    preparePlotPainter(painter);
    drawPlotBackground(painter, image.width(), image.height(), store);
    applyContourPen(painter, store);
}

// Pads on the left and never cuts: 0.05 becomes "0.05000", which gets two spaces at width 9 and
// none at width 7, while "-0.05000" at width 7 is written in full.
void appendPadded(std::string& out, long double value, std::size_t width)
{
    std::array<char, 64> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 5);
    const std::size_t length = std::size_t(result.ptr - text.data());
    if (length < width)
        out.append(width - length, ' ');
    out.append(text.data(), length);
}

void writeAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        // A write may take only part of the data, so the loop goes on from the first byte not yet
        // written.
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote <= 0)
            throw std::runtime_error("write failed");
        done += std::size_t(wrote);
    }
}

} // namespace

std::size_t scanFirstLines(const std::string& folder, const char* suffix, std::size_t& total)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::size_t files = 0;
    std::string path = folder;
    while (const dirent* entry = ::readdir(dir)) {
        if (!endsWith(entry->d_name, suffix))
            continue;
        // Cuts the path back to the folder and reuses its storage. No separator is inserted, so
        // folder must end in a slash.
        path.resize(folder.size());
        path.append(entry->d_name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Adds to what total already holds; it is not reset here.
        total += firstLineLength(fd);
        ::close(fd);
        ++files;
    }
    ::closedir(dir);
    return files;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    std::string content;
    if (::fstat(fd, &info) == 0) {
        content.resize(std::size_t(info.st_size));
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t got = ::read(fd, content.data() + done, content.size() - done);
            if (got <= 0)
                break;
            done += std::size_t(got);
        }
        // Drops the zero bytes left at the end if the file gave less than fstat announced.
        content.resize(done);
    }
    ::close(fd);
    return content;
}

std::vector<PointPair> parsePointPairs(const std::string& path)
{
    const std::string content = readWholeFile(path);
    std::vector<PointPair> points;
    const char* p = content.c_str();
    const char* const end = p + content.size();
    // Finds the end of the name line; content that is empty or has no line end yields no points.
    p = static_cast<const char*>(std::memchr(p, '\n', content.size()));
    if (!p)
        return points;
    ++p;
    while (p < end) {
        char* next = nullptr;
        // Relies on the terminating null of the string to stop at the end of the content. Leading
        // white space, line ends included, is skipped, so blank lines do no harm.
        const long double x = ::strtold_l(p, &next, cLocale());
        if (next == p)
            break;
        p = next;
        const long double y = ::strtold_l(p, &next, cLocale());
        if (next == p)
            break;
        points.emplace_back(x, y);
        // Searching from the end of y passes over a carriage return or trailing text. A last line
        // without a line end still counts, because its pair is already stored.
        p = static_cast<const char*>(std::memchr(next, '\n', std::size_t(end - next)));
        if (!p)
            break;
        ++p;
    }
    return points;
}

void drawWithPlotPen(QImage& image, const std::vector<PointPair>& points, const SettingsStore& store)
{
    QPainter painter(&image);
    drawBackgroundAndPen(painter, image, store);
    // An empty list leaves just the background; front() below needs at least one point.
    if (points.empty())
        return;
    const PlotMapping mapping(image.width(), image.height());
    PlotPen pen(painter);
    pen.moveTo(mapping.map(points.front().first, points.front().second));
    for (std::size_t i = 1; i < points.size(); ++i)
        pen.lineTo(mapping.map(points[i].first, points[i].second));
    pen.lineTo(mapping.map(points.front().first, points.front().second));
}

void drawAsPolyline(QImage& image, const std::vector<PointPair>& points, const SettingsStore& store)
{
    QPainter painter(&image);
    drawBackgroundAndPen(painter, image, store);
    const PlotMapping mapping(image.width(), image.height());
    QPolygon polyline;
    mapAll(points, mapping, polyline);
    if (polyline.isEmpty())
        return;
    polyline.append(polyline.front()); // closed back to the first point, not filled
    painter.drawPolyline(polyline);
}

void writePointPairs(const std::string& path, const std::string& name, const std::vector<PointPair>& points,
                     bool syncBeforeRename)
{
    std::string content;
    // A usual line takes 7 + 9 + 2 = 18 bytes, so 20 per point avoids regrowing; wider numbers
    // merely make the string grow.
    content.reserve(name.size() + 2 + points.size() * 20);
    content.append(name).append("\r\n");
    for (const PointPair& point : points) {
        appendPadded(content, point.first, 7);
        appendPadded(content, point.second, 9);
        content.append("\r\n");
    }
    // Being in the same folder keeps both names on one file system, which rename needs. Until then
    // the old file at path stays as it was.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write " + temporary);
    writeAll(fd, content);
    if (syncBeforeRename)
        ::fdatasync(fd);
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot rename " + temporary);
}

MinimalWindow showMinimalWindow(QSize size)
{
    MinimalWindow shown;
    shown.window = std::make_unique<QMainWindow>();
    // The window takes ownership in setCentralWidget, so this pointer is valid as long as
    // shown.window lives.
    auto* area = new PaintedArea;
    shown.window->setCentralWidget(area);
    shown.window->statusBar()->showMessage(QStringLiteral("Ready"));
    shown.window->resize(size);
    shown.window->move(0, 0);
    shown.window->show();
    // The paint event is delivered here, so painted can be read only afterwards.
    QCoreApplication::processEvents();
    shown.painted = area->painted();
    return shown;
}

} // namespace bench
