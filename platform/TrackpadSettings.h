// What the desktop itself does with a multi-finger trackpad swipe, so that
// the switcher's own swipe stands aside from desktop switching, page swiping,
// the overview or three-finger drag.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace bq {

class TrackpadSettings {
public:
    // What the system uses a swipe for, in this order.
    enum class SystemUse { none, desktops, pages, drag, missionControl };

    virtual ~TrackpadSettings() = default;

    // fingers: 3 or 4 (4 means four, anything else three); vertical: false
    // for sideways, true for up and down. Reads the settings on every call.
    virtual SystemUse systemUse(int fingers, bool vertical) = 0;

    // The answer from the two trackpad preference domains of a system that
    // keeps them (built-in first, then Bluetooth): `read(domain, key)` gives
    // an integer value, or nothing when it is missing or not an integer.
    using IntReader = std::function<std::optional<int>(const QString& domain, const QString& key)>;
    static SystemUse fromDomains(const IntReader& read, int fingers, bool vertical);
    static const QString builtInDomain;
    static const QString bluetoothDomain;

    // The desktop's own settings (on X11: no system gestures), unless a test
    // installed another; nullptr restores it.
    static TrackpadSettings& current();
    static void install(TrackpadSettings* settings);
};

} // namespace bq
