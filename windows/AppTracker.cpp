/*
 * Turns workspace and window-server signals into orders of use, and answers queries from them.
 * start() seeds the app order and connects the handlers. From then on an activation moves an app
 * to the front of mru_, a focus report stamps a window, and a quit becomes a record in quit_
 * before the process's entries are dropped. Requests made by the switcher wait in requested_ and
 * outrank mru_ until a focus report, the expiry or the end of the app removes them. Queries start
 * from a cached app list whose rebuild is delayed, so they check termination and hiding again on
 * every call.
 */
#include "windows/AppTracker.h"

#include "platform/Permissions.h"
#include "windows/WindowSource.h"

#include <QFileInfo>

#include <algorithm>
#include <unordered_set>

namespace bq {

AppTracker::AppTracker(Workspace& workspace, WindowSource& windows, Permissions& permissions,
                       QString ownBundleID)
    : workspace_(workspace), windows_(windows), permissions_(permissions),
      ownBundleID_(std::move(ownBundleID)), ownPID_(workspace.ownPID()),
      createdAt_(QDateTime::currentDateTimeUtc()), createdTime_(Dispatch::time()),
      renderQueue_(std::make_unique<SerialQueue>("brisquander.covers")),
      scanQueue_(std::make_unique<SerialQueue>("brisquander.scan")) {}

AppTracker::~AppTracker() {
    // Blocks still queued see the tracker gone; the queues finish the task
    // they are running before the references it uses go away.
    life_.end();
    // Cancelled by hand like the signal connections below, so that neither timer stays armed for a
    // tracker that is going away.
    cacheWork_.cancel();
    requestedExpiry_.cancel();
    if (started_ && connections_.size() == 5) {
        workspace_.didActivateApplication.disconnect(connections_[0]);
        workspace_.didLaunchApplication.disconnect(connections_[1]);
        workspace_.didTerminateApplication.disconnect(connections_[2]);
        workspace_.didHideApplication.disconnect(connections_[3]);
        workspace_.didUnhideApplication.disconnect(connections_[4]);
        windows_.server().activeWindowChanged.disconnect(activeWindowConnection_);
    }
    // Reset here rather than left to member destruction: members go in reverse order of
    // declaration, so icons_, processEpoch_ and life_, declared after the queues, would be
    // destroyed before them.
    renderQueue_.reset();
    scanQueue_.reset();
}

QDateTime AppTracker::now() const {
    // Seconds become milliseconds, and adding 0.5 before the cast rounds to the nearest one:
    // 0.0126 s gives 12.6 + 0.5 = 13.1, hence 13 ms.
    return createdAt_.addMSecs(qint64((Dispatch::time() - createdTime_) * 1000.0 + 0.5));
}

// `app` may be an old snapshot with isTerminated still false, so the workspace is asked again by
// process id.
bool AppTracker::isSwitchable(const RunningApp& app) {
    return app.activationPolicy == ActivationPolicy::regular && !app.isTerminated && app.pid != ownPID_ &&
           !workspace_.isTerminated(app.pid);
}

void AppTracker::start() {
    if (started_)
        return;
    started_ = true;
    // The frontmost app goes in first so that it leads the order; the loop below then appends the
    // others in running order and skips it as already present.
    if (auto front = workspace_.frontmostApplication(); front && isSwitchable(*front))
        mru_.push_back(front->pid);
    for (const RunningApp& app : workspace_.runningApplications()) {
        if (!isSwitchable(app))
            continue;
        if (std::find(mru_.begin(), mru_.end(), app.pid) == mru_.end())
            mru_.push_back(app.pid);
        prerenderCover(app);
    }
    // Wraps a handler so that it is reached through life_ and not through a bare `this`, which a
    // late signal could outlive.
    auto on = [this](void (AppTracker::*fn)(const RunningApp&)) {
        return life_.guard([fn](AppTracker& t, const RunningApp& app) { (t.*fn)(app); });
    };
    // The destructor disconnects by index, so the order of this list and its length of five must
    // match the code there.
    connections_ = {
        workspace_.didActivateApplication.connect(on(&AppTracker::didActivate)),
        workspace_.didLaunchApplication.connect(on(&AppTracker::didLaunch)),
        workspace_.didTerminateApplication.connect(on(&AppTracker::didTerminate)),
        workspace_.didHideApplication.connect(on(&AppTracker::visibilityChanged)),
        workspace_.didUnhideApplication.connect(on(&AppTracker::visibilityChanged)),
    };
    // Where the window server reports each change of the focused window, as
    // X11 does, every window the user brings forward by any means is a use:
    // also between windows of one app, which no app activation announces, so
    // that minimized windows keep their order of use.
    activeWindowConnection_ = windows_.server().activeWindowChanged.connect(
        life_.guard([](AppTracker& t) { t.didActivateWindow(); }));
    scanOffscreenWindows();
}

std::vector<RunningApp> AppTracker::buildSwitchable() {
    std::vector<RunningApp> out;
    for (const RunningApp& app : workspace_.runningApplications())
        if (isSwitchable(app))
            out.push_back(app);
    return out;
}

std::vector<RunningApp> AppTracker::switchableApps() {
    // Only the first call builds the list on the spot; later ones work from the cache, even while
    // a refresh is pending.
    if (!switchableCache_) {
        switchableCache_ = buildSwitchable();
        return *switchableCache_;
    }
    // The cached records are snapshots: read the state that changes afresh.
    std::vector<RunningApp> out;
    for (const RunningApp& app : *switchableCache_) {
        if (workspace_.isTerminated(app.pid))
            continue;
        out.push_back(app);
        out.back().isHidden = workspace_.isHidden(app.pid);
    }
    return out;
}

void AppTracker::scheduleSwitchableRefresh() {
    // Each call restarts the delay, so a burst of launches and quits costs one rebuild, 0.4 s
    // after the last of them. Until then a newly launched app can be missing from the list.
    cacheWork_.cancel();
    cacheWork_ = Dispatch::after(
        switchableRefreshDelay, life_.guard([](AppTracker& t) { t.switchableCache_ = t.buildSwitchable(); }));
}

std::vector<RunningApp> AppTracker::appsByRecency() {
    std::unordered_map<int32_t, size_t> index;
    // emplace() never overwrites, so this key 0 stands even though the loop below meets the same
    // process id again in mru_.
    if (!requested_.empty())
        index.emplace(requested_.back().pid, 0);
    for (size_t i = 0; i < mru_.size(); ++i)
        index.emplace(mru_[i], i + 1);
    std::vector<RunningApp> apps = switchableApps();
    std::vector<std::pair<size_t, size_t>> keyed; // (key, position)
    keyed.reserve(apps.size());
    // Larger than any realistic rank, so unranked apps sort last and keep their running order.
    // With 30 requested, mru_ 10, 20, 30 and running apps 20, 10, 40, 30, the keys are 2, 1,
    // 1000002 and 0, which gives 30, 10, 20, 40.
    constexpr size_t unranked = 1000000;
    for (size_t p = 0; p < apps.size(); ++p) {
        auto it = index.find(apps[p].pid);
        keyed.emplace_back(it != index.end() ? it->second : p + unranked, p);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<RunningApp> out;
    out.reserve(apps.size());
    for (auto& [key, p] : keyed)
        out.push_back(apps[p]);
    return out;
}

void AppTracker::didActivate(const RunningApp& app) {
    scheduleSwitchableRefresh();
    if (!isSwitchable(app))
        return;
    mru_.erase(std::remove(mru_.begin(), mru_.end(), app.pid), mru_.end());
    mru_.insert(mru_.begin(), app.pid);
    appLastUsed_[app.pid] = now();
    prerenderCover(app);
    // The block is detached, so a second activation within the delay does not cancel it: going
    // quickly from one app to another still stamps a window of each. An app with no window on
    // screen by then gets no stamp.
    Dispatch::afterDetached(windowStampDelay, life_.guard([pid = app.pid](AppTracker& t) {
        auto list = t.windows_.listWindows(windowListOnScreenOnly | windowListExcludeDesktopElements,
                                           std::set<int32_t>{pid});
        if (!list.empty())
            t.noteWindowUsed(list.front().id);
    }));
}

void AppTracker::didActivateWindow() {
    const std::optional<uint32_t> w = windows_.server().activeWindow();
    if (!w)
        return;
    noteWindowUsed(*w);
    // The manager catching up on an earlier request leaves the later ones
    // pending; any other window coming forward means the user (or the
    // manager) chose otherwise.
    auto reported = std::find_if(requested_.begin(), requested_.end(),
                                 [&](const Activation& a) { return a.window == *w; });
    // With A, B and C requested, a report of B drops A and B and leaves C pending, while a report
    // of D drops all three. The expiry keeps running as long as something is pending.
    if (reported == requested_.end())
        requested_.clear();
    else
        requested_.erase(requested_.begin(), reported + 1);
    if (requested_.empty())
        requestedExpiry_.cancel();
}

void AppTracker::noteActivationRequested(uint32_t window, int32_t pid) {
    requested_.push_back({window, pid});
    // A manager that answers none of them keeps no long tail of them here.
    if (requested_.size() > 8)
        requested_.erase(requested_.begin());
    // One timer serves the whole list: each request restarts it, and three seconds after the last
    // one everything still pending is cleared.
    requestedExpiry_.cancel();
    requestedExpiry_ =
        Dispatch::after(activationLeadLimit, life_.guard([](AppTracker& t) { t.requested_.clear(); }));
}

std::optional<AppTracker::Activation> AppTracker::pendingActivation() const {
    if (requested_.empty())
        return std::nullopt;
    return requested_.back();
}

void AppTracker::didLaunch(const RunningApp& app) {
    scheduleSwitchableRefresh();
    // A new process may carry the id of one that ended: its pictures are not ours.
    covers_.erase(app.pid);
    placeholders_.erase(app.pid);
    badgedCovers_.erase(app.pid);
    icons_.erase(app.pid);
    // Raised before the new card is queued, so that the render belongs to the new process and one
    // still queued for the old process no longer matches.
    processEpoch_[app.pid]++;
    if (isSwitchable(app))
        prerenderCover(app);
}

void AppTracker::didTerminate(const RunningApp& app) {
    scheduleSwitchableRefresh();
    const bool ownBundle = !ownBundleID_.isEmpty() && app.desktopID == ownBundleID_;
    // The conditions are spelled out because isSwitchable() refuses an app that has ended. Without
    // an identifier or a path there is nothing to key or name the record by.
    if (app.activationPolicy == ActivationPolicy::regular && !app.desktopID.isEmpty() &&
        !app.bundlePath.isEmpty() && !ownBundle) {
        // At most one record per identifier: an app that quits twice moves to the front instead of
        // appearing twice.
        quit_.erase(std::remove_if(quit_.begin(), quit_.end(),
                                   [&](const RecentApp& r) { return r.bundleID == app.desktopID; }),
                    quit_.end());
        // The new record may carry another icon: its cards are drawn afresh.
        recentCovers_.erase(app.desktopID);
        recentPlaceholders_.erase(app.desktopID);
        RecentApp record;
        record.bundleID = app.desktopID;
        record.bundleURL = app.bundlePath;
        record.name =
            !app.localizedName.isEmpty() ? app.localizedName : QFileInfo(app.bundlePath).completeBaseName();
        // Must come before forgetProcess(), which erases the icon kept for this process.
        auto icon = icons_.find(app.pid);
        record.icon = icon != icons_.end() ? icon->second : workspace_.icon(app.pid, iconSide);
        record.quitAt = now();
        quit_.insert(quit_.begin(), std::move(record));
        if (quit_.size() > maxQuitApps)
            quit_.resize(maxQuitApps);
        dropUnrecordedCards();
    }
    forgetProcess(app.pid);
    // Last, so that listeners querying the tracker find the process already gone and its quit
    // record in place.
    onTerminate.notify(app.pid);
}

void AppTracker::forgetProcess(int32_t pid) {
    mru_.erase(std::remove(mru_.begin(), mru_.end(), pid), mru_.end());
    std::erase_if(requested_, [pid](const Activation& a) { return a.pid == pid; });
    appLastUsed_.erase(pid);
    covers_.erase(pid);
    placeholders_.erase(pid);
    // Keyed by process id like the others: kept, a reused id would show the
    // old app's icon with a matching label.
    badgedCovers_.erase(pid);
    icons_.erase(pid);
    // The counter is raised, never erased: starting again from zero could make an old render's
    // epoch match.
    processEpoch_[pid]++;
    offscreenWindows_.erase(std::remove_if(offscreenWindows_.begin(), offscreenWindows_.end(),
                                           [pid](const WindowInfo& w) { return w.pid == pid; }),
                            offscreenWindows_.end());
}

void AppTracker::visibilityChanged(const RunningApp&) {
    scanOffscreenWindows();
}

void AppTracker::noteWindowUsed(uint32_t window) {
    recencyCounter_++;
    windowRecency_[window] = recencyCounter_;
    windowLastUsed_[window] = now();
    if (windowRecency_.size() > maxRecencyEntries) {
        // Stamps are unique and increasing, so at most 200 entries survive: at counter 1000 the
        // threshold is 800 and stamps 801 to 1000 stay. The last-use times are then cut to the
        // same windows.
        const int threshold = recencyCounter_ - keptRecencyStamps;
        std::erase_if(windowRecency_, [threshold](const auto& e) { return e.second <= threshold; });
        std::erase_if(windowLastUsed_, [this](const auto& e) { return !windowRecency_.count(e.first); });
    }
}

std::vector<RecentApp> AppTracker::recentlyQuitApps() {
    std::unordered_set<QString> running;
    for (const RunningApp& app : switchableApps())
        if (!app.desktopID.isEmpty())
            running.insert(app.desktopID);
    const QDateTime t = now();
    quit_.erase(std::remove_if(quit_.begin(), quit_.end(),
                               [&](const RecentApp& r) {
                                   double age = double(r.quitAt.msecsTo(t)) / 1000.0;
                                   // An app can have a record and still be running when one of
                                   // several processes with its identifier ended. An age of
                                   // exactly 7200 s is still kept.
                                   return age > quitRecordLifetime || running.count(r.bundleID);
                               }),
                quit_.end());
    dropUnrecordedCards();
    return quit_;
}

void AppTracker::dropUnrecordedCards() {
    // Generic because the two maps hold different value types; only the key, the app's identifier,
    // is compared. Each removal from quit_ by age, count or relaunch needs this call, or the cards
    // would outlive their record.
    auto unrecorded = [this](const auto& card) {
        return std::none_of(quit_.begin(), quit_.end(),
                            [&](const RecentApp& r) { return r.bundleID == card.first; });
    };
    std::erase_if(recentCovers_, unrecorded);
    std::erase_if(recentPlaceholders_, unrecorded);
}

} // namespace bq
