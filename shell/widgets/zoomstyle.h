// The desktop style at a window's zoom: its sizes scaled (the marks of option buttons and check
// boxes, the button of a dropdown list, the scroll bars, margins and spacings), and what it draws
// (frames, buttons, arrows, marks, focus frames) drawn at its size at 100 % and scaled as a
// whole, so that every part grows with the text beside it as on a dense screen.
#pragma once

#include <QProxyStyle>

namespace shell {

class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double scale);
    double scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    // Runs `draw` with the option's rectangle at its size at 100 % and the painter scaled up to
    // the rectangle it had.
    template <typename Option, typename Draw>
    void drawAtNormalSize(const Option& option, QPainter* painter, Draw draw) const;
    bool atNormalSize() const { return normalDepth_ > 0; }

    double scale_;
    // While above 0, the base style is drawing at 100 %: its sizes and places are its own.
    mutable int normalDepth_ = 0;
};

} // namespace shell
