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
    bool hasPrivateFunction(PrivateFunction f) override;
    std::optional<uint32_t> mainConnectionID() override;
    std::optional<std::vector<ManagedDisplay>> copyManagedDisplaySpaces(uint32_t connection) override;
    std::optional<std::vector<uint64_t>> copySpacesForWindows(uint32_t connection, uint32_t mask,
                                                              uint32_t window) override;
    int getProcessForPID(int32_t pid, ProcessSerialNumber* psn) override;
    int setFrontProcessWithOptions(const ProcessSerialNumber& psn, uint32_t window,
                                   uint32_t options) override;
    int postEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) override;
    int setSymbolicHotKeyEnabled(int hotKey, bool enabled) override;

    // The system's hot keys 1 and 2 as last set (true at start).
    bool symbolicHotKeyEnabled[3] = {true, true, true};

private:
    SimDesktop& desk_;
};

} // namespace bq::sim
