// The registry of global hot keys: a key code plus a modifier mask
// (EventFlag bits) mapped to an action, run on the main thread when the hot key
// is pressed, whichever application is in front. It knows nothing about
// switching; the owner clears and registers the whole set again whenever the
// shortcuts change.
#pragma once

#include "platform/HotKeys.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace bq {

class HotKeyCenter {
public:
    using Action = std::function<void()>;

    explicit HotKeyCenter(HotKeys& hotKeys);
    ~HotKeyCenter();
    HotKeyCenter(const HotKeyCenter&) = delete;
    HotKeyCenter& operator=(const HotKeyCenter&) = delete;

    // Registers keyCode with `modifiers` and stores `action` for its presses.
    // False (and a log line with the status) when the system refuses it,
    // which for a combination another application holds means taken.
    //
    // A combination without Option, Command or Control is never registered:
    // it would take a plain key away from every application. A combination
    // already registered here is not asked of the system again: it counts as
    // registered and its presses run the first registration's action.
    bool registerHotKey(uint32_t keyCode, uint64_t modifiers, Action action);

    // Releases every registration. Ids are never reused.
    void unregisterAll();

    // Whether a modifier mask may become a global hot key at all.
    static bool hasShortcutModifier(uint64_t modifiers);

    // Introspection for tests and diagnostics.
    uint32_t nextID() const { return nextID_; }
    size_t registrationCount() const { return refs_.size(); }

    // The live centre, if any (presses reach only it).
    static HotKeyCenter* current();

private:
    void pressed(uint32_t id);

    HotKeys& hotKeys_;
    std::map<uint32_t, Action> handlers_;
    std::vector<HotKeys::Ref> refs_;
    std::map<std::pair<uint32_t, uint64_t>, uint32_t> combos_; // (key, modifiers) → id
    uint32_t nextID_ = 1;
    bool exhausted_ = false;
};

} // namespace bq
