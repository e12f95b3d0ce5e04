// The dive's laws: pressure with depth, the radius law with the exponent 0.33333, the volume.
#include "divelaws.h"

#include "diveconstants.h"

#include <cmath>

namespace dive {

namespace {

// A value box shows "999,99" whole in its font; a larger radius or volume shows as a whole number
// (" 99999" at most). A pressure so near zero that the volume is larger still gives nothing the
// boxes could show.
constexpr double LargestTwoDecimalValue = 999.995;
constexpr double LargestWholeValue = 99999.5;

// Only a negative density makes the pressure zero or below, where the law has no radius; an
// absurdly large density can overflow it.
bool radiusLawHolds(double pressure) {
    return std::isfinite(pressure) && pressure > 0;
}

} // namespace

double depthAt(std::int32_t ballPos) {
    return double(ballPos - SurfaceTop) / TwipsPerMetre;
}

std::int32_t ballPosAt(double depth) {
    return shell::roundToLong(depth * TwipsPerMetre + SurfaceTop);
}

double pressureAt(double density, double depth) {
    return density * Gravity * depth / PascalsPerAtmosphere + 1;
}

std::optional<Balloon> balloonAt(double pressure, double surfacePressure, double initialRadius) {
    if (!radiusLawHolds(pressure))
        return std::nullopt;
    double radius = std::pow(surfacePressure / pressure, RadiusExponent) * initialRadius;
    radius = radius * 100; // cm
    const double volume = volumeOf(radius);
    if (!(volume < LargestWholeValue))
        return std::nullopt;
    return Balloon{radius, volume};
}

double volumeOf(double radius) {
    return std::pow(radius, 3) * VolumePerCubedRadius;
}

double surfaceVolume() {
    return volumeOf(SurfaceRadius * 100);
}

QString balloonText(const shell::NumberText& numbers, double value) {
    if (value < LargestTwoDecimalValue)
        return numbers.formatPattern(value, shell::Pattern::TwoDecimals);
    return shell::blankLedText(std::round(value));
}

std::optional<std::int32_t> markPosition(double density, double divisor, std::int32_t targetPos) {
    const double threshold = surfaceVolume() / divisor;
    for (std::int32_t pos = SurfaceTop; pos <= targetPos; pos += StepTwips) {
        const std::optional<Balloon> balloon =
            balloonAt(pressureAt(density, depthAt(pos)), SurfaceAtmospheres, SurfaceRadius);
        if (balloon && threshold >= balloon->volume)
            return pos;
    }
    return std::nullopt;
}

} // namespace dive
