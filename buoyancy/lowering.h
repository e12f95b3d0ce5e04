// The fixed numbers of the lowering scene: where the body, the rope and the arrows start, the
// water tank, and the constants that turn the immersed part of the body into displaced water.
#pragma once

namespace buoyancy::lowering {

constexpr double Step = 10;            // twips the body sinks per tick
constexpr double WaterSurface = 2760;  // twips, top edge of the water
constexpr double WaterBottom = 4635;   // twips, the lower edge of the water: the run ends there
constexpr double VolumeDivisor = 1e6;  // twips² per unit of submerged volume
constexpr double DisplayDivisor = 100; // the boxes show weights divided by this, in kg
constexpr double Gravity = 9.81;       // N per kg
constexpr double ArrowScale = 0.5;     // twips of upthrust arrow per unit of displaced water
constexpr double HeadOffset = 100; // twips an arrowhead's free end lies beside and behind its tip

constexpr double BodyStartTop = 1290;     // twips, the body's top edge and the rope's lower end
constexpr double ArrowX = 2190;           // twips, the vertical through rope, body and arrows
constexpr double WeightArrowStart = 1890; // twips, the weight arrow's start inside the body

// A typed density of larger magnitude is refused like a text that is no number, kg/m³.
constexpr double LargestDensity = 100000;

// The window's client area, in twips; the upthrust arrow's tip never leaves it.
constexpr double ClientWidth = 12435;
constexpr double ClientHeight = 5595;

} // namespace buoyancy::lowering
