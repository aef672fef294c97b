// System-wide hot keys: a key plus modifiers that reaches this application
// whichever application is in front.
//
// Key codes and modifiers are those of KeyCodes.h (48 Tab...; EventFlag
// bits). Registration is exclusive: when another application holds the
// combination, it fails with HotKeyStatus::taken.
#pragma once

#include "platform/KeyCodes.h"

#include <cstdint>
#include <functional>

namespace bq {

// Outcome of a registration. The numbers are what a failure logs, the same
// on every backend.
enum class HotKeyStatus : int32_t {
    registered = 0,
    noSuchKey = -50, // no such key on this keyboard
    taken = -9878,   // another application holds it
    refused = -9879, // the system refused it otherwise
};

class HotKeys {
public:
    virtual ~HotKeys() = default;

    using Ref = uint64_t; // 0 is no reference

    struct Registration {
        HotKeyStatus status = HotKeyStatus::registered;
        Ref ref = 0; // set when registered
    };

    // Registers keyCode with modifiers under `id`; presses report that id.
    virtual Registration registerHotKey(uint32_t keyCode, uint64_t modifiers, uint32_t id) = 0;
    // Releases one registration; unknown references are ignored.
    virtual void unregisterHotKey(Ref ref) = 0;

    // Called on the main thread with the id of each pressed hot key.
    using PressedHandler = std::function<void(uint32_t id)>;
    virtual void setPressedHandler(PressedHandler handler) = 0;
};

} // namespace bq
