// Ordering and start selection of a switch's item list: pure functions over
// the items, so every rule can be checked without a desktop.
#pragma once

#include "preferences/SettingEnums.h"
#include "switcher/SwitchItem.h"

#include <QString>

#include <cstdint>
#include <optional>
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

// The items shown without a query: allItems less the search-only ones.
std::vector<SwitchItem> shownItems(const std::vector<SwitchItem>& allItems);

struct StartSelection {
    std::optional<SwitchItem> origin;
    int selection = 0;
};

// The item that was in front and the first selection: the item after the
// front window going forward, the one before it going backward (wrapping);
// without a front window the first (forward) or last (backward) item.
StartSelection startSelection(const std::vector<SwitchItem>& windowList, const std::vector<SwitchItem>& items,
                              bool windowMode, std::optional<uint32_t> frontWindow, bool forward);

// "w12vis/34" style description of the first six list entries (diagnostics).
QString describeList(const std::vector<SwitchItem>& windowList);

// The case name of a window kind ("visible", "otherDesktop"...).
QString kindName(WindowInfo::Kind kind);

} // namespace bq
