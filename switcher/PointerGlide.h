// Moving the pointer onto a window that was just focused: after a delay that
// leaves the window time to come forward (longer when it had to be restored
// or its desktop shown), the pointer jumps or glides (0.16 s, easing out) to
// a point on the window's centre line a little above its middle. Global
// screen pixels, top-left origin. Main thread only.
#pragma once

#include "platform/Dispatch.h"
#include "preferences/SettingEnums.h"
#include "windows/WindowInfo.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace bq {

class Input;

// Seconds before the pointer follows a window of this kind.
double pointerFollowDelay(WindowInfo::Kind kind);
// The point the pointer goes to on a window frame.
QPointF pointerTarget(const QRectF& frame);
// `p` moved into the nearest of `screens` when it lies outside all of them
// (unchanged without screens).
QPointF clampToScreens(QPointF p, const std::vector<QRectF>& screens);

class PointerGlide {
public:
    static constexpr double duration = 0.16;
    static constexpr double tick = 1.0 / 120;

    // `screens`: the screen frames now in X pixels (RandR monitors through Qt).
    PointerGlide(Input& input, std::function<std::vector<QRectF>()> screens);
    ~PointerGlide();

    struct GlideOptions {
        // Nothing unless the pointer and the target are on different screens.
        bool otherScreenOnly = false;
        // A glide rather than a jump (false when the user or the desktop
        // asks for less motion).
        bool animate = true;
    };
    // Moves the pointer onto `frame`: nothing for a frame of 40 pixels or
    // less on a side or one already holding the pointer. A new glide
    // replaces a running one; a real pointer motion during a glide ends it.
    void glide(const QRectF& frame, GlideOptions options);
    bool gliding() const { return timer_.pending(); }

    // After focusing `window`: waits its kind's delay, reads its bounds again
    // (`bounds`; nothing = the window has gone and the pointer stays) and
    // glides as the setting asks. A new follow replaces a pending one.
    void follow(const WindowInfo& window, PointerFollow setting, bool animate,
                std::function<std::optional<QRectF>(uint32_t)> bounds);

private:
    int screenIndex(QPointF p, const std::vector<QRectF>& screens) const;
    void step();

    Input& input_;
    std::function<std::vector<QRectF>()> screens_;
    Cancellable timer_, pending_;
    double start_ = 0;
    QPointF from_, to_, last_;
};

} // namespace bq
