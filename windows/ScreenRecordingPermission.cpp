/*
 * Keeps the last screen capture answer with the time it was read, and treats a denial like a
 * grant, so both are asked again once they reach maxAge.
 */
#include "windows/ScreenRecordingPermission.h"

#include "platform/Dispatch.h"
#include "platform/Permissions.h"

namespace bq {

namespace {
ScreenRecordingPermission* sharedPermission = nullptr;
}

ScreenRecordingPermission::ScreenRecordingPermission(Permissions& permissions) : permissions_(permissions) {}

bool ScreenRecordingPermission::screenCaptureAllowed() {
    double now = Dispatch::time();
    // After a read at 10.0 s, a call at 12.9 s gets the stored answer and one at 13.0 s asks
    // again.
    if (answer_ == Answer::none || now - readAt_ >= maxAge) {
        answer_ = permissions_.preflightScreenCapture() ? Answer::granted : Answer::denied;
        readAt_ = now;
    }
    return answer_ == Answer::granted;
}

ScreenRecordingPermission* ScreenRecordingPermission::shared() {
    return sharedPermission;
}
void ScreenRecordingPermission::setShared(ScreenRecordingPermission* p) {
    sharedPermission = p;
}

} // namespace bq
