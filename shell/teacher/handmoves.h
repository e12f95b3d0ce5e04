// Telling the user's moves of a window from the layout's: a window the user takes elsewhere by
// hand stays where they put it.
#pragma once

#include <QElapsedTimer>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace shell {

// The window system tells of a move some time after it is asked for, and of a window manager's
// own corrections too (a frame's title bar and borders added where the layout counted others): a
// move is the user's when it comes well after the layout last placed the window and lands well
// away from every place the layout asked for lately.
class HandMoves {
public:
    // The layout puts the window's frame corner at `corner`.
    void asked(QPoint corner) {
        std::rotate(asked_.rbegin(), asked_.rbegin() + 1, asked_.rend());
        asked_.front() = corner;
        count_ = std::min(count_ + 1, int(asked_.size()));
        since_.start();
    }
    // Something else moves the window now (presentation mode, a zoom): what the window system
    // tells next is not the user's.
    void settle() { since_.start(); }
    // The window system tells that the frame corner is now at `corner`.
    void moved(QPoint corner) {
        if (count_ == 0 || (since_.isValid() && since_.elapsed() < SettleMs))
            return;
        const auto near = [corner](QPoint asked) {
            const QPoint off = corner - asked;
            return std::abs(off.x()) <= Slack.x() && std::abs(off.y()) <= Slack.y();
        };
        if (std::none_of(asked_.begin(), asked_.begin() + count_, near)) {
            byHand_ = true;
        }
    }
    bool byHand() const { return byHand_; }
    void forget() { *this = HandMoves(); }

private:
    // How long after a layout the window system may still tell of the moves it asked for, in ms.
    static constexpr qint64 SettleMs = 600;
    // How far from a place asked for the window system may put a frame, in pixels: about a
    // title bar and its borders.
    static constexpr QPoint Slack{32, 48};
    std::array<QPoint, 4> asked_{};
    int count_ = 0;
    QElapsedTimer since_;
    bool byHand_ = false;
};

} // namespace shell
