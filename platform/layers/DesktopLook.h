// The desktop's own look and motion preferences, as GTK and GNOME keep them:
// whether it prefers a dark look, and whether it asks for animations to be
// left out (Reduce Motion). Read once and kept for the process.
#pragma once

namespace bq::DesktopLook {

// GTK's settings.ini ("gtk-application-prefer-dark-theme", a theme name
// ending in "-dark"), else GNOME's "color-scheme" or "gtk-theme"; false when
// the desktop says nothing.
bool prefersDark();

// True when the desktop turns animations off: GTK's "gtk-enable-animations"
// false in settings.ini, else GNOME's "enable-animations" false; false when
// the desktop says nothing.
bool reducesMotion();

} // namespace bq::DesktopLook
