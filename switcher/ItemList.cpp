/*
 * Builds the list of cards for a switching session from a desktop snapshot and picks the card it
 * starts on. sessionApps narrows the running apps by exclusion and scope, and its result feeds
 * listedItems, which gathers windows, notes the front one, sorts, falls back to apps when no
 * window is left, marks private windows and cuts long titles. buildAllItems extends a window list
 * with tabs and recently quit apps, shownItems drops the entries kept for search, and
 * startSelection finds the origin and the first target. The functions share no state: what one
 * step learns reaches the next only through arguments and results.
 */
#include "switcher/ItemList.h"

#include "platform/TitleLimits.h"
#include "surfaces/CardTitles.h"
#include "switcher/FuzzyMatcher.h"
#include "windows/TabSource.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace bq {

// Sorts in bands: visible windows and items without a window at 0, other desktops by their number,
// full-screen windows from 1000 up, minimized and hidden ones last. A full-screen window on
// desktop 3 gets 1003, after an ordinary window there (3) and before a minimized one (2000). The
// bands stay apart only while desktop numbers are below 1000.
int desktopSortKey(const SwitchItem& item) {
    if (!item.window)
        return 0;
    const WindowInfo& w = *item.window;
    switch (w.kind) {
    case WindowInfo::Kind::visible:
        return 0;
    case WindowInfo::Kind::otherDesktop:
        return w.desktopNumber;
    case WindowInfo::Kind::fullScreen:
        return w.desktopNumber + 1000;
    case WindowInfo::Kind::minimized:
    case WindowInfo::Kind::hidden:
        return 2000;
    }
    return 0;
}

int compareLocalized(const QString& a, const QString& b) {
    // Folded like search (case and accents ignored), digit runs by value, so
    // "Doc 9" comes before "doc 10" whatever the process locale.
    const FuzzyMatcher::Text x = FuzzyMatcher::fold(a);
    const FuzzyMatcher::Text y = FuzzyMatcher::fold(b);
    auto digit = [](FuzzyMatcher::Char c) { return c >= '0' && c <= '9'; };
    size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (digit(x[i]) && digit(y[j])) {
            size_t ei = i, ej = j;
            while (ei < x.size() && digit(x[ei]))
                ++ei;
            while (ej < y.size() && digit(y[ej]))
                ++ej;
            // Leading zeros are skipped but the last digit is kept, so "007" compares as "7" and
            // "000" as "0" rather than as an empty run.
            size_t si = i, sj = j;
            while (si + 1 < ei && x[si] == '0')
                ++si;
            while (sj + 1 < ej && y[sj] == '0')
                ++sj;
            // Without leading zeros the longer run is the larger number: "10" beats "9" by two
            // digits to one. Nothing is converted to an integer, so a run of any length cannot
            // overflow.
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            // With equal lengths the first differing digit decides, as in 128 against 131, where 2
            // < 3.
            for (; si < ei; ++si, ++sj)
                if (x[si] != y[sj])
                    return x[si] < y[sj] ? -1 : 1;
            // Runs of equal value are consumed whole even when their lengths differ, so "Doc 07"
            // and "Doc 7" compare as equal and a stable sort keeps their incoming order.
            i = ei;
            j = ej;
            continue;
        }
        if (x[i] != y[j])
            return x[i] < y[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is a prefix of the other here, up to equal numbers; the shorter one goes first.
    if (i < x.size())
        return 1;
    if (j < y.size())
        return -1;
    return 0;
}

namespace {

// Tells only whether the setting for the window's kind sends it to the end. Visible windows,
// windows on other desktops and items without a window have no such setting and keep their sorted
// place.
bool placedAtEnd(const SwitchItem& item, const ItemOrder& order) {
    if (!item.window)
        return false;
    switch (item.window->kind) {
    case WindowInfo::Kind::fullScreen:
        return order.fullScreenWindows == WindowPlacement::end;
    case WindowInfo::Kind::minimized:
        return order.minimizedWindows == WindowPlacement::end;
    case WindowInfo::Kind::hidden:
        return order.hiddenWindows == WindowPlacement::end;
    default:
        return false;
    }
}

} // namespace

// Sorts indexes instead of items, so the comparators read from an input that does not move. The
// sorts are stable: items that compare equal stay in the order they came in.
std::vector<SwitchItem> orderedItems(const std::vector<SwitchItem>& items, const ItemOrder& order) {
    std::vector<size_t> idx(items.size());
    std::iota(idx.begin(), idx.end(), size_t(0));
    switch (order.order) {
    // The incoming order is taken as the recency order and left alone.
    case WindowOrder::recent:
        break;
    case WindowOrder::created:
        // Newest first. A window id says nothing about age on X11: the
        // desktop's own creation rank does, where it is known.
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            const WindowInfo* wa = items[a].window ? &*items[a].window : nullptr;
            const WindowInfo* wb = items[b].window ? &*items[b].window : nullptr;
            if (wa && wb && wa->createdRank && wb->createdRank)
                return wa->createdRank > wb->createdRank;
            return (wa ? wa->id : 0) > (wb ? wb->id : 0);
        });
        break;
    case WindowOrder::alphabetical:
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            if (int c = compareLocalized(items[a].appName(), items[b].appName()))
                return c < 0;
            // An item without a window compares with an empty title, which puts it ahead of the
            // titled windows of the same app.
            const QString ta = items[a].window ? items[a].window->title : QString();
            const QString tb = items[b].window ? items[b].window->title : QString();
            return compareLocalized(ta, tb) < 0;
        });
        break;
    case WindowOrder::desktop:
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            return desktopSortKey(items[a]) < desktopSortKey(items[b]);
        });
        break;
    }
    // Splitting after the sort keeps the chosen order inside both groups: sorted A, B, C with B
    // minimized and placed at the end becomes A, C, B.
    std::vector<SwitchItem> first, last;
    for (size_t i : idx)
        (placedAtEnd(items[i], order) ? last : first).push_back(items[i]);
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

std::vector<SwitchItem> buildAllItems(const std::vector<SwitchItem>& windowList,
                                      const std::vector<RecentApp>& recentList, bool recentSearchOnly) {
    return buildAllItems(windowList, {}, ExtraItems::off, recentList, recentSearchOnly);
}

// Each window is followed directly by its tabs, and recently quit apps come after all windows.
// Windows missing from `tabsByWindow` simply contribute no tabs.
std::vector<SwitchItem> buildAllItems(const std::vector<SwitchItem>& windowList,
                                      const std::map<uint32_t, std::vector<TabInfo>>& tabsByWindow,
                                      ExtraItems tabs, const std::vector<RecentApp>& recentList,
                                      bool recentSearchOnly) {
    std::vector<SwitchItem> all;
    all.reserve(windowList.size());
    for (const SwitchItem& item : windowList) {
        all.push_back(item);
        if (tabs == ExtraItems::off || !item.window)
            continue;
        auto it = tabsByWindow.find(item.window->id);
        if (it == tabsByWindow.end())
            continue;
        for (const TabInfo& t : it->second) {
            if (t.isSelected)
                continue; // the window's own item stands for it
            // Copying the window's item gives the tab the same app and window, so code that acts
            // on the window works for the tab's card too.
            SwitchItem tab = item;
            tab.tab = t;
            // With the search setting the tab stays in the full list but shownItems leaves it out.
            tab.searchOnly = tabs == ExtraItems::search;
            all.push_back(std::move(tab));
        }
    }
    for (const RecentApp& r : recentList) {
        SwitchItem item;
        item.recent = r;
        item.searchOnly = recentSearchOnly;
        all.push_back(std::move(item));
    }
    return all;
}

std::vector<SwitchItem> shownItems(const std::vector<SwitchItem>& allItems) {
    std::vector<SwitchItem> out;
    out.reserve(allItems.size());
    for (const SwitchItem& i : allItems)
        if (!i.searchOnly)
            out.push_back(i);
    return out;
}

// Finds where the user is now (the origin) and which item the first step lands on. The step is
// taken in `windowList`, but the returned selection is an index into `items`, which may hold more
// entries.
StartSelection startSelection(const std::vector<SwitchItem>& windowList, const std::vector<SwitchItem>& items,
                              CardMode mode, std::optional<uint32_t> frontWindow, SwitchDirection direction) {
    const bool windowMode = mode == CardMode::windows;
    const bool forward = direction == SwitchDirection::forward;
    StartSelection s;
    std::optional<size_t> originIndex;
    if (windowMode) {
        // If the front window is unknown or not in the list, originIndex stays empty and the case
        // without an origin below applies.
        if (frontWindow) {
            for (size_t i = 0; i < windowList.size(); ++i) {
                if (windowList[i].window && windowList[i].window->id == *frontWindow) {
                    originIndex = i;
                    break;
                }
            }
        }
    } else if (!windowList.empty()) {
        // Outside window mode the first entry is taken as the current one; appItems moves the
        // front app there.
        originIndex = 0;
    }
    const size_t n = windowList.size();
    std::optional<SwitchItem> target;
    if (originIndex) {
        s.origin = windowList[*originIndex];
        // Wraps at both ends. With three windows and origin 0, forward gives 1 and backward gives
        // (0 + 3 - 1) % 3 = 2; adding n first keeps the unsigned index from going below zero. A
        // single window has no neighbour and leaves the target empty.
        if (n >= 2)
            target = windowList[forward ? (*originIndex + 1) % n : (*originIndex + n - 1) % n];
    } else {
        if (!items.empty())
            s.origin = items.front();
        // The user is on none of the listed windows, so a forward step takes the first one instead
        // of skipping it.
        if (n > 0)
            target = forward ? windowList.front() : windowList.back();
    }
    if (target) {
        // Positions in the two lists need not agree, so the target is looked up by its identity
        // key.
        const QString key = target->identityKey();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].identityKey() == key) {
                s.selection = int(i);
                return s;
            }
        }
    }
    // Reached without a target or when it is missing from `items`. Forward takes the second item
    // and backward the last; with one item or none the selection is 0, so a caller must check for
    // an empty list before using it as an index.
    if (forward || items.size() < 2)
        s.selection = items.size() >= 2 ? 1 : 0;
    else
        s.selection = int(items.size()) - 1;
    return s;
}

ItemOrder itemOrder(const SwitchSettings& settings) {
    ItemOrder order;
    order.order = settings.windowOrder;
    order.fullScreenWindows = settings.fullScreenWindows;
    order.minimizedWindows = settings.minimizedWindows;
    order.hiddenWindows = settings.hiddenWindows;
    return order;
}

// Returns nothing only for the current-app scope, when the front app is unknown or excluded.
// Otherwise a result may still hold no apps.
std::optional<SessionApps> sessionApps(const std::vector<RunningApp>& byRecency, const QStringList& excluded,
                                       SwitchScope scope, std::optional<int32_t> frontPID) {
    const std::set<QString> excludedSet(excluded.begin(), excluded.end());
    SessionApps session;
    for (const RunningApp& a : byRecency) {
        // An app without a desktop ID cannot be matched against the exclusion list and always
        // stays.
        if (!a.desktopID.isEmpty() && excludedSet.count(a.desktopID))
            continue;
        session.byPID[a.pid] = a;
        session.pids.insert(a.pid);
    }
    if (scope == SwitchScope::currentApp) {
        if (!frontPID || !session.byPID.count(*frontPID))
            return std::nullopt;
        // Only `pids` is narrowed by the scope; `byPID` keeps all apps that were not excluded.
        // Membership tests must therefore use `pids`, while `byPID` serves for looking up details.
        session.pids = {*frontPID};
    } else if (scope == SwitchScope::otherApps) {
        // With a single app nothing is left out.
        if (frontPID && session.pids.size() >= 2)
            session.pids.erase(*frontPID);
    }
    return session;
}

// The current-app scope lists windows even in a tile grid, the apps scope never does, and for the
// other scopes the layout decides.
bool listsWindows(SwitchScope scope, LayoutStyle layout) {
    return scope != SwitchScope::apps && (scope == SwitchScope::currentApp || !isTileGrid(layout));
}

bool listsOtherDesktops(const SwitchSettings& settings, SwitchScope scope) {
    return settings.allSpaces && scope != SwitchScope::currentDesktop && scope != SwitchScope::currentScreen;
}

// Gives the off-screen windows of the session's apps, most recently used first. `excluding` holds
// ids the caller already lists, so a window found in both snapshot lists does not appear twice.
std::vector<SwitchItem> offscreenItems(const DesktopSnapshot& desktop, const SessionApps& session,
                                       const SwitchSettings& settings, const std::set<uint32_t>& excluding) {
    std::vector<WindowInfo> extra;
    for (const WindowInfo& w : desktop.offscreen) {
        if (!session.pids.count(w.pid) || excluding.count(w.id))
            continue;
        // Whatever is not minimized follows the setting for hidden windows. Only `hide` drops a
        // window here; placement at the end is left to orderedItems.
        const WindowPlacement placement =
            w.kind == WindowInfo::Kind::minimized ? settings.minimizedWindows : settings.hiddenWindows;
        if (placement != WindowPlacement::hide)
            extra.push_back(w);
    }
    // A window without a recency stamp counts as 0 and falls behind those with a positive one;
    // equal stamps keep the snapshot's order.
    auto stamp = [&](uint32_t id) {
        auto it = desktop.recency.find(id);
        return it == desktop.recency.end() ? 0 : it->second;
    };
    std::stable_sort(extra.begin(), extra.end(),
                     [&](const WindowInfo& a, const WindowInfo& b) { return stamp(a.id) > stamp(b.id); });
    std::vector<SwitchItem> out;
    for (const WindowInfo& w : extra) {
        SwitchItem item;
        if (auto app = session.byPID.find(w.pid); app != session.byPID.end())
            item.app = app->second;
        item.window = w;
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<SwitchItem> windowItems(const DesktopSnapshot& desktop, const SessionApps& session,
                                    const SwitchSettings& settings, SwitchScope scope, const QRect& screen) {
    std::vector<WindowInfo> windows;
    for (const WindowInfo& w : desktop.windows)
        if (session.pids.count(w.pid))
            windows.push_back(w);
    // Only visible windows are tested against the screen; with the mouse filter, windows of other
    // kinds pass whatever their bounds. A window that straddles two screens intersects both and is
    // kept for either.
    if (scope == SwitchScope::currentScreen || settings.screenFilter == ScreenFilter::mouse) {
        std::erase_if(windows, [&](const WindowInfo& w) {
            return w.kind == WindowInfo::Kind::visible && !w.bounds.intersects(QRectF(screen));
        });
    }
    if (settings.fullScreenWindows == WindowPlacement::hide)
        std::erase_if(windows, [](const WindowInfo& w) { return w.kind == WindowInfo::Kind::fullScreen; });
    if (scope == SwitchScope::currentScreen) {
        // The current-screen scope goes further and keeps nothing but visible windows, so
        // off-screen ones are not gathered for it at all.
        std::erase_if(windows, [](const WindowInfo& w) { return w.kind != WindowInfo::Kind::visible; });
    } else {
        // Collected after the filters above, so it holds just the windows that are still in the
        // list.
        std::set<uint32_t> listed;
        for (const WindowInfo& w : windows)
            listed.insert(w.id);
        // offscreenItems sets the window on every item it returns, so the dereference holds.
        // Appending here leaves off-screen windows behind the others until orderedItems runs.
        for (const SwitchItem& it : offscreenItems(desktop, session, settings, listed))
            windows.push_back(*it.window);
    }
    std::vector<SwitchItem> out;
    for (const WindowInfo& w : windows) {
        auto app = session.byPID.find(w.pid);
        if (app == session.byPID.end())
            continue;
        SwitchItem item;
        item.app = app->second;
        item.window = w;
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<SwitchItem> appItems(const std::vector<RunningApp>& byRecency, const std::set<int32_t>& pids,
                                 std::optional<int32_t> frontPID) {
    std::vector<SwitchItem> out;
    for (const RunningApp& a : byRecency) {
        if (!pids.count(a.pid))
            continue;
        SwitchItem item;
        item.app = a;
        out.push_back(std::move(item));
    }
    if (frontPID) {
        // Every item was given its app in the loop above, so `i.app` can be read without a check.
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const SwitchItem& i) { return i.app->pid == *frontPID; });
        // Moves the front app to the head and shifts the ones before it by one: A, B, C with C in
        // front becomes C, A, B.
        if (it != out.end() && it != out.begin())
            std::rotate(out.begin(), it, it + 1);
    }
    return out;
}

// A window present in both lists is counted once, by id. An app without windows gets no entry at
// all, so a lookup must treat a missing pid as zero.
std::map<int32_t, int> countWindowsPerApp(const std::vector<WindowInfo>& windows,
                                          const std::vector<WindowInfo>& offscreen,
                                          const std::set<int32_t>& pids) {
    std::map<int32_t, int> counts;
    std::set<uint32_t> seen;
    for (const auto* list : {&windows, &offscreen})
        for (const WindowInfo& w : *list)
            if (pids.count(w.pid) && seen.insert(w.id).second)
                ++counts[w.pid];
    return counts;
}

// Lists apps that own no window anywhere, for the two scopes that span apps and desktops, and only
// if the setting asks for them.
std::vector<SwitchItem> windowlessAppItems(const DesktopSnapshot& desktop, const SessionApps& session,
                                           const SwitchSettings& settings, SwitchScope scope,
                                           const std::vector<SwitchItem>& windowList) {
    std::vector<SwitchItem> out;
    if (!settings.windowlessApps || (scope != SwitchScope::allWindows && scope != SwitchScope::otherApps))
        return out;
    // Owners come from three sources, because a window can be absent from the list and still
    // exist. Looking at `windowList` alone would present an app whose windows were filtered out as
    // having none.
    std::set<int32_t> owners = desktop.pidsWithWindows;
    for (const SwitchItem& it : windowList)
        if (it.app)
            owners.insert(it.app->pid);
    // Counted even when the settings keep minimized or hidden windows off the list.
    for (const WindowInfo& w : desktop.offscreen)
        owners.insert(w.pid);
    for (const RunningApp& a : desktop.apps) {
        if (!session.pids.count(a.pid) || owners.count(a.pid))
            continue;
        SwitchItem item;
        item.app = a;
        out.push_back(std::move(item));
    }
    return out;
}

// The first match wins, so the list must still be in its incoming order; after sorting by name,
// another visible window of the same app could be returned.
std::optional<uint32_t> frontWindow(const std::vector<SwitchItem>& windowList,
                                    std::optional<int32_t> frontPID) {
    for (const SwitchItem& it : windowList) {
        // Without a front pid only a window that has no app attached can qualify.
        const bool ownerIsFront = frontPID ? (it.app && it.app->pid == *frontPID) : !it.app;
        if (ownerIsFront && it.window && it.window->kind == WindowInfo::Kind::visible)
            return it.window->id;
    }
    return std::nullopt;
}

std::vector<RecentApp> recentItems(const DesktopSnapshot& desktop, const SwitchSettings& settings,
                                   SwitchScope scope) {
    std::vector<RecentApp> out;
    if (settings.recentApps == ExtraItems::off ||
        (scope != SwitchScope::allWindows && scope != SwitchScope::apps))
        return out;
    const std::set<QString> excluded(settings.excludedApps.begin(), settings.excludedApps.end());
    for (const RecentApp& r : desktop.recentlyQuit)
        if (!excluded.count(r.bundleID))
            out.push_back(r);
    return out;
}

// Swaps a blurred background for a dark one and raises the dim to at least 0.85: 0.5 becomes 0.85,
// while 0.9 stays. Other backgrounds pass unchanged.
StyleParameters reduceTransparency(StyleParameters style, bool reduce) {
    if (reduce && style.background == BackgroundStyle::blur) {
        style.background = BackgroundStyle::dark;
        style.dim = std::max(style.dim, 0.85);
    }
    return style;
}

// Cuts titles in place and the full text is gone afterwards, so anything that needs the whole
// title has to run earlier.
void boundTitles(std::vector<SwitchItem>& items, TitleCut cut) {
    for (SwitchItem& it : items)
        if (it.window && it.window->title.size() > kLongestShownTitle)
            it.window->title = shownTitle(it.window->title, cut);
}

// The order of steps matters: front window before sorting, private detection before cutting,
// hiding last. Callers should check `failure` and use the returned mode, which may differ from the
// requested one.
ListedItems listedItems(const DesktopSnapshot& desktop, const SessionApps& session,
                        const SwitchSettings& settings, SwitchScope scope, CardMode mode,
                        std::optional<int32_t> frontPID, const QRect& screen,
                        const std::set<uint32_t>& knownPrivate) {
    ListedItems out;
    out.mode = mode;
    // For app cards the window list stays empty, so the branch for an empty list below fills it in
    // that case as well.
    if (mode == CardMode::windows)
        out.windowList = windowItems(desktop, session, settings, scope, screen);
    // The front window, before ordering.
    out.frontWindow = frontWindow(out.windowList, frontPID);
    out.windowList = orderedItems(out.windowList, itemOrder(settings));

    // No window to show: one item per app instead.
    if (out.windowList.empty()) {
        // Other apps are no substitute when only the current app was asked for, so this scope
        // fails instead of falling back.
        if (scope == SwitchScope::currentApp) {
            out.failure = ListedItems::Failure::beep;
            return out;
        }
        out.mode = CardMode::apps;
        // These items are not passed through orderedItems: they keep the snapshot's app order,
        // with the front app first.
        out.windowList = appItems(desktop.apps, session.pids, frontPID);
        if (out.windowList.empty()) {
            out.failure = ListedItems::Failure::silent;
            return out;
        }
    }
    // Added after sorting, so windowless apps stay behind every window, including those placed at
    // the end. The fallback to app cards skips this, as it already lists the session's apps.
    if (out.mode == CardMode::windows)
        for (SwitchItem& it : windowlessAppItems(desktop, session, settings, scope, out.windowList))
            out.windowList.push_back(std::move(it));

    // Private windows are known by their whole title, before it is cut.
    for (const SwitchItem& it : out.windowList)
        if (it.window && TabSource::isPrivateTitle(it.window->title))
            out.privateWindows.insert(it.window->id);
    boundTitles(out.windowList, settings.titleCut);
    // Ids the caller already knows as private count too, so a window stays hidden even if its
    // present title no longer shows it. `privateWindows` keeps the ids found here although their
    // items are removed.
    if (settings.privateWindows == PrivateWindows::hide) {
        std::erase_if(out.windowList, [&](const SwitchItem& it) {
            return it.window &&
                   (knownPrivate.count(it.window->id) || out.privateWindows.count(it.window->id));
        });
        if (out.windowList.empty())
            out.failure = ListedItems::Failure::silent;
    }
    return out;
}

QString kindName(WindowInfo::Kind kind) {
    switch (kind) {
    case WindowInfo::Kind::visible:
        return QStringLiteral("visible");
    case WindowInfo::Kind::otherDesktop:
        return QStringLiteral("otherDesktop");
    case WindowInfo::Kind::fullScreen:
        return QStringLiteral("fullScreen");
    case WindowInfo::Kind::minimized:
        return QStringLiteral("minimized");
    case WindowInfo::Kind::hidden:
        return QStringLiteral("hidden");
    }
    return {};
}

// Gives a compact summary of at most six items. Visible window 12 of process 340 reads "12vis/340"
// and an app without a window "app/340", with -1 when no app is attached. Three letters are enough
// to tell the five kinds apart.
QString describeList(const std::vector<SwitchItem>& windowList) {
    QStringList parts;
    for (size_t i = 0; i < windowList.size() && i < 6; ++i) {
        const SwitchItem& it = windowList[i];
        if (it.window)
            parts << QString::number(it.window->id) + kindName(it.window->kind).left(3) +
                         QStringLiteral("/") + QString::number(it.window->pid);
        else
            parts << QStringLiteral("app/") + QString::number(it.app ? it.app->pid : -1);
    }
    return parts.join(QLatin1Char(','));
}

} // namespace bq
