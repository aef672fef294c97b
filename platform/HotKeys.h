// System-wide hot keys: a key plus modifiers that reaches this application
// whichever application is in front.
//
// Key codes are the positional codes of the settings (48 Tab...); modifiers
// are the masks below. Registration is exclusive: when another application
// holds the combination, it fails with hotKeyExists.
#pragma once

#include <cstdint>
#include <functional>

namespace bq {

namespace HotKeyMask {
constexpr uint32_t command = 0x100;
constexpr uint32_t shift = 0x200;
constexpr uint32_t option = 0x800;
constexpr uint32_t control = 0x1000;
} // namespace HotKeyMask

class HotKeys {
public:
    virtual ~HotKeys() = default;

    // Status numbers of registerHotKey, kept as the system's own so that a
    // failure logs the same number everywhere.
    static constexpr int32_t noErr = 0;
    static constexpr int32_t paramErr = -50;        // no such key on this keyboard
    static constexpr int32_t hotKeyExists = -9878;  // another application holds it
    static constexpr int32_t hotKeyInvalid = -9879; // the system refused it otherwise

    using Ref = uint64_t; // 0 is no reference

    struct Registration {
        int32_t status = noErr;
        Ref ref = 0; // set when status is noErr
    };

    // Registers keyCode with modifiers under `id`; presses report that id.
    virtual Registration registerHotKey(uint32_t keyCode, uint32_t modifiers, uint32_t id) = 0;
    // Releases one registration; unknown references are ignored.
    virtual void unregisterHotKey(Ref ref) = 0;

    // Called on the main thread with the id of each pressed hot key.
    using PressedHandler = std::function<void(uint32_t id)>;
    virtual void setPressedHandler(PressedHandler handler) = 0;
};

} // namespace bq
