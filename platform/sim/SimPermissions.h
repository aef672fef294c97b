// The sim desktop's grants: the desktop's screenRecordingGranted and
// accessibilityTrusted flags, which tests flip.
#pragma once

#include "platform/Permissions.h"

namespace bq::sim {

class SimDesktop;

class SimPermissions : public Permissions {
public:
    explicit SimPermissions(SimDesktop& desk) : desk_(desk) {}

    bool preflightScreenCapture() override;
    bool requestScreenCapture() override;
    bool accessibilityTrusted() override;
    bool requestAccessibility(bool prompt) override;

    int accessibilityPrompts = 0;
    int screenCaptureRequests = 0;

private:
    SimDesktop& desk_;
};

} // namespace bq::sim
