// How much text a text box shows whole at scale 1: its width in pixels less its text margins (two
// pixels, none on the left of a right-aligned box) and the line edit's own two-pixel margin on each
// side, measured in the box's font.
#pragma once

#include "shell/model/controls.h"
#include "shell/widgets/fonts.h"

#include <QFontMetricsF>
#include <QHash>

namespace testsupport {

class TextRoom {
public:
    // `slack`: pixels a text may overrun the room and still count as shown.
    bool showsWhole(const shell::TextBox& box, const QString& text, double slack = 0) {
        return metricsFor(box).horizontalAdvance(text) <= room(box) + slack;
    }
    static double room(const shell::TextBox& box) {
        const double margins = box.alignment == shell::Alignment::Right ? 6 : 8;
        return box.width() / TwipsPerPixel - margins;
    }

private:
    static constexpr double TwipsPerPixel = 15;
    const QFontMetricsF& metricsFor(const shell::TextBox& box) {
        auto found = metrics_.find(&box);
        if (found == metrics_.end())
            found = metrics_.insert(&box, QFontMetricsF(shell::widgetFont(box.font())));
        return *found;
    }
    QHash<const shell::TextBox*, QFontMetricsF> metrics_;
};

} // namespace testsupport
