#pragma once

#include <QString>
#include <vector>

// The numbers of one wing panel: its plan, its sections and the cut-outs its
// ribs get. Lengths in millimetres, angles in degrees.
//
// The plan is measured on the building board: a station is the distance from
// the root rib along the span, and a chordwise position is the distance aft of
// the root's leading edge. Each rib stands at its station with its chord along
// the board; washout turns it about its pivot (a point of its chord line that
// stays in place), so every plan position along a rib is measured from where
// its leading edge would lie without washout.

enum class SparSide { Top, Bottom };

// A spar: a straight line in the plan from its place at the root to its
// place at the tip (each a % of that rib's chord, measured to the spar's
// middle), of the given width (along the chord) and depth (into the rib
// from the top or bottom surface).
struct Spar {
    double rootPercent = 30;
    double tipPercent = 30;
    double widthMm = 6;
    double depthMm = 6;
    SparSide side = SparSide::Top;

    friend bool operator==(const Spar&, const Spar&) = default;
};

// The leading-edge stock the ribs are cut back to: a square stock of side
// sizeMm (the rib is cut off square to the board sizeMm behind its leading
// edge) or a round one of diameter sizeMm (the rib gets a round seat for it).
struct LeadingEdgeStock {
    enum class Shape { None, Square, Round };
    Shape shape = Shape::None;
    double sizeMm = 0;

    friend bool operator==(const LeadingEdgeStock&, const LeadingEdgeStock&) = default;
};

// Where the ribs end at the trailing-edge stock: cut off square to the board
// where the section is depthMm deep, or at a % of chord.
struct TrailingEdgeStock {
    enum class Cut { None, Depth, Position };
    Cut cut = Cut::None;
    double value = 0; // mm for Depth, % of chord for Position

    friend bool operator==(const TrailingEdgeStock&, const TrailingEdgeStock&) = default;
};

// A round hole in every rib, centred between the surfaces at a % of chord,
// its diameter a % of the section's depth there.
struct LighteningHole {
    double positionPercent = 50;
    double diameterPercent = 50;

    friend bool operator==(const LighteningHole&, const LighteningHole&) = default;
};

struct WingPanel {
    // A section file: a path (relative to the panel file's folder) or a file
    // of the libraries ("Data/naca2412.dat" or just "naca2412.dat").
    QString rootSection;
    QString tipSection; // the same as rootSection for a straight-section wing
    double rootChordMm = 200;
    double tipChordMm = 200;
    double spanMm = 500;
    int ribCount = 10;                // evenly spaced from root to tip, both included
    std::vector<double> stationsMm{}; // when given, the ribs stand here instead (a panel file then sets
                                      // ribCount to their number)
    double sweepMm = 0;               // the tip's leading edge aft of the root's
    double washoutDegrees = 0;        // at the tip (trailing edge up), growing linearly from 0 at the root
    double washoutPivotPercent = 25;  // the point of the chord the washout turns each rib about
    std::vector<Spar> spars{};
    LeadingEdgeStock leadingEdge{};
    TrailingEdgeStock trailingEdge{};
    std::vector<LighteningHole> holes{};
    double skinMm = 0; // sheeting thickness taken off every rib

    friend bool operator==(const WingPanel&, const WingPanel&) = default;
};

// The limits a panel's numbers are checked against.
namespace PanelLimits {
inline constexpr double minimumChordMm = 10;
inline constexpr double maximumChordMm = 2000;
inline constexpr double maximumSpanMm = 10000;
inline constexpr int minimumRibs = 2;
inline constexpr int maximumRibs = 200;
inline constexpr double maximumWashoutDegrees = 15;
inline constexpr double maximumSweepMm = 10000;
} // namespace PanelLimits

// Throws RibsError naming the first number out of range or the first thing
// that does not fit together (stations outside the span or not increasing,
// a spar wider than the tip chord, a stock deeper than a rib is long).
void checkPanel(const WingPanel& panel);

// The stations of the ribs, from the root (0) out, in mm.
std::vector<double> ribStations(const WingPanel& panel);

// Linear along the span, from the root's value at station 0 to the tip's at the span.
double spanFraction(const WingPanel& panel, double stationMm); // 0 .. 1
double chordAt(const WingPanel& panel, double stationMm);
double leadingEdgeAt(const WingPanel& panel, double stationMm); // aft of the root's leading edge
double washoutAt(const WingPanel& panel, double stationMm);
double blendPercentAt(const WingPanel& panel, double stationMm); // 0 at the root section, 100 at the tip's

// Where the straight spar crosses the station, in mm aft of that rib's
// leading edge: the middle of the rib's notch.
double sparPositionAt(const WingPanel& panel, const Spar& spar, double stationMm);
