// The laws of the lowering, as pure functions: where the body's lower edge is, how much of it is
// under water, the water it displaces and the weight and force the boxes show for it. The tick
// and the graph and table of values all compute through these.
#pragma once

#include "shell/model/numbertext.h"

#include <QString>

namespace buoyancy {

// The body's lower edge, in twips, for its top edge and height.
float bottomOf(float top, float height);
// The top edge one step lower.
float lowered(float top);

// What one place of the body in the water gives.
struct Immersion {
    bool atBottom;    // the lower edge is on the tank's bottom: the run ends there
    bool inWater;     // the lower edge is below the surface (exactly on it is not yet in)
    double displaced; // 1/100 kg of water, as the body's weight is held; 0 out of the water
    bool floats;      // the displaced water weighs at least as much as the body
};
// The body with its top edge at `top` (a place the scene holds, in twips), `width` and `height`
// twips, the water's surface at `waterTop` and its density `density` kg/m³, `bodyWeight` 1/100 kg.
Immersion immersionAt(float top, float width, float height, double waterTop, double density,
                      double bodyWeight);

// kg shown for a displaced water or a body weight held in 1/100 kg, and the force in N of kg.
double kilograms(double hundredths);
double newtons(double kilograms);

// A weight or force as its box shows it: one decimal while "-9999,9" fits, else the whole number,
// which a dense water gives the force on a heavy body ("17241" in place of "17240,8").
QString valueText(const shell::NumberText& numbers, double value);

// A run from the start position (top 1290) of a body `width` x `height` twips in water of
// `density` kg/m³ with a body of `bodyWeight`: where it ends and what the boxes show then.
struct RunEnd {
    int ticks;        // the tick that ends the run
    float top;        // the body's top edge then, in twips
    bool floats;      // it floats; else it lies on the bottom
    double displaced; // the displaced water shown at the end, 1/100 kg (the body's weight once
                      // it floats)
};
RunEnd runFromStart(float width, float height, double density, double bodyWeight);

} // namespace buoyancy
