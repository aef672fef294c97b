// The desktop's look and motion preferences as GTK and GNOME keep them: the
// freedesktop portal's color-scheme (over the session bus), GNOME's interface
// settings (GSettings, read by the desktop's own tool: X11DesktopSettings.h)
// and GTK's settings.ini. The state behind it (GNOME's settings as last read,
// the portal's last answer, the listeners) is the process's.
#pragma once

#include "platform/DesktopLook.h"

namespace bq::x11 {

class X11DesktopLook : public DesktopLookSource {
public:
    // Starts reading GNOME's settings (the first answers wait for it).
    X11DesktopLook();
    // The portal's color-scheme (1 dark, 2 light), else GTK_THEME, else
    // GNOME's "color-scheme" (unless "default"), else GTK's settings.ini
    // ("gtk-application-prefer-dark-theme", a theme name ending in "-dark"),
    // else GNOME's "gtk-theme" name; false when the desktop says nothing.
    bool prefersDark() override;
    // GTK's "gtk-enable-animations" false in settings.ini, else GNOME's
    // "enable-animations" false; false when the desktop says nothing.
    bool reducesMotion() override;
    void watchChanges(std::function<void()> changed) override;
};

} // namespace bq::x11
