// Keyboard layouts of the X server through xkbcommon: key names for the
// settings and the text that a key event types.
//
// The keymap is read once and again after each MappingNotify (setxkbmap, a
// new keyboard); the active layout (XKB group) is read on every question.
#pragma once

#include "platform/KeyLayout.h"

#include <xcb/xcb.h>

#include <cstdint>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace bq::x11 {

class X11Connection;

class X11KeyLayout : public KeyLayout {
public:
    explicit X11KeyLayout(X11Connection& connection);
    ~X11KeyLayout() override;
    X11KeyLayout(const X11KeyLayout&) = delete;
    X11KeyLayout& operator=(const X11KeyLayout&) = delete;

    // False when the server has no XKB extension (then nothing translates).
    bool available() const { return deviceId_ >= 0; }

    std::optional<QString> translate(uint32_t keyCode, Source source) override;

    // What an X key press with the X state `state` (modifiers and group bits)
    // types, read without Control; empty for none.
    QString typedText(xcb_keycode_t key, uint16_t state);

private:
    bool ensureKeymap();
    int currentGroup();
    bool typesLatin(unsigned group);

    X11Connection& connection_;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* scratch_ = nullptr;
    int32_t deviceId_ = -1;
    bool stale_ = true;
    int listener_ = 0;
};

} // namespace bq::x11
