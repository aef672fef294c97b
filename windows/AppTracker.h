// How the user moves between applications and windows while the process
// runs: the most-recently-used order of apps, a recency stamp and last-use
// time for every window switched to, the last activation of every app, and
// the apps quit a short while ago. It also keeps the apps' icon cards (drawn
// ahead of time on "brisquander.covers") and the list of minimized windows
// and windows of hidden apps (read on "brisquander.scan").
//
// Everything is main-thread state: the workspace signals arrive there, the
// delayed blocks run there, and background work hands its results back
// there. Nothing is persisted.
//
// Per-process entries are dropped when the process ends and again when a
// process with the same id launches, so a reused process id never shows the
// old app's icon.
#pragma once

#include "cards/CardContent.h"
#include "platform/Dispatch.h"
#include "platform/Lifetime.h"
#include "platform/Signal.h"
#include "platform/Workspace.h"
#include "windows/RecentApp.h"
#include "windows/WindowInfo.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace bq {

class Permissions;
class WindowSource;

class AppTracker {
public:
    static constexpr int iconSide = 512;             // pixels of every icon card
    static constexpr double windowStampDelay = 0.08; // after an activation
    static constexpr double switchableRefreshDelay = 0.4;
    static constexpr size_t maxRecencyEntries = 400; // pruned beyond this...
    static constexpr int keptRecencyStamps = 200;    // ...to the last 200 stamps
    static constexpr size_t maxQuitApps = 8;
    static constexpr double quitRecordLifetime = 7200; // seconds
    // A window asked to come forward leads the order until the window
    // manager reports the focus; one that never does has refused.
    static constexpr double activationLeadLimit = 3;

    // All references must outlive the tracker. `ownBundleID` is this app's
    // identifier: a second copy of it quitting is not recorded.
    AppTracker(Workspace& workspace, WindowSource& windows, Permissions& permissions,
               QString ownBundleID = QStringLiteral("app.brisquander"));
    ~AppTracker();
    AppTracker(const AppTracker&) = delete;
    AppTracker& operator=(const AppTracker&) = delete;

    // Seeds the recency order, draws the icon cards, starts observing the
    // workspace and starts the first off-screen scan. Once.
    void start();

    // Announces the process id of every app that ended, after the tracker
    // has forgotten it. Signals, so that every listener hears (the switcher,
    // the settings window) and none replaces another.
    Signal<int32_t> onTerminate;
    // Announced whenever offscreenWindows() has been replaced.
    Signal<> onOffscreenWindowsChange;

    // --- recency
    // Regular, running apps other than this one, from the cache (rebuilt
    // 0.4 s after the last activation, launch or quit).
    std::vector<RunningApp> switchableApps();
    // The switchable apps, most recently activated first (the app of a
    // pending activation before all); apps never activated follow in
    // running order.
    std::vector<RunningApp> appsByRecency();
    // Stamps `window` as just used.
    void noteWindowUsed(uint32_t window);

    // A window the switcher asked the window manager to bring forward.
    struct Activation {
        uint32_t window = 0;
        int32_t pid = 0;
    };
    // Notes that `window` of `pid` was just asked to come forward. A window
    // manager acts on it some time later (on a busy machine well after a
    // second quick switch): until it reports the focus on that window (it
    // confirms) or on one not asked for since (it contradicts), the window
    // is the front one and its app the most recent.
    void noteActivationRequested(uint32_t window, int32_t pid);
    // The last activation asked for that the window manager has not yet
    // reported, if any.
    std::optional<Activation> pendingActivation() const;
    // The recently quit apps worth offering, newest first; drops records
    // older than two hours and those of apps running again.
    std::vector<RecentApp> recentlyQuitApps();
    // Re-arms the delayed rebuild of the switchable apps.
    void scheduleSwitchableRefresh();

    const std::unordered_map<uint32_t, int>& windowRecency() const { return windowRecency_; }
    const std::unordered_map<uint32_t, QDateTime>& windowLastUsed() const { return windowLastUsed_; }
    const std::unordered_map<int32_t, QDateTime>& appLastUsed() const { return appLastUsed_; }
    const std::vector<WindowInfo>& offscreenWindows() const { return offscreenWindows_; }
    const std::vector<int32_t>& mru() const { return mru_; }

    // --- card pictures (each renders synchronously on a cache miss)
    std::optional<CardContent> cover(const RunningApp& app);
    std::optional<CardContent> badgedCover(const RunningApp& app, const QString& label);
    std::optional<CardContent> placeholderCover(const RunningApp& app, double width, double height,
                                                double scale);
    std::optional<CardContent> recentCover(const RecentApp& app);
    std::optional<CardContent> recentPlaceholder(const RecentApp& app, double width, double height,
                                                 double scale);
    // Queues the icon card of `app` on the covers queue unless it is cached or queued.
    void prerenderCover(const RunningApp& app);
    // Refreshes offscreenWindows() in the background; overlapping requests
    // collapse into one follow-up scan.
    void scanOffscreenWindows();

    // --- state the tests look at
    bool isPending(int32_t pid) const { return pending_.count(pid) != 0; }
    bool scanInFlight() const { return scanInFlight_; }
    bool hasCover(int32_t pid) const { return covers_.count(pid) != 0; }
    bool hasRecentCards(const QString& bundleID) const {
        return recentCovers_.count(bundleID) != 0 || recentPlaceholders_.count(bundleID) != 0;
    }

    // The tracker's clock: the wall time at creation moved on by Dispatch
    // time, so a virtual clock drives it in tests.
    QDateTime now() const;

private:
    void didActivate(const RunningApp& app);
    void didActivateWindow();
    void didLaunch(const RunningApp& app);
    void didTerminate(const RunningApp& app);
    void visibilityChanged(const RunningApp& app);
    bool isSwitchable(const RunningApp& app);
    std::vector<RunningApp> buildSwitchable();
    QImage iconOf(int32_t pid);
    void forgetProcess(int32_t pid);
    // Drops the cards of quit apps that no longer have a record.
    void dropUnrecordedCards();

    Workspace& workspace_;
    WindowSource& windows_;
    Permissions& permissions_;
    const QString ownBundleID_;
    const int32_t ownPID_;
    const QDateTime createdAt_;
    const double createdTime_;

    std::unordered_map<uint32_t, int> windowRecency_;
    std::vector<WindowInfo> offscreenWindows_;
    std::unordered_map<uint32_t, QDateTime> windowLastUsed_;
    std::unordered_map<int32_t, QDateTime> appLastUsed_;
    std::vector<RecentApp> quit_;
    std::map<QString, CardContent> recentCovers_;
    std::map<QString, std::pair<double, CardContent>> recentPlaceholders_;
    int recencyCounter_ = 0;
    std::vector<int32_t> mru_;
    // Activations asked for and not yet reported, oldest first, and the
    // expiry of the last.
    std::vector<Activation> requested_;
    Cancellable requestedExpiry_;
    std::unordered_map<int32_t, CardContent> covers_;
    std::unordered_map<int32_t, std::pair<double, CardContent>> placeholders_;
    // Queued renders, with the process epoch they were queued for.
    std::unordered_map<int32_t, uint64_t> pending_;
    std::unique_ptr<SerialQueue> renderQueue_;
    std::unique_ptr<SerialQueue> scanQueue_;
    bool scanInFlight_ = false;
    bool scanAgain_ = false;
    std::optional<std::vector<RunningApp>> switchableCache_;
    Cancellable cacheWork_;
    std::unordered_map<int32_t, std::pair<QString, CardContent>> badgedCovers_;
    // The icon of each running app as last read, so a quit record still has
    // it after the app's windows are gone.
    std::unordered_map<int32_t, QImage> icons_;
    // Bumped when a process's entries are dropped: a render queued for the
    // old process of a reused id is then not stored.
    std::unordered_map<int32_t, uint64_t> processEpoch_;

    bool started_ = false;
    std::vector<int> connections_;
    int activeWindowConnection_ = 0;
    Lifetime<AppTracker> life_{this}; // for delayed and background blocks
};

} // namespace bq
