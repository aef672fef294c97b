// The desktop and focus operations the window model is built on, realised
// with what the window server offers: its desktops, each window's desktop
// and full-screen state, and window activation. Each has a defined result
// when the facility is missing: no desktops, no focus (callers fall back to
// raising the window and app activation), system hot keys left alone.
#pragma once

#include "platform/WindowServer.h"

#include <cstdint>
#include <map>
#include <vector>

namespace bq {

class DesktopSpaces {
public:
    // One desktop (space). A full-screen window counts as a space of its
    // own, placed after the desktop it is on, so that it can be told apart.
    struct SpaceInfo {
        int number = 0;            // desktop number (1, 2, ...)
        bool isFullScreen = false; // a window's full-screen space
        bool isVisible = false;    // shown now
        bool operator==(const SpaceInfo&) const = default;
    };

    // Space ids: desktop d (0-based) is d + 1; the full-screen space of
    // window w is fullScreenSpaceBase | w.
    static constexpr uint64_t fullScreenSpaceBase = uint64_t(1) << 32;

    // `server` must outlive this object. Thread-safe when the server is.
    explicit DesktopSpaces(WindowServer& server);

    // Every desktop, plus the full-screen space of every full-screen window,
    // by id; a full-screen space carries the number of its window's desktop.
    // Empty without desktops.
    std::map<uint64_t, SpaceInfo> managedSpaces();
    // The spaces `window` is on: its desktop, every desktop for a sticky
    // window, its full-screen space. A minimized window (or one hidden with
    // its app) waits on the desktop shown. Empty without desktops or when
    // the window has gone.
    std::vector<uint64_t> spaceIDs(uint32_t window);
    // Shows the desktop of `window` (owned by `pid`) when another is shown,
    // then activates the window. False, having sent nothing, without
    // activation or when the window has gone.
    bool focusWindow(uint32_t window, int32_t pid);
    // Brings this process forward: its front-most ordinary window, when it
    // has one.
    bool activateSelf();
    // Whether the system's own switcher keys can be switched; when so,
    // setSystemSwitcherEnabled() switches them.
    bool hasSystemSwitcherKeys();
    void setSystemSwitcherEnabled(bool enabled);

private:
    bool showDesktopOf(const WindowListEntry& e);

    WindowServer& server_;
};

} // namespace bq
