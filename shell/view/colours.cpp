// Fixed colours are &H00BBGGRR&; system colours map to the palette roles that play their part.
#include "colours.h"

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

} // namespace shell
