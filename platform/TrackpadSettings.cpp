/*
 * Works out what a swipe is bound to by merging integer settings from two domains into one answer,
 * and keeps the process-wide settings object. current() returns the installed object, or else a
 * default built on first use whose systemUse() answers none for every swipe.
 */
#include "platform/TrackpadSettings.h"

#include "platform/LinuxTrackpadSettings.h"

#include <QList>

namespace bq {

const QString TrackpadSettings::builtInDomain = QStringLiteral("com.apple.AppleMultitouchTrackpad");
const QString TrackpadSettings::bluetoothDomain =
    QStringLiteral("com.apple.driver.AppleBluetoothMultitouch.trackpad");

namespace {
// Not owned: install() just stores the pointer, so the object must stay alive until it is replaced
// or cleared.
TrackpadSettings* installedSettings = nullptr;
} // namespace

TrackpadSettings::SystemUse TrackpadSettings::fromDomains(const IntReader& read, int fingers, bool vertical) {
    const QString domains[] = {builtInDomain, bluetoothDomain};
    const bool four = fingers == 4;
    // Drag wins over the swipe keys: a 1 in either domain returns before they are read.
    if (!four) {
        for (const QString& d : domains)
            if (read(d, QStringLiteral("TrackpadThreeFingerDrag")) == 1)
                return SystemUse::drag;
    }
    QString key;
    if (four)
        key = vertical ? QStringLiteral("TrackpadFourFingerVertSwipeGesture")
                       : QStringLiteral("TrackpadFourFingerHorizSwipeGesture");
    else
        key = vertical ? QStringLiteral("TrackpadThreeFingerVertSwipeGesture")
                       : QStringLiteral("TrackpadThreeFingerHorizSwipeGesture");
    // An unset domain adds nothing, so an empty list means neither has the key, unlike a stored 0.
    QList<int> values;
    for (const QString& d : domains)
        if (auto v = read(d, key))
            values.append(*v);
    if (vertical) {
        // The system default, when nothing is set, is the overview.
        if (values.isEmpty() || values.contains(2))
            return SystemUse::missionControl;
        return SystemUse::none;
    }
    // The system default, when nothing is set, is moving between desktops.
    if (values.isEmpty() || values.contains(2))
        return SystemUse::desktops;
    // Reached only without a 2: values 1 and 2 give desktops, 1 and 0 give pages.
    if (values.contains(1))
        return SystemUse::pages;
    return SystemUse::none;
}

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
