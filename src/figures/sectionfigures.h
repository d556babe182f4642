#pragma once

#include "base/nativepath.h"
#include "geometry/sectiondetails.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The figures a section is found by, as --details prints them.
enum class Figure { Thickness, ThicknessAt, Camber, CamberAt, LeRadius, TeGap, Points };
constexpr std::size_t kFigureCount = 7;

struct FigureInfo {
    Figure figure;
    const char* key;   // the name a query and --sort use
    const char* title; // the column heading and the finder's row label
    int decimals;      // as --details prints it; a range compares the value so rounded
};
const std::array<FigureInfo, kFigureCount>& figureInfos();
const FigureInfo& figureInfo(Figure figure);

// What a library entry is found by and listed with: the figures of
// computeSectionDetails without the edge points.
struct SectionFigures {
    std::size_t pointCount = 0;
    std::optional<double> chord;
    std::optional<double> thickness;
    std::optional<double> thicknessAt;
    std::optional<double> camber;
    std::optional<double> camberAt;
    std::optional<double> leRadius;
    std::optional<double> teGap;
    std::optional<double> area;

    friend bool operator==(const SectionFigures&, const SectionFigures&) = default;
};

SectionFigures figuresOf(const SectionDetails& details);
std::optional<double> figureValue(const SectionFigures& figures, Figure figure);

// The figures as SectionDetails holds them, without the edge points, for
// the lines --details prints.
SectionDetails detailsOf(const SectionFigures& figures);

// One section file read and measured. A base section is scaled to
// thicknessPercent first, as the Original tab shows it; the name line is
// kept up to kNameLineReadLimit bytes.
struct MeasuredSection {
    QByteArray nameLine;
    SectionFigures figures;
};
MeasuredSection measureSectionFile(const NativePath& path, std::optional<long double> thicknessPercent);
