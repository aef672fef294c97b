/*
 * Turns raw touch events into swipe callbacks: the touches still down are averaged into one
 * position on the chosen axis, and travel is measured from an anchor that jumps to that position
 * whenever a step fires. handle() does this for the stream that start() opens. A change in the
 * number of touches ends a swipe, while a pinch or the system's own claim mutes it until fewer
 * touches remain.
 */
#include "switcher/TrackpadGestures.h"

#include "platform/Dispatch.h"
#include "platform/Permissions.h"

#include <cmath>

namespace bq {

TrackpadGestures::TrackpadGestures(Input& input, Permissions* permissions)
    : input_(input), permissions_(permissions) {}

TrackpadGestures::~TrackpadGestures() {
    stop();
}

TrackpadGestures::SystemUse TrackpadGestures::systemUse(int fingers, bool vertical) {
    return TrackpadSettings::current().systemUse(fingers, vertical);
}

void TrackpadGestures::start() {
    if (started_)
        return;
    if (permissions_ && !permissions_->accessibilityTrusted())
        return;
    started_ = input_.startGestureStream([this](const GestureEvent& e) { handle(e); });
}

void TrackpadGestures::stop() {
    if (started_)
        input_.stopGestureStream();
    started_ = false;
    anchor_.reset();
    began_ = false;
    yielded_ = false;
    fingersDown_ = 0;
}

void TrackpadGestures::handle(const GestureEvent& e) {
    if (e.type == GestureEvent::Type::magnify) {
        // Fewer touches than `fingers` leave fingersDown_ at 0, so a two-finger pinch does not
        // mute the next swipe.
        if ((fingersDown_ > 0 || began_) && !yielded_) {
            yielded_ = true;
            if (began_ && onCancel)
                onCancel();
            began_ = false;
        }
        return;
    }

    int n = 0;
    double sum = 0;
    for (const Touch& t : e.touches) {
        if (t.phase == Touch::Phase::ended || t.phase == Touch::Phase::cancelled)
            continue;
        ++n;
        sum += vertical ? t.y : t.x;
    }
    fingersDown_ = n;

    if (n != fingers) {
        if (began_ && !yielded_ && onEnd)
            onEnd();
        // Extra fingers keep the mute: after a pinch, going from 3 touches to 4 and back to 3
        // stays silent.
        if (n < fingers) {
            yielded_ = false;
            fingersDown_ = 0;
        }
        anchor_.reset();
        began_ = false;
        return;
    }
    if (yielded_)
        return;

    if (!anchor_) {
        // A candidate swipe starts: ask the system at most every few seconds.
        const double now = Dispatch::time();
        if (now - checkedAt_ > systemUseCheckInterval) {
            checkedAt_ = now;
            systemOwnsSwipe_ = systemUse(fingers, vertical) != SystemUse::none;
        }
        if (systemOwnsSwipe_) {
            yielded_ = true;
            return;
        }
    }

    const double pos = sum / n;
    if (anchor_) {
        const double d = pos - *anchor_;
        // With step 0.07 and the anchor at 0.30, a position of 0.36 does nothing and 0.50 fires
        // one step, not two; the anchor then moves to 0.50 and the surplus travel is dropped.
        if (std::abs(d) <= step)
            return;
        const int direction = d > 0 ? 1 : -1;
        // The opening of a switch is itself the first step.
        bool opened = false;
        if (!began_) {
            began_ = true;
            if (onBegin)
                opened = onBegin();
        }
        if (!opened && onStep)
            onStep(direction);
        if (haptics)
            input_.hapticTick();
    }
    anchor_ = pos;
}

} // namespace bq
