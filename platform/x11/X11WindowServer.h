// The window server on X11: the window list, EWMH desktops
// (_NET_NUMBER_OF_DESKTOPS, _NET_CURRENT_DESKTOP, _NET_WM_DESKTOP), RandR
// monitors as displays, and the window verbs as client messages to the
// manager: _NET_ACTIVE_WINDOW, WM_CHANGE_STATE (iconify), _NET_CLOSE_WINDOW,
// _NET_WM_STATE_FULLSCREEN and _NET_RESTACK_WINDOW. X11 has no system
// switcher keys of its own to turn off.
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
    bool minimizeWindow(uint32_t window) override;
    bool restoreWindow(uint32_t window) override;
    bool closeWindow(uint32_t window) override;
    bool setFullScreen(uint32_t window, bool fullScreen) override;
    bool raiseWindow(uint32_t window) override;
    bool setSystemSwitcherEnabled(bool) override { return false; }

    // Shows `desktop` (0-based) when another is shown, then activates
    // `window`: what the backend's own app actions use.
    void focus(xcb_window_t window, std::optional<uint32_t> desktop);

    // Raises the signals for one event-loop turn's changes (the backend
    // installs it).
    void announce(const X11Clients::Changes& changes);

private:
    // Sends one EWMH request about `window`, when it is still managed.
    template <class Send> bool request(uint32_t window, Send send);

    X11Clients& clients_;
};

} // namespace bq::x11
