// Windows that come and go while Alt+Tab is held: a client opens a window
// (focused by the window manager), closes it, opens the next, every 100 to
// 300 ms. Every held switch of the running switcher still maps its panel,
// and every release takes the panel away and gives the keyboard back.
#include "support/XDesktop.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace bq::xtest;

namespace {

constexpr int kHeldSwitches = 100;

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

// Mapped override-redirect windows of a process: the switcher's panel.
int mappedPanels(XDesktop& desk, int64_t pid) {
    xcb_connection_t* c = desk.conn();
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, desk.root()), nullptr);
    if (!tree)
        return 0;
    int n = 0;
    xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto* attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        const bool panel = attrs && attrs->override_redirect && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attrs);
        if (panel && desk.windowPID(kids[i]) == uint32_t(pid))
            ++n;
    }
    free(tree);
    return n;
}

} // namespace

TEST(Churn, EveryHeldSwitchMapsItsPanelAndEveryReleaseFreesTheKeyboard) {
    XDesktop desk;
    ASSERT_TRUE(desk.startXterm(QStringLiteral("steady one")));
    ASSERT_TRUE(desk.startXterm(QStringLiteral("steady two")));
    const int64_t app = desk.start(qEnvironmentVariable("BQ_BINARY"), {});
    ASSERT_TRUE(app);
    const QString status = qEnvironmentVariable("XDG_CACHE_HOME") + "/app.brisquander/shortcuts.txt";
    ASSERT_TRUE(waitFor([&] { return QFile::exists(status); }, 10)) << "the switcher registers its shortcuts";
    const int64_t churn = desk.start(QStringLiteral(BQ_XCLIENT),
                                     {QStringLiteral("--churn"), QStringLiteral("100"), QStringLiteral("300"),
                                      QStringLiteral("--prefix"), QStringLiteral("churn")});
    ASSERT_TRUE(churn);
    ASSERT_TRUE(desk.waitForWindowOf(churn)) << "the churning client maps its first window";

    for (int i = 0; i < kHeldSwitches && !HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message() << "held switch " << i + 1);
        ASSERT_EQ(XDesktop::xdotool({"keydown", "alt", "key", "Tab"}).status, 0);
        EXPECT_TRUE(waitFor([&] { return mappedPanels(desk, app) == 1; }, 5))
            << "the panel is mapped within 5 s";
        ASSERT_EQ(XDesktop::xdotool({"keyup", "alt"}).status, 0);
        EXPECT_TRUE(waitFor([&] { return mappedPanels(desk, app) == 0; }, 5)) << "the release takes it away";
        EXPECT_TRUE(waitFor([&] { return keyboardGrabbable(desk); }, 2))
            << "the switcher let the keyboard go";
    }
}
