#pragma once

#include "output/outlinegeometry.h"

#include <polyclipping/clipper.hpp>

// Clipper works on integers: one unit is 0.1 micrometre, far below what a
// printer or a cutter resolves, and a 2 m chord still fits with room.
inline constexpr double clipperUnitsPerMm = 10000;

// An outline in millimetres as Clipper's path, and back.
ClipperLib::Path toClipper(const Polygon& polygon);
Polygon fromClipper(const ClipperLib::Path& path);
