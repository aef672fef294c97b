// Scripted input for unit tests: the test sets the modifier state, types
// keys into a grab or into this application's windows, and plays gesture
// streams; what the code under test asked for is recorded.
#pragma once

#include "platform/Input.h"
#include "platform/Signal.h"

#include <vector>

namespace bq::sim {

class SimInput : public Input {
public:
    uint64_t modifiers() override { return modifiers_; }
    int addModifierMonitor(std::function<void()> changed) override {
        return reportsModifiers ? modifierMonitors_.connect(std::move(changed)) : 0;
    }
    void removeModifierMonitor(int id) override { modifierMonitors_.disconnect(id); }
    bool grabKeyboard(KeyHandler handler) override;
    void ungrabKeyboard() override;
    bool keyboardGrabbed() const override { return bool(grab_); }
    int addLocalKeyMonitor(KeyHandler handler) override;
    void removeLocalKeyMonitor(int id) override;
    bool startGestureStream(GestureHandler handler) override;
    void stopGestureStream() override;
    void hapticTick() override { ++hapticTicks; }
    std::optional<QPointF> pointerPosition() override { return pointer; }
    void movePointer(QPointF global) override {
        pointer = global;
        pointerMoves.push_back(global);
    }

    int addGlobalMouseDownMonitor(std::function<void()> handler) override {
        return mouseMonitors_.connect(std::move(handler));
    }
    void removeGlobalMouseDownMonitor(int id) override { mouseMonitors_.disconnect(id); }

    // --- scripting ---
    // Sets the state; a change is reported to the modifier monitors unless
    // `reported` is false (a report that went missing).
    void setModifiers(uint64_t flags, bool reported = true) {
        const bool changed = flags != modifiers_;
        modifiers_ = flags;
        if (changed && reported)
            modifierMonitors_.notify();
    }
    // Delivers a key event to the keyboard grab; false when nothing grabs.
    bool sendGrabbed(const KeyEvent& e);
    // Delivers a key event to this application: to the monitors when there
    // are any (true: swallowed), else it reaches the focused widget (false).
    bool sendLocal(const KeyEvent& e);
    // A mouse press on another application's window or the desktop: runs
    // the global mouse monitors; false when none is installed.
    bool pressElsewhere() {
        if (mouseMonitors_.empty())
            return false;
        mouseMonitors_.notify();
        return true;
    }
    size_t mouseMonitorCount() const { return mouseMonitors_.size(); }
    // Delivers one gesture event; false when no stream is running.
    bool sendGesture(const GestureEvent& e);
    // n touches at (x, y) in phase `moved`, as one gesture event.
    bool sendTouches(int n, double x, double y);

    bool refuseGrab = false;       // another client holds the keyboard
    bool reportsModifiers = false; // modifier changes are reported, not only polled
    bool gesturesAvailable = true; // the system offers a gesture stream
    int hapticTicks = 0;
    std::optional<QPointF> pointer = QPointF(0, 0); // nothing: it cannot be read
    std::vector<QPointF> pointerMoves;              // every movePointer, in order
    int grabCount = 0;                              // successful grabKeyboard calls
    bool gestureStreamRunning() const { return bool(gestures_); }
    size_t localMonitorCount() const { return monitors_.size(); }
    size_t modifierMonitorCount() const { return modifierMonitors_.size(); }

private:
    uint64_t modifiers_ = 0;
    KeyHandler grab_;
    Signal<const KeyEvent&> monitors_;
    GestureHandler gestures_;
    Signal<> mouseMonitors_;
    Signal<> modifierMonitors_;
};

} // namespace bq::sim
