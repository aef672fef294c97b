/*
 * Changes the in-memory desktop's state first and fires the facilities' signals afterwards, so a
 * handler running inside a mutator already reads the new values. The building calls only fill the
 * vectors and announce nothing. Larger changes are composed of smaller ones: catching up with held
 * activations restores and raises windows, and raising a window may in turn bring its app to the
 * front. Signals fire within the call, so one mutator can run several handlers before it returns.
 */
#include "platform/sim/SimDesktop.h"

#include <algorithm>

#include <unistd.h>

namespace bq::sim {

SimDesktop::SimDesktop() : windowServer(*this), accessibility(*this), workspace(*this), permissions(*this) {
    // Display index 0 must exist from the start: a new SimWindow sits there by default, and
    // isOnscreen() rejects an index outside the list.
    displays.push_back(SimDisplay{});
    ownPID = int32_t(getpid());
}

SimApp& SimDesktop::addApp(int32_t pid, const QString& name, const QString& desktopID,
                           ActivationPolicy policy) {
    SimApp a;
    a.pid = pid;
    a.name = name;
    a.desktopID = desktopID;
    a.policy = policy;
    apps.push_back(a);
    // The reference points into a vector, so it is valid only until the next addApp() may
    // reallocate it.
    return apps.back();
}

SimWindow& SimDesktop::addWindow(uint32_t id, int32_t pid, const QString& title, QRectF bounds) {
    SimWindow w;
    w.id = id;
    w.pid = pid;
    w.title = title;
    w.bounds = bounds;
    // Inserting at the front shifts the other windows, so references from earlier addWindow()
    // calls no longer point at their window.
    windows.insert(windows.begin(), w);
    return windows.front();
}

SimDisplay& SimDesktop::addDisplay(QRectF frame, int desktops) {
    SimDisplay d;
    // The size is read before the push: with the constructor's "sim-0" present, the first display
    // added becomes "sim-1".
    d.name = QStringLiteral("sim-%1").arg(displays.size());
    d.frame = frame;
    d.desktops = desktops;
    displays.push_back(d);
    return displays.back();
}

void SimDesktop::launchApp(int32_t pid) {
    if (SimApp* a = app(pid)) {
        a->terminated = false;
        workspace.didLaunchApplication.notify(runningApp(*a));
    }
}

void SimDesktop::quitApp(int32_t pid) {
    SimApp* a = app(pid);
    if (!a)
        return;
    a->terminated = true;
    std::erase_if(windows, [&](const SimWindow& w) { return w.pid == pid; });
    // Taken before frontmostPID is cleared, so an app that quits while in front is reported as
    // both terminated and active.
    RunningApp snapshot = runningApp(*a);
    if (frontmostPID == pid)
        frontmostPID = 0;
    windowServer.windowListChanged.notify();
    workspace.didTerminateApplication.notify(snapshot);
}

void SimDesktop::removeWindow(uint32_t id) {
    std::erase_if(windows, [&](const SimWindow& w) { return w.id == id; });
    if (activeWindow == id)
        activeWindow.reset();
    windowServer.windowListChanged.notify();
}

void SimDesktop::raiseWindow(uint32_t id) {
    auto it = std::find_if(windows.begin(), windows.end(), [&](const SimWindow& w) { return w.id == id; });
    if (it == windows.end())
        return;
    // Copied because erase() invalidates the iterator, and the pid is still needed after the
    // signals.
    SimWindow w = *it;
    windows.erase(it);
    windows.insert(windows.begin(), w);
    activeWindow = id;
    windowServer.windowListChanged.notify();
    windowServer.activeWindowChanged.notify();
    // Raising another window of the app already in front sends no activation signal.
    if (frontmostPID != w.pid)
        setFrontmost(w.pid);
}

void SimDesktop::managerCatchesUp(size_t count) {
    const size_t n = std::min(count, heldActivations.size());
    const std::vector<uint32_t> due(heldActivations.begin(), heldActivations.begin() + long(n));
    // The due ids leave the queue before any handler runs, so requests added during the loop wait
    // for the next call. With three held and a count of 2, the oldest two are handled and one
    // stays.
    heldActivations.erase(heldActivations.begin(), heldActivations.begin() + long(n));
    for (uint32_t id : due)
        if (SimWindow* w = window(id)) {
            // raiseWindow() leaves the minimized flag alone, so without this step the raised
            // window would still count as off screen.
            if (w->minimized)
                setMinimized(id, false);
            raiseWindow(id);
        }
}

void SimDesktop::setMinimized(uint32_t id, bool minimized) {
    if (SimWindow* w = window(id)) {
        w->minimized = minimized;
        windowServer.windowListChanged.notify();
    }
}

void SimDesktop::setHidden(int32_t pid, bool hidden) {
    SimApp* a = app(pid);
    if (!a || a->hidden == hidden)
        return;
    a->hidden = hidden;
    RunningApp snapshot = runningApp(*a);
    windowServer.windowListChanged.notify();
    if (hidden)
        workspace.didHideApplication.notify(snapshot);
    else
        workspace.didUnhideApplication.notify(snapshot);
}

void SimDesktop::setCurrentDesktop(int display, int desktop) {
    if (display < 0 || display >= int(displays.size()))
        return;
    displays[size_t(display)].currentDesktop = desktop;
    windowServer.desktopsChanged.notify();
    workspace.activeSpaceDidChange.notify();
}

void SimDesktop::setFrontmost(int32_t pid) {
    // The pid is stored even when no app has it; only the signal needs a known app.
    frontmostPID = pid;
    if (SimApp* a = app(pid))
        workspace.didActivateApplication.notify(runningApp(*a));
}

Platform SimDesktop::platform() {
    // The result points at this desktop's own members, so the desktop must outlive it.
    Platform p;
    p.windowServer = &windowServer;
    p.accessibility = &accessibility;
    p.workspace = &workspace;
    p.permissions = &permissions;
    p.notifications = &notifications;
    p.loginItem = &loginItem;
    p.compositing = &compositing;
    return p;
}

} // namespace bq::sim
