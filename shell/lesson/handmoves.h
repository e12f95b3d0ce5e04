// Telling the user's moves of a window from the layout's: a window the user takes elsewhere by
// hand stays where they put it.
#pragma once

#include <QElapsedTimer>
#include <QPoint>

#include <algorithm>
#include <array>

namespace shell {

// The window system tells of a move some time after it is asked for, and of a window manager's
// own corrections too: a move is the user's when it comes well after the layout last placed the
// window and to none of the places the layout asked for lately.
class HandMoves {
public:
    // The layout puts the window's frame corner at `corner`.
    void asked(QPoint corner) {
        std::rotate(asked_.rbegin(), asked_.rbegin() + 1, asked_.rend());
        asked_.front() = corner;
        count_ = std::min(count_ + 1, int(asked_.size()));
        since_.start();
    }
    // The window system tells that the frame corner is now at `corner`.
    void moved(QPoint corner) {
        if (count_ == 0 || since_.elapsed() < SettleMs)
            return;
        if (std::find(asked_.begin(), asked_.begin() + count_, corner) == asked_.begin() + count_)
            byHand_ = true;
    }
    bool byHand() const { return byHand_; }
    void forget() { *this = HandMoves(); }

private:
    // How long after a layout the window system may still tell of the moves it asked for, in ms.
    static constexpr qint64 SettleMs = 600;
    std::array<QPoint, 4> asked_{};
    int count_ = 0;
    QElapsedTimer since_;
    bool byHand_ = false;
};

} // namespace shell
