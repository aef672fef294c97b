// The desktop's own trackpad settings are the default of TrackpadSettings::current().
#include "platform/LinuxTrackpadSettings.h"

namespace bq {

namespace {
TrackpadSettings* installedSettings = nullptr;
} // namespace

TrackpadSettings& TrackpadSettings::current() {
    if (installedSettings)
        return *installedSettings;
    static LinuxTrackpadSettings desktop;
    return desktop;
}

void TrackpadSettings::install(TrackpadSettings* settings) {
    installedSettings = settings;
}

TrackpadSettings::SystemUse LinuxTrackpadSettings::systemUse(int, bool) {
    return SystemUse::none;
}

} // namespace bq
