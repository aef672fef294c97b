// A desktop that binds some trackpad swipes itself: tests say what each
// finger count and axis is used for; anything not set is free.
#pragma once

#include "platform/TrackpadSettings.h"

#include <map>
#include <utility>

namespace bq::sim {

class SimTrackpadSettings : public TrackpadSettings {
public:
    SystemUse systemUse(int fingers, bool vertical) override;

    // (fingers, vertical) → use; 4 fingers or 3 (any other count).
    std::map<std::pair<int, bool>, SystemUse> uses;
    void set(int fingers, bool vertical, SystemUse use) { uses[{fingers, vertical}] = use; }
    int queries = 0;
};

} // namespace bq::sim
