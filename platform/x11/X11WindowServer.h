// The window server on X11: the window list from _NET_CLIENT_LIST_STACKING,
// desktops as spaces (one space per desktop, plus one per full-screen window
// placed after its desktop), RandR monitors as displays, and focus as "switch
// to the window's desktop, then _NET_ACTIVE_WINDOW" (openbox does not switch
// desktops on its own). There is nothing to switch for the system hot keys:
// that call does nothing and succeeds.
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
    bool hasPrivateFunction(PrivateFunction f) override { return true; }
    std::optional<uint32_t> mainConnectionID() override;
    std::optional<std::vector<ManagedDisplay>> copyManagedDisplaySpaces(uint32_t connection) override;
    std::optional<std::vector<uint64_t>> copySpacesForWindows(uint32_t connection, uint32_t mask,
                                                              uint32_t window) override;
    int getProcessForPID(int32_t pid, ProcessSerialNumber* psn) override;
    int setFrontProcessWithOptions(const ProcessSerialNumber& psn, uint32_t window,
                                   uint32_t options) override;
    int postEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) override;
    int setSymbolicHotKeyEnabled(int hotKey, bool enabled) override;

    // Space ids: desktop d (0-based) is d + 1; a full-screen window w has
    // fullScreenSpaceBase | w.
    static constexpr uint64_t fullScreenSpaceBase = uint64_t(1) << 32;

    // Asks the window manager to show desktop `desktop` (0-based), then to
    // activate `window` (source indication 2: a pager acting for the user).
    void focus(xcb_window_t window, std::optional<uint32_t> desktop);

    // Called for every event of the connection (the backend installs it).
    void handleEvent(xcb_generic_event_t* ev);

private:
    X11Clients& clients_;
};

} // namespace bq::x11
