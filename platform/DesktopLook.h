// The desktop's own look and motion preferences: whether it prefers a dark
// look, and whether it asks for animations to be left out (Reduce Motion).
// Read afresh on each call (cheap: kept GSettings, the portal's last answer,
// two small files), so a switch opening or a window painting sees the
// desktop as it is now; watchChanges() tells when to look again.
#pragma once

#include <functional>

namespace bq::DesktopLook {

// The freedesktop portal's color-scheme (1 dark, 2 light), else GNOME's
// "color-scheme" (unless "default"), else GTK's settings.ini
// ("gtk-application-prefer-dark-theme", a theme name ending in "-dark"),
// else GNOME's "gtk-theme" name; false when the desktop says nothing.
bool prefersDark();

// True when the desktop turns animations off: GTK's "gtk-enable-animations"
// false in settings.ini, else GNOME's "enable-animations" false; false when
// the desktop says nothing.
bool reducesMotion();

// Calls `changed` on the main thread (from its event loop) after any of
// those sources changed. Start it on the main thread; it lasts for the
// process.
void watchChanges(std::function<void()> changed);

} // namespace bq::DesktopLook
