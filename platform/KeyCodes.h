// The keyboard's one vocabulary, shared by every layer: the positional key
// codes stored in the settings (48 Tab, 50 grave accent, 53 Escape...: places
// on the keyboard, not characters) and the modifier flags that key events,
// the modifier state and hot keys carry. Each backend maps its own key and
// modifier numbers to these in one table of its own.
#pragma once

#include <cstdint>

namespace bq {

namespace KeyCode {
constexpr std::uint32_t Return = 36, KeypadEnter = 76, Tab = 48, Space = 49, Grave = 50, Delete = 51,
                        Escape = 53;
constexpr std::uint32_t Left = 123, Right = 124, Down = 125, Up = 126;
constexpr std::uint32_t H = 4, J = 38, K = 40, L = 37;
// The modifier keys (Command = Super, Option = Alt on Linux).
constexpr std::uint32_t RightCommand = 54, Command = 55, Shift = 56, CapsLock = 57, Option = 58, Control = 59,
                        RightShift = 60, RightOption = 61, RightControl = 62, Function = 63;
} // namespace KeyCode

// A key code no table knows (a key with no place in the positional codes).
inline constexpr std::uint32_t unknownKeyCode = 0xFFFF;

// Modifier bits of a key event, of the keyboard state and of a hot key.
namespace EventFlag {
constexpr std::uint64_t capsLock = 0x10000;
constexpr std::uint64_t shift = 0x20000;
constexpr std::uint64_t control = 0x40000;
constexpr std::uint64_t option = 0x80000;
constexpr std::uint64_t command = 0x100000;
// The bits that matter for shortcuts and the hold of a switch.
constexpr std::uint64_t deviceIndependent = capsLock | shift | control | option | command;
} // namespace EventFlag

// The modifier keys and the flag each holds down (Function holds none that
// a shortcut can use).
struct ModifierKeyCode {
    std::uint32_t keyCode;
    std::uint64_t flag;
};
inline constexpr ModifierKeyCode modifierKeyCodes[] = {
    {KeyCode::RightCommand, EventFlag::command}, {KeyCode::Command, EventFlag::command},
    {KeyCode::Shift, EventFlag::shift},          {KeyCode::CapsLock, EventFlag::capsLock},
    {KeyCode::Option, EventFlag::option},        {KeyCode::Control, EventFlag::control},
    {KeyCode::RightShift, EventFlag::shift},     {KeyCode::RightOption, EventFlag::option},
    {KeyCode::RightControl, EventFlag::control}, {KeyCode::Function, 0},
};

// Keys that are modifiers by themselves and never make a shortcut alone.
constexpr bool isModifierKeyCode(std::uint32_t keyCode) {
    for (const ModifierKeyCode& m : modifierKeyCodes)
        if (m.keyCode == keyCode)
            return true;
    return false;
}
// The flag the modifier key `keyCode` holds down; 0 for any other key.
constexpr std::uint64_t modifierFlagOfKey(std::uint32_t keyCode) {
    for (const ModifierKeyCode& m : modifierKeyCodes)
        if (m.keyCode == keyCode)
            return m.flag;
    return 0;
}

} // namespace bq
