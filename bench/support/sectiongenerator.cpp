/*
 * Computes the outline of a NACA four-digit section and writes it as text. forEachPoint produces
 * the points in file order and hands them to a callback, which either streams them through
 * ChunkedFile for one large file or collects them in a string for many small ones. copyCorpus
 * instead fills a folder from existing files.
 */
#include "support/sectiongenerator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

struct Naca {
    double camber;   // m, fraction of chord
    double position; // p, fraction of chord
    double thickness;

    // Splits the digits by integer division: 2412 gives camber 0.02, position 0.4 and thickness
    // 0.12, while 12 gives a symmetric section of thickness 0.12.
    explicit Naca(int designation)
        : camber((designation / 1000) / 100.0), position(((designation / 100) % 10) / 10.0),
          thickness((designation % 100) / 100.0)
    {
    }

    // The coefficients sum to zero, so the thickness vanishes at x = 1 as well as at x = 0 and the
    // two sides meet at both ends.
    double halfThickness(double x) const
    {
        return 5 * thickness
               * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
    }

    double camberLine(double x) const
    {
        // A symmetric section has position 0, which the formula below would divide by.
        if (camber == 0 || position == 0)
            return 0;
        if (x < position)
            return camber / (position * position) * (2 * position * x - x * x);
        // Both formulas give exactly camber at x = position, so the line has no step there.
        const double q = 1 - position;
        return camber / (q * q) * ((1 - 2 * position) + 2 * position * x - x * x);
    }
};

void appendNumber(std::string& out, double value)
{
    std::array<char, 32> text;
    // to_chars ignores the locale, so the decimal separator is a point everywhere.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    out.append(text.data(), result.ptr);
}

void appendPoint(std::string& out, double x, double y)
{
    appendNumber(out, x);
    out.push_back(' ');
    appendNumber(out, y);
    out.push_back('\n');
}

// The x of point i of count along one side, 1 at i = 0 and 0 at the last.
double cosineStation(std::size_t i, std::size_t count)
{
    // A single point would otherwise divide zero by zero. With 31 points, i = 0, 15 and 30 give x
    // = 1, 0.5 and 0, with the points closest together near both ends.
    const double t = count > 1 ? double(i) / double(count - 1) : 0;
    return 0.5 * (1 + std::cos(std::numbers::pi * t));
}

class ChunkedFile {
public:
    explicit ChunkedFile(const std::string& path) : stream_(path, std::ios::binary | std::ios::trunc)
    {
        if (!stream_)
            throw std::runtime_error("cannot write " + path);
        // The size is checked after each point, so the spare 64 bytes take the line that crosses
        // the limit without a reallocation.
        buffer_.reserve(kChunk + 64);
    }
    // Writes the last, partly filled chunk; writeNacaSection relies on this and never flushes by
    // itself.
    ~ChunkedFile() { flush(); }
    std::string& buffer() { return buffer_; }
    void flushIfFull()
    {
        if (buffer_.size() >= kChunk)
            flush();
    }
    void flush()
    {
        stream_.write(buffer_.data(), std::streamsize(buffer_.size()));
        buffer_.clear();
    }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    std::ofstream stream_;
    std::string buffer_;
};

// Calls take(x, y) for each point of the section in file order.
template <typename Emit>
void forEachPoint(std::size_t points, int designation, Emit&& take)
{
    const Naca naca(designation);
    // For 61 points both sides have 31 stations, counting the shared leading edge.
    const std::size_t upper = (points + 1) / 2;
    const std::size_t lower = points - upper + 1; // shares the leading edge with the upper side
    for (std::size_t i = 0; i < upper; ++i) {
        const double x = cosineStation(i, upper);
        take(x, naca.camberLine(x) + naca.halfThickness(x));
    }
    // The decrement in the condition skips the last station, the leading edge already given by the
    // upper side: with lower = 31 the loop runs from 29 down to 0, which makes 31 + 30 = 61
    // points.
    for (std::size_t i = lower - 1; i-- > 0;) {
        const double x = cosineStation(i, lower);
        take(x, naca.camberLine(x) - naca.halfThickness(x));
    }
}

std::string sectionBody(std::size_t points, int designation)
{
    std::string body;
    forEachPoint(points, designation, [&body](double x, double y) { appendPoint(body, x, y); });
    return body;
}

} // namespace

void writeNacaSection(const std::string& path, const std::string& name, std::size_t points, int designation)
{
    ChunkedFile file(path);
    // A reference to the file's own buffer, so flushIfFull empties the same string appendPoint
    // fills.
    std::string& out = file.buffer();
    out.append(name).push_back('\n');
    forEachPoint(points, designation, [&](double x, double y) {
        appendPoint(out, x, y);
        file.flushIfFull();
    });
}

void writeLibrary(const std::string& folder, std::size_t count)
{
    static const std::array<const char*, 8> stems = {"naca", "e", "clarky", "s", "fx", "goe", "mh", "sd"};
    static const std::array<int, 8> designations = {12, 2412, 4415, 6409, 2418, 2415, 1408, 4412};
    std::vector<std::string> bodies;
    // Each outline is computed once and reused for every file of its kind. Bodies and stems share
    // an index, so the two arrays must stay equally long.
    for (int designation : designations)
        bodies.push_back(sectionBody(61, designation));
    for (std::size_t n = 0; n < count; ++n) {
        // Spread the stems so that directory order, creation order and name order all differ.
        const std::size_t kind = (n * 5 + n / 7) % stems.size();
        const std::string stem = stems[kind];
        // The factor and the modulus have no common divisor, so numbers repeat only after 1000003
        // files. They do not rise steadily: n = 126 gives 997794 and n = 127 wraps round to 5710.
        const std::string number = std::to_string((n * 7919) % 1000003);
        std::ofstream file(folder + stem + "_" + number + ".dat", std::ios::binary | std::ios::trunc);
        const std::string name = "  " + stem + " " + number + " generated section\n";
        file.write(name.data(), std::streamsize(name.size()));
        file.write(bodies[kind].data(), std::streamsize(bodies[kind].size()));
    }
}

std::size_t copyCorpus(const std::string& corpus, const std::string& folder)
{
    std::size_t copied = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        // The comparison is exact, so ".DAT" is passed over, and subfolders are not searched.
        if (entry.path().extension() != ".dat")
            continue;
        std::filesystem::copy_file(entry.path(), std::filesystem::path(folder) / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        ++copied;
    }
    return copied;
}

} // namespace bench
