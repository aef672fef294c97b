// The one table between the positional key codes (KeyCodes.h) and the X
// server's key codes, and the modifier conversions.
//
// X key codes are those of the evdev keymap that Xorg and Xvfb use: the Linux
// input code of the key plus 8 (Tab is input code 15, X key code 23).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace bq::x11 {

// The X key code at the position of keyCode; nullopt for a key this
// keyboard has no place for.
std::optional<xcb_keycode_t> xKeyCode(uint32_t keyCode);
// The positional key code of an X key code; unknownKeyCode when it has none.
uint32_t keyCodeOf(xcb_keycode_t xKeyCode);

// X modifier bits of EventFlag bits (Option = Mod1, Command = Mod4,
// Control, Shift; Caps Lock is not a shortcut modifier).
uint16_t xModifiers(uint64_t flags);
// EventFlag bits of an X key-event or pointer state.
uint64_t eventFlags(uint16_t xState);

// The X modifier bits that shortcuts match on; the lock bits (Lock, NumLock
// on Mod2) are ignored by grabbing every combination of them.
constexpr uint16_t shortcutModifierBits =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

} // namespace bq::x11
