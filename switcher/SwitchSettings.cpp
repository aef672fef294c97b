/*
 * Copies the preferences into a plain struct, field by field, so the result keeps no link to the
 * Preferences object.
 */
#include "switcher/SwitchSettings.h"

#include "platform/DesktopLook.h"
#include "preferences/Preferences.h"

namespace bq {

// A field added to the struct but not copied here keeps its default whatever the user chose:
// showDelay, for example, would stay at 0.06.
SwitchSettings SwitchSettings::read(const Preferences& p) {
    SwitchSettings s;
    s.layout = p.layout();
    s.style = p.style();
    s.prefersDark = p.prefersDark();
    s.showAppIcons = p.showAppIcons();
    s.showBadges = p.showBadges();
    s.showLastUsed = p.showLastUsed();
    s.releaseAction = p.releaseAction();
    s.showDelay = p.showDelay();
    s.allSpaces = p.allSpaces();
    s.minimizedWindows = p.minimizedWindows();
    s.hiddenWindows = p.hiddenWindows();
    s.fullScreenWindows = p.fullScreenWindows();
    s.windowOrder = p.windowOrder();
    s.windowlessApps = p.windowlessApps();
    s.selectOnHover = p.selectOnHover();
    s.screenChoice = p.screenChoice();
    s.screenFilter = p.screenFilter();
    s.actionKeys = p.actionKeys();
    s.vimKeys = p.vimKeys();
    s.dockBadges = p.dockBadges();
    s.titleContent = p.titleContent();
    s.titleCut = p.titleCut();
    s.animations = p.animations();
    // Comes from the desktop, not from `p`, and leaves `animations` as the user set it, so code
    // that honours both has to test both.
    s.reduceMotion = DesktopLook::reducesMotion();
    s.excludedApps = p.excludedApps();
    s.tabs = p.tabs();
    s.recentApps = p.recentApps();
    s.livePreview = p.livePreview();
    s.capturePolicy = p.capturePolicy();
    s.privateWindows = p.privateWindows();
    return s;
}

} // namespace bq
