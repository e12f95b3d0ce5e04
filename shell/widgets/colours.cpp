// Fixed colours are &H00BBGGRR&; system colours map to the palette roles that play their part.
#include "colours.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace shell {

namespace {

QPalette::ColorRole roleOf(int systemColour) {
    switch (systemColour) {
    case 0x05:
        return QPalette::Base; // window background
    case 0x08:
        return QPalette::Text; // window text
    case 0x0B:
        return QPalette::Button; // inactive border
    case 0x0F:
        return QPalette::Button; // button face
    case 0x12:
        return QPalette::ButtonText; // button text
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(Colour value, const QPalette& palette) {
    if (isSystemColour(value))
        return palette.color(QPalette::Active, roleOf(systemColourNumber(value)));
    return QColor(redOf(value), greenOf(value), blueOf(value));
}

const QPalette& classicPalette() {
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette standard = fusion ? fusion->standardPalette() : QPalette(Qt::lightGray);
        QPalette pinned;
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                pinned.setBrush(g, r, standard.brush(g, r));
            }
        return pinned;
    }();
    return palette;
}

} // namespace shell
