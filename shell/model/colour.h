// Colour values as the control tables write them: &H00BBGGRR& for a fixed colour, &H800000xx&
// for the desktop's system colour number xx.
#pragma once

#include <cstdint>

namespace shell {

using Colour = std::uint32_t;

namespace colour {
constexpr Colour WindowBackground = 0x80000005;
constexpr Colour WindowText = 0x80000008;
constexpr Colour InactiveBorder = 0x8000000B;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonText = 0x80000012;
constexpr Colour Black = 0x00000000;
} // namespace colour

constexpr bool isSystemColour(Colour c) {
    return (c & 0xFF000000u) == 0x80000000u;
}
constexpr int systemColourNumber(Colour c) {
    return int(c & 0xFFu);
}
constexpr int redOf(Colour c) {
    return int(c & 0xFFu);
}
constexpr int greenOf(Colour c) {
    return int((c >> 8) & 0xFFu);
}
constexpr int blueOf(Colour c) {
    return int((c >> 16) & 0xFFu);
}

} // namespace shell
