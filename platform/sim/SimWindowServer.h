// The sim desktop's window server (see SimDesktop.h).
#pragma once

#include "platform/WindowServer.h"

namespace bq::sim {

class SimDesktopState;

class SimWindowServer : public WindowServer {
public:
    explicit SimWindowServer(SimDesktopState& desk) : desk_(desk) {}

    std::vector<WindowListEntry> windowList(uint32_t options, uint32_t window = 0) override;
    std::vector<DisplayInfo> displays() override;
    std::optional<uint32_t> activeWindow() override;
    bool has(Facility f) override;
    std::optional<Desktops> desktops() override;
    bool setCurrentDesktop(uint32_t desktop) override;
    bool activateWindow(uint32_t window) override;
    bool moveWindowToDesktop(uint32_t window, uint32_t desktop) override;
    bool minimizeWindow(uint32_t window) override;
    bool restoreWindow(uint32_t window) override;
    bool closeWindow(uint32_t window) override;
    bool setFullScreen(uint32_t window, bool fullScreen) override;
    bool raiseWindow(uint32_t window) override;
    bool setSystemSwitcherEnabled(bool enabled) override;

    // The system's switcher keys as last set (on at start).
    bool systemSwitcherEnabled = true;

private:
    // Logs the request; whether the window is there.
    bool logged(const char* verb, uint32_t window);

    SimDesktopState& desk_;
};

} // namespace bq::sim
