// The settings one switch runs by, and the desktop's motion setting, read once
// when it opens: a change meanwhile reaches the next switch, never half of this one.
#pragma once

#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"

#include <QStringList>

namespace bq {

class Preferences;

struct SwitchSettings {
    LayoutStyle layout = LayoutStyle::row;
    StyleParameters style;
    bool prefersDark = true;
    bool showAppIcons = true, showBadges = true, showLastUsed = false;
    ReleaseAction releaseAction = ReleaseAction::switchWindow;
    double showDelay = 0.06;
    bool allSpaces = true;
    WindowPlacement minimizedWindows = WindowPlacement::show;
    WindowPlacement hiddenWindows = WindowPlacement::show;
    WindowPlacement fullScreenWindows = WindowPlacement::show;
    WindowOrder windowOrder = WindowOrder::recent;
    bool windowlessApps = false;
    bool selectOnHover = false;
    ScreenChoice screenChoice = ScreenChoice::pointer;
    ScreenFilter screenFilter = ScreenFilter::all;
    ActionKeys actionKeys;
    bool vimKeys = false;
    bool dockBadges = false;
    TitleContent titleContent = TitleContent::both;
    TitleCut titleCut = TitleCut::middle;
    bool animations = true;
    // The desktop asks for motion to be left out (its own setting, not ours).
    bool reduceMotion = false;
    QStringList excludedApps;
    ExtraItems tabs = ExtraItems::off;
    ExtraItems recentApps = ExtraItems::off;
    bool livePreview = true;
    CapturePolicy capturePolicy = CapturePolicy::whileOpen;
    PrivateWindows privateWindows = PrivateWindows::conceal;

    static SwitchSettings read(const Preferences& prefs);
};

} // namespace bq
