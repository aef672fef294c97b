// Multi-finger trackpad swipes that open the switcher and move its selection.
//
// It listens to the gesture stream of Input without taking gestures from
// other applications, and stands aside when the system itself uses the same
// swipe. A touch sequence goes idle → candidate (exactly `fingers` touches,
// an anchor placed) → swiping (after the first step) → idle when the count
// changes; a pinch or the system's use of the swipe makes it yielded until
// fewer than `fingers` touches remain.
#pragma once

#include "platform/Input.h"
#include "platform/TrackpadSettings.h"

#include <functional>
#include <optional>

namespace bq {

class Permissions;

class TrackpadGestures {
public:
    using SystemUse = TrackpadSettings::SystemUse;

    // `permissions` (optional): without Accessibility trust no stream starts.
    explicit TrackpadGestures(Input& input, Permissions* permissions = nullptr);
    ~TrackpadGestures();
    TrackpadGestures(const TrackpadGestures&) = delete;
    TrackpadGestures& operator=(const TrackpadGestures&) = delete;

    // A swipe has begun: its first step of travel. Returns true when that
    // begin opened a switch; the opening already selects the next item, so
    // the first step is then not also sent to onStep. False (nothing was
    // opened, for example a keyboard switch is already running) lets the
    // first step through to onStep.
    std::function<bool()> onBegin;
    // One step of travel: +1 towards larger coordinates (right, or up for
    // vertical swipes), -1 the other way.
    std::function<void(int)> onStep;
    // The fingers of a begun swipe were lifted, or their count changed.
    std::function<void()> onEnd;
    // A begun swipe was interrupted by a pinch.
    std::function<void()> onCancel;

    int fingers = 3;       // 3 or 4
    bool vertical = false; // the axis of the swipe
    double step = 0.07;    // travel per step, in trackpad widths (or heights)
    bool haptics = true;   // a haptic tick on every step

    // Starts listening; does nothing when already listening, or when the
    // process may not use Accessibility or there is no gesture stream (a
    // later start tries again).
    void start();
    // Stops listening and forgets the touch sequence; calls no callback.
    void stop();
    bool isStarted() const { return started_; }

    // What the desktop uses a swipe of `fingers` on that axis for, read
    // afresh from TrackpadSettings::current() on every call.
    static SystemUse systemUse(int fingers, bool vertical);

    // How long the answer of systemUse is trusted, in seconds.
    static constexpr double systemUseCheckInterval = 5.0;

private:
    void handle(const GestureEvent& e);

    Input& input_;
    Permissions* permissions_;
    bool started_ = false;
    std::optional<double> anchor_;
    bool began_ = false;
    bool yielded_ = false;
    int fingersDown_ = 0;
    bool systemOwnsSwipe_ = false;
    double checkedAt_ = -100;
};

} // namespace bq
