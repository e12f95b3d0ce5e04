// The desktop style with its sizes scaled by a window's zoom: the marks of option buttons and
// check boxes, the arrow of a dropdown list, the scroll bars, margins and spacings grow with the
// text beside them.
#pragma once

#include <QProxyStyle>

namespace shell {

class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double scale);
    double scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double scale_;
};

} // namespace shell
