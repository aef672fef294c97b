/*
 * Answers window queries from the shared desktop state and applies window requests to that same
 * state, so a change made by one call shows in the next query. Each request adds a line to the
 * desktop's call log before it checks anything, so refused requests are recorded too. It then
 * returns false when a needed facility or the window is absent. Desktop numbers are converted on
 * the way: the state counts from 1, callers count from 0.
 */
#include "platform/sim/SimWindowServer.h"

#include "platform/sim/SimDesktopState.h"

namespace bq::sim {

std::vector<WindowListEntry> SimWindowServer::windowList(uint32_t options, uint32_t window) {
    std::vector<WindowListEntry> out;
    for (const SimWindow& w : desk_.windows) {
        // The filters add up: asking for one window together with on-screen-only gives an empty
        // list when that window is not shown.
        if ((options & windowListIncludingWindow) && w.id != window)
            continue;
        bool onscreen = desk_.isOnscreen(w);
        if ((options & windowListOnScreenOnly) && !onscreen)
            continue;
        if ((options & windowListExcludeDesktopElements) && w.desktopElement)
            continue;
        WindowListEntry e;
        e.number = w.id;
        e.ownerPID = w.pid;
        e.bounds = w.bounds;
        e.layer = w.layer;
        e.alpha = w.alpha;
        if (!w.title.isNull())
            e.name = w.title;
        e.isOnscreen = onscreen;
        // Desktop 3 in the state is listed as 2, and 0 in the state means the window is on every
        // desktop. Without the facility the entry keeps its default.
        if (has(Facility::desktops))
            e.desktop = w.desktop == 0 ? allDesktops : uint32_t(w.desktop - 1);
        e.fullScreen = w.fullScreen;
        const SimApp* a = desk_.app(w.pid);
        // Windows of a hidden app are listed as minimized even when their own flag is off.
        e.minimized = w.minimized || (a && a->hidden);
        e.standard = !w.dialog;
        out.push_back(e);
    }
    return out;
}

std::vector<DisplayInfo> SimWindowServer::displays() {
    std::vector<DisplayInfo> out;
    for (size_t i = 0; i < desk_.displays.size(); ++i)
        out.push_back({desk_.displays[i].name, desk_.displays[i].frame, i == 0});
    return out;
}

std::optional<uint32_t> SimWindowServer::activeWindow() {
    return desk_.activeWindow;
}

bool SimWindowServer::has(Facility f) {
    return !desk_.missingFacilities.count(f);
}

// Desktops span every display, as on X11: the first display holds them.
std::optional<Desktops> SimWindowServer::desktops() {
    if (!has(Facility::desktops))
        return std::nullopt;
    const SimDisplay& d = desk_.displays.front();
    return Desktops{uint32_t(d.desktops), uint32_t(d.currentDesktop - 1)};
}

bool SimWindowServer::setCurrentDesktop(uint32_t desktop) {
    desk_.calls.push_back("setCurrentDesktop " + std::to_string(desktop));
    // With 4 desktops, 0 to 3 pass; 3 then reaches the state as 4.
    if (!has(Facility::desktops) || desktop >= uint32_t(desk_.displays.front().desktops))
        return false;
    desk_.setCurrentDesktop(0, int(desktop) + 1);
    return true;
}

bool SimWindowServer::activateWindow(uint32_t window) {
    char buf[48];
    snprintf(buf, sizeof buf, "activateWindow 0x%x", window);
    desk_.calls.push_back(buf);
    if (!has(Facility::activation) || !desk_.window(window))
        return false;
    // A lagging manager accepts the request but only queues the id, so true here does not mean
    // that the window is in front yet.
    if (desk_.managerLags) {
        desk_.heldActivations.push_back(window);
        return true;
    }
    // Restored first, so that the raise acts on a window that is no longer minimized.
    if (desk_.window(window)->minimized)
        desk_.setMinimized(window, false);
    desk_.raiseWindow(window);
    return true;
}

bool SimWindowServer::moveWindowToDesktop(uint32_t window, uint32_t desktop) {
    char buf[64];
    snprintf(buf, sizeof buf, "moveWindowToDesktop 0x%x %u", window, desktop);
    desk_.calls.push_back(buf);
    if (!has(Facility::desktops) || desktop >= uint32_t(desk_.displays.front().desktops))
        return false;
    SimWindow* w = desk_.window(window);
    if (!w)
        return false;
    w->desktop = int(desktop) + 1;
    // The desktop number was written straight into the window, so the listeners have to be told
    // from here.
    windowListChanged.notify();
    return true;
}

// Each verb is logged as "<verb> 0x<window>" and changes the window at once.
bool SimWindowServer::logged(const char* verb, uint32_t window) {
    char buf[64];
    snprintf(buf, sizeof buf, "%s 0x%x", verb, window);
    desk_.calls.push_back(buf);
    // Callers go on only when this is true, which is what lets them dereference desk_.window()
    // without another check.
    return desk_.window(window) != nullptr;
}

bool SimWindowServer::minimizeWindow(uint32_t window) {
    if (!logged("minimizeWindow", window))
        return false;
    desk_.setMinimized(window, true);
    return true;
}

bool SimWindowServer::restoreWindow(uint32_t window) {
    if (!logged("restoreWindow", window))
        return false;
    desk_.setMinimized(window, false);
    return true;
}

bool SimWindowServer::closeWindow(uint32_t window) {
    if (!logged("closeWindow", window))
        return false;
    // A window that refuses to close stays in the list and the caller still gets true: the result
    // says the request reached a window, not that the window went.
    if (!desk_.window(window)->refusesClose)
        desk_.removeWindow(window);
    return true;
}

bool SimWindowServer::setFullScreen(uint32_t window, bool fullScreen) {
    if (!logged("setFullScreen", window))
        return false;
    desk_.window(window)->fullScreen = fullScreen;
    windowListChanged.notify();
    return true;
}

bool SimWindowServer::raiseWindow(uint32_t window) {
    if (!logged("raiseWindow", window))
        return false;
    desk_.raiseWindow(window);
    return true;
}

bool SimWindowServer::setSystemSwitcherEnabled(bool enabled) {
    desk_.calls.push_back(std::string("setSystemSwitcherEnabled ") + (enabled ? "on" : "off"));
    if (!has(Facility::systemSwitcherKeys))
        return false;
    // Reached only with the facility present, so a refused request leaves the earlier setting in
    // place.
    systemSwitcherEnabled = enabled;
    return true;
}

} // namespace bq::sim
