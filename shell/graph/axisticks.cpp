// Choosing round tick steps for a range.
#include "axisticks.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// The steps within a power of ten, and how many more decimals than the power each needs.
struct Mantissa {
    double value;
    int extraDecimals;
};
constexpr Mantissa Mantissas[] = {{1, 0}, {2, 0}, {2.5, 1}, {5, 0}, {10, 0}};

// Keeps a tick that lands a rounding error away from the range's end.
constexpr double Slack = 1e-9;

} // namespace

AxisTicks axisTicks(double from, double to, int wanted, bool exact) {
    AxisTicks ticks;
    if (!std::isfinite(from) || !std::isfinite(to))
        from = 0, to = 1;
    if (to < from)
        std::swap(from, to);
    if (to - from < 1e-12)
        to = from + 1;
    const double rough = (to - from) / std::max(1, wanted);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const Mantissa* chosen = &Mantissas[4];
    for (const Mantissa& m : Mantissas)
        if (m.value * power >= rough * (1 - Slack)) {
            chosen = &m;
            break;
        }
    ticks.step = chosen->value * power;
    ticks.decimals =
        std::max(0, int(-std::floor(std::log10(ticks.step) + Slack)) + chosen->extraDecimals);
    ticks.from = exact ? from : std::floor(from / ticks.step + Slack) * ticks.step;
    ticks.to = exact ? to : std::ceil(to / ticks.step - Slack) * ticks.step;
    const double span = ticks.to - ticks.from;
    for (double k = std::ceil(ticks.from / ticks.step - Slack);; ++k) {
        const double value = k * ticks.step;
        if (value > ticks.to + span * Slack)
            break;
        ticks.values.push_back(std::abs(value) < ticks.step * Slack ? 0.0 : value);
    }
    return ticks;
}

QString tickText(double value, int decimals, QChar separator) {
    decimals = std::max(0, decimals);
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // never "-0,0"
    return QString::number(value, 'f', decimals).replace(u'.', separator);
}

} // namespace shell
