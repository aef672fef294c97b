// The X11 desktop keeps no trackpad gesture settings of its own and uses no
// multi-finger swipe: every swipe is free for the switcher.
#pragma once

#include "platform/TrackpadSettings.h"

namespace bq {

class LinuxTrackpadSettings : public TrackpadSettings {
public:
    SystemUse systemUse(int fingers, bool vertical) override;
};

} // namespace bq
