// The process-wide Screen Recording answer: read from the system at most
// every 3 seconds, so frequent checks stay cheap while a grant or a
// revocation is still seen soon. Main thread only.
#pragma once

namespace bq {

class Permissions;

class ScreenRecordingPermission {
public:
    enum class Answer { none, denied, granted };
    static constexpr double maxAge = 3.0; // seconds

    explicit ScreenRecordingPermission(Permissions& permissions);

    // The cached answer; asks the system when none is known or the last
    // read is 3 s old or more (time from Dispatch::time()).
    bool screenCaptureAllowed();
    Answer answer() const { return answer_; }

    // The instance every check in this process goes through (installed by
    // whoever creates the platform; null before).
    static ScreenRecordingPermission* shared();
    static void setShared(ScreenRecordingPermission* p);

private:
    Permissions& permissions_;
    Answer answer_ = Answer::none;
    double readAt_ = 0;
};

} // namespace bq
