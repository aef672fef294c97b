// The window server on X11: the window list, EWMH desktops
// (_NET_NUMBER_OF_DESKTOPS, _NET_CURRENT_DESKTOP, _NET_WM_DESKTOP), RandR
// monitors as displays, and activation through _NET_ACTIVE_WINDOW. X11 has
// no system switcher keys of its own to turn off.
#pragma once

#include "platform/WindowServer.h"
#include "platform/x11/X11Clients.h"

namespace bq::x11 {

class X11WindowServer : public WindowServer {
public:
    explicit X11WindowServer(X11Clients& clients);

    std::vector<WindowListEntry> windowList(uint32_t options, uint32_t window = 0) override;
    std::vector<DisplayInfo> displays() override;
    std::optional<uint32_t> activeWindow() override;
    bool has(Facility f) override { return f != Facility::systemSwitcherKeys; }
    std::optional<Desktops> desktops() override;
    bool setCurrentDesktop(uint32_t desktop) override;
    bool activateWindow(uint32_t window) override;
    bool moveWindowToDesktop(uint32_t window, uint32_t desktop) override;
    bool setSystemSwitcherEnabled(bool) override { return false; }

    // Shows `desktop` (0-based) when another is shown, then activates
    // `window`: what the backend's own app actions use.
    void focus(xcb_window_t window, std::optional<uint32_t> desktop);

    // Raises the signals for one event-loop turn's changes (the backend
    // installs it).
    void announce(const X11Clients::Changes& changes);

private:
    X11Clients& clients_;
};

} // namespace bq::x11
