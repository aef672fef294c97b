// Tab items during a switch: the scan of the tab-capable apps runs on its
// own queue while the switch is open, and its result (tabs, private
// windows) is merged into the caches and, while the same switch still
// runs, into the open list. Everything here but the scan itself runs on
// the main thread.
#include "switcher/SwitchPictures.h"
#include "switcher/SwitcherController.h"
#include "windows/TabSource.h"

#include <algorithm>

namespace bq {

namespace {

// Bounds on what lives for the process.
constexpr size_t maxCachedTabWindows = 60;
constexpr size_t maxPrivacyChecked = 2000;
constexpr size_t maxTabShots = 12;

} // namespace

void SwitcherController::wantTrees() {
    // The toolkits publish their trees only while assistive technology is on.
    const bool wanted = settings_.tabs != ExtraItems::off || settings_.privateWindows != PrivateWindows::show;
    if (!s_.platform.accessibility || treesWanted_ == wanted)
        return;
    treesWanted_ = wanted;
    s_.platform.accessibility->setTreesWanted(wanted);
}

void SwitcherController::seedTabs(Switch& sw) {
    if (sw.mode != CardMode::windows || settings_.tabs == ExtraItems::off)
        return;
    for (const SwitchItem& item : sw.windowList)
        if (item.window && !privateWindowIDs_.count(item.window->id))
            if (auto it = tabCache_.find(item.window->id); it != tabCache_.end())
                sw.tabsByWindow[it->first] = it->second;
}

void SwitcherController::startTabScan() {
    if (!switch_ || switch_->mode != CardMode::windows || !accessibilityTrusted() ||
        !s_.platform.accessibility)
        return;
    const bool findTabs = settings_.tabs != ExtraItems::off;
    const bool findPrivate = settings_.privateWindows != PrivateWindows::show;
    if (!findTabs && !findPrivate)
        return;
    std::vector<int32_t> pids;
    for (const SwitchItem& item : switch_->windowList) {
        if (!item.app || (item.window && item.window->kind == WindowInfo::Kind::otherDesktop))
            continue;
        if (!TabSource::supportsTabs(item.app->desktopID))
            continue;
        if (std::find(pids.begin(), pids.end(), item.app->pid) == pids.end())
            pids.push_back(item.app->pid);
    }
    if (pids.empty())
        return;
    Accessibility* ax = s_.platform.accessibility;
    // The result comes back to the switch that asked, only while it runs.
    auto done = life_.guard([asked = std::weak_ptr<Switch>(switch_)](
                                SwitcherController& c, const TabSource::Scan& scan,
                                const std::set<int32_t>& pids) { c.tabsArrived(scan, pids, asked); });
    TabSource::ScanLimits limits;
    limits.seconds = tabScanBudget_;
    limits.stop = tabScansStop_;
    tabQueue_->async([ax, pids, findTabs, findPrivate, done, limits] {
        // Trust was checked on the main thread when the switch opened.
        TabSource::Scan scan =
            TabSource::scan(*ax, true, pids, {.tabs = findTabs, .privateWindows = findPrivate}, limits);
        const std::set<int32_t> scanned(pids.begin(), pids.end());
        Dispatch::onMain([done, scan = std::move(scan), scanned] { done(scan, scanned); });
    });
}

void SwitcherController::tabsArrived(const TabSource::Scan& scan, const std::set<int32_t>& pids,
                                     const std::weak_ptr<Switch>& asked) {
    // What lives for the process, whatever became of the switch.
    if (privacyChecked_.size() > maxPrivacyChecked) {
        privacyChecked_.clear();
        privateWindowIDs_.clear();
    }
    privacyChecked_.insert(scan.checked.begin(), scan.checked.end());
    privateWindowIDs_.insert(scan.privateWindows.begin(), scan.privateWindows.end());
    std::erase_if(tabCache_, [&](const auto& entry) {
        return !entry.second.empty() && pids.count(entry.second.front().pid);
    });
    for (const auto& [id, tabs] : scan.tabs)
        tabCache_[id] = tabs;
    if (tabCache_.size() > maxCachedTabWindows)
        tabCache_ = scan.tabs;
    for (uint32_t id : scan.privateWindows) {
        pictures_->forget(id);
        tabCache_.erase(id);
        const QString prefix = QString::number(id) + QLatin1Char('|');
        for (auto it = tabShots_.begin(); it != tabShots_.end();)
            it = it->first.startsWith(prefix) ? tabShots_.erase(it) : std::next(it);
    }

    // The open list, only for the switch that asked.
    if (!switch_ || asked.lock() != switch_ || switch_->mode != CardMode::windows)
        return;
    if (settings_.privateWindows == PrivateWindows::hide && !scan.privateWindows.empty()) {
        remove([&](const SwitchItem& item) {
            return item.window && scan.privateWindows.count(item.window->id);
        });
        if (!switch_)
            return;
    }
    Switch& sw = *switch_;
    sw.captures.push_back(pictures_->startCaptures(sw.allItems, true, switch_));
    if (settings_.tabs == ExtraItems::off) {
        refreshSurface();
        return;
    }
    sw.tabsByWindow.clear();
    for (const SwitchItem& item : sw.windowList) {
        if (!item.window || privateWindowIDs_.count(item.window->id))
            continue;
        if (auto it = scan.tabs.find(item.window->id); it != scan.tabs.end())
            sw.tabsByWindow[it->first] = it->second;
    }
    sw.tabsScanned = true;
    const auto& thumbnails = pictures_->thumbnails();
    for (const auto& [id, tabs] : sw.tabsByWindow) {
        auto picture = thumbnails.find(id);
        if (picture == thumbnails.end())
            continue;
        auto selected = std::find_if(tabs.begin(), tabs.end(), [](const TabInfo& t) { return t.isSelected; });
        if (selected != tabs.end())
            storeTabShot(id, selected->title, picture->second);
    }
    const std::optional<QString> key = sw.selectedKey();
    rebuildAllItems(sw);
    refilter(key);
}

void SwitcherController::storeTabShot(uint32_t windowID, const QString& title, const CardContent& picture) {
    if (title.isEmpty())
        return;
    const QString key = tabShotKey(windowID, title);
    if (!tabShots_.count(key))
        tabShotOrder_.push_back(key);
    tabShots_[key] = picture;
    while (tabShotOrder_.size() > maxTabShots) {
        tabShots_.erase(tabShotOrder_.front());
        tabShotOrder_.erase(tabShotOrder_.begin());
    }
}

std::optional<QString> SwitcherController::tabShotTitle(uint32_t windowID) const {
    const Switch& sw = current();
    auto item = std::find_if(sw.windowList.begin(), sw.windowList.end(),
                             [&](const SwitchItem& i) { return i.window && i.window->id == windowID; });
    if (item == sw.windowList.end() || !item->app || !TabSource::supportsTabs(item->app->desktopID))
        return std::nullopt;
    auto known = sw.tabsByWindow.find(windowID);
    const std::vector<TabInfo> none;
    const std::vector<TabInfo>& tabs = known == sw.tabsByWindow.end() ? none : known->second;
    const QString& title = item->window->title;
    for (const TabInfo& t : tabs)
        if (t.title == title)
            return title;
    if (sw.tabsScanned && !tabs.empty()) {
        auto selected = std::find_if(tabs.begin(), tabs.end(), [](const TabInfo& t) { return t.isSelected; });
        return selected != tabs.end() ? std::optional<QString>(selected->title) : std::nullopt;
    }
    if (!title.isEmpty() && tabs.empty())
        return title;
    return std::nullopt;
}

void SwitcherController::selectTab(const TabInfo& tab) {
    // The next switch treats the chosen tab as its window's current one.
    if (auto it = tabCache_.find(tab.windowID); it != tabCache_.end())
        for (TabInfo& t : it->second)
            t.isSelected = t.index == tab.index;
    // Pressed off the main thread; a tab closed since the scan just fails,
    // and the window itself is brought forward all the same.
    Accessibility* ax = s_.platform.accessibility;
    if (!ax)
        return;
    tabQueue_->async([ax, tab] { TabSource::select(*ax, tab); });
}

void SwitcherController::waitForTabScans() {
    tabQueue_->waitIdle();
}

} // namespace bq
