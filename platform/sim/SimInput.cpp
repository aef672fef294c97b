/*
 * Stores the handlers the code under test installs and feeds them scripted events; the send calls
 * return false when nobody is listening.
 */
#include "platform/sim/SimInput.h"

#include <vector>

namespace bq::sim {

bool SimInput::grabKeyboard(KeyHandler handler) {
    // A refusal leaves an earlier grab in place and does not raise grabCount.
    if (refuseGrab)
        return false;
    grab_ = std::move(handler);
    ++grabCount;
    return true;
}

void SimInput::ungrabKeyboard() {
    grab_ = nullptr;
}

int SimInput::addLocalKeyMonitor(KeyHandler handler) {
    return monitors_.connect(std::move(handler));
}

void SimInput::removeLocalKeyMonitor(int id) {
    monitors_.disconnect(id);
}

bool SimInput::startGestureStream(GestureHandler handler) {
    if (!gesturesAvailable)
        return false;
    gestures_ = std::move(handler);
    return true;
}

void SimInput::stopGestureStream() {
    gestures_ = nullptr;
}

bool SimInput::sendGrabbed(const KeyEvent& e) {
    if (!grab_)
        return false;
    // Calling a copy lets the handler ungrab the keyboard while it runs, without destroying the
    // function being executed.
    KeyHandler fn = grab_;
    fn(e);
    return true;
}

bool SimInput::sendLocal(const KeyEvent& e) {
    if (monitors_.empty())
        return false;
    monitors_.notify(e);
    return true;
}

bool SimInput::sendGesture(const GestureEvent& e) {
    if (!gestures_)
        return false;
    GestureHandler fn = gestures_;
    fn(e);
    return true;
}

bool SimInput::sendTouches(int n, double x, double y) {
    GestureEvent e;
    e.type = GestureEvent::Type::gesture;
    // sendTouches(3, x, y) sends one event with three touches at the same point; n = 0 sends an
    // event with none.
    for (int i = 0; i < n; ++i)
        e.touches.push_back(Touch{x, y, Touch::Phase::moved});
    return sendGesture(e);
}

} // namespace bq::sim
