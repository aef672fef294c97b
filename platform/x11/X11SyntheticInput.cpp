/*
 * Opens an X connection, checks once that XTEST answers, and then turns key and pointer calls into
 * fake input requests on it. If the constructor cannot finish, usable_ stays false and later calls
 * send nothing. Keys wait for the server's verdict, while pointer moves are flushed without one.
 */
#include "platform/x11/X11SyntheticInput.h"

#include "platform/x11/X11KeyCodes.h"

#include <xcb/xtest.h>

#include <cmath>
#include <cstdlib>

namespace bq::x11 {

X11SyntheticInput::X11SyntheticInput() {
    conn_ = xcb_connect(nullptr, nullptr);
    // xcb_connect hands back an object even on failure, so only the error state tells, and the
    // destructor still has to release it.
    if (xcb_connection_has_error(conn_))
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    xcb_test_get_version_reply_t* version =
        xcb_test_get_version_reply(conn_, xcb_test_get_version(conn_, 2, 2), nullptr);
    usable_ = version != nullptr;
    std::free(version);
}

X11SyntheticInput::~X11SyntheticInput() {
    if (conn_)
        xcb_disconnect(conn_);
}

bool X11SyntheticInput::key(uint32_t keyCode, bool down) {
    const std::optional<xcb_keycode_t> x = xKeyCode(keyCode);
    if (!usable_ || !x)
        return false;
    xcb_void_cookie_t sent = xcb_test_fake_input_checked(conn_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, *x,
                                                         XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Waits for the server to handle the request; no error means it was accepted.
    xcb_generic_error_t* error = xcb_request_check(conn_, sent);
    std::free(error);
    return error == nullptr;
}

void X11SyntheticInput::movePointer(QPointF root) {
    if (!usable_)
        return;
    // Detail 0 makes the position absolute on root_.
    xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(std::lround(root.x())),
                        int16_t(std::lround(root.y())), 0);
    xcb_flush(conn_);
}

} // namespace bq::x11
