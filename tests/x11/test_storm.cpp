// A window storm: a client maps 300 windows at once. The switcher keeps up:
// a held Alt+Tab right after the storm shows the panel with every window,
// and the release gives the keyboard back (another client can grab it).
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace bq;
using namespace bq::xtest;

namespace {

constexpr int stormSize = 300;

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
