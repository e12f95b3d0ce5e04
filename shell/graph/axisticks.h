// The round values an axis is marked at: steps of 1, 2, 2.5 or 5 times a power of ten, and the
// texts of the marks with the desktop's decimal separator.
#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace shell {

struct AxisTicks {
    double from = 0, to = 1;    // the axis's ends: the ticks around the range, or the range
    double step = 1;            // between two ticks
    int decimals = 0;           // each tick's text shows this many
    std::vector<double> values; // the ticks within from..to, lowest first
};

// About `wanted` ticks over `from`..`to`. With `exact` the axis ends at from and to; otherwise it
// reaches out to the ticks around them.
AxisTicks axisTicks(double from, double to, int wanted, bool exact);

// `value` with `decimals` decimals, the separator given, no group separators, never "-0".
QString tickText(double value, int decimals, QChar separator);

} // namespace shell
