// Tab items during a switch on the sim desktop: the scan's tabs become items
// after their window, a result that comes after its switch ended changes no
// list (not the next switch's either) but seeds the next switch, with private windows hidden a window
// the scan finds private leaves the open list, and a browser window is
// pictured only once the scan has found it not private.
#include "SwitcherFixture.h"

#include "platform/sim/SimScreenCapture.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

using bq::sim::SimPartNode;
using bq::test::SwitcherFixture;

namespace bq {
namespace {

SimPartNode node(const QString& role, const QString& name = {}) {
    SimPartNode n;
    n.role = role;
    n.name = name;
    return n;
}

SimPartNode tabList(const QStringList& titles, int selected) {
    SimPartNode list = node("page tab list");
    list.selectable = true;
    for (int i = 0; i < titles.size(); ++i) {
        SimPartNode t = node("page tab", titles[i]);
        t.selected = i == selected;
        list.children.push_back(t);
    }
    return list;
}

struct TabsTest : SwitcherFixture {
    void SetUp() override {
        SwitcherFixture::SetUp();
        desk.addApp(14, "Chromium", "chromium");
        desk.addWindow(104, 14, "b - Chromium");
        desk.accessibility.setParts(104, {tabList({"a", "b", "c"}, 1)});
        activate(104);
        prefs.setTabs(ExtraItems::cards);
        makeController();
    }
    // Lets the scan queued by the open finish and its result reach the main thread.
    void scanArrives() {
        ctl->waitForTabScans();
        clock.runPending();
    }
    QStringList tabItems() const {
        QStringList out;
        for (const SwitchItem& it : ctl->items())
            if (it.tab)
                out << it.tab->title;
        return out;
    }
};

TEST_F(TabsTest, TheScanAddsTheOtherTabsAfterTheirWindow) {
    EXPECT_TRUE(desk.accessibility.treesWanted) << "the tab setting asks the toolkits for their trees";
    pressHeld();
    scanArrives();
    EXPECT_EQ(tabItems(), (QStringList{"a", "c"})) << "the showing tab is the window's own item";
    const auto& items = ctl->items();
    auto window = std::find_if(items.begin(), items.end(),
                               [](const SwitchItem& i) { return i.window && !i.tab && i.window->id == 104; });
    ASSERT_NE(window, items.end());
    ASSERT_LT(window + 2, items.end());
    EXPECT_TRUE((window + 1)->tab && (window + 2)->tab);
}

TEST_F(TabsTest, ATabCardRefusesTheActionsOfItsWholeWindow) {
    pressHeld();
    scanArrives();
    clock.advance(0.1);
    const auto& items = ctl->items();
    auto tab =
        std::find_if(items.begin(), items.end(), [](const SwitchItem& i) { return i.tab.has_value(); });
    ASSERT_NE(tab, items.end());
    const int index = int(tab - items.begin());
    ctl->select(index);
    desk.calls.clear();
    // The held action keys: the window ones beep and change nothing.
    struct Key {
        uint32_t code;
        const char* text;
    } windowKeys[] = {{13, "w"}, {46, "m"}, {3, "f"}};
    for (const Key& k : windowKeys) {
        const int before = beeps;
        key(k.code, k.text);
        EXPECT_EQ(beeps, before + 1) << k.text;
    }
    ctl->perform(SwitcherController::ItemAction::restore);
    EXPECT_EQ(beeps, 4);
    EXPECT_TRUE(ctl->isActive());
    EXPECT_TRUE(desk.calls.empty()) << desk.calls.front();
    EXPECT_EQ(ctl->selection(), index);
    EXPECT_TRUE(ctl->items()[size_t(index)].tab);

    // Its menu: the window entries disabled, the app's entries not.
    ctl->showContextMenu(index, SurfaceMouseEvent{{10, 10}, {10, 10}});
    ASSERT_NE(ctl->contextMenu(), nullptr);
    std::vector<std::pair<QString, bool>> entries;
    for (QAction* a : ctl->contextMenu()->actions())
        if (!a->isSeparator())
            entries.emplace_back(a->text(), a->isEnabled());
    EXPECT_EQ(entries, (std::vector<std::pair<QString, bool>>{{"Close Window", false},
                                                              {"Minimize", false},
                                                              {"Full Screen", false},
                                                              {"Hide Chromium", true},
                                                              {"Quit Chromium", true}}));
    ctl->contextMenu()->close();
    clock.runPending();
    // The app's own actions still act on the app.
    key(4, "h");
    EXPECT_TRUE(called("hide 14"));
}

TEST_F(TabsTest, SearchFindsAWindowByTheTabItShows) {
    desk.accessibility.setParts(104, {tabList({"north", "south"}, 1)});
    pressHeld();
    scanArrives();
    ctl->typeQuery(QStringLiteral("south"));
    ASSERT_FALSE(ctl->items().empty());
    const SwitchItem& first = ctl->items().front();
    EXPECT_TRUE(first.window && first.window->id == 104 && !first.tab)
        << "the window itself, showing that tab";
    ctl->typeQuery(QStringLiteral("north"));
    ASSERT_FALSE(ctl->items().empty());
    EXPECT_TRUE(ctl->items().front().tab && ctl->items().front().tab->title == "north");
}

TEST_F(TabsTest, ALateResultChangesNoListButSeedsTheNext) {
    pressHeld();
    ctl->cancel(EndReason::requested);
    scanArrives();
    EXPECT_FALSE(ctl->isActive());
    // The next switch lists the cached tabs before its own scan comes back.
    pressHeld();
    EXPECT_EQ(tabItems(), (QStringList{"a", "c"}));
    scanArrives();
}

TEST_F(TabsTest, AResultArrivingInTheNextSwitchLeavesItsListAlone) {
    pressHeld();
    ctl->cancel(EndReason::requested);
    ctl->waitForTabScans(); // the first switch's result waits for the main thread
    // The next switch may not look inside windows: it starts no scan of its own.
    desk.accessibilityTrusted = false;
    pressHeld();
    ASSERT_TRUE(ctl->isActive());
    ASSERT_TRUE(tabItems().isEmpty()) << "nothing cached yet";
    clock.runPending();
    EXPECT_TRUE(tabItems().isEmpty()) << "the earlier switch's tabs stay out of this one";
    ctl->cancel(EndReason::requested);
    // They still seed the switch after.
    desk.accessibilityTrusted = true;
    pressHeld();
    EXPECT_EQ(tabItems(), (QStringList{"a", "c"}));
    scanArrives();
    ctl->cancel(EndReason::requested);
}

TEST_F(TabsTest, TheDiagnosticsCountAndNameTabs) {
    pressHeld();
    const auto window104 = [&] {
        for (const SwitchItem& it : ctl->items())
            if (it.window && !it.tab && it.window->id == 104)
                return ctl->describeItem(it);
        return QString();
    };
    EXPECT_TRUE(window104().contains(" checked=false ")) << "not scanned yet";
    scanArrives();
    const QString state = ctl->selfTestState();
    EXPECT_TRUE(state.contains(" shown[tab=2 window=4] all=6 ")) << state.toStdString();
    EXPECT_TRUE(state.contains(" tabWindows=1 ")) << state.toStdString();
    EXPECT_EQ(ctl->itemDescriptions().filter(QRegularExpression("^  Chromium tab$")).size(), 2);
    EXPECT_TRUE(window104().contains(" checked=true ")) << window104().toStdString();
    ctl->cancel(EndReason::requested);
}

TEST_F(TabsTest, HiddenPrivateWindowsLeaveTheOpenList) {
    prefs.setPrivateWindows(PrivateWindows::hide);
    desk.accessibility.setParts(104, {tabList({"a", "b"}, 0), node("push button", "Incognito")});
    pressHeld();
    ASSERT_TRUE(ctl->isActive());
    scanArrives();
    for (const SwitchItem& it : ctl->allItems())
        EXPECT_FALSE(it.window && it.window->id == 104);
    EXPECT_TRUE(tabItems().isEmpty());
    EXPECT_TRUE(ctl->privacyChecked().count(104));
}

TEST_F(TabsTest, ABrowserWindowIsPicturedOnlyOnceFoundNotPrivate) {
    struct Case {
        const char* what;
        std::vector<SimPartNode> parts;
        bool pictured;
    };
    const std::vector<Case> cases = {
        {"a clean scan", {tabList({"a", "b"}, 0)}, true},
        {"a private window", {tabList({"a", "b"}, 0), node("push button", "Incognito")}, false},
    };
    prefs.setPrivateWindows(PrivateWindows::conceal);
    prefs.setLayout(LayoutStyle::row);
    prefs.setLivePreview(true);
    prefs.setShowDelay(0); // pictures are asked for at the open, before the scan is back
    activate(103);         // the browser window is the one selected
    for (const Case& c : cases) {
        desk.accessibility.setParts(104, c.parts);
        sim::SimScreenCapture capture;
        capture.scale = 1;
        capture.syncFrom(desk);
        WindowCapture cards(capture, desk.permissions);
        windowCapture = &cards;
        screenCapture = &capture;
        makeController();
        pressHeld();
        ASSERT_TRUE(ctl->isActive()) << c.what;
        for (const SwitchItem& it : ctl->items()) {
            if (!it.window || it.tab)
                continue;
            EXPECT_EQ(ctl->mayShowPicture(it), it.window->id != 104) << c.what << " before the scan";
        }

        scanArrives();
        clock.advance(0.5); // the live preview's settle
        SerialQueue::waitAllIdle();
        clock.runPending();
        const auto& items = ctl->items();
        ASSERT_TRUE(ctl->selection() >= 0 && ctl->selection() < int(items.size()));
        EXPECT_EQ(items[size_t(ctl->selection())].window->id, 104u) << c.what;
        bool captured = false;
        for (const auto& taken : capture.captures())
            captured = captured || taken.window == 104;
        EXPECT_EQ(captured, c.pictured) << c.what;
        EXPECT_EQ(ctl->thumbnails().count(104) > 0, c.pictured) << c.what;
        const bool streamed = std::any_of(capture.streams.begin(), capture.streams.end(),
                                          [](const sim::SimCaptureStream* s) { return s->window.id == 104; });
        EXPECT_EQ(streamed, c.pictured) << c.what << ": the live preview";
        ctl->cancel(EndReason::requested);
        release();
        ctl.reset();
        windowCapture = nullptr;
        screenCapture = nullptr;
    }
}

} // namespace
} // namespace bq
