// A window storm: a client maps 300 windows at once. The switcher keeps up:
// a held Alt+Tab right after the storm shows the panel with every window,
// and the release gives the keyboard back (another client can grab it).
// Window churn: a client opens a window (focused by the window manager),
// closes it, opens the next, every 100 to 300 ms; every held switch still
// shows its panel and every release commits and gives the keyboard back.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace bq;
using namespace bq::xtest;

namespace {

constexpr int stormSize = 300;
constexpr int churnSwitches = 100;

bool keyboardGrabbable(XDesktop& desk) {
    xcb_connection_t* c = desk.conn();
    auto* r = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, desk.root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool ok = r && r->status == XCB_GRAB_STATUS_SUCCESS;
    free(r);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return ok;
}

} // namespace

TEST(Storm, HeldSwitchAfterThreeHundredWindowsShowsThemAndReleasesTheKeyboard) {
    XDesktop desk;
    ASSERT_TRUE(desk.startXterm(QStringLiteral("before the storm")));
    SwitchSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.registerShortcuts());
    SwitcherController& ctl = *session.controller;

    ASSERT_TRUE(
        desk.start(QStringLiteral(BQ_XCLIENT), {QStringLiteral("--count"), QString::number(stormSize),
                                                QStringLiteral("--prefix"), QStringLiteral("storm")}));
    ASSERT_TRUE(spinUntil([&] { return desk.clientList().size() >= size_t(stormSize) + 1; }, 60))
        << "the window manager manages the storm";

    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    EXPECT_TRUE(spinUntil([&] { return ctl.isVisible() && ctl.panel()->isOrderedIn(); }));
    const auto storm = std::count_if(ctl.items().begin(), ctl.items().end(), [](const SwitchItem& it) {
        return it.window && it.window->title.startsWith(QLatin1String("storm "));
    });
    EXPECT_EQ(storm, stormSize) << "every window of the storm is listed";

    ASSERT_TRUE(xdotoolAsync({"keyup", "alt"}));
    EXPECT_TRUE(spinUntil([&] { return !ctl.isActive(); }));
    EXPECT_TRUE(spinUntil([&] { return keyboardGrabbable(desk); })) << "the switcher let the keyboard go";
}

TEST(Storm, WindowsComingAndGoingNeverLoseAHeldSwitch) {
    XDesktop desk;
    ASSERT_TRUE(desk.startXterm(QStringLiteral("steady one")));
    ASSERT_TRUE(desk.startXterm(QStringLiteral("steady two")));
    SwitchSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.registerShortcuts());
    SwitcherController& ctl = *session.controller;
    const int64_t churn = desk.start(QStringLiteral(BQ_XCLIENT),
                                     {QStringLiteral("--churn"), QStringLiteral("100"), QStringLiteral("300"),
                                      QStringLiteral("--prefix"), QStringLiteral("churn")});
    ASSERT_TRUE(churn);
    ASSERT_TRUE(desk.waitForWindowOf(churn)) << "the churning client maps its first window";

    for (int i = 0; i < churnSwitches && !HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message() << "held switch " << i + 1);
        ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
        EXPECT_TRUE(spinUntil([&] { return ctl.isVisible() && ctl.panel()->isOrderedIn(); }, 5))
            << "the panel shows within 5 s; last end: " << endReasonName(ctl.lastEndReason());
        ASSERT_TRUE(xdotoolAsync({"keyup", "alt"}));
        EXPECT_TRUE(spinUntil([&] { return !ctl.isActive(); }, 5)) << "the release ends the switch";
        EXPECT_EQ(ctl.lastEndReason(), EndReason::committed);
        EXPECT_FALSE(ctl.panel()->isOrderedIn());
        EXPECT_TRUE(spinUntil([&] { return keyboardGrabbable(desk); }, 2))
            << "the switcher let the keyboard go";
    }
}
