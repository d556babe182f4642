#pragma once

#include "polars/polar.h"

#include <array>
#include <cstddef>
#include <optional>

// The aerodynamic figures a library entry is found and sorted by: those of
// its polar at the chosen settings and Reynolds number, as the polar cache
// holds it (absent for a section not analysed yet).
enum class AeroFigure { ClMax, GlideMax, AlphaAtGlideMax, CdMin, AlphaZeroLift, CmZeroLift };
constexpr std::size_t kAeroFigureCount = 6;

struct AeroFigureInfo {
    AeroFigure figure;
    const char* key;   // the field's name in messages and control names
    const char* title; // the column heading and the finder's row label
    int decimals;      // as the column shows it; a range compares the value so rounded
};
const std::array<AeroFigureInfo, kAeroFigureCount>& aeroFigureInfos();

std::optional<double> aeroFigureValue(const std::optional<PolarFigures>& figures, AeroFigure figure);
