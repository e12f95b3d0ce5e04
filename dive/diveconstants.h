// The fixed numbers of the dive demonstrator: the scene's scale, the balloon's physics, the
// speed table, the two waters and the places of the half- and quarter-volume marks.
#pragma once

#include <array>
#include <cstdint>

namespace dive {

// Scene scale.
constexpr std::int32_t SurfaceTop = 480; // twips: the ball's top edge at the surface
constexpr double TwipsPerMetre = 100;    // twips of scene per metre of depth
constexpr std::int32_t StepTwips = 10;   // twips the ball goes down each tick (0.1 m)
constexpr double SurfaceLeft = 3330;     // twips: the ball's left edge at its surface size
constexpr double SurfaceDiameter = 1000; // twips: the ball's diameter at the surface

// The balloon and the water.
constexpr double SurfaceRadius = 0.0492377351457415;         // m
constexpr double VolumePerCubedRadius = 0.41886666666666567; // cm³ per cm³ of radius cubed
constexpr double RadiusExponent = 0.33333;                   // of the pressure ratio (not 1/3)
constexpr double DiameterPerRadius = 203.096262864253;       // twips of ball per cm of radius
constexpr double Gravity = 9.81;                             // m/s²
constexpr double PascalsPerAtmosphere = 100000;              // Pa per atm, as the program rounds it
constexpr double SurfaceAtmospheres = 1.0;                   // atm, the pressure at the surface
constexpr double SeaDensity = 1025;                          // kg/m³
constexpr double LakeDensity = 1000;                         // kg/m³

// Below 1 atm (only a negative density gives such a pressure) the ball grows; drawn, it never
// reaches past the scene's right edge. Its centre line stays on x = 3830 and its top edge on the
// ball position, so its diameter is at most twice the room right of the centre line.
constexpr double BallCentreLine = SurfaceLeft + SurfaceDiameter / 2;      // twips: x = 3830
constexpr double SceneRight = 5295;                                       // twips
constexpr double LargestBallDiameter = 2 * (SceneRight - BallCentreLine); // twips: 2930

// A typed density of larger magnitude (four times the densest element) is no density at all: the
// box keeps the last good one, as for a text that is no number.
constexpr double LargestDensity = 100000; // kg/m³

// The maximum depth the user can choose.
constexpr double ShallowestMaxDepth = 1; // m
constexpr double DeepestMaxDepth = 40;   // m

// Marks: the label "V/2" or "V/4" sits on the mark with its left edge this far left of the
// ball's centre line; the depth labels stand this far below the mark's depth.
constexpr double MarkLabelShift = 330;   // twips
constexpr double HalfLabelDrop = 750;    // twips
constexpr double QuarterLabelDrop = 700; // twips

// The speed selector: an entry and its timer period.
struct Speed {
    const char* entry;
    int intervalMs; // ms
};
constexpr std::array<Speed, 6> SpeedTable{{
    {"6", 10},
    {"5", 20},
    {"4", 30},
    {"3", 40},
    {"2", 50},
    {"1", 60},
}};
constexpr int StartIntervalMs = 30; // ms, the interval of the entry "4" chosen at start
constexpr const char* StartSpeed = "4";

} // namespace dive
