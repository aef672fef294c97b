#include "windows/WindowSource.h"

#include "platform/Permissions.h"
#include "platform/WindowServer.h"

#include <algorithm>
#include <unordered_set>

namespace bq {

WindowSource::WindowSource(WindowServer& server, Accessibility& ax, Permissions& permissions,
                           PrivateAPI& privateAPI)
    : server_(server), ax_(ax), permissions_(permissions), private_(privateAPI) {}

std::vector<WindowInfo> WindowSource::listWindows(uint32_t options, const std::set<int32_t>& pids) {
    std::vector<WindowInfo> out;
    if (pids.empty())
        return out;
    for (const WindowListEntry& e : server_.windowList(options)) {
        if (!e.layer || *e.layer != windowLayerNormal)
            continue;
        if (!e.ownerPID || !pids.count(*e.ownerPID))
            continue;
        if (!e.number || !e.bounds)
            continue;
        if (e.bounds->width() < minWidth || e.bounds->height() < minHeight)
            continue;
        if (e.alpha && *e.alpha < minAlpha)
            continue;
        WindowInfo w;
        w.id = *e.number;
        w.pid = *e.ownerPID;
        w.bounds = *e.bounds;
        w.title = e.name.value_or(QString());
        w.createdRank = e.createdRank;
        out.push_back(w);
    }
    return out;
}

std::vector<WindowInfo> WindowSource::windows(const std::set<int32_t>& pids, bool includeOtherDesktops,
                                              const std::unordered_map<uint32_t, int>& recency) {
    std::vector<WindowInfo> result = listWindows(onScreenOptions, pids);
    if (!includeOtherDesktops)
        return result;
    std::map<uint64_t, PrivateAPI::SpaceInfo> spaces = private_.managedSpaces();
    if (spaces.empty())
        return result;
    std::unordered_set<uint32_t> shown;
    for (const WindowInfo& w : result)
        shown.insert(w.id);

    struct Collected {
        WindowInfo info;
        size_t position;
        int stamp;
    };
    std::vector<Collected> collected;
    std::vector<WindowInfo> all = listWindows(allOptions, pids);
    for (size_t p = 0; p < all.size(); ++p) {
        WindowInfo w = all[p];
        if (shown.count(w.id) || w.title.isEmpty())
            continue;
        const PrivateAPI::SpaceInfo* first = nullptr;
        for (uint64_t id : private_.spaceIDs(w.id)) {
            auto it = spaces.find(id);
            if (it != spaces.end()) {
                first = &it->second;
                break;
            }
        }
        // A window whose first space is shown is minimized or hidden: those
        // come from offscreenWindows.
        if (!first || first->isVisible)
            continue;
        w.kind = first->isFullScreen ? WindowInfo::Kind::fullScreen : WindowInfo::Kind::otherDesktop;
        w.desktopNumber = first->number;
        auto stamp = recency.find(w.id);
        collected.push_back({w, p, stamp == recency.end() ? 0 : stamp->second});
    }
    std::stable_sort(collected.begin(), collected.end(),
                     [](const Collected& a, const Collected& b) { return a.stamp > b.stamp; });
    for (const Collected& c : collected)
        result.push_back(c.info);
    return result;
}

std::vector<WindowInfo> WindowSource::offscreenWindows(const std::vector<RunningApp>& apps) {
    std::vector<WindowInfo> out;
    if (!permissions_.accessibilityTrusted())
        return out;
    std::unordered_map<uint32_t, uint64_t> created;
    for (const WindowListEntry& e : server_.windowList(allOptions))
        if (e.number)
            created[*e.number] = e.createdRank;
    for (const RunningApp& app : apps) {
        if (app.isTerminated)
            continue;
        bool hidden = app.isHidden;
        AXElement element = ax_.applicationElement(app.pid).withTimeout(offscreenScanTimeout);
        auto windows = ax_.elementsAttribute(element, AXElementsAttribute::windows);
        if (!windows.value)
            continue;
        for (const AXElement& win : *windows.value) {
            AXElement w = win.withTimeout(offscreenScanTimeout);
            auto subrole = ax_.stringAttribute(w, AXStringAttribute::subrole);
            if (!subrole.value || *subrole.value != axStandardWindowSubrole)
                continue;
            if (!hidden) {
                auto minimized = ax_.boolAttribute(w, AXBoolAttribute::minimized);
                if (!minimized.value || !*minimized.value)
                    continue;
            }
            auto number = ax_.windowNumber(w);
            if (!number.value || *number.value == 0)
                continue;
            auto size = ax_.sizeAttribute(w, AXSizeAttribute::size);
            auto title = ax_.stringAttribute(w, AXStringAttribute::title);
            WindowInfo info;
            info.id = *number.value;
            info.pid = app.pid;
            info.bounds = QRectF(QPointF(0, 0), size.value.value_or(QSizeF(0, 0)));
            info.title = title.value.value_or(QString());
            info.kind = hidden ? WindowInfo::Kind::hidden : WindowInfo::Kind::minimized;
            if (auto it = created.find(info.id); it != created.end())
                info.createdRank = it->second;
            out.push_back(info);
        }
    }
    return out;
}

std::optional<int32_t> WindowSource::ownerPID(uint32_t window) {
    auto list = server_.windowList(windowListIncludingWindow, window);
    if (list.empty())
        return std::nullopt;
    return list.front().ownerPID;
}

std::optional<QRectF> WindowSource::windowBounds(uint32_t window) {
    auto list = server_.windowList(windowListIncludingWindow, window);
    if (list.empty())
        return std::nullopt;
    return list.front().bounds;
}

std::set<int32_t> WindowSource::pidsWithWindows() {
    std::set<int32_t> out;
    for (const WindowListEntry& e : server_.windowList(allOptions)) {
        if (!e.layer || *e.layer != windowLayerNormal || !e.ownerPID || !e.bounds)
            continue;
        if (e.bounds->width() < minWidth || e.bounds->height() < minHeight || out.count(*e.ownerPID))
            continue;
        if (e.alpha && *e.alpha < minAlpha)
            continue;
        if (e.isOnscreen)
            out.insert(*e.ownerPID);
        else if (e.number && !private_.spaceIDs(*e.number).empty())
            out.insert(*e.ownerPID);
    }
    return out;
}

std::optional<AXElement> WindowSource::axWindow(uint32_t window, int32_t pid) {
    AXElement app = ax_.applicationElement(pid).withTimeout(appWindowsTimeout);
    auto windows = axElementsAttribute(app, AXElementsAttribute::windows);
    if (!windows)
        return std::nullopt;
    for (const AXElement& w : *windows) {
        auto number = ax_.windowNumber(w);
        if (number.value && *number.value == window)
            return w;
    }
    return std::nullopt;
}

std::optional<AXElement> WindowSource::focusedOrMainWindow(int32_t pid) {
    AXElement app = ax_.applicationElement(pid).withTimeout(appWindowsTimeout);
    if (auto w = axElementAttribute(app, AXElementAttribute::focusedWindow))
        return w->withTimeout(appWindowsTimeout);
    if (auto w = axElementAttribute(app, AXElementAttribute::mainWindow))
        return w->withTimeout(appWindowsTimeout);
    return std::nullopt;
}

void WindowSource::closeWindow(int32_t pid) {
    auto window = focusedOrMainWindow(pid);
    if (!window)
        return;
    auto button = axElementAttribute(*window, AXElementAttribute::closeButton);
    if (!button)
        return;
    ax_.performAction(button->withTimeout(appWindowsTimeout), AXAction::press);
}

void WindowSource::toggleFullScreen(int32_t pid) {
    auto window = focusedOrMainWindow(pid);
    if (!window)
        return;
    auto full = axBoolAttribute(*window, AXBoolAttribute::fullScreen);
    ax_.setBoolAttribute(*window, AXBoolAttribute::fullScreen, !(full && *full));
}

std::optional<std::vector<AXElement>> WindowSource::axElementsAttribute(const AXElement& e,
                                                                        AXElementsAttribute a) {
    return ax_.elementsAttribute(e, a).value;
}

std::optional<bool> WindowSource::axBoolAttribute(const AXElement& e, AXBoolAttribute a) {
    return ax_.boolAttribute(e, a).value;
}

std::optional<AXElement> WindowSource::axElementAttribute(const AXElement& e, AXElementAttribute a) {
    return ax_.elementAttribute(e, a).value;
}

} // namespace bq
