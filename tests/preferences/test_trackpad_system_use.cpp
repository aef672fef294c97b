// What the desktop does with a multi-finger swipe: the X11 desktop binds none.
#include "platform/LinuxTrackpadSettings.h"

#include <gtest/gtest.h>

using namespace bq;
using Use = TrackpadSettings::SystemUse;

TEST(TrackpadSystemUse, TheX11DesktopUsesNoSwipe) {
    LinuxTrackpadSettings desktop;
    for (int fingers : {3, 4})
        for (bool vertical : {false, true})
            EXPECT_EQ(desktop.systemUse(fingers, vertical), Use::none);
    EXPECT_EQ(TrackpadSettings::current().systemUse(3, false), Use::none);
}
