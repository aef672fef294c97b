// The Access & Privacy pane: the two permissions the switcher uses and
// whether each is granted (on X11 the desktop grants both to every
// program), when window previews are taken, and what the program never does.
#pragma once

#include "settings/PaneKit.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

namespace bq {

class AccessStatus;
class Pill;
class PickerRow;
class Preferences;
class RowText;
class SettingsRow;
class SettingsSection;
class ToggleRow;
struct PaneServices;

class PermissionRow : public QWidget {
public:
    PermissionRow(const QString& symbol, QColor tint, const QString& title, const QString& detail,
                  bool required, std::function<void()> allow, QWidget* parent = nullptr);
    void setGranted(bool granted);
    bool granted() const { return granted_; }
    PaneButton* allowButton() const { return allow_; }
    Pill* allowedPill() const { return pill_; }

private:
    bool granted_ = false;
    PaneButton* allow_;
    Pill* pill_;
};

class PermissionsPane : public QWidget {
public:
    PermissionsPane(Preferences& prefs, AccessStatus& access, const PaneServices& services,
                    QWidget* parent = nullptr);
    void refresh();

    PermissionRow* accessibilityRow() const { return accessibility_; }
    PermissionRow* screenRecordingRow() const { return screen_; }
    PaneButton* relaunchButton() const { return relaunch_; }
    SettingsSection* accessSection() const { return accessSection_; }
    PickerRow* capturePicker() const { return capture_; }
    ToggleRow* livePreviewRow() const { return live_; }
    SettingsRow* idleRow() const { return idle_; }
    SettingsRow* onlineRow() const { return online_; }

private:
    Preferences& prefs_;
    AccessStatus& access_;
    PermissionRow* accessibility_;
    PermissionRow* screen_;
    PaneButton* relaunch_;
    QWidget* relaunchHint_;
    SettingsSection* accessSection_;
    PickerRow* capture_;
    ToggleRow* live_;
    SettingsRow* idle_;
    SettingsRow* online_;
    TurnLater later_;
};

} // namespace bq
