#pragma once

#include "base/errors.h"
#include "figures/aerofigures.h"
#include "figures/libraryfigures.h"
#include "figures/sectionfigures.h"

#include <QString>

#include <array>
#include <optional>

// A range of one figure; an end left empty is open. Both ends belong to it:
// a figure is compared as --details prints it (rounded to its decimals), so
// a section printed with thickness 11.0000 lies in 9..11.
struct FigureRange {
    std::optional<double> from;
    std::optional<double> to;

    bool isOpen() const { return !from && !to; }
    // An absent figure lies in no range but the open one.
    bool contains(std::optional<double> value, int decimals) const;
};

// What the finder and --find look for: a range per figure and a text found
// (any letter case) in the section's name or its file name. The finder also
// looks for ranges of the aerodynamic figures; an entry without them (not
// analysed at the chosen settings) lies in none but the open ones.
struct FiguresFilter {
    std::array<FigureRange, kFigureCount> ranges{};
    std::array<FigureRange, kAeroFigureCount> aeroRanges{};
    QString text;

    FigureRange& range(Figure figure) { return ranges[std::size_t(figure)]; }
    const FigureRange& range(Figure figure) const { return ranges[std::size_t(figure)]; }
    FigureRange& range(AeroFigure figure) { return aeroRanges[std::size_t(figure)]; }
    const FigureRange& range(AeroFigure figure) const { return aeroRanges[std::size_t(figure)]; }
    bool matches(const LibraryFigure& entry) const;
};

// A query the user wrote wrongly; the message says what is wrong in it.
class FiguresQueryError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// Reads a query such as "thickness=9..11 camber=2.. name=clark": terms
// parted by blanks, each FIELD=FROM..TO, FIELD=FROM.., FIELD=..TO or
// FIELD=VALUE (the range of that one value), and name=TEXT. Numbers are
// written with "." whatever the locale. Throws FiguresQueryError for an
// unknown or repeated field, a term without "=", a number that is not one,
// or a range whose start lies above its end.
FiguresFilter parseFiguresQuery(const QString& query);

// The field names a query knows, in the order --help lists them.
QString figuresQueryFields();
