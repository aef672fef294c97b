/*
 * Answers from the desktop's grant flags and counts the requests; asking never changes a grant.
 */
#include "platform/sim/SimPermissions.h"

#include "platform/sim/SimDesktopState.h"

namespace bq::sim {

bool SimPermissions::preflightScreenCapture() {
    desk_.screenCapturePreflights++;
    return desk_.screenRecordingGranted;
}

bool SimPermissions::requestScreenCapture() {
    screenCaptureRequests++;
    return desk_.screenRecordingGranted;
}

bool SimPermissions::accessibilityTrusted() {
    return desk_.accessibilityTrusted;
}

bool SimPermissions::requestAccessibility(bool prompt) {
    // Only calls that would show a prompt are counted; the answer is the same either way.
    if (prompt)
        accessibilityPrompts++;
    return desk_.accessibilityTrusted;
}

} // namespace bq::sim
