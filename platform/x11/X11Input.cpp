/*
 * Supplies keyboard, pointer, mouse-press and gesture input from the X server. Events from the
 * connection enter at onEvent(), which sorts them into raw presses and gestures of XInput,
 * modifier changes of XKB, and key events of an active keyboard grab. Keys typed into the
 * application's own windows come through a Qt event filter instead, and both paths build their
 * events with keyEvent(). The stored handlers double as state: a set grab_ or gestures_ means that
 * the grab or stream is active, so an empty handler must not be passed in. Mouse presses and
 * gestures share one event selection on the root window, so a change to either restates both.
 */
#include "platform/x11/X11Input.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11HotKeys.h"
#include "platform/x11/X11KeyCodes.h"
#include "platform/x11/X11KeyLayout.h"
#include "platform/x11/XcbReply.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <xcb/res.h>
#include <xcb/xinput.h>
// xkb.h names a field `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace bq::x11 {

namespace {

// Swipe deltas come in device units of 1/1000 inch; a trackpad about 100 mm
// wide makes the normalized width of 1.0.
constexpr double trackpadUnits = 3937.0;

// Signed 16.16 fixed point: 65536 is 1.0 and -32768 is -0.5.
double fixed(xcb_input_fp1616_t v) {
    return double(v) / 65536.0;
}

// Sees this application's key events (the Qt windows are on Qt's own
// connection) and hands them to the monitors.
class LocalKeyFilter : public QObject {
public:
    explicit LocalKeyFilter(X11Input& input) : input_(input) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return true; // no shortcut of the application fires while recording
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            // On X11, Qt's native scan code and native modifiers are the X keycode and state, so
            // keyEvent() can serve this path and the grab alike.
            KeyEvent e = input_.keyEvent(event->type() == QEvent::KeyPress,
                                         xcb_keycode_t(k->nativeScanCode()), uint16_t(k->nativeModifiers()));
            e.isRepeat = k->isAutoRepeat();
            input_.deliverLocal(e);
            // Returning true stops the event here, so the key does not reach the window that has
            // the focus.
            return true;
        }
        default:
            return false;
        }
    }

private:
    X11Input& input_;
};

} // namespace

X11Input::X11Input(X11Connection& connection, X11HotKeys* hotKeys, X11KeyLayout* layout)
    : connection_(connection), hotKeys_(hotKeys), layout_(layout) {
    listener_ = connection_.addListener([this](xcb_generic_event_t* ev) { return onEvent(ev); });
    // Events and requests of XInput are recognised by this opcode; code that needs the extension
    // tests it for zero first.
    if (const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection_.conn(), &xcb_input_id);
        ext && ext->present)
        xinputOpcode_ = ext->major_opcode;
    watchModifierState();
}

void X11Input::watchModifierState() {
    xcb_connection_t* c = connection_.conn();
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!ext || !ext->present)
        return;
    // The modifier state only: pointer buttons and groups would wake us for nothing.
    const uint16_t parts = XCB_XKB_STATE_PART_MODIFIER_STATE | XCB_XKB_STATE_PART_MODIFIER_BASE |
                           XCB_XKB_STATE_PART_MODIFIER_LATCH | XCB_XKB_STATE_PART_MODIFIER_LOCK;
    xcb_xkb_select_events_details_t details{};
    details.affectState = parts;
    details.stateDetails = parts;
    // One round trip for the three. The state is asked after the selection:
    // state events queued before its reply are older, and each one replaces
    // the mask in turn until it is current.
    const xcb_xkb_use_extension_cookie_t used = xcb_xkb_use_extension(c, 1, 0);
    const xcb_void_cookie_t selected = xcb_xkb_select_events_aux_checked(
        c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, 0, 0, 0, &details);
    const xcb_xkb_get_state_cookie_t asked = xcb_xkb_get_state(c, XCB_XKB_ID_USE_CORE_KBD);
    // All three answers are collected before any is judged, so none is left waiting in the
    // connection.
    auto use = reply(c, xcb_xkb_use_extension_reply, used);
    const XcbError refused = check(c, selected);
    auto state = reply(c, xcb_xkb_get_state_reply, asked);
    // On any failure xkbEvent_ is not set: modifiers() then asks the server each time and
    // addModifierMonitor() returns 0.
    if (!use || !use->supported || refused || !state)
        return;
    xkbMods_ = state->mods;
    // All XKB events arrive under this one event code; xkbType tells them apart.
    xkbEvent_ = ext->first_event;
}

bool X11Input::onXkbState(xcb_generic_event_t* ev) {
    auto* s = reinterpret_cast<xcb_xkb_state_notify_event_t*>(ev);
    if (s->xkbType != XCB_XKB_STATE_NOTIFY)
        return false;
    // Compared before the mask is overwritten. An event may report a change in the base, latched
    // or locked part that leaves the effective mask as it was, and then the monitors are not
    // called.
    const bool changed = s->mods != xkbMods_;
    xkbMods_ = s->mods;
    // The mask has caught up with the last modifier key, so modifiers() may use it again.
    modifierKeyAhead_ = false;
    if (changed)
        modifierMonitors_.notify();
    return true;
}

int X11Input::addModifierMonitor(std::function<void()> changed) {
    // Without XKB nothing would ever call the monitor, so it is refused with 0.
    return xkbEvent_ ? modifierMonitors_.connect(std::move(changed)) : 0;
}

X11Input::~X11Input() {
    // No event may reach this object while the rest is taken down.
    connection_.removeListener(listener_);
    if (grab_)
        ungrabKeyboard();
    if (gestures_)
        stopGestureStream();
}

uint64_t X11Input::modifiers() {
    // The stored mask saves a round trip during a grab. After a modifier key event it may still be
    // one step behind until the XKB event comes, so the server is asked then, and also when there
    // is no grab. A failed query counts as no modifiers.
    if (grab_ && xkbEvent_ && !modifierKeyAhead_)
        return eventFlags(xkbMods_);
    auto r = reply(connection_.conn(), xcb_query_pointer_reply,
                   xcb_query_pointer(connection_.conn(), connection_.root()));
    return r ? eventFlags(r->mask) : 0;
}

std::optional<QPointF> X11Input::pointerPosition() {
    auto r = reply(connection_.conn(), xcb_query_pointer_reply,
                   xcb_query_pointer(connection_.conn(), connection_.root()));
    if (!r)
        return std::nullopt;
    return QPointF(r->root_x, r->root_y);
}

void X11Input::movePointer(QPointF global) {
    xcb_connection_t* c = connection_.conn();
    // With no source window and the root as destination, the coordinates are absolute. They are
    // rounded, so 99.6 goes to 100.
    xcb_warp_pointer(c, XCB_NONE, connection_.root(), 0, 0, 0, 0, int16_t(std::lround(global.x())),
                     int16_t(std::lround(global.y())));
    xcb_flush(c);
}

bool X11Input::grabKeyboard(KeyHandler handler) {
    xcb_connection_t* c = connection_.conn();
    auto r = reply(c, xcb_grab_keyboard_reply,
                   xcb_grab_keyboard(c, 0, connection_.root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                     XCB_GRAB_MODE_ASYNC));
    // The grab fails when, for example, another client holds the keyboard. The handler is stored
    // only after success, so a failed call leaves the earlier state alone.
    if (!r || r->status != XCB_GRAB_STATUS_SUCCESS)
        return false;
    grab_ = std::move(handler);
    // Forgets keys from an earlier grab, so the first press of each key in this one is not taken
    // for a repeat.
    down_.clear();
    return true;
}

void X11Input::ungrabKeyboard() {
    if (!grab_)
        return;
    grab_ = nullptr;
    xcb_ungrab_keyboard(connection_.conn(), XCB_CURRENT_TIME);
    // Polling for events does not flush: send the ungrab now.
    connection_.flush();
}

// Serves the grab and the Qt filter. It leaves isRepeat to the caller, since each path learns of
// repeats in its own way.
KeyEvent X11Input::keyEvent(bool press, xcb_keycode_t key, uint16_t state) {
    KeyEvent e;
    e.keyCode = keyCodeOf(key);
    e.flags = eventFlags(state);
    if (uint64_t bit = modifierFlagOfKey(e.keyCode)) {
        // X gives the state before the event; a modifier key reports the state after it.
        e.type = KeyEvent::Type::flagsChanged;
        // Caps Lock toggles: a press with the bit clear sets it, a press with it set clears it,
        // and a release leaves the flags as X gave them.
        if (bit == EventFlag::capsLock) {
            if (press)
                e.flags ^= bit;
        } else if (press) {
            // Shift pressed with an empty state is thus reported with the shift flag already set.
            e.flags |= bit;
        } else {
            e.flags &= ~bit;
        }
        return e;
    }
    e.type = press ? KeyEvent::Type::keyDown : KeyEvent::Type::keyUp;
    // Only presses carry text, and only when a layout was given.
    if (press && layout_)
        e.text = layout_->typedText(key, state);
    return e;
}

bool X11Input::onEvent(xcb_generic_event_t* ev) {
    const uint8_t type = ev->response_type & 0x7f;
    // XInput events share this generic type. onRawPress() claims just its own kind, so the others
    // go on to onGesture().
    if (type == XCB_GE_GENERIC)
        return onRawPress(ev) || onGesture(ev);
    if (xkbEvent_ && type == xkbEvent_ && onXkbState(ev))
        return false; // the keyboard layout listens to XKB's events too
    if (!grab_ || (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE))
        return false;
    auto* k = reinterpret_cast<xcb_key_press_event_t*>(ev);
    const bool press = type == XCB_KEY_PRESS;
    // Noted before the hot key test, because the stored mask is behind even when the press is left
    // to the hot keys.
    if (modifierFlagOfKey(keyCodeOf(k->detail)))
        modifierKeyAhead_ = true;
    // Only the press is left to them; the key's release still goes to the grab's handler below.
    if (press && hotKeys_ && hotKeys_->matches(k->detail, k->state))
        return false;
    KeyEvent e = keyEvent(press, k->detail, k->state);
    if (press) {
        // insert() fails for a key that is already down, so a second press without a release
        // between is a repeat.
        e.isRepeat = !down_.insert(k->detail).second;
    } else {
        down_.erase(k->detail);
    }
    // A copy, because the handler may call ungrabKeyboard(), which clears grab_ while it runs.
    KeyHandler fn = grab_;
    fn(e);
    return true;
}

int X11Input::addLocalKeyMonitor(KeyHandler handler) {
    int id = monitors_.connect(std::move(handler));
    // One filter serves all monitors and is made with the first. If no application object exists
    // yet, a later call installs it.
    if (!filter_ && QCoreApplication::instance()) {
        filter_ = std::make_unique<LocalKeyFilter>(*this);
        QCoreApplication::instance()->installEventFilter(filter_.get());
    }
    return id;
}

void X11Input::removeLocalKeyMonitor(int id) {
    monitors_.disconnect(id);
    if (monitors_.empty())
        filter_.reset(); // a destroyed filter removes itself
}

bool X11Input::deliverLocal(const KeyEvent& e) {
    // Returns whether there was any monitor to receive the event.
    if (monitors_.empty())
        return false;
    monitors_.notify(e);
    return true;
}

bool X11Input::selectGestures(bool on) {
    // Passes the present need for mouse presses along, or switching gestures would end them.
    return selectRootEvents(on, !mouseMonitors_.empty());
}

// A new selection replaces this client's old one for the same window and device, so both needs are
// given each time. Two false values clear it.
bool X11Input::selectRootEvents(bool gestures, bool presses) {
    if (!xinputOpcode_)
        return false;
    xcb_connection_t* c = connection_.conn();
    if (gestures || presses) {
        // XInput 2 expects a client to announce its version before it uses other requests. A
        // server with 2.3 still serves presses, but a request that includes gestures fails.
        auto v = reply(c, xcb_input_xi_query_version_reply, xcb_input_xi_query_version(c, 2, 4));
        if (!v)
            return false;
        const bool has24 = v->major_version > 2 || (v->major_version == 2 && v->minor_version >= 4);
        if (gestures && !has24)
            return false;
    }
    // One selection per device on the root holds both kinds: event types
    // are their mask bits, gesture bit 32 needs a second word.
    struct {
        // The request reads the mask words from directly behind the head, so bits must follow it,
        // and the 2 in the head is their count.
        xcb_input_event_mask_t head;
        uint32_t bits[2];
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 2}, {0, 0}};
    if (gestures) {
        // Type 32 lands in word 1, bit 0; type 31 is the last bit of word 0.
        for (int t = XCB_INPUT_GESTURE_PINCH_BEGIN; t <= XCB_INPUT_GESTURE_SWIPE_END; ++t)
            mask.bits[t / 32] |= 1u << (t % 32);
    }
    if (presses)
        mask.bits[0] |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    return !check(c, xcb_input_xi_select_events_checked(c, connection_.root(), 1, &mask.head));
}

int X11Input::addGlobalMouseDownMonitor(std::function<void()> handler) {
    // Selects first, so that a failure leaves no monitor behind.
    if (!selectRootEvents(bool(gestures_), true))
        return 0;
    return mouseMonitors_.connect(std::move(handler));
}

void X11Input::removeGlobalMouseDownMonitor(int id) {
    mouseMonitors_.disconnect(id);
    // Without monitors presses need not wake this process; a running gesture stream stays
    // selected.
    if (mouseMonitors_.empty())
        selectRootEvents(bool(gestures_), false);
}

bool X11Input::onRawPress(xcb_generic_event_t* ev) {
    auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
    // Event type numbers are only unique within an extension, so the opcode is compared as well.
    if (!xinputOpcode_ || ge->extension != xinputOpcode_ || ge->event_type != XCB_INPUT_RAW_BUTTON_PRESS)
        return false;
    // A press that is filtered out is still claimed by returning true. The window test comes last
    // because it costs several round trips.
    auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(ev);
    // Left and right only: wheel steps are presses of buttons 4 to 7.
    if (mouseMonitors_.empty() || (raw->detail != 1 && raw->detail != 3) || pointerOnOwnWindow())
        return true;
    mouseMonitors_.notify();
    return true;
}

bool X11Input::pointerOnOwnWindow() {
    xcb_connection_t* c = connection_.conn();
    // Below zero means not asked yet. The answer is kept as 1 or 0, with the X-Resource extension
    // or without it.
    if (resState_ < 0) {
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_res_id);
        resState_ = ext && ext->present ? 1 : 0;
    }
    const auto own = uint32_t(getpid());
    // Each query names the child under the pointer, and the walk goes on inside it. A window
    // manager's frame belongs to another process, so the first window found does not settle the
    // matter.
    xcb_window_t w = connection_.root();
    // Down the stack of windows under the pointer: frame, client, embedded.
    for (int depth = 0; depth < 16; ++depth) {
        auto p = reply(c, xcb_query_pointer_reply, xcb_query_pointer(c, w));
        if (!p || p->child == XCB_NONE)
            return false;
        w = p->child;
        if (resState_ == 1) {
            // The server itself names the process behind the window, so no property has to be set
            // on it.
            xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            auto ids = reply(c, xcb_res_query_client_ids_reply, xcb_res_query_client_ids(c, 1, &spec));
            if (!ids)
                continue;
            for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
                 xcb_res_client_id_value_next(&it))
                if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                    xcb_res_client_id_value_value_length(it.data) >= 1 &&
                    *xcb_res_client_id_value_value(it.data) == own)
                    return true;
        } else {
            // Without the extension, the process id that a window states about itself has to do.
            // Windows that lack it are passed over and the walk goes deeper.
            const xcb_atom_t pidAtom = connection_.atom("_NET_WM_PID");
            auto prop =
                reply(c, xcb_get_property_reply, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            if (prop && xcb_get_property_value_length(prop.get()) == 4 &&
                *static_cast<uint32_t*>(xcb_get_property_value(prop.get())) == own)
                return true;
        }
    }
    return false;
}

bool X11Input::startGestureStream(GestureHandler handler) {
    if (!selectGestures(true))
        return false;
    // Stored after the selection succeeded, so a failed start leaves an earlier stream's handler
    // in place.
    gestures_ = std::move(handler);
    swipeFingers_ = 0;
    return true;
}

void X11Input::stopGestureStream() {
    if (!gestures_)
        return;
    // Cleared first, so gesture events still in the queue are ignored by onGesture().
    gestures_ = nullptr;
    swipeFingers_ = 0;
    selectGestures(false);
}

bool X11Input::onGesture(xcb_generic_event_t* ev) {
    auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
    if (!gestures_ || !xinputOpcode_ || ge->extension != xinputOpcode_)
        return false;
    GestureEvent out;
    switch (ge->event_type) {
    case XCB_INPUT_GESTURE_SWIPE_BEGIN:
    case XCB_INPUT_GESTURE_SWIPE_UPDATE: {
        // Begin and update events have the same layout, so one cast serves both.
        auto* s = reinterpret_cast<xcb_input_gesture_swipe_begin_event_t*>(ev);
        if (ge->event_type == XCB_INPUT_GESTURE_SWIPE_BEGIN) {
            // The finger count is taken at the start and used for every update. An update without
            // a begin finds 0 fingers and carries no touches.
            swipeFingers_ = int(s->detail);
            swipeX_ = swipeY_ = 0.5;
        }
        // The server reports the fingers of a swipe as one point moving by
        // deltas; y grows downwards on screen and upwards on the trackpad.
        swipeX_ += fixed(s->delta_unaccel_x) / trackpadUnits;
        // From 0.5, a movement of 393.7 units to the right gives x = 0.6, and 787.4 units
        // downwards give y = 0.3.
        swipeY_ -= fixed(s->delta_unaccel_y) / trackpadUnits;
        // Every finger gets the same position: a swipe with three fingers is three equal touches.
        for (int i = 0; i < swipeFingers_; ++i)
            out.touches.push_back(Touch{swipeX_, swipeY_, Touch::Phase::moved});
        break;
    }
    case XCB_INPUT_GESTURE_SWIPE_END:
        swipeFingers_ = 0; // no touches left
        break;
    case XCB_INPUT_GESTURE_PINCH_BEGIN:
    case XCB_INPUT_GESTURE_PINCH_UPDATE:
        // Only the type is set here; the event carries no touches.
        out.type = GestureEvent::Type::magnify;
        break;
    default:
        return false;
    }
    // A copy, because the handler may call stopGestureStream(), which clears gestures_.
    GestureHandler fn = gestures_;
    fn(out);
    return true;
}

} // namespace bq::x11
