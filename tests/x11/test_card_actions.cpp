// A card's window actions on the real desktop: with three xterms in a
// switch, close, minimize, restore and full screen each leave the chosen
// window as asked, read back from what openbox publishes.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace bq;
using namespace bq::xtest;
using Action = SwitcherController::ItemAction;

namespace {

// Each test gets a desktop of its own with three xterms, and a switcher session in this process. A
// test looks up a window id by title in `xterm`, has perform() act on that window's card, then
// polls the desktop until the effect shows.
class CardActions : public ::testing::Test {
protected:
    void SetUp() override {
        desk = std::make_unique<XDesktop>();
        for (const char* t : {"one", "two", "three"}) {
            auto w = desk->startXterm(QString::fromLatin1(t));
            ASSERT_TRUE(w) << t;
            xterm[t] = *w;
        }
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
    }
    SwitcherController& ctl() { return *session->controller; }

    // Opens a switch and acts on the card of `window`; false when the switch
    // never listed it.
    bool perform(Action action, xcb_window_t window) {
        // A switch left open by an earlier action is used again, so several actions can go through
        // one switch.
        if (!ctl().isActive())
            ctl().showFromCommandLine();
        int index = -1;
        const bool listed = spinUntil([&] {
            // The index is worked out afresh at each poll, because it only holds for the list it
            // was found in. Items without a window are passed over.
            const std::vector<SwitchItem>& items = ctl().items();
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const SwitchItem& i) { return i.window && i.window->id == window; });
            index = it == items.end() ? -1 : int(it - items.begin());
            return index >= 0;
        });
        if (listed)
            ctl().perform(action, index);
        return listed;
    }
    bool closed(xcb_window_t w) {
        const std::vector<xcb_window_t> list = desk->clientList();
        return std::find(list.begin(), list.end(), w) == list.end();
    }

    std::unique_ptr<XDesktop> desk;
    // Declared after `desk`, so it is destroyed first, while the desktop still exists.
    std::unique_ptr<SwitchSession> session;
    std::map<std::string, xcb_window_t> xterm;
};

} // namespace

TEST_F(CardActions, EachActionLeavesTheWindowAsAsked) {
    struct Case {
        const char* what;
        Action action;
        const char* window;
        std::function<bool()> done;
    };
    // The order matters: "restored" needs "two" minimized by the case before it, or its condition
    // would hold at once. Full screen comes last because it ends the switch.
    const Case cases[] = {
        {"minimized", Action::minimize, "two", [&] { return desk->isIconic(xterm["two"]); }},
        {"restored", Action::restore, "two", [&] { return !desk->isIconic(xterm["two"]); }},
        {"closed", Action::close, "one", [&] { return closed(xterm["one"]); }},
        {"full screen", Action::fullScreen, "three", [&] { return desk->isFullScreen(xterm["three"]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(perform(c.action, xterm[c.window])) << "the switch lists " << c.window;
        EXPECT_TRUE(spinUntil(c.done)) << "awaited: " << c.window << " " << c.what;
    }
    EXPECT_FALSE(ctl().isActive()) << "full screen ends the switch";
}
