// Where a window opened beside the main window goes: next to it on its screen where there is
// room, clear of the other windows already beside it, made somewhat smaller if that keeps it
// clear; on another screen only when the main window fills its own (presentation mode) or leaves
// no room there; over as little of the others as possible when nothing is free.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace shell {

// The smallest share of its size a window is made to stay clear of the main window.
inline constexpr double SmallestShareBeside = 0.5;

// `main` and `taken` are frames of windows on the desktop, `screens` the available areas of the
// screens and `mainScreen` the index of the one `main` is on. Gives the frame for a window of
// `size`: that size, or the same shape smaller.
QRect placeBeside(const QRect& main, QSize size, const std::vector<QRect>& taken,
                  const std::vector<QRect>& screens, std::size_t mainScreen);

// Where the main window can move on `screen` so that a window of `size` fits clear beside it, at
// no less than SmallestShareBeside of its size: the place of those at the screen's left edge, its
// top edge and its top-left corner that leaves the most room, the nearest of equals. None when
// the main window has that room where it stands, or when no such place gives it.
std::optional<QPoint> mainPlaceWithRoom(const QRect& main, QSize size, const QRect& screen);

} // namespace shell
