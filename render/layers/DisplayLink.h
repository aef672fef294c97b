// A frame clock: calls its callback about `fps` times a second with the
// frame's target timestamp (Dispatch::time() seconds) and nominal duration,
// from the main thread, while it is not paused. It runs on the current
// Dispatch, so tests step it with VirtualDispatch::advance.
#pragma once

#include "platform/Dispatch.h"

#include <functional>

namespace bq {

// Frames a second of the primary screen: frames drawn faster than the views
// that show them repaint are never seen. X servers without RandR rates,
// such as Xvfb, report 60.
double screenRefreshRate();

class DisplayLink {
public:
    using Callback = std::function<void(double timestamp, double frameDuration)>;
    // Created paused. fps is clamped to 1...240 (NaN gives 60).
    explicit DisplayLink(Callback cb, double fps = 120);
    ~DisplayLink();
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    double frameDuration() const { return 1.0 / fps_; }
    // The timestamp of the next frame the link will deliver.
    double targetTimestamp() const { return next_; }

private:
    void schedule();
    void fire();

    Callback cb_;
    double fps_;
    bool paused_ = true;
    double next_ = 0;
    Cancellable timer_;
    std::shared_ptr<bool> alive_;
};

} // namespace bq
