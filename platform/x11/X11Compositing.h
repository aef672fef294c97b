// A compositing manager on X11 owns the screen's _NET_WM_CM_S<n> selection.
#pragma once

#include "platform/Compositing.h"

#include <cstdint>

namespace bq::x11 {

class X11Connection;

class X11Compositing : public Compositing {
public:
    explicit X11Compositing(X11Connection& connection) : connection_(connection) {}
    // One round trip to the X server (two until the selection's atom exists).
    bool composited() override;

private:
    X11Connection& connection_;
    uint32_t selection_ = 0; // _NET_WM_CM_S<n>, once it exists
};

} // namespace bq::x11
