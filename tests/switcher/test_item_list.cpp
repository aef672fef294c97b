// Ordering and the start selection of the item list, as tables.
#include "switcher/ItemList.h"

#include <gtest/gtest.h>

using namespace bq;
using K = WindowInfo::Kind;

namespace {

// Checks how switcher items are keyed, ordered, preselected and expanded with recent apps and
// tabs. The helpers build window and app items from a few values, and results are compared as
// identity keys, so a failing table row prints a readable list. Input order stands for the model's
// recency order throughout, which is why ties are expected to come out in the order they went in.
SwitchItem win(uint32_t id, const char* app, const char* title = "", K kind = K::visible, int desktop = 0) {
    SwitchItem it;
    RunningApp a;
    // The pid is the window id without its last digit: 4711 gives 471, 12 gives 1 and 7 gives 0.
    // Ids that share their leading digits therefore belong to one process.
    a.pid = int32_t(id / 10);
    a.localizedName = QString::fromUtf8(app);
    it.app = a;
    WindowInfo w;
    w.id = id;
    w.pid = a.pid;
    w.title = QString::fromUtf8(title);
    w.kind = kind;
    w.desktopNumber = desktop;
    it.window = w;
    return it;
}

// Leaves the window unset, so the item is keyed by its pid, as in "a532".
SwitchItem appOnly(int32_t pid, const char* app) {
    SwitchItem it;
    RunningApp a;
    a.pid = pid;
    a.localizedName = QString::fromUtf8(app);
    it.app = a;
    return it;
}

std::vector<QString> keys(const std::vector<SwitchItem>& items) {
    std::vector<QString> out;
    for (const SwitchItem& it : items)
        out.push_back(it.identityKey());
    return out;
}

} // namespace

TEST(ItemList, IdentityKeys) {
    EXPECT_EQ(win(4711, "Safari").identityKey(), "w4711");
    EXPECT_EQ(appOnly(532, "Mail").identityKey(), "a532");
    // Neither window nor running app is set here, so the key comes from the recent app's
    // identifier behind an "r".
    SwitchItem recent;
    recent.recent = RecentApp{QStringLiteral("org.gnome.Maps"), {}, QStringLiteral("Maps"), {}, {}};
    EXPECT_EQ(recent.identityKey(), "rorg.gnome.Maps");
    // An item with nothing in it still gets a key, with pid 0.
    EXPECT_EQ(SwitchItem{}.identityKey(), "a0");
}

TEST(ItemList, Orders) {
    struct Case {
        const char* what;
        ItemOrder order;
        std::vector<SwitchItem> in;
        std::vector<QString> out;
    };
    // Placements that are not given keep their defaults, so these three differ in the sort alone.
    ItemOrder created{WindowOrder::created};
    ItemOrder alpha{WindowOrder::alphabetical};
    ItemOrder desktop{WindowOrder::desktop};
    // The middle of the three placements is the one for minimized windows: 20 and 40 stay in
    // front, and 10 and 30 follow in their own order.
    ItemOrder minimizedLast{WindowOrder::recent, WindowPlacement::show, WindowPlacement::end,
                            WindowPlacement::show};
    ItemOrder allLast{WindowOrder::created, WindowPlacement::end, WindowPlacement::end, WindowPlacement::end};
    // Alphabetical order ignores case and reads digits as numbers, so "doc 9" precedes "doc 10",
    // and the umlaut sorts with A, ahead of "b". By desktop, window 20 is on desktop 1 but goes
    // after desktop 2 because it is full screen, while an app without a window counts as being on
    // the current desktop. With all placements at the end, 40, 20 and 10 stay newest first and are
    // not grouped by kind.
    const Case cases[] = {
        {"recent keeps the model's order",
         ItemOrder{},
         {win(30, "B"), win(10, "A"), win(20, "C")},
         {"w30", "w10", "w20"}},
        {"created: newer first, apps count 0 and keep their order",
         created,
         {appOnly(1, "X"), win(10, "A"), appOnly(2, "Y"), win(30, "B")},
         {"w30", "w10", "a1", "a2"}},
        {"alphabetical by app, then title, numbers by value",
         alpha,
         {win(10, "b", "x"), win(20, "A", "doc 10"), win(30, "a", "doc 9"), win(40, "\u00c4pfel")},
         {"w30", "w20", "w40", "w10"}},
        {"alphabetical equal titles keep the model order",
         alpha,
         {win(20, "A", "same"), win(10, "A", "same")},
         {"w20", "w10"}},
        {"desktop: current, 1, 2, full screen, minimized and hidden",
         desktop,
         {win(10, "A", "", K::minimized), win(20, "A", "", K::fullScreen, 1),
          win(30, "A", "", K::otherDesktop, 2), win(40, "A"), win(50, "A", "", K::hidden),
          win(60, "A", "", K::otherDesktop, 1), appOnly(7, "Z")},
         {"w40", "a7", "w60", "w30", "w20", "w10", "w50"}},
        {"minimized at the end, recency among themselves",
         minimizedLast,
         {win(10, "A", "", K::minimized), win(20, "B"), win(30, "C", "", K::minimized), win(40, "D")},
         {"w20", "w40", "w10", "w30"}},
        {"every placement at the end, in sorted order",
         allLast,
         {win(10, "A", "", K::hidden), win(20, "B", "", K::fullScreen), win(30, "C"),
          win(40, "D", "", K::minimized)},
         {"w30", "w40", "w20", "w10"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(orderedItems(c.in, c.order)), c.out) << c.what;
}

TEST(ItemList, StartSelection) {
    const std::vector<SwitchItem> three = {win(10, "A"), win(20, "B"), win(30, "C")};
    struct Case {
        const char* what;
        std::vector<SwitchItem> list;
        CardMode mode;
        std::optional<uint32_t> front;
        SwitchDirection direction;
        QString origin;
        int selection;
    };
    // With a front window the selection is its index plus or minus one, wrapped: index 0 backward
    // gives 2 of three, and index 2 forward gives 0. Without a front window there is nothing to
    // step away from, so forward takes index 0 and backward the last, though the origin is still
    // the first item. App mode has no front window either, yet treats the first app as current and
    // moves on to 1.
    const Case cases[] = {
        {"forward from the front window", three, CardMode::windows, 10u, SwitchDirection::forward, "w10", 1},
        {"backward wraps to the end", three, CardMode::windows, 10u, SwitchDirection::backward, "w10", 2},
        {"forward from the last wraps to the first", three, CardMode::windows, 30u, SwitchDirection::forward,
         "w30", 0},
        {"no front window: forward takes the first", three, CardMode::windows, std::nullopt,
         SwitchDirection::forward, "w10", 0},
        {"no front window: backward takes the last", three, CardMode::windows, std::nullopt,
         SwitchDirection::backward, "w10", 2},
        {"app mode: the origin is the first app",
         {appOnly(1, "A"), appOnly(2, "B")},
         CardMode::apps,
         std::nullopt,
         SwitchDirection::forward,
         "a1",
         1},
        {"one item: selection 0 both ways",
         {win(10, "A")},
         CardMode::windows,
         10u,
         SwitchDirection::backward,
         "w10",
         0},
    };
    for (const Case& c : cases) {
        // The full and the shown list are the same here, so each target can be found among the
        // cards.
        const StartSelection s = startSelection(c.list, c.list, c.mode, c.front, c.direction);
        // Stops before the dereference below if a case yields no origin.
        ASSERT_TRUE(s.origin) << c.what;
        EXPECT_EQ(s.origin->identityKey(), c.origin) << c.what;
        EXPECT_EQ(s.selection, c.selection) << c.what;
    }
    // A target that is search-only (not shown): forward falls back to 1.
    std::vector<SwitchItem> shown = {win(10, "A"), win(30, "C")};
    // The step from window 10 leads to 20, which is not shown. Index 1 of the shown list is window
    // 30.
    EXPECT_EQ(startSelection(three, shown, CardMode::windows, 10u, SwitchDirection::forward).selection, 1);
    EXPECT_EQ(startSelection(three, shown, CardMode::windows, 30u, SwitchDirection::backward).selection, 1)
        << "backward: the last index";
}

TEST(ItemList, RecentItemsAndDescription) {
    RecentApp r{QStringLiteral("org.gnome.Maps"), {}, QStringLiteral("Maps"), {}, {}};
    // The recent app is appended behind the window and marked search-only, so two items exist but
    // one is shown.
    const auto all = buildAllItems({win(4711, "A")}, {r}, true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[1].searchOnly);
    EXPECT_EQ(shownItems(all).size(), 1u);
    // Windows read as id, state and pid, apps as "app" and pid. The pids come from win(): 471 for
    // 4711 and 1 for 12.
    EXPECT_EQ(describeList({win(4711, "A"), appOnly(53, "M"), win(12, "B", "", K::minimized)}),
              "4711vis/471,app/53,12min/1");
}

TEST(ItemList, TabsFollowTheirWindowLessTheShowingOne) {
    auto tab = [](uint32_t window, const char* title, int index, bool selected) {
        TabInfo t;
        t.windowID = window;
        t.title = QString::fromUtf8(title);
        t.index = index;
        t.isSelected = selected;
        return t;
    };
    // Tab "b" is selected, so its window's own card already stands for it. Window 99 is missing
    // from the item list, so its tabs must not turn up in any result.
    const std::map<uint32_t, std::vector<TabInfo>> tabs = {
        {7, {tab(7, "a", 0, false), tab(7, "b", 1, true), tab(7, "c", 2, false)}},
        {99, {tab(99, "gone", 0, false), tab(99, "away", 1, false)}}, // a window not listed
    };
    const std::vector<SwitchItem> windows = {win(7, "T"), appOnly(53, "M"), win(8, "U")};
    // A trailing "?" marks a search-only item, which makes the difference between cards and search
    // visible in one string.
    auto titles = [](const std::vector<SwitchItem>& items) {
        QStringList out;
        for (const SwitchItem& i : items)
            out << (i.tab ? "tab " + i.tab->title : i.identityKey()) + (i.searchOnly ? "?" : "");
        return out.join(QStringLiteral(",")).toStdString();
    };
    // The tabs go directly behind their window and ahead of the next item, not to the end of the
    // list.
    EXPECT_EQ(titles(buildAllItems(windows, tabs, ExtraItems::cards, {}, false)), "w7,tab a,tab c,a53,w8");
    EXPECT_EQ(titles(buildAllItems(windows, tabs, ExtraItems::search, {}, false)), "w7,tab a?,tab c?,a53,w8");
    EXPECT_EQ(titles(buildAllItems(windows, tabs, ExtraItems::off, {}, false)), "w7,a53,w8");
    const auto all = buildAllItems(windows, tabs, ExtraItems::cards, {}, false);
    EXPECT_EQ(all[1].window->id, 7u) << "a tab item carries its window, to bring it forward";
    // The key joins window id and tab title, which keeps the tab apart from its window's "w7".
    EXPECT_EQ(all[1].identityKey(), "t7:a");
}
