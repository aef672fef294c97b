/*
 * Filters the window server's entries into WindowInfo values and picks the window that close and
 * full-screen requests act on. Windows on screen come from one list read; those of other desktops
 * come from a second, wider read, matched against the managed spaces and ordered by recency.
 * Minimized windows and those of hidden apps take a separate path that depends on the
 * accessibility grant. Since each call reads the server again, two calls in a row may disagree,
 * and a window number can go stale between finding it and acting on it.
 */
#include "windows/WindowSource.h"

#include "platform/Permissions.h"
#include "platform/WindowServer.h"

#include <algorithm>
#include <unordered_set>

namespace bq {

WindowSource::WindowSource(WindowServer& server, Accessibility& ax, Permissions& permissions,
                           DesktopSpaces& desktopSpaces)
    : server_(server), ax_(ax), permissions_(permissions), spaces_(desktopSpaces) {}

std::vector<WindowInfo> WindowSource::listWindows(uint32_t options, const std::set<int32_t>& pids) {
    std::vector<WindowInfo> out;
    if (pids.empty())
        return out;
    for (const WindowListEntry& e : server_.windowList(options)) {
        // An entry that lacks its layer, owner, number or bounds is dropped, since it cannot be
        // judged or addressed later.
        if (!e.layer || *e.layer != windowLayerNormal)
            continue;
        if (!e.ownerPID || !pids.count(*e.ownerPID))
            continue;
        if (!e.number || !e.bounds)
            continue;
        if (e.bounds->width() < minWidth || e.bounds->height() < minHeight)
            continue;
        // Unlike the fields above, a missing alpha lets the window through; exactly 0.05 passes
        // too.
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
                                              const std::unordered_map<uint32_t, int>& recency,
                                              std::optional<uint32_t> leading) {
    std::vector<WindowInfo> result = listWindows(onScreenOptions, pids);
    if (leading) {
        auto it =
            std::find_if(result.begin(), result.end(), [&](const WindowInfo& w) { return w.id == *leading; });
        // Moves only the leading window and keeps the others in order: A, B, C with C leading
        // becomes C, A, B. If it is not in the list, nothing changes.
        if (it != result.end())
            std::rotate(result.begin(), it, it + 1);
    }
    if (!includeOtherDesktops)
        return result;
    std::map<uint64_t, DesktopSpaces::SpaceInfo> spaces = spaces_.managedSpaces();
    // Without space data, windows of other desktops cannot be told from minimized or hidden ones,
    // so only the on-screen part is returned.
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
        // The wider list repeats windows already in the result, so their numbers are skipped here
        // to avoid duplicates.
        if (shown.count(w.id) || w.title.isEmpty())
            continue;
        // Points into `spaces`, which must therefore stay unmodified while it is used. Space
        // numbers missing from the map are passed over, and a window with no known space is
        // skipped.
        const DesktopSpaces::SpaceInfo* first = nullptr;
        for (uint64_t id : spaces_.spaceIDs(w.id)) {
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
    // The sort has to be stable to keep list order among equal stamps: stamps 0, 7, 0 give the 7
    // first, then the two zeros as listed.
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
    // Read once, so that all apps are judged by the same list.
    const std::vector<WindowListEntry> list = server_.windowList(allOptions);
    for (const RunningApp& app : apps) {
        if (app.isTerminated)
            continue;
        for (const WindowListEntry& e : list) {
            if (e.ownerPID != app.pid || !e.number || *e.number == 0 || !e.standard)
                continue;
            // A hidden app passes with all its standard windows, and `hidden` wins below even for
            // one that is also minimized.
            if (!app.isHidden && !e.minimized)
                continue;
            WindowInfo info;
            info.id = *e.number;
            info.pid = app.pid;
            info.bounds = QRectF(QPointF(0, 0), e.bounds ? e.bounds->size() : QSizeF(0, 0));
            info.title = e.name.value_or(QString());
            info.kind = app.isHidden ? WindowInfo::Kind::hidden : WindowInfo::Kind::minimized;
            info.createdRank = e.createdRank;
            out.push_back(info);
        }
    }
    return out;
}

std::optional<int32_t> WindowSource::ownerPID(uint32_t window) {
    auto list = server_.windowList(windowListIncludingWindow, window);
    if (list.empty())
        return std::nullopt;
    // Also nothing when the entry is there but names no owner.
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
        // A process already found is skipped, which saves the space query below for its remaining
        // windows.
        if (e.bounds->width() < minWidth || e.bounds->height() < minHeight || out.count(*e.ownerPID))
            continue;
        if (e.alpha && *e.alpha < minAlpha)
            continue;
        // An off-screen window counts only if it is on some space; one that belongs to none does
        // not make its process qualify.
        if (e.isOnscreen)
            out.insert(*e.ownerPID);
        else if (e.number && !spaces_.spaceIDs(*e.number).empty())
            out.insert(*e.ownerPID);
    }
    return out;
}

std::optional<uint32_t> WindowSource::frontWindow(int32_t pid) {
    // The active window may belong to another process, so its owner is checked first. It is taken
    // whatever its layer; the layer and minimized tests apply only to the fallback search.
    if (std::optional<uint32_t> active = server_.activeWindow())
        if (ownerPID(*active) == pid)
            return active;
    for (const WindowListEntry& e : server_.windowList(allOptions))
        if (e.ownerPID == pid && e.number && e.layer == windowLayerNormal && !e.minimized)
            return e.number;
    return std::nullopt;
}

void WindowSource::closeWindow(int32_t pid) {
    if (std::optional<uint32_t> window = frontWindow(pid))
        server_.closeWindow(*window);
}

void WindowSource::toggleFullScreen(int32_t pid) {
    if (std::optional<uint32_t> window = frontWindow(pid))
        toggleFullScreenOf(*window);
}

void WindowSource::toggleFullScreenOf(uint32_t window) {
    const std::vector<WindowListEntry> list = server_.windowList(windowListIncludingWindow, window);
    // The empty test must come first, as front() on an empty list is undefined. With no entry,
    // full screen is requested.
    server_.setFullScreen(window, list.empty() || !list.front().fullScreen);
}

} // namespace bq
