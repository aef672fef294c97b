// Global hot keys as passive key grabs on the root window.
//
// Each hot key is grabbed four times, with and without Caps Lock and Num Lock
// (Mod2), so that it works whatever the lock keys. Another client's grab of
// the same combination fails with BadAccess: that is a taken shortcut.
#pragma once

#include "platform/HotKeys.h"

#include <xcb/xcb.h>

#include <map>

namespace bq::x11 {

class X11Connection;

class X11HotKeys : public HotKeys {
public:
    explicit X11HotKeys(X11Connection& connection);
    ~X11HotKeys() override;
    X11HotKeys(const X11HotKeys&) = delete;
    X11HotKeys& operator=(const X11HotKeys&) = delete;

    Registration registerHotKey(uint32_t keyCode, uint64_t modifiers, uint32_t id) override;
    void unregisterHotKey(Ref ref) override;
    void setPressedHandler(PressedHandler handler) override { handler_ = std::move(handler); }

    // Whether an X key press is one of the registered hot keys (the keyboard
    // grab of a switch leaves those to the hot keys).
    bool matches(xcb_keycode_t key, uint16_t state) const;

private:
    struct Grab {
        xcb_keycode_t key;
        uint16_t modifiers;
        uint32_t id;
    };
    void ungrab(const Grab& g);
    bool onEvent(xcb_generic_event_t* ev);

    X11Connection& connection_;
    std::map<Ref, Grab> grabs_;
    Ref nextRef_ = 1;
    PressedHandler handler_;
    int listener_ = 0;
};

} // namespace bq::x11
