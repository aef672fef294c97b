// A switch's item list: which apps and windows take part, their order and
// the start selection. Pure functions over a snapshot of the desktop and the
// switch's settings, so every rule can be checked without a desktop.
#pragma once

#include "preferences/SettingEnums.h"
#include "surfaces/SwitcherSurface.h"
#include "switcher/SwitchItem.h"
#include "switcher/SwitchSettings.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace bq {

// Where the window order puts an item: 0 for an app or a window of the
// current desktop, the desktop number for another desktop, + 1000 for full
// screen, 2000 for minimized and hidden windows.
int desktopSortKey(const SwitchItem& item);

// Finder-like comparison: numbers by value, case and accents as in file names.
int compareLocalized(const QString& a, const QString& b);

struct ItemOrder {
    WindowOrder order = WindowOrder::recent;
    WindowPlacement fullScreenWindows = WindowPlacement::show;
    WindowPlacement minimizedWindows = WindowPlacement::show;
    WindowPlacement hiddenWindows = WindowPlacement::show;
};

// Sorts by the window order (stable: ties keep their positions), then moves
// the windows placed "end" behind all others, in sorted order.
std::vector<SwitchItem> orderedItems(const std::vector<SwitchItem>& items, const ItemOrder& order);

// windowList, then one item per recently quit app (search-only when asked).
std::vector<SwitchItem> buildAllItems(const std::vector<SwitchItem>& windowList,
                                      const std::vector<RecentApp>& recentList, bool recentSearchOnly);
// The same with, after each window item, one item per tab of that window
// other than its selected one (search-only when `tabs` is search, none when off).
std::vector<SwitchItem> buildAllItems(const std::vector<SwitchItem>& windowList,
                                      const std::map<uint32_t, std::vector<TabInfo>>& tabsByWindow,
                                      ExtraItems tabs, const std::vector<RecentApp>& recentList,
                                      bool recentSearchOnly);

// The items shown without a query: allItems less the search-only ones.
std::vector<SwitchItem> shownItems(const std::vector<SwitchItem>& allItems);

ItemOrder itemOrder(const SwitchSettings& settings);

// The desktop as a switch reads it when it opens.
struct DesktopSnapshot {
    std::vector<RunningApp> apps;      // the tracker's apps, most recently used first
    std::vector<WindowInfo> windows;   // the window model's windows of the session's apps, in its order
    std::vector<WindowInfo> offscreen; // the tracker's minimized and hidden windows
    std::unordered_map<uint32_t, int> recency; // window recency stamps, larger = more recent
    std::set<int32_t> pidsWithWindows;         // processes owning any window
    std::vector<RecentApp> recentlyQuit;
};

// The apps of one switch.
struct SessionApps {
    std::map<int32_t, RunningApp> byPID; // every switchable app
    std::set<int32_t> pids;              // those whose windows the switch lists
};

// The switchable apps (recency order less the excluded ones) narrowed to the
// scope; nullopt when the scope is the current app and it is not switchable.
std::optional<SessionApps> sessionApps(const std::vector<RunningApp>& byRecency, const QStringList& excluded,
                                       SwitchScope scope, std::optional<int32_t> frontPID);

// Whether the scope and layout list windows at all (else one item per app).
bool listsWindows(SwitchScope scope, LayoutStyle layout);
// Whether windows of other desktops take part.
bool listsOtherDesktops(const SwitchSettings& settings, SwitchScope scope);

// The window items of the session in window-model order: the screen filter,
// hidden full-screen windows, then the off-screen windows appended.
std::vector<SwitchItem> windowItems(const DesktopSnapshot& desktop, const SessionApps& session,
                                    const SwitchSettings& settings, SwitchScope scope, const QRect& screen);
// The session's minimized and hidden windows not in `excluding`, most recent first.
std::vector<SwitchItem> offscreenItems(const DesktopSnapshot& desktop, const SessionApps& session,
                                       const SwitchSettings& settings, const std::set<uint32_t>& excluding);
// One app-only item per session app in recency order, the front app first.
std::vector<SwitchItem> appItems(const std::vector<RunningApp>& byRecency, const std::set<int32_t>& pids,
                                 std::optional<int32_t> frontPID);
// Windows per session app: `windows` then `offscreen`, each window once.
std::map<int32_t, int> countWindowsPerApp(const std::vector<WindowInfo>& windows,
                                          const std::vector<WindowInfo>& offscreen,
                                          const std::set<int32_t>& pids);
// App-only items for session apps that own no window at all (when asked for).
std::vector<SwitchItem> windowlessAppItems(const DesktopSnapshot& desktop, const SessionApps& session,
                                           const SwitchSettings& settings, SwitchScope scope,
                                           const std::vector<SwitchItem>& windowList);
// The first visible window of the front app (of no app without one).
std::optional<uint32_t> frontWindow(const std::vector<SwitchItem>& windowList,
                                    std::optional<int32_t> frontPID);
// The recently quit apps a switch lists.
std::vector<RecentApp> recentItems(const DesktopSnapshot& desktop, const SwitchSettings& settings,
                                   SwitchScope scope);

// The style of a switch: the blur background becomes dark, dimmed at least
// 0.85, where the desktop asks for less transparency.
StyleParameters reduceTransparency(StyleParameters style, bool reduce);

// Every window title cut to what a card can show (by the switch's cut), so
// nothing later measures, searches or copies more of a huge title.
void boundTitles(std::vector<SwitchItem>& items, TitleCut cut);

// What listedItems() found.
struct ListedItems {
    enum class Failure { none, beep, silent };
    Failure failure = Failure::none;
    std::vector<SwitchItem> windowList;
    CardMode mode = CardMode::apps;
    std::optional<uint32_t> frontWindow;
    std::set<uint32_t> privateWindows; // private windows seen, to remember across switches
};
// The ordered window (or app) list of a switch: windows when `mode` is
// windows and any are left, else one item per app; windowless apps; private
// windows dropped when they are hidden (`knownPrivate` are those seen before).
ListedItems listedItems(const DesktopSnapshot& desktop, const SessionApps& session,
                        const SwitchSettings& settings, SwitchScope scope, CardMode mode,
                        std::optional<int32_t> frontPID, const QRect& screen,
                        const std::set<uint32_t>& knownPrivate);

struct StartSelection {
    std::optional<SwitchItem> origin;
    int selection = 0;
};

// The item that was in front and the first selection: the item after the
// front window going forward, the one before it going backward (wrapping);
// without a front window the first (forward) or last (backward) item.
StartSelection startSelection(const std::vector<SwitchItem>& windowList, const std::vector<SwitchItem>& items,
                              CardMode mode, std::optional<uint32_t> frontWindow, SwitchDirection direction);

// "w12vis/34" style description of the first six list entries (diagnostics).
QString describeList(const std::vector<SwitchItem>& windowList);

// The case name of a window kind ("visible", "otherDesktop"...).
QString kindName(WindowInfo::Kind kind);

} // namespace bq
