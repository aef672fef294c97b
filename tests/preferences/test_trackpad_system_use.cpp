// What the system does with a multi-finger swipe, read from its two trackpad
// preference domains; the X11 desktop answers that nothing uses any swipe.
#include "platform/LinuxTrackpadSettings.h"
#include "platform/sim/SimTrackpadSettings.h"

#include <gtest/gtest.h>

using namespace bq;
using Use = TrackpadSettings::SystemUse;

namespace {
const QString& builtIn = TrackpadSettings::builtInDomain;
const QString& bluetooth = TrackpadSettings::bluetoothDomain;
} // namespace

TEST(TrackpadSystemUse, AnswersFromBothDomains) {
    struct Setting {
        QString domain, key;
        QVariant value;
    };
    struct Case {
        const char* what;
        QList<Setting> settings;
        int fingers;
        bool vertical;
        Use expected;
    } cases[] = {
        {"nothing set, sideways", {}, 3, false, Use::desktops},
        {"nothing set, vertical", {}, 3, true, Use::missionControl},
        {"nothing set, four sideways", {}, 4, false, Use::desktops},
        {"0 built in, 1 bluetooth",
         {{builtIn, "TrackpadThreeFingerHorizSwipeGesture", 0},
          {bluetooth, "TrackpadThreeFingerHorizSwipeGesture", 1}},
         3,
         false,
         Use::pages},
        {"1 and 2: desktops win",
         {{builtIn, "TrackpadFourFingerHorizSwipeGesture", 1},
          {bluetooth, "TrackpadFourFingerHorizSwipeGesture", 2}},
         4,
         false,
         Use::desktops},
        {"0 sideways", {{builtIn, "TrackpadThreeFingerHorizSwipeGesture", 0}}, 3, false, Use::none},
        {"0 vertical in both",
         {{builtIn, "TrackpadThreeFingerVertSwipeGesture", 0},
          {bluetooth, "TrackpadThreeFingerVertSwipeGesture", 0}},
         3,
         true,
         Use::none},
        {"1 vertical is not the overview",
         {{builtIn, "TrackpadFourFingerVertSwipeGesture", 1}},
         4,
         true,
         Use::none},
        {"2 vertical", {{bluetooth, "TrackpadFourFingerVertSwipeGesture", 2}}, 4, true, Use::missionControl},
        {"drag owns every three-finger swipe",
         {{bluetooth, "TrackpadThreeFingerDrag", 1}, {builtIn, "TrackpadThreeFingerHorizSwipeGesture", 0}},
         3,
         false,
         Use::drag},
        {"drag, vertical", {{builtIn, "TrackpadThreeFingerDrag", 1}}, 3, true, Use::drag},
        {"drag leaves four fingers alone",
         {{builtIn, "TrackpadThreeFingerDrag", 1}, {builtIn, "TrackpadFourFingerHorizSwipeGesture", 0}},
         4,
         false,
         Use::none},
        {"fingers other than 4 read the three-finger keys",
         {{builtIn, "TrackpadThreeFingerHorizSwipeGesture", 1}},
         5,
         false,
         Use::pages},
        {"non-integers count as missing",
         {{builtIn, "TrackpadThreeFingerHorizSwipeGesture", QString("0")},
          {builtIn, "TrackpadThreeFingerDrag", 1.0}},
         3,
         false,
         Use::desktops},
    };
    for (const Case& c : cases) {
        sim::SimTrackpadSettings t;
        for (const Setting& s : c.settings)
            t.set(s.domain, s.key, s.value);
        EXPECT_EQ(t.systemUse(c.fingers, c.vertical), c.expected) << c.what;
    }
}

TEST(TrackpadSystemUse, TheX11DesktopUsesNoSwipe) {
    LinuxTrackpadSettings desktop;
    for (int fingers : {3, 4})
        for (bool vertical : {false, true})
            EXPECT_EQ(desktop.systemUse(fingers, vertical), Use::none);
    EXPECT_EQ(TrackpadSettings::current().systemUse(3, false), Use::none);
}
