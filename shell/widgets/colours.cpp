// Fixed colours are &H00BBGGRR&; system colours map to the palette roles that play their part.
// The light palette is a table of fixed values, so no desktop theme reaches it.
#include "colours.h"

#include <QApplication>
#include <QStyleFactory>

#include <array>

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

// One role of the light palette: its colour in the active and inactive window, and in a
// disabled control (#AARRGGBB).
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// The toolkit's classic light palette, the one its windows have on a desktop without a theme.
// clang-format off
constexpr std::array<RoleColours, 20> LightPalette{{
    {QPalette::WindowText,      0xff000000, 0xffbebebe},
    {QPalette::Button,          0xffefefef, 0xffefefef},
    {QPalette::Light,           0xffffffff, 0xffffffff},
    {QPalette::Midlight,        0xffcacaca, 0xffcacaca},
    {QPalette::Dark,            0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text,            0xff000000, 0xffbebebe},
    {QPalette::BrightText,      0xffffffff, 0xffffffff},
    {QPalette::ButtonText,      0xff000000, 0xffbebebe},
    {QPalette::Base,            0xffffffff, 0xffefefef},
    {QPalette::Window,          0xffefefef, 0xffefefef},
    {QPalette::Shadow,          0xff767676, 0xffb1b1b1},
    {QPalette::Highlight,       0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link,            0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited,     0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText,     0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};
// clang-format on

} // namespace

QColor toQColor(Colour value, const QPalette& palette) {
    if (isSystemColour(value))
        return palette.color(QPalette::Active, roleOf(systemColourNumber(value)));
    return QColor(redOf(value), greenOf(value), blueOf(value));
}

const QPalette& classicPalette() {
    static const QPalette palette = [] {
        QPalette light;
        for (const RoleColours& r : LightPalette) {
            const QColor enabled = QColor::fromRgba(r.enabled);
            light.setColor(QPalette::Active, r.role, enabled);
            light.setColor(QPalette::Inactive, r.role, enabled);
            light.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        for (int group = 0; group < QPalette::NColorGroups; ++group) // newer Qt: a theme's accent
            light.setColor(QPalette::ColorGroup(group), QPalette::Accent,
                           light.color(QPalette::ColorGroup(group), QPalette::Highlight));
#endif
        return light;
    }();
    return palette;
}

void installClassicLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(classicPalette());
}

} // namespace shell
