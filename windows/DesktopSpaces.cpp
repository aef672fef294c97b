/*
 * Answers desktop questions by reading the window server afresh on each call, so no desktop state
 * is kept here. Queries and actions first check that the needed facility exists and fall back to
 * an empty or false result. managedSpaces() and spaceIDs() build their ids by the same scheme, so
 * an id from one can be looked up in the other. focusWindow() first goes through showDesktopOf()
 * and then activates the window.
 */
#include "windows/DesktopSpaces.h"

#include <unistd.h>

namespace bq {

namespace {

using Facility = WindowServer::Facility;

// Desktop 0 becomes id 1, so 0 never names a desktop. Widening before the addition keeps the sum
// from wrapping.
uint64_t desktopSpace(uint32_t desktop) {
    return uint64_t(desktop) + 1;
}

} // namespace

DesktopSpaces::DesktopSpaces(WindowServer& server) : server_(server) {}

std::map<uint64_t, DesktopSpaces::SpaceInfo> DesktopSpaces::managedSpaces() {
    std::map<uint64_t, SpaceInfo> map;
    if (!server_.has(Facility::desktops))
        return map;
    std::optional<Desktops> desktops = server_.desktops();
    if (!desktops)
        return map;
    for (uint32_t d = 0; d < desktops->count; ++d)
        map[desktopSpace(d)] = SpaceInfo{int(d) + 1, false, d == desktops->current};
    // Window 7, full screen on desktop index 1, gets the key 2^32 + 7 and number 2. A window
    // without a desktop, or with an index at or past the count, is left out.
    for (const WindowListEntry& e : server_.windowList(windowListAll))
        if (e.fullScreen && e.number && e.desktop && *e.desktop < desktops->count)
            map[fullScreenSpaceBase | *e.number] = SpaceInfo{int(*e.desktop) + 1, true, false};
    return map;
}

std::vector<uint64_t> DesktopSpaces::spaceIDs(uint32_t window) {
    if (!server_.has(Facility::desktops))
        return {};
    std::optional<Desktops> desktops = server_.desktops();
    std::vector<WindowListEntry> list = server_.windowList(windowListIncludingWindow, window);
    if (!desktops || list.empty())
        return {};
    const WindowListEntry& e = list.front();
    // Tested before the full-screen state, so a minimized full-screen window is reported on the
    // current desktop and not in a space of its own.
    if (e.minimized || !e.desktop)
        return {desktopSpace(desktops->current)};
    if (*e.desktop == allDesktops) {
        std::vector<uint64_t> all;
        for (uint32_t d = 0; d < desktops->count; ++d)
            all.push_back(desktopSpace(d));
        return all;
    }
    if (e.fullScreen)
        return {fullScreenSpaceBase | window};
    return {desktopSpace(*e.desktop)};
}

// True means a switch was sent and accepted. False also covers a desktop that is already shown,
// which is why focusWindow() ignores the result and activates the window anyway.
bool DesktopSpaces::showDesktopOf(const WindowListEntry& e) {
    if (!e.desktop || *e.desktop == allDesktops || !server_.has(Facility::desktops))
        return false;
    std::optional<Desktops> desktops = server_.desktops();
    if (!desktops || desktops->current == *e.desktop)
        return false;
    return server_.setCurrentDesktop(*e.desktop);
}

bool DesktopSpaces::focusWindow(uint32_t window, int32_t) {
    if (!server_.has(Facility::activation))
        return false;
    std::vector<WindowListEntry> list = server_.windowList(windowListIncludingWindow, window);
    if (list.empty() || !list.front().ownerPID)
        return false;
    showDesktopOf(list.front());
    return server_.activateWindow(window);
}

bool DesktopSpaces::activateSelf() {
    if (!server_.has(Facility::activation))
        return false;
    const int32_t self = int32_t(getpid());
    for (const WindowListEntry& e : server_.windowList(windowListExcludeDesktopElements))
        if (e.ownerPID == self && e.number && e.layer == windowLayerNormal)
            return server_.activateWindow(*e.number);
    return false;
}

bool DesktopSpaces::hasSystemSwitcherKeys() {
    return server_.has(Facility::systemSwitcherKeys);
}

void DesktopSpaces::setSystemSwitcherEnabled(bool enabled) {
    if (hasSystemSwitcherKeys())
        server_.setSystemSwitcherEnabled(enabled);
}

} // namespace bq
