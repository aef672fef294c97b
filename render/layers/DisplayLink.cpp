/*
 * Runs a frame clock as a chain of one-shot timers: unpausing sets a target one frame ahead,
 * schedule() waits for it, and fire() moves the target on and schedules again before calling back.
 */
#include "render/layers/DisplayLink.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace bq {

double screenRefreshRate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 60;
    return std::isfinite(hz) && hz >= 30 ? std::min(hz, 240.0) : 60;
}

DisplayLink::DisplayLink(Callback cb, double fps)
    : cb_(std::move(cb)), fps_(std::isfinite(fps) ? std::clamp(fps, 1.0, 240.0) : 60.0),
      alive_(std::make_shared<bool>(true)) {}

DisplayLink::~DisplayLink() {
    *alive_ = false;
    timer_.cancel();
}

void DisplayLink::setPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused) {
        timer_.cancel();
        return;
    }
    next_ = Dispatch::time() + frameDuration();
    schedule();
}

void DisplayLink::schedule() {
    // The weak token lets a late timer find the link gone before it touches it.
    std::weak_ptr<bool> alive = alive_;
    double delay = std::max(0.0, next_ - Dispatch::time());
    timer_ = Dispatch::after(delay, [this, alive] {
        auto a = alive.lock();
        if (a && *a)
            fire();
    });
}

void DisplayLink::fire() {
    if (paused_)
        return;
    // At 100 fps, a frame due at 1.00 that fires at 1.05 is followed by 1.055, not 1.01.
    double stamp = next_;
    double now = Dispatch::time();
    // Skip frames that were missed rather than delivering a burst.
    next_ = std::max(next_ + frameDuration(), now + frameDuration() * 0.5);
    // Armed before the callback, so that pausing from inside it cancels this timer.
    schedule();
    if (cb_)
        cb_(stamp, frameDuration());
}

} // namespace bq
