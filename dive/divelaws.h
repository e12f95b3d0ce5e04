// The laws of the dive, as pure functions: the depth of a ball position, the pressure at a depth,
// the balloon's radius and volume at a pressure, and the texts the value boxes show them with.
// The tick and the graph and table of values all compute through these.
#pragma once

#include "shell/model/numbertext.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace dive {

// m below the surface for the ball's top edge at `ballPos` (480 twips at the surface).
double depthAt(std::int32_t ballPos);
// The ball position of a depth in m, as Start and Continua take it from a box.
std::int32_t ballPosAt(double depth);

// atm at `depth` m in water of `density` kg/m³, left to right as the tick has always summed it.
double pressureAt(double density, double depth);

// The balloon at a pressure: its radius in cm and its volume in cm³.
struct Balloon {
    double radius;
    double volume;
};
// Nothing where the radius law has no value (a pressure at or below zero, or not finite) or where
// the volume is larger than its box can show.
std::optional<Balloon> balloonAt(double pressure, double surfacePressure, double initialRadius);

// cm³ of a balloon of `radius` cm.
double volumeOf(double radius);
// The volume at the surface, the reference of the half- and quarter-volume marks.
double surfaceVolume();

// A radius or a volume as its box shows it: two decimals while "999,99" fits, else whole.
QString balloonText(const shell::NumberText& numbers, double value);

// The first ball position of a dive from the surface down to `targetPos` at which the volume has
// fallen to 1/`divisor` of the surface volume: where the window places the "V/2" or "V/4" mark.
std::optional<std::int32_t> markPosition(double density, double divisor, std::int32_t targetPos);

} // namespace dive
