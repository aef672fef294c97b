// Keyboard state, the keyboard grab of a switch, this application's own key
// events, trackpad swipes from XInput 2.4 gesture events, and clicks
// elsewhere from XInput raw presses.
#pragma once

#include "platform/Input.h"
#include "platform/Signal.h"

#include <xcb/xcb.h>

#include <memory>
#include <set>

class QObject;

namespace bq::x11 {

class X11Connection;
class X11HotKeys;
class X11KeyLayout;

class X11Input : public Input {
public:
    // `hotKeys` (optional): key presses that are hot keys stay with the hot
    // keys while the keyboard is grabbed, so one press never acts twice.
    // `layout` (optional): the text typed by key events.
    X11Input(X11Connection& connection, X11HotKeys* hotKeys, X11KeyLayout* layout);
    ~X11Input() override;
    X11Input(const X11Input&) = delete;
    X11Input& operator=(const X11Input&) = delete;

    uint64_t modifiers() override;
    // Every change comes as an XKB state event where the server has XKB.
    int addModifierMonitor(std::function<void()> changed) override;
    void removeModifierMonitor(int id) override { modifierMonitors_.disconnect(id); }
    bool grabKeyboard(KeyHandler handler) override;
    void ungrabKeyboard() override;
    bool keyboardGrabbed() const override { return bool(grab_); }
    int addLocalKeyMonitor(KeyHandler handler) override;
    void removeLocalKeyMonitor(int id) override;
    bool startGestureStream(GestureHandler handler) override;
    void stopGestureStream() override;
    // No haptic engine on this desktop.
    void hapticTick() override {}
    std::optional<QPointF> pointerPosition() override;
    void movePointer(QPointF global) override;
    int addGlobalMouseDownMonitor(std::function<void()> handler) override;
    void removeGlobalMouseDownMonitor(int id) override;

    // A key event from an X key code and state (before the event, as X sends it).
    KeyEvent keyEvent(bool press, xcb_keycode_t key, uint16_t state);
    // Delivers a key event to the local monitors; true when one swallowed it.
    bool deliverLocal(const KeyEvent& e);

private:
    bool onEvent(xcb_generic_event_t* ev);
    // Follows the keyboard's modifier state from XKB's state events.
    void watchModifierState();
    bool onXkbState(xcb_generic_event_t* ev);
    bool onGesture(xcb_generic_event_t* ev);
    bool selectGestures(bool on);
    // The XInput events selected on the root: gestures and raw presses.
    bool selectRootEvents(bool gestures, bool presses);
    bool onRawPress(xcb_generic_event_t* ev);
    // Whether the window under the pointer, or one it lies in, is this
    // process's (the tray icon is ours though the tray holds it).
    bool pointerOnOwnWindow();

    X11Connection& connection_;
    X11HotKeys* hotKeys_;
    X11KeyLayout* layout_;
    int listener_ = 0;
    KeyHandler grab_;
    std::set<xcb_keycode_t> down_;
    Signal<const KeyEvent&> monitors_;
    std::unique_ptr<QObject> filter_;
    GestureHandler gestures_;
    uint8_t xinputOpcode_ = 0;
    Signal<> mouseMonitors_;
    int resState_ = -1; // X-Resource extension: unknown, absent, present
    // XKB's event code (0: no XKB), and the effective modifiers as of the
    // events read so far. While the keyboard is grabbed every key event
    // comes in order on this connection, so the mask answers modifiers()
    // without a round trip, except between a modifier key's own event and
    // the state it leads to.
    uint8_t xkbEvent_ = 0;
    uint16_t xkbMods_ = 0;
    bool modifierKeyAhead_ = false;
    Signal<> modifierMonitors_;
    // The swipe being followed, in trackpad units.
    int swipeFingers_ = 0;
    double swipeX_ = 0.5, swipeY_ = 0.5;
};

} // namespace bq::x11
