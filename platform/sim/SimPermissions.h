// The sim desktop's grants: the desktop's screenRecordingGranted and
// accessibilityTrusted flags, which tests flip.
#pragma once

#include "platform/Permissions.h"

namespace bq::sim {

class SimDesktopState;

class SimPermissions : public Permissions {
public:
    explicit SimPermissions(SimDesktopState& desk) : desk_(desk) {}

    bool preflightScreenCapture() override;
    bool requestScreenCapture() override;
    bool accessibilityTrusted() override;
    bool requestAccessibility(bool prompt) override;

    int accessibilityPrompts = 0;
    int screenCaptureRequests = 0;

private:
    SimDesktopState& desk_;
};

} // namespace bq::sim
