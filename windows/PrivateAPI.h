// The window server's private desktop and focus functions, each looked up
// once, with a defined result when one is missing: no desktops, no focus
// (callers fall back to Accessibility and app activation), system hot keys
// left alone.
#pragma once

#include "platform/WindowServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace bq {

class PrivateAPI {
public:
    // One desktop (space).
    struct SpaceInfo {
        int number = 0;            // desktop number on its display (1, 2, ...)
        bool isFullScreen = false; // an app's full-screen space
        bool isVisible = false;    // shown now on its display
        bool operator==(const SpaceInfo&) const = default;
    };

    // `server` must outlive this object. Thread-safe: lookups happen once.
    explicit PrivateAPI(WindowServer& server);

    // Every space of every display by id. Desktops are numbered 1, 2... per
    // display; a full-screen space carries the number of the desktop before
    // it (0 when first). Empty when a function is missing or the answer is
    // unusable; a space without an id is skipped.
    std::map<uint64_t, SpaceInfo> managedSpaces();
    // The spaces `window` is on, in the server's order; empty when missing.
    std::vector<uint64_t> spaceIDs(uint32_t window);
    // Brings process `pid` forward with `window` (switching desktop) and
    // posts the two key-window records. False, having called nothing, when
    // a function is missing; false when the process or the front call fails.
    bool focusWindow(uint32_t window, int32_t pid);
    // Posts the two key-window records for `window` to `psn`.
    void postKeyWindowEvents(const ProcessSerialNumber& psn, uint32_t window);
    // Brings this process forward without choosing a window.
    bool activateSelf();
    // Whether the system hot keys can be switched; when so,
    // setSystemSwitcherEnabled() switches hot keys 1 and 2 together.
    bool hasSymbolicHotKeys();
    void setSystemSwitcherEnabled(bool enabled);

    // The key-window record for `window`, `phase` 1 or 2 (byte 8).
    static EventRecord keyWindowRecord(uint32_t window, uint8_t phase);

private:
    bool has(PrivateFunction f);
    std::optional<uint32_t> connection();

    WindowServer& server_;
    std::mutex mutex_;
    std::map<PrivateFunction, bool> slots_;
    bool connectionRead_ = false;
    std::optional<uint32_t> connection_;
};

} // namespace bq
