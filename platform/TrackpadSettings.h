// What the desktop itself does with a multi-finger trackpad swipe, so that
// the switcher's own swipe stands aside from desktop switching, page swiping,
// the overview or three-finger drag.
#pragma once

namespace bq {

class TrackpadSettings {
public:
    // What the desktop uses a swipe for.
    enum class SystemUse { none, desktops, pages, drag, overview };

    virtual ~TrackpadSettings() = default;

    // fingers: 3 or 4 (4 means four, anything else three); vertical: false
    // for sideways, true for up and down. Reads the settings on every call.
    virtual SystemUse systemUse(int fingers, bool vertical) = 0;

    // The desktop's own settings (on X11: no swipe is bound), unless a test
    // installed another; nullptr restores it.
    static TrackpadSettings& current();
    static void install(TrackpadSettings* settings);
};

} // namespace bq
