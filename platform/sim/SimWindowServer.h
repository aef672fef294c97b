// The sim desktop's window server (see SimDesktop.h).
#pragma once

#include "platform/WindowServer.h"

namespace bq::sim {

class SimDesktop;

class SimWindowServer : public WindowServer {
public:
    explicit SimWindowServer(SimDesktop& desk) : desk_(desk) {}

    std::vector<WindowListEntry> windowList(uint32_t options, uint32_t window = 0) override;
    std::vector<DisplayInfo> displays() override;
    std::optional<uint32_t> activeWindow() override;
    bool has(Facility f) override;
    std::optional<Desktops> desktops() override;
    bool setCurrentDesktop(uint32_t desktop) override;
    bool activateWindow(uint32_t window) override;
    bool moveWindowToDesktop(uint32_t window, uint32_t desktop) override;
    bool setSystemSwitcherEnabled(bool enabled) override;

    // The system's switcher keys as last set (on at start).
    bool systemSwitcherEnabled = true;

private:
    SimDesktop& desk_;
};

} // namespace bq::sim
