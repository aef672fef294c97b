// The order of windows on the real desktop: front to back is the order of
// use, whatever the window manager does with the stacking; "created" is the
// order the windows came, not their ids.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace bq;
using namespace bq::xtest;

namespace {

class WindowOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk = std::make_unique<XDesktop>();
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
    }
    void TearDown() override {
        xdotoolAsync({"keyup", "alt"});
        session.reset();
        desk.reset();
    }
    xcb_window_t xterm(const char* title) {
        auto w = desk->startXterm(QString::fromLatin1(title));
        EXPECT_TRUE(w) << title;
        return w.value_or(0);
    }
    void activate(xcb_window_t w) {
        desk->activate(w);
        ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == w; })) << desk->title(w);
        // The tracker takes in new apps on a timer of its own.
        ASSERT_TRUE(session->settleTimers());
    }
    // The windows of the model, front first, among `of`.
    std::vector<uint32_t> frontToBack(const std::set<uint32_t>& of) {
        std::vector<uint32_t> out;
        for (const WindowListEntry& e : session->backend->windowServer->windowList(windowListAll))
            if (e.number && of.count(*e.number))
                out.push_back(*e.number);
        return out;
    }
    // The manager's stacking of `of`, bottom first.
    std::vector<uint32_t> stackingOf(const std::set<uint32_t>& of) {
        const std::string text = XDesktop::xprop({"-root", "_NET_CLIENT_LIST_STACKING"}).out;
        std::vector<uint32_t> out;
        for (size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2)) {
            const uint32_t w = uint32_t(std::stoul(text.substr(at), nullptr, 16));
            if (of.count(w))
                out.push_back(w);
        }
        return out;
    }
    SwitcherController& ctl() { return *session->controller; }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
};

} // namespace

TEST_F(WindowOrderTest, RestackingAfterActivationKeepsTheOrderOfUse) {
    const xcb_window_t one = xterm("one"), two = xterm("two"), three = xterm("three");
    // Restacked without being activated (as a pager, a script or a manager
    // that doesn't raise on focus leaves them): the one used last lowered
    // below the others, or the first two raised above it.
    struct Restack {
        const char* what;
        std::function<void()> run;
    } restacks[] = {
        {"the last used lowered", [&] { desk->lower(three); }},
        {"the first two raised",
         [&] {
             for (xcb_window_t w : {one, two})
                 ASSERT_EQ(XDesktop::xdotool({"windowraise", QString::number(w)}).status, 0);
         }},
    };
    for (const Restack& restack : restacks) {
        SCOPED_TRACE(restack.what);
        for (xcb_window_t w : {one, two, three})
            activate(w);
        restack.run();
        ASSERT_TRUE(spinUntil([&] {
            return stackingOf({one, two, three}) == std::vector<uint32_t>{three, one, two};
        })) << "the manager restacked them (bottom first)";
        ASSERT_EQ(desk->activeWindow(), three);
        EXPECT_EQ(frontToBack({one, two, three}), (std::vector<uint32_t>{three, two, one}))
            << "front to back is the order of use";

        ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
        ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
        ASSERT_TRUE(xdotoolAsync({"key", "Tab", "keyup", "alt"}));
        EXPECT_TRUE(spinUntil([&] { return desk->activeWindow() == one; }))
            << "hold-Tab-Tab picks the third most recently used";
        ASSERT_TRUE(spinUntil([&] { return !ctl().isActive(); }));
    }
}

TEST_F(WindowOrderTest, CreatedFollowsTheOrderWindowsCameNotTheirIds) {
    // Client slots freed by programs that quit are reused by the next ones:
    // "late" gets smaller ids than "middle" although it came later. Two are
    // freed, as a client of the desktop itself may take one.
    const xcb_window_t first = xterm("first"), second = xterm("second");
    const xcb_window_t middle = xterm("middle");
    for (xcb_window_t gone : {first, second}) {
        const std::optional<uint32_t> pid = desk->windowPID(gone);
        ASSERT_TRUE(pid);
        desk->stop(*pid);
    }
    // Gone from the list, and their windows destroyed: the server has closed
    // the programs' connections.
    ASSERT_TRUE(spinUntil([&] {
        auto list = desk->clientList();
        for (xcb_window_t gone : {first, second}) {
            auto* attributes = xcb_get_window_attributes_reply(
                desk->conn(), xcb_get_window_attributes(desk->conn(), gone), nullptr);
            const bool exists = attributes != nullptr;
            free(attributes);
            if (exists || std::find(list.begin(), list.end(), gone) != list.end())
                return false;
        }
        return true;
    })) << "the first two terminals have gone";
    const xcb_window_t late = xterm("late");
    ASSERT_LT(late, middle) << "the test needs the newer window to have the smaller id";
    activate(late);

    session->prefs->setWindowOrder(WindowOrder::created);
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    std::vector<uint32_t> order;
    for (const SwitchItem& it : ctl().items())
        if (it.window && (it.window->id == late || it.window->id == middle))
            order.push_back(it.window->id);
    EXPECT_EQ(order, (std::vector<uint32_t>{late, middle})) << "newest first";
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}
