// The range that a graph's vertical axis must show.
#include "graph.h"

#include <algorithm>
#include <cmath>

namespace shell {

// Both bounds start at 0 and only move outward, so values 3 and 5 give {0, 5}.
std::pair<double, double> valueRange(const std::vector<GraphCurve>& curves, GraphSide side) {
    double low = 0, high = 0;
    bool any = false;
    for (const GraphCurve& curve : curves) {
        if (curve.side != side)
            continue;
        for (const QPointF& p : curve.points) {
            // An infinite y would make the range infinite.
            if (!std::isfinite(p.y()))
                continue;
            low = std::min(low, p.y());
            high = std::max(high, p.y());
            any = true;
        }
    }
    // Equal bounds can only both be 0, so this gives {0, 1}, never a zero-height range.
    if (!any || low == high)
        return {low, low + 1};
    return {low, high};
}

} // namespace shell
