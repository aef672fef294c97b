// Tabs and private windows read from accessibility trees on the sim desktop:
// the title and private-marker tables, the walk's limits, selecting a tab
// again after it changed, and an application that never answers.
#include "platform/sim/SimDesktop.h"
#include "windows/TabSource.h"

#include <gtest/gtest.h>

using namespace bq;
using bq::sim::SimDesktop;
using bq::sim::SimPartNode;

namespace {

// Children are taken by value and moved in, so calls can be nested to write a whole tree in one
// expression.
SimPartNode node(const QString& role, const QString& name = {}, std::vector<SimPartNode> children = {}) {
    SimPartNode n;
    n.role = role;
    n.name = name;
    n.children = std::move(children);
    return n;
}

// The first tab is selected unless told otherwise, and an index outside the list would leave none
// selected. The list itself is selectable, which is what a tab without an action of its own
// depends on.
SimPartNode tabList(const QStringList& titles, int selected = 0) {
    SimPartNode list = node("page tab list");
    list.selectable = true;
    for (int i = 0; i < titles.size(); ++i) {
        SimPartNode t = node("page tab", titles[i]);
        t.selected = i == selected;
        list.children.push_back(t);
    }
    return list;
}

// `inner` under `depth` - 1 nested panels, so that it sits at `depth`
// (the window being depth 0).
std::vector<SimPartNode> atDepth(int depth, SimPartNode inner) {
    // Adds one panel for each level from `depth` down to 2. At depth 1 there is none, because the
    // window's direct parts are already at 1; at depth 9 there are eight.
    for (int d = depth; d > 1; --d)
        inner = node("panel", {}, {inner});
    return {inner};
}

// Two programs with tabs and one window each: window 1 belongs to the browser, pid 10, and window
// 2 to the terminal, pid 20. A test puts trees on them with setParts, scans, and reads the result
// along with the sim's record of calls and waiting time.
struct Fixture {
    SimDesktop desk;
    Fixture() {
        desk.addApp(10, "Chromium", "chromium");
        desk.addApp(20, "Terminal", "xfce4-terminal");
        desk.addWindow(1, 10, "Docs - Chromium");
        desk.addWindow(2, 20, "shell");
    }
    // The `true` handed on is the accessibility trust, granted here; the test without trust calls
    // the scan itself and passes false.
    TabSource::Scan scan(bool findTabs = true, bool findPrivate = true) {
        return TabSource::scan(desk.accessibility, true, {10, 20},
                               {.tabs = findTabs, .privateWindows = findPrivate});
    }
    // Scans afresh on each call, so it shows the tree as it stands now. A window without tabs has
    // no entry in the map and yields an empty list.
    QStringList titles(uint32_t window) {
        QStringList out;
        const auto s = scan();
        if (auto it = s.tabs.find(window); it != s.tabs.end())
            for (const TabInfo& t : it->second)
                out << t.title;
        return out;
    }
};

} // namespace

TEST(TabSource, CleansTitlesOfStatusWordsAndControls) {
    // Status text goes only where a separator sets it off at the end, and several parts may go at
    // once: "Inbox - Audio playing - Pinned" loses both. "Pinned" alone has no separator in front
    // and is kept, and "a - b" stays whole because b is no status. Line breaks and tabs inside a
    // title turn into spaces.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Inbox - Audio playing - Pinned", "Inbox"},
        {"Docs \u2014 Memory usage \u2014 1.2 GB", "Docs"},
        {"Docs - High memory usage - 800 MB", "Docs"},
        {"Mail - Part of group Work", "Mail"},
        {"  Call \u2013 Camera and microphone recording \n", "Call"},
        {"Build - loading", "Build"},
        {"Pinned", "Pinned"},
        {"a - b", "a - b"},
        {"one\nline\ttwo", "one line two"},
        {"\n \t", ""},
    };
    for (const auto& [raw, clean] : cases)
        EXPECT_EQ(TabSource::cleanTitle(raw), clean) << raw.toStdString();
    // The length is limited as well: 100000 characters come back as exactly maxTitleLength.
    EXPECT_EQ(TabSource::cleanTitle(QString(100000, QLatin1Char('x'))).size(), TabSource::maxTitleLength);
}

TEST(TabSource, PrivateTitlesEndWithAMarker) {
    // The marker must close the title, so "incognito mode" or "Private browsing" at the front does
    // not count. Blanks and tabs after it are trimmed before comparing.
    const std::vector<std::pair<QString, bool>> cases = {
        {"Google \u2013 Private Browsing ", true},
        {"New Tab - Chromium (Incognito)\t", true},
        {"Start \u2014 Navigation priv\u00e9e", true},
        {"incognito mode explained - Chromium", false},
        {"Private browsing tips", false},
        {"   ", false},
        {"(incognito)\n", false}, // line breaks are not trimmed
    };
    for (const auto& [title, isPrivate] : cases)
        EXPECT_EQ(TabSource::isPrivateTitle(title), isPrivate) << title.toStdString();
    // These two counts pin the size of the tables, so adding or dropping an entry has to be
    // matched here.
    EXPECT_EQ(TabSource::privateSuffixes().size(), 14);
    EXPECT_EQ(TabSource::privateWords().size(), 20u);
}

// By desktop-file id, or by the WM_CLASS class of a program without one.
TEST(TabSource, KnowsTabAppsByIDPrefixInAnyCase) {
    // A known id only has to begin the text, so "firefox-esr" matches, and letter case is ignored,
    // as "Xfce4-terminal" shows.
    for (const char* id : {"org.mozilla.firefox", "firefox-esr", "chromium", "Chromium", "org.gnome.Epiphany",
                           "xfce4-terminal", "Xfce4-terminal", "org.gnome.Terminal", "org.kde.konsole"})
        EXPECT_TRUE(TabSource::supportsTabs(QString(id))) << id;
    // "org.mozilla" is shorter than the id it resembles and so does not begin with it; having no
    // id at all is a plain no as well.
    for (const std::optional<QString>& id :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("xterm"),
          std::optional<QString>("org.mozilla")})
        EXPECT_FALSE(TabSource::supportsTabs(id));
}

TEST(TabSource, FindsTheFirstGroupOfTwoTabsAndCleansTheirTitles) {
    Fixture f;
    // One tab does not make a group, so the walk passes the first panel and goes on to the second.
    // Of the three tabs there the blank one drops out, and News keeps index 1 and its selection.
    f.desk.accessibility.setParts(1,
                                  {node("panel", {}, {tabList({"Only"})}),
                                   node("panel", {}, {tabList({"Inbox - Audio playing", "News", " "}, 1)})});
    const auto s = f.scan();
    ASSERT_EQ(s.tabs.count(1), 1u);
    const auto& tabs = s.tabs.at(1);
    ASSERT_EQ(tabs.size(), 2u); // the blank one is skipped
    EXPECT_EQ(tabs[0].title, "Inbox");
    EXPECT_FALSE(tabs[0].isSelected);
    EXPECT_EQ(tabs[1].title, "News");
    EXPECT_TRUE(tabs[1].isSelected);
    EXPECT_EQ(tabs[1].index, 1);
    EXPECT_EQ(tabs[1].pid, 10);
    // Window 2 has no tabs and still counts as checked: the set tells which windows were read to
    // an answer, not which had something to show.
    EXPECT_EQ(s.checked, (std::set<uint32_t>{1, 2}));
    EXPECT_TRUE(s.privateWindows.empty());
}

TEST(TabSource, TabsUnderWrappersAreFound) {
    Fixture f;
    // Built by hand and not with tabList, because each tab sits in a panel of its own. The tabs
    // have to be gathered from below those wrappers and stay in order.
    SimPartNode list = node("page tab list");
    for (const char* t : {"one", "two"})
        list.children.push_back(node("panel", {}, {node("page tab", t)}));
    f.desk.accessibility.setParts(2, {list});
    EXPECT_EQ(f.titles(2), (QStringList{"one", "two"}));
}

TEST(TabSource, WalkLimits) {
    struct Case {
        const char* what;
        std::vector<SimPartNode> parts;
        bool found;
    };
    std::vector<SimPartNode> wide;
    // Uses up the permitted number of children, so that the tab list added next is the first one
    // beyond it.
    for (int i = 0; i < TabSource::maxChildren; ++i)
        wide.push_back(node("filler"));
    wide.push_back(tabList({"a", "b"})); // the 81st child
    std::vector<SimPartNode> many;
    // Each panel holds 60 leaves, under the child limit, so only the total can stop the walk: 12 ×
    // 61 = 732 elements, past 600 before the tabs in the last panel come up.
    for (int i = 0; i < 12; ++i) {
        std::vector<SimPartNode> leaves(60, node("filler"));
        many.push_back(node("panel", {}, leaves));
    }
    many.push_back(node("panel", {}, {tabList({"a", "b"})})); // beyond 600 visited elements
    // The two depth rows sit on either side of the limit, 9 being the deepest level still
    // searched. The web row is far inside all the limits and fails by its role alone: tabs drawn
    // by a page are not the window's.
    std::vector<Case> cases = {
        {"depth 9", atDepth(9, tabList({"a", "b"})), true},
        {"depth 10", atDepth(10, tabList({"a", "b"})), false},
        {"81st child", {node("panel", {}, wide)}, false},
        {"past 600 elements", many, false},
        {"under web content", {node("document web", {}, {tabList({"a", "b"})})}, false},
    };
    for (Case& c : cases) {
        Fixture f;
        f.desk.accessibility.setParts(1, c.parts);
        EXPECT_EQ(!f.titles(1).isEmpty(), c.found) << c.what;
    }
}

TEST(TabSource, PrivateMarkersWinOverTabs) {
    // An element marks the window only if its trimmed name is a private word by itself; "private"
    // inside a longer name does not.
    const std::vector<std::pair<QString, bool>> cases = {
        {"Private", true}, {" Incognito\t", true}, {"Open a private window", false}, {"New tab", false}};
    for (const auto& [text, isPrivate] : cases) {
        Fixture f;
        f.desk.accessibility.setParts(1, {tabList({"a", "b"}), node("push button", text)});
        const auto s = f.scan();
        EXPECT_EQ(s.privateWindows.count(1) == 1, isPrivate) << text.toStdString();
        // A private window is reported without its tabs, so in each row exactly one of the two
        // results holds window 1.
        EXPECT_EQ(s.tabs.count(1) == 0, isPrivate) << text.toStdString();
    }
    Fixture f;
    // The window's title is enough on its own, with no marked element in the tree.
    f.desk.window(1)->title = "New Tab - Chromium (Incognito)";
    f.desk.accessibility.setParts(1, {tabList({"a", "b"})});
    EXPECT_EQ(f.scan().privateWindows, (std::set<uint32_t>{1}));
    // With the private search switched off the same title marks nothing.
    EXPECT_TRUE(f.scan(true, false).privateWindows.empty());
}

TEST(TabSource, SelectsATabAgainByTitleAndIndex) {
    Fixture f;
    auto& ax = f.desk.accessibility;
    // Calling setParts again replaces the elements, so handles kept from an earlier scan go stale.
    // The steps below rely on this.
    ax.setParts(1, {tabList({"Mail", "Mail", "Docs"})});
    const std::vector<TabInfo> tabs = f.scan().tabs.at(1);

    // Still there: pressed directly.
    EXPECT_TRUE(TabSource::select(ax, tabs[2]));
    EXPECT_TRUE(ax.part(tabs[2].element)->selected);

    // The element went stale: found again by title, the one at its index.
    ax.setParts(1, {tabList({"Mail", "Mail", "Docs"})});
    EXPECT_TRUE(TabSource::select(ax, tabs[1]));
    auto fresh = f.scan().tabs.at(1);
    EXPECT_TRUE(fresh[1].isSelected);

    // Two of that title and neither where it was: nothing is pressed.
    ax.setParts(1, {tabList({"Docs", "Mail", "Mail", "Extra"}, 0)});
    // This was "Mail" at index 0, where "Docs" is now. The two tabs called "Mail" at 1 and 2
    // cannot be told apart, so choosing one would be a guess.
    TabInfo moved = tabs[0];
    EXPECT_FALSE(TabSource::select(ax, moved));
    EXPECT_TRUE(f.scan().tabs.at(1)[0].isSelected);

    // Closed before the choice: select fails cleanly.
    ax.setParts(1, {tabList({"Docs", "Other"})});
    // No tab is called "Mail" any more, and index 0 alone is not enough to accept "Docs" in its
    // place.
    EXPECT_FALSE(TabSource::select(ax, tabs[0]));

    // A tab without an action is selected through its list.
    ax.setParts(1, {tabList({"x", "y"})});
    auto plain = f.scan().tabs.at(1);
    // Rules out the press, so that selecting through the parent list is the only way left.
    ax.part(plain[1].element)->pressable = false;
    EXPECT_TRUE(TabSource::select(ax, plain[1]));
    EXPECT_TRUE(ax.part(plain[1].element)->selected);
}

TEST(TabSource, AHungApplicationCostsOneTimeout) {
    Fixture f;
    auto& ax = f.desk.accessibility;
    f.desk.addWindow(3, 10, "second");
    SimPartNode stuck = node("panel");
    stuck.hangs = true;
    // The stuck panel stands before the tabs in both windows, so the walk meets it first and never
    // gets to them.
    ax.setParts(1, {node("panel", {}, {stuck, tabList({"a", "b"})})});
    ax.setParts(3, {node("panel", {}, {stuck, tabList({"c", "d"})})});
    ax.setParts(2, {tabList({"s1", "s2"})});
    const auto s = f.scan();
    EXPECT_EQ(f.desk.partTimeouts.size(), 1u); // the app is not asked again
    // The small margin allows for rounding in the added-up waiting times.
    EXPECT_LE(f.desk.partTimeWaited, TabSource::scanTimeout + 1e-9);
    // Window 3 has the same owner as window 1, so it is given up along with it and costs no
    // timeout of its own.
    EXPECT_EQ(s.tabs.count(1) + s.tabs.count(3), 0u);
    EXPECT_EQ(s.tabs.count(2), 1u); // the other app still is

    Fixture g;
    // Here the whole program is silent, not one element of its tree; the cost has the same bound.
    g.desk.app(10)->partsRespond = false;
    g.desk.accessibility.setParts(2, {tabList({"s1", "s2"})});
    const auto t = g.scan();
    EXPECT_LE(g.desk.partTimeWaited, TabSource::scanTimeout + 1e-9);
    EXPECT_EQ(t.tabs.count(2), 1u);
}

TEST(TabSource, AFreezeInsideATabListCostsOneTimeout) {
    // The program stops answering at its third tab: the walk ends there.
    SimPartNode list = tabList({"a", "b", "c", "d", "e"}, 0);
    // Index 2 is the third tab, so "a" and "b" have been read when the answers stop.
    list.children[2].hangs = true;
    struct Case {
        bool findPrivate;
        QStringList listed;
    };
    // With the private search on, a marker might still lie behind the freeze, so the tabs read so
    // far are held back. With it off they are kept.
    for (const Case& c : {Case{false, {"a", "b"}}, Case{true, {}}}) {
        Fixture f;
        f.desk.accessibility.setParts(1, {list});
        const auto s = f.scan(true, c.findPrivate);
        EXPECT_EQ(f.desk.partTimeouts.size(), 1u) << c.findPrivate;
        QStringList listed;
        if (auto it = s.tabs.find(1); it != s.tabs.end())
            for (const TabInfo& t : it->second)
                listed << t.title;
        EXPECT_EQ(listed, c.listed) << "the tabs read by then; none while the window may be private";
        EXPECT_FALSE(s.checked.count(1)) << "its privacy is not decided";
        EXPECT_TRUE(s.checked.count(2)) << "the other app still is asked";
    }
}

TEST(TabSource, AScanEndsWithinItsBudgetWithWhatItFound) {
    Fixture f;
    auto& ax = f.desk.accessibility;
    ax.setParts(1, {tabList({"a", "b"})});
    ax.setParts(2, {tabList({"s1", "s2"})});
    // Between them, programs that each cost one timeout.
    std::vector<int32_t> pids = {10};
    SimPartNode stuck = node("panel");
    stuck.hangs = true;
    // Ten separate programs, because giving up on one spares only its own windows; each of these
    // costs a timeout of its own and eats into the budget.
    for (int32_t pid = 30; pid < 40; ++pid) {
        f.desk.addApp(pid, "Slow", "chromium");
        f.desk.addWindow(uint32_t(pid), pid, "slow");
        ax.setParts(uint32_t(pid), {stuck});
        pids.push_back(pid);
    }
    pids.push_back(20);
    TabSource::ScanLimits limits;
    // With a real clock the simulated waits would take next to no time, and the budget would not
    // run out.
    limits.clock = [&] { return f.desk.partTimeWaited; }; // the sim's waits are its only time
    const auto s = TabSource::scan(ax, true, pids, {.tabs = true, .privateWindows = true}, limits);
    // One timeout may come on top of the budget, since a question asked just before the end is
    // still waited for.
    EXPECT_LE(f.desk.partTimeWaited, limits.seconds + TabSource::scanTimeout + 1e-9);
    EXPECT_EQ(s.tabs.count(1), 1u) << "found before the budget ran out";
    // The slow windows and window 2 are left out of the set, so a caller can tell "not looked at"
    // from "looked at, no tabs".
    EXPECT_EQ(s.checked, std::set<uint32_t>{1});
    EXPECT_EQ(s.tabs.count(2), 0u) << "left for the next scan";

    // Its owner gone, a scan asks nothing more.
    Fixture g;
    g.desk.accessibility.setParts(1, {tabList({"a", "b"})});
    TabSource::ScanLimits gone;
    // Raised before the scan begins, so not even the first window is read. The flag is shared, so
    // it stays valid for whichever side holds it longer.
    gone.stop = std::make_shared<std::atomic<bool>>(true);
    const auto t =
        TabSource::scan(g.desk.accessibility, true, {10, 20}, {.tabs = true, .privateWindows = true}, gone);
    EXPECT_TRUE(t.tabs.empty() && t.checked.empty());
}

TEST(TabSource, NothingWithoutTrust) {
    Fixture f;
    f.desk.accessibility.setParts(1, {tabList({"a", "b"})});
    const auto s = TabSource::scan(f.desk.accessibility, false, {10}, {.tabs = true, .privateWindows = true});
    EXPECT_TRUE(s.tabs.empty() && s.checked.empty() && s.privateWindows.empty());
    // A count of zero shows that trust is tested before any tree is touched.
    EXPECT_EQ(f.desk.accessibility.partCalls, 0);
}

TEST(TabSource, ReportListsTabsAsPlainLines) {
    Fixture f;
    // Left as it is, the line break would start a report line of its own. Cleaning makes it a
    // space, so the tab stays on its single line.
    f.desk.accessibility.setParts(1, {tabList({"Inbox\nInjected line", "News"}, 1)});
    RunningApp app;
    app.pid = 10;
    app.desktopID = "chromium";
    app.activationPolicy = ActivationPolicy::regular;
    const QString report = TabSource::tabReport(f.desk.accessibility, true, {app}, {});
    const QStringList lines = report.split('\n');
    // Fatal if there are fewer, since the lines are then read by index.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "accessibility=true");
    EXPECT_TRUE(lines[1].startsWith("chromium windows=1 private=[] windows-with-tabs=1 "))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "  [1] #0 Inbox Injected line");
    EXPECT_EQ(lines[3], "  [1] #1 (showing) News");
    EXPECT_TRUE(report.endsWith("News\n"));
}
