/*
 * Describes the aerodynamic figures in one fixed table and picks a figure's value out of a set of
 * polar figures by the same enum.
 */
#include "figures/aerofigures.h"
#include "figures/figurestexts.h"

const std::array<AeroFigureInfo, kAeroFigureCount>& aeroFigureInfos()
{
    // Rows stand in the order of the enum. QT_TRANSLATE_NOOP only marks a title for translation,
    // so whoever shows it must translate it in the "Figures" context. With 3 decimals, 1.2346 is
    // shown as 1.235.
    static const std::array<AeroFigureInfo, kAeroFigureCount> infos{{
        {AeroFigure::ClMax, "clmax", QT_TRANSLATE_NOOP("Figures", "Cl max"), 3},
        {AeroFigure::GlideMax, "clcd", QT_TRANSLATE_NOOP("Figures", "(Cl/Cd) max"), 1},
        {AeroFigure::AlphaAtGlideMax, "clcdalpha", QT_TRANSLATE_NOOP("Figures", "α at (Cl/Cd) max"), 2},
        {AeroFigure::CdMin, "cdmin", QT_TRANSLATE_NOOP("Figures", "Cd min"), 5},
        {AeroFigure::AlphaZeroLift, "alpha0", QT_TRANSLATE_NOOP("Figures", "α at Cl = 0"), 2},
        {AeroFigure::CmZeroLift, "cm0", QT_TRANSLATE_NOOP("Figures", "Cm at Cl = 0"), 4},
    }};
    return infos;
}

std::optional<double> aeroFigureValue(const std::optional<PolarFigures>& figures, AeroFigure figure)
{
    if (!figures)
        return std::nullopt;
    switch (figure) {
    case AeroFigure::ClMax:
        return figures->clMax;
    case AeroFigure::GlideMax:
        return figures->glideMax;
    case AeroFigure::AlphaAtGlideMax:
        return figures->alphaAtGlideMax;
    case AeroFigure::CdMin:
        return figures->cdMin;
    case AeroFigure::AlphaZeroLift:
        return figures->alphaZeroLift;
    case AeroFigure::CmZeroLift:
        return figures->cmZeroLift;
    }
    // Reached only by a value outside the enum; without a default label, compilers can warn about
    // a forgotten case.
    return std::nullopt;
}
