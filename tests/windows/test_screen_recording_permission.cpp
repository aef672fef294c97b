// The Screen Recording answer is read at most every 3 seconds.
#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"
#include "windows/ScreenRecordingPermission.h"

#include <gtest/gtest.h>

using namespace bq;

TEST(ScreenRecordingPermission, ReusesTheAnswerUntilItIsThreeSecondsOld) {
    VirtualDispatch clock;
    // Installed before the cache exists. Time then moves only through advance(), which makes the
    // ages below exact.
    ScopedDispatch scope(clock);
    sim::SimDesktop desk;
    ScreenRecordingPermission cache(desk.permissions);

    // Asking for the answer does not read it: it stays `none` until screenCaptureAllowed(), and
    // the count is 1 after both calls.
    EXPECT_EQ(cache.answer(), ScreenRecordingPermission::Answer::none);
    EXPECT_TRUE(cache.screenCaptureAllowed());
    EXPECT_EQ(desk.screenCapturePreflights, 1);

    desk.screenRecordingGranted = false; // revoked meanwhile
    clock.advance(2.9);
    EXPECT_TRUE(cache.screenCaptureAllowed());
    EXPECT_EQ(desk.screenCapturePreflights, 1);

    // 2.9 + 0.1 lands on the limit itself, and an answer exactly three seconds old is already read
    // again.
    clock.advance(0.1); // 3.0 s after the read
    EXPECT_FALSE(cache.screenCaptureAllowed());
    EXPECT_EQ(desk.screenCapturePreflights, 2);
    EXPECT_EQ(cache.answer(), ScreenRecordingPermission::Answer::denied);
}
