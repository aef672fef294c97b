// Synthetic keys and pointer moves for the developer jobs, through the X
// server's XTEST extension on a connection of their own: the server treats
// them as a user's input (grabs, the modifier state, the window manager).
#pragma once

#include "platform/SyntheticInput.h"

#include <xcb/xcb.h>

namespace bq::x11 {

class X11SyntheticInput : public SyntheticInput {
public:
    X11SyntheticInput();
    ~X11SyntheticInput() override;
    bool key(uint32_t keyCode, bool down) override;
    void movePointer(QPointF root) override;

private:
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    bool usable_ = false;
};

} // namespace bq::x11
