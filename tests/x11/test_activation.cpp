// One switch, one activation: the requests a switch sends to the window
// manager, seen on the root as a second client sees them (the manager holds
// the redirect; requests are also delivered to substructure listeners).
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace bq;
using namespace bq::xtest;

namespace {

// The _NET_ACTIVE_WINDOW requests sent to the root, by target window.
class ActivationListener {
public:
    ActivationListener() : conn_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const char* name = "_NET_ACTIVE_WINDOW";
        auto* r =
            xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(strlen(name)), name), nullptr);
        atom_ = r ? r->atom : 0;
        free(r);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }
    ~ActivationListener() { xcb_disconnect(conn_); }

    // Everything that has arrived so far (a round trip makes "so far" exact).
    const std::vector<xcb_window_t>& requests() {
        free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        while (xcb_generic_event_t* ev = xcb_poll_for_event(conn_)) {
            if ((ev->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(ev);
                if (m->type == atom_)
                    requests_.push_back(m->window);
            }
            free(ev);
        }
        return requests_;
    }
    void clear() {
        requests();
        requests_.clear();
    }

private:
    xcb_connection_t* conn_;
    xcb_window_t root_ = 0;
    xcb_atom_t atom_ = 0;
    std::vector<xcb_window_t> requests_;
};

} // namespace

TEST(Activation, AHeldSwitchSendsOneRequestAndALaterSwitchNothingOfTheEarlier) {
    XDesktop desk;
    auto one = desk.startXterm(QStringLiteral("activation one"));
    auto two = desk.startXterm(QStringLiteral("activation two"));
    ASSERT_TRUE(one && two);
    for (xcb_window_t w : {*one, *two}) {
        desk.activate(w);
        ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == w; }));
    }
    SwitchSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.registerShortcuts());
    SwitcherController& ctl = *session.controller;
    ActivationListener listener;
    listener.clear();

    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl.isVisible(); })) << "the panel shows";
    ASSERT_TRUE(xdotoolAsync({"keyup", "alt"}));
    ASSERT_TRUE(spinUntil([&] { return desk.activeWindow() == *one; })) << "the switch brings 'one' forward";
    ASSERT_TRUE(session.settleTimers());
    EXPECT_EQ(listener.requests(), std::vector<xcb_window_t>{*one});

    // Two quick switches: one request each, the earlier's never after the later's.
    listener.clear();
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    ASSERT_TRUE(spinUntil([&] { return !ctl.isActive() && desk.activeWindow() == *two; }));
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    ASSERT_TRUE(spinUntil([&] { return !ctl.isActive() && desk.activeWindow() == *one; }));
    ASSERT_TRUE(session.settleTimers());
    EXPECT_EQ(listener.requests(), (std::vector<xcb_window_t>{*two, *one}));
    EXPECT_EQ(desk.activeWindow(), *one);
}
