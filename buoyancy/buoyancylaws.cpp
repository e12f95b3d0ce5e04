// The lowering's laws: the body's immersed area, the displaced water by the density, the shown
// kilograms and newtons, and a whole run from the start position.
#include "buoyancylaws.h"

#include "lowering.h"

#include <cmath>

namespace buoyancy {

using namespace lowering;
using shell::toSingle;

namespace {

// The value boxes show "9999,9" or "-9999,9" whole in their font; a larger value loses its
// decimal.
constexpr double LargestOneDecimalValue = 9999.95;

// More ticks than any run takes from the start position to the bottom (225).
constexpr int LongestRun = 1000;

// The immersed part of the body, in twips² / 1,000,000, once its lower edge is below the surface.
double submergedVolume(double top, double width, double height, double waterTop) {
    if (toSingle(waterTop) > top) // partly immersed
        return (height + top - waterTop) * width / VolumeDivisor;
    return height * width / VolumeDivisor;
}

} // namespace

float bottomOf(float top, float height) {
    return toSingle(double(height) + double(top));
}

float lowered(float top) {
    return toSingle(double(top) + Step);
}

Immersion immersionAt(float top, float width, float height, double waterTop, double density,
                      double bodyWeight) {
    const float bottom = bottomOf(top, height);
    Immersion at{bottom >= WaterBottom, toSingle(waterTop) < bottom, 0, false};
    if (!at.inWater)
        return at;
    at.displaced = submergedVolume(top, width, height, waterTop) * density;
    at.floats = at.displaced >= bodyWeight;
    return at;
}

double kilograms(double hundredths) {
    return hundredths / DisplayDivisor;
}

double newtons(double kilograms) {
    return kilograms * Gravity;
}

QString valueText(const shell::NumberText& numbers, double value) {
    const QString oneDecimal = numbers.formatPattern(value, shell::Pattern::OneDecimal);
    if (std::abs(value) < LargestOneDecimalValue)
        return oneDecimal;
    return shell::blankLedText(std::round(value));
}

RunEnd runFromStart(float width, float height, double density, double bodyWeight) {
    float top = toSingle(BodyStartTop);
    for (int tick = 1; tick <= LongestRun; ++tick) {
        top = lowered(top);
        const Immersion at = immersionAt(top, width, height, WaterSurface, density, bodyWeight);
        if (at.floats)
            return {tick, top, true, bodyWeight};
        if (at.atBottom)
            return {tick, top, false, at.displaced};
    }
    return {LongestRun, top, false, 0};
}

} // namespace buoyancy
