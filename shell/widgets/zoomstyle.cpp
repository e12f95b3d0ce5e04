// Scaled sizes of the desktop style.
#include "zoomstyle.h"

#include <QStyleFactory>

#include <cmath>

namespace shell {

ZoomStyle::ZoomStyle(double scale)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), scale_(scale) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ButtonMargin:
    case PM_DefaultFrameWidth:
    case PM_ComboBoxFrameWidth:
    case PM_SmallIconSize:
        return int(std::lround(base * scale_));
    default:
        return base;
    }
}

} // namespace shell
