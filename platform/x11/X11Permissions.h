// X11 has no per-app grants: both are always granted.
#pragma once

#include "platform/Permissions.h"

namespace bq::x11 {

class X11Permissions : public Permissions {
public:
    bool preflightScreenCapture() override { return true; }
    bool requestScreenCapture() override { return true; }
    bool accessibilityTrusted() override { return true; }
    bool requestAccessibility(bool) override { return true; }
};

} // namespace bq::x11
