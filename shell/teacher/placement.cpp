// Trying the places beside the main window and on the other screens, the freest first.
#include "placement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shell {

namespace {

// A frame moved to lie within `area`, and made smaller where `area` is.
QRect within(QRect frame, const QRect& area) {
    frame.setSize(frame.size().boundedTo(area.size()));
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    return frame;
}

QSize shrunk(QSize size, double share) {
    return QSize(int(std::floor(size.width() * share)), int(std::floor(size.height() * share)));
}

// The share of `size` that fits `room` whole, at most 1.
double fittingShare(QSize size, const QRect& room) {
    if (room.width() <= 0 || room.height() <= 0)
        return 0;
    return std::min(
        {1.0, double(room.width()) / size.width(), double(room.height()) / size.height()});
}

// The parts of `screen` right of, below, left of and above `next`.
std::array<QRect, 4> sideRooms(const QRect& next, const QRect& screen) {
    return {
        QRect(QPoint(next.right() + 1, screen.top()), screen.bottomRight()),
        QRect(QPoint(screen.left(), next.bottom() + 1), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(next.left() - 1, screen.bottom())),
        QRect(screen.topLeft(), QPoint(screen.right(), next.top() - 1)),
    };
}

struct Candidate {
    QRect frame;
    double share;     // of the size asked for
    bool home = true; // on the main window's screen
};

// Right of, below, left of and above `next`: each in line with it, in the part of `screen` on
// that side, smaller if need be; or at full size over whatever lies there, when that would make
// it too small.
void addAround(std::vector<Candidate>& candidates, const QRect& next, QSize size,
               const QRect& screen) {
    const std::array<QRect, 4> rooms = sideRooms(next, screen);
    // The frame's top-left corner at full size on each side, in line with `next`.
    const std::array<QPoint, 4> corners = {
        QPoint(next.right() + 1, next.top()),
        QPoint(next.left(), next.bottom() + 1),
        QPoint(next.left() - size.width(), next.top()),
        QPoint(next.left(), next.top() - size.height()),
    };
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const QRect room = rooms[i].intersected(screen);
        const double share = fittingShare(size, room);
        if (share >= SmallestShareBeside) {
            const QRect frame(corners[i], shrunk(size, share));
            candidates.push_back({within(frame, room), share});
        } else {
            const QRect frame = within(QRect(corners[i], size), screen);
            candidates.push_back({frame, fittingShare(size, screen)});
        }
    }
}

// The largest share of `size` that fits whole on one side of `main` within `screen`.
double roomBeside(const QRect& main, QSize size, const QRect& screen) {
    double best = 0;
    for (const QRect& room : sideRooms(main, screen))
        best = std::max(best, fittingShare(size, room.intersected(screen)));
    return best;
}

qint64 covered(const QRect& frame, const std::vector<QRect>& windows) {
    qint64 area = 0;
    for (const QRect& w : windows) {
        const QRect both = frame.intersected(w);
        area += qint64(both.width()) * both.height();
    }
    return area;
}

} // namespace

QRect placeBeside(const QRect& main, QSize size, const std::vector<QRect>& taken,
                  const std::vector<QRect>& screens, std::size_t mainScreen) {
    if (screens.empty() || size.isEmpty())
        return QRect(main.topRight() + QPoint(1, 0), size);
    mainScreen = std::min(mainScreen, screens.size() - 1);
    std::vector<QRect> windows{main};
    windows.insert(windows.end(), taken.begin(), taken.end());
    std::vector<Candidate> candidates;
    for (const QRect& next : windows)
        addAround(candidates, next, size, screens[mainScreen]);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i == mainScreen)
            continue;
        const double share = fittingShare(size, screens[i]);
        QRect centred(QPoint(), shrunk(size, share));
        centred.moveCenter(screens[i].center());
        candidates.push_back({within(centred, screens[i]), share, false});
    }
    // The least covered; of those, one on the main window's screen; of those the largest; of
    // those the first, beside the main window before beside the others.
    const auto better = [&windows](const Candidate& a, const Candidate& b) {
        const qint64 ca = covered(a.frame, windows), cb = covered(b.frame, windows);
        if (ca != cb)
            return ca < cb;
        if (a.home != b.home)
            return a.home;
        return a.share > b.share;
    };
    return std::min_element(candidates.begin(), candidates.end(), better)->frame;
}

std::optional<QPoint> mainPlaceWithRoom(const QRect& main, QSize size, const QRect& screen) {
    if (size.isEmpty() || !screen.contains(main) ||
        roomBeside(main, size, screen) >= SmallestShareBeside)
        return std::nullopt;
    std::optional<QPoint> best;
    double bestRoom = 0;
    int bestMove = 0;
    for (const QPoint corner :
         {QPoint(screen.left(), main.top()), QPoint(main.left(), screen.top()), screen.topLeft()}) {
        const double room = roomBeside(QRect(corner, main.size()), size, screen);
        if (room < SmallestShareBeside)
            continue;
        const int move = (corner - main.topLeft()).manhattanLength();
        constexpr double Equal = 1e-9;
        if (!best || room > bestRoom + Equal || (room > bestRoom - Equal && move < bestMove)) {
            best = corner;
            bestRoom = room;
            bestMove = move;
        }
    }
    return best;
}

} // namespace shell
