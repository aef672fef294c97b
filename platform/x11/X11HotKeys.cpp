/*
 * Registers global hot keys as key grabs on the root window and turns matching key presses into
 * calls of the pressed handler. Registration sends one grab per lock-key variant and records the
 * hot key in grabs_ only if all of them succeed. Events arrive through a listener on the
 * connection, which compares them with grabs_, and matches() answers the same question for other
 * code. Several registrations may share one combination, so the server's grab is released with the
 * last of them.
 */
#include "platform/x11/X11HotKeys.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11KeyCodes.h"
#include "platform/x11/XcbReply.h"

#include <vector>

namespace bq::x11 {

namespace {

// A passive grab matches its modifier mask exactly, so each state of the two lock keys needs a
// grab of its own.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                     XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr uint8_t badAccess = 10;

} // namespace

X11HotKeys::X11HotKeys(X11Connection& connection) : connection_(connection) {
    listener_ = connection_.addListener([this](xcb_generic_event_t* ev) { return onEvent(ev); });
}

X11HotKeys::~X11HotKeys() {
    // The listener captures this object, so it goes first.
    connection_.removeListener(listener_);
    for (auto& [ref, g] : grabs_)
        ungrab(g);
    connection_.flush();
}

HotKeys::Registration X11HotKeys::registerHotKey(uint32_t keyCode, uint64_t modifiers, uint32_t id) {
    auto key = xKeyCode(keyCode);
    if (!key)
        return {HotKeyStatus::noSuchKey, 0};
    const uint16_t mods = xModifiers(modifiers);
    xcb_connection_t* c = connection_.conn();
    // Checked requests: the answer is needed now, not as an error event later.
    std::vector<xcb_void_cookie_t> cookies;
    for (uint16_t lock : lockVariants)
        cookies.push_back(xcb_grab_key_checked(c, 0, connection_.root(), mods | lock, *key,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false, taken = false;
    std::vector<uint16_t> held;
    // Every cookie is checked even after a failure, because the rollback must know which variants
    // were granted. If only the Caps Lock variant fails, the other three are in held and are given
    // back.
    for (size_t i = 0; i < cookies.size(); ++i) {
        if (XcbError err = check(c, cookies[i])) {
            refused = true;
            taken = taken || err->error_code == badAccess;
        } else {
            held.push_back(lockVariants[i]);
        }
    }
    if (refused) {
        // Half a hot key would work only with some lock keys: give back the rest.
        for (uint16_t lock : held)
            xcb_ungrab_key(c, *key, connection_.root(), mods | lock);
        connection_.flush();
        return {taken ? HotKeyStatus::taken : HotKeyStatus::refused, 0};
    }
    Ref ref = nextRef_++;
    // The modifiers are stored without lock bits; ungrab() adds the variants again.
    grabs_[ref] = Grab{*key, mods, id};
    return {HotKeyStatus::registered, ref};
}

void X11HotKeys::ungrab(const Grab& g) {
    for (uint16_t lock : lockVariants)
        xcb_ungrab_key(connection_.conn(), g.key, connection_.root(), g.modifiers | lock);
}

void X11HotKeys::unregisterHotKey(Ref ref) {
    auto it = grabs_.find(ref);
    if (it == grabs_.end())
        return;
    // A copy, because the erase destroys the entry, and the entry must be gone before the search
    // below or it would find itself.
    Grab g = it->second;
    grabs_.erase(it);
    // Another registration of the same combination keeps the grab.
    for (auto& [r, other] : grabs_)
        if (other.key == g.key && other.modifiers == g.modifiers)
            return;
    ungrab(g);
    connection_.flush();
}

bool X11HotKeys::matches(xcb_keycode_t key, uint16_t state) const {
    // Bits outside shortcutModifierBits are dropped before comparing, so they cannot prevent a
    // match.
    for (auto& [ref, g] : grabs_)
        if (g.key == key && (state & shortcutModifierBits) == g.modifiers)
            return true;
    return false;
}

bool X11HotKeys::onEvent(xcb_generic_event_t* ev) {
    // The top bit only marks an event sent by another client, so it is masked off.
    if ((ev->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(ev);
    // The ids are collected before any call, because a handler that registers or unregisters a hot
    // key changes grabs_ and would upset the loop.
    std::vector<uint32_t> ids;
    for (auto& [ref, g] : grabs_)
        if (g.key == press->detail && (press->state & shortcutModifierBits) == g.modifiers)
            ids.push_back(g.id);
    if (ids.empty())
        return false;
    if (handler_) {
        // A copy, so the handler may replace itself while it runs.
        PressedHandler fn = handler_;
        for (uint32_t id : ids)
            fn(id);
    }
    return true;
}

} // namespace bq::x11
