// The sim desktop's running applications (see SimDesktop.h).
#pragma once

#include "platform/Workspace.h"

namespace bq::sim {

class SimDesktopState;

// Holds no app list of its own; only the opened paths and the transparency setting live here.
class SimWorkspace : public Workspace {
public:
    // Keeps a reference, so the desktop state must outlive this object.
    explicit SimWorkspace(SimDesktopState& desk) : desk_(desk) {}

    std::vector<RunningApp> runningApplications() override;
    // Empty for a pid that is unknown or terminated.
    std::optional<RunningApp> application(int32_t pid) override;
    std::optional<RunningApp> frontmostApplication() override;
    int32_t ownPID() override;
    bool isHidden(int32_t pid) override;
    bool isTerminated(int32_t pid) override;
    QImage icon(int32_t pid, int size) override;
    bool activate(int32_t pid) override;
    bool hide(int32_t pid) override;
    bool unhide(int32_t pid) override;
    bool terminate(int32_t pid) override;
    bool openApplication(const QString& bundlePath) override;
    bool accessibilityDisplayShouldReduceTransparency() override { return reduceTransparency; }
    bool reduceTransparency = false; // settable by tests

    // In call order, with repeats kept; recording a path adds no app to the desktop.
    std::vector<QString> opened; // paths given to openApplication

private:
    SimDesktopState& desk_;
};

} // namespace bq::sim
