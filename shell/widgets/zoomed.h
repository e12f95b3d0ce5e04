// The zoom of the window that a custom-drawn widget lies in: its borders and insets grow with it.
#pragma once

#include <algorithm>
#include <cmath>

namespace shell {

class Zoomed {
public:
    virtual ~Zoomed() = default;
    double scale = 1.0;
    // A line of one pixel at 100 %, in whole pixels at this zoom.
    int lineWidth() const { return std::max(1, int(std::lround(scale))); }
    int scaled(int pixels) const { return int(std::lround(pixels * scale)); }
};

} // namespace shell
