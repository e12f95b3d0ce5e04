// Scaled sizes of the desktop style, and its drawing at 100 % scaled to the zoom.
#include "zoomstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace shell {

namespace {

// The parts drawn at 100 % and scaled: whatever the style draws as lines and marks beside the
// zoomed text. Text itself is drawn in the zoomed font and is not among them.
bool isScaledPrimitive(QStyle::PrimitiveElement element) {
    switch (element) {
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_Frame:
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
        return true;
    default:
        return false;
    }
}

// The size at 100 % of a rectangle `scale` times as large, at least a pixel each way.
QRect normalSize(const QRect& r, double scale) {
    return QRect(0, 0, std::max(1, int(std::lround(r.width() / scale))),
                 std::max(1, int(std::lround(r.height() / scale))));
}

// The style's options carry their own kind; a copy keeps it, so that the style still reads
// what it draws (the check state of a check box, the frame of a list).
template <typename Draw> void withCopyOf(const QStyleOption& option, Draw draw) {
    if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
        QStyleOptionButton copy(*o);
        draw(copy);
    } else if (const auto* o = qstyleoption_cast<const QStyleOptionFocusRect*>(&option)) {
        QStyleOptionFocusRect copy(*o);
        draw(copy);
    } else if (const auto* o = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
        QStyleOptionFrame copy(*o);
        draw(copy);
    } else {
        QStyleOption copy(option);
        draw(copy);
    }
}

} // namespace

ZoomStyle::ZoomStyle(double scale)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), scale_(scale) {}

template <typename Option, typename Draw>
void ZoomStyle::drawAtNormalSize(const Option& option, QPainter* painter, Draw draw) const {
    const QRect zoomed = option.rect;
    Option normal(option);
    normal.rect = normalSize(zoomed, scale_);
    painter->save();
    painter->translate(zoomed.topLeft());
    painter->scale(double(zoomed.width()) / normal.rect.width(),
                   double(zoomed.height()) / normal.rect.height());
    ++normalDepth_;
    draw(normal);
    --normalDepth_;
    painter->restore();
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (atNormalSize())
        return base;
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
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
    case PM_SmallIconSize:
        return int(std::lround(base * scale_));
    default:
        return base;
    }
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (atNormalSize() || !option || !isScaledPrimitive(element)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    withCopyOf(*option, [&](auto& copy) {
        drawAtNormalSize(copy, painter, [&](const auto& normal) {
            QProxyStyle::drawPrimitive(element, &normal, painter, widget);
        });
    });
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (atNormalSize() || control != CC_ComboBox || !combo) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The list's frame, its button and the arrow on it.
    drawAtNormalSize(*combo, painter, [&](const QStyleOptionComboBox& normal) {
        QProxyStyle::drawComplexControl(control, &normal, painter, widget);
    });
}

QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (atNormalSize() || control != CC_ComboBox || !combo)
        return QProxyStyle::subControlRect(control, option, part, widget);
    // Where the parts of a dropdown list lie at 100 %, scaled: the button as wide as it is drawn.
    QStyleOptionComboBox normal(*combo);
    normal.rect = normalSize(combo->rect, scale_);
    ++normalDepth_;
    const QRect r = QProxyStyle::subControlRect(control, &normal, part, widget);
    --normalDepth_;
    const double sx = double(combo->rect.width()) / normal.rect.width();
    const double sy = double(combo->rect.height()) / normal.rect.height();
    return QRectF(combo->rect.left() + r.left() * sx, combo->rect.top() + r.top() * sy,
                  r.width() * sx, r.height() * sy)
        .toAlignedRect();
}

} // namespace shell
