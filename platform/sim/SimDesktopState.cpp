/*
 * Finds apps and windows by linear search and derives visibility and app snapshots from the
 * current records. The lookups return pointers into the vectors, which go stale once elements are
 * inserted or erased.
 */
#include "platform/sim/SimDesktopState.h"

namespace bq::sim {

SimApp* SimDesktopState::app(int32_t pid) {
    for (auto& a : apps)
        if (a.pid == pid)
            return &a;
    return nullptr;
}

SimWindow* SimDesktopState::window(uint32_t id) {
    for (auto& w : windows)
        if (w.id == id)
            return &w;
    return nullptr;
}

bool SimDesktopState::isOnscreen(const SimWindow& w) const {
    if (w.minimized)
        return false;
    for (const auto& a : apps)
        if (a.pid == w.pid && (a.hidden || a.terminated))
            return false;
    if (w.display < 0 || w.display >= int(displays.size()))
        return false;
    const SimDisplay& d = displays[size_t(w.display)];
    // On a display showing desktop 2, windows with desktop 2 or 0 pass and one with desktop 1 does
    // not.
    return w.desktop == 0 || w.desktop == d.currentDesktop;
}

RunningApp SimDesktopState::runningApp(const SimApp& a) const {
    RunningApp r;
    r.pid = a.pid;
    r.desktopID = a.desktopID;
    r.bundlePath = a.bundlePath;
    r.localizedName = a.name;
    r.activationPolicy = a.policy;
    r.isHidden = a.hidden;
    r.isTerminated = a.terminated;
    // Not stored per app, so a snapshot keeps the answer from the moment it was taken.
    r.isActive = a.pid == frontmostPID;
    return r;
}

} // namespace bq::sim
