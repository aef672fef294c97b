#include "platform/sim/SimWindowServer.h"

#include "platform/sim/SimDesktop.h"

namespace bq::sim {

std::vector<WindowListEntry> SimWindowServer::windowList(uint32_t options, uint32_t window) {
    std::vector<WindowListEntry> out;
    for (const SimWindow& w : desk_.windows) {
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

bool SimWindowServer::hasPrivateFunction(PrivateFunction f) {
    return !desk_.missingFunctions.count(f);
}

std::optional<uint32_t> SimWindowServer::mainConnectionID() {
    desk_.calls.push_back("mainConnectionID");
    if (!hasPrivateFunction(PrivateFunction::mainConnectionID))
        return std::nullopt;
    return 0x1234;
}

std::optional<std::vector<ManagedDisplay>> SimWindowServer::copyManagedDisplaySpaces(uint32_t) {
    desk_.calls.push_back("copyManagedDisplaySpaces");
    if (!hasPrivateFunction(PrivateFunction::copyManagedDisplaySpaces))
        return std::nullopt;
    if (desk_.scriptedDisplaySpaces)
        return *desk_.scriptedDisplaySpaces;
    std::vector<ManagedDisplay> out;
    for (size_t d = 0; d < desk_.displays.size(); ++d) {
        const SimDisplay& disp = desk_.displays[d];
        ManagedDisplay md;
        md.currentSpace = disp.shownFullScreen ? SimDesktop::fullScreenSpaceID(*disp.shownFullScreen)
                                               : SimDesktop::desktopSpaceID(int(d), disp.currentDesktop);
        for (int n = 1; n <= disp.desktops; ++n) {
            md.spaces.push_back({SimDesktop::desktopSpaceID(int(d), n), spaceTypeDesktop});
            // Full-screen spaces follow the desktop their window came from.
            for (auto it = desk_.windows.rbegin(); it != desk_.windows.rend(); ++it)
                if (it->fullScreen && it->display == int(d) && it->desktop == n)
                    md.spaces.push_back({SimDesktop::fullScreenSpaceID(it->id), spaceTypeFullScreen});
        }
        out.push_back(md);
    }
    return out;
}

std::optional<std::vector<uint64_t>> SimWindowServer::copySpacesForWindows(uint32_t, uint32_t,
                                                                           uint32_t window) {
    desk_.calls.push_back("copySpacesForWindows " + std::to_string(window));
    if (!hasPrivateFunction(PrivateFunction::copySpacesForWindows))
        return std::nullopt;
    const SimWindow* w = desk_.window(window);
    if (!w)
        return std::vector<uint64_t>{};
    const SimDisplay& d = desk_.displays[size_t(w->display)];
    const SimApp* a = desk_.app(w->pid);
    // Minimized windows and those of hidden apps belong to the space shown.
    if (w->minimized || (a && a->hidden))
        return std::vector<uint64_t>{SimDesktop::desktopSpaceID(w->display, d.currentDesktop)};
    if (w->fullScreen)
        return std::vector<uint64_t>{SimDesktop::fullScreenSpaceID(w->id)};
    if (w->desktop == 0) {
        std::vector<uint64_t> all;
        for (int n = 1; n <= d.desktops; ++n)
            all.push_back(SimDesktop::desktopSpaceID(w->display, n));
        return all;
    }
    return std::vector<uint64_t>{SimDesktop::desktopSpaceID(w->display, w->desktop)};
}

int SimWindowServer::getProcessForPID(int32_t pid, ProcessSerialNumber* psn) {
    desk_.calls.push_back("getProcessForPID " + std::to_string(pid));
    if (!hasPrivateFunction(PrivateFunction::getProcessForPID))
        return privateStatusFailed;
    if (desk_.getProcessForPIDStatus != privateStatusOK)
        return desk_.getProcessForPIDStatus;
    const SimApp* a = desk_.app(pid);
    if (!a && pid != desk_.ownPID)
        return privateStatusProcessNotFound;
    psn->high = 0;
    psn->low = uint32_t(pid);
    return privateStatusOK;
}

int SimWindowServer::setFrontProcessWithOptions(const ProcessSerialNumber& psn, uint32_t window,
                                                uint32_t options) {
    char buf[96];
    snprintf(buf, sizeof buf, "setFront %u 0x%x 0x%x", psn.low, window, options);
    desk_.calls.push_back(buf);
    if (!hasPrivateFunction(PrivateFunction::setFrontProcessWithOptions))
        return privateStatusFailed;
    if (desk_.setFrontProcessStatus != privateStatusOK)
        return desk_.setFrontProcessStatus;
    int32_t pid = int32_t(psn.low);
    if (window) {
        SimWindow* w = desk_.window(window);
        if (!w)
            return privateStatusFailed;
        SimDisplay& d = desk_.displays[size_t(w->display)];
        if (w->fullScreen)
            d.shownFullScreen = w->id;
        else if (w->desktop != 0 && w->desktop != d.currentDesktop)
            desk_.setCurrentDesktop(w->display, w->desktop);
        desk_.raiseWindow(window);
    } else {
        desk_.setFrontmost(pid);
    }
    return privateStatusOK;
}

int SimWindowServer::postEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) {
    desk_.calls.push_back("postEventRecordTo " + std::to_string(psn.low));
    if (!hasPrivateFunction(PrivateFunction::postEventRecordTo))
        return privateStatusFailed;
    desk_.postedRecords.push_back(record);
    return privateStatusOK;
}

int SimWindowServer::setSymbolicHotKeyEnabled(int hotKey, bool enabled) {
    desk_.calls.push_back("setSymbolicHotKeyEnabled " + std::to_string(hotKey) + (enabled ? " on" : " off"));
    if (!hasPrivateFunction(PrivateFunction::setSymbolicHotKeyEnabled))
        return privateStatusFailed;
    if (hotKey >= 0 && hotKey < 3)
        symbolicHotKeyEnabled[hotKey] = enabled;
    return privateStatusOK;
}

} // namespace bq::sim
