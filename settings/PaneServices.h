// What the Shortcuts, Windows, Access & Privacy and General panes need from
// the running application beyond the settings: the keyboard for recording,
// the login item, the running apps, and the actions that leave the pane
// (the permission guide, the tour, a relaunch, the updater). The application
// fills one at start and hands it to the settings window; tests fill their
// own. A missing facility is null and the pane does without it.
#pragma once

#include "platform/AppIdentity.h"
#include "platform/Defaults.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bq {

class Input;
class LoginItem;
class NotificationCenter;
class ShortcutHealth;
class Workspace;

enum class PermissionKind { accessibility, screenRecording };

// The update checker as the General pane sees it. An unconfigured build
// (no feed or no signing key) never checks.
struct UpdateChecks {
    bool configured = false;
    std::function<bool()> checksAutomatically;
    std::function<void(bool)> setChecksAutomatically;
    std::function<bool()> canCheck;
    std::function<void()> checkNow;
    // Runs `changed` (while `context` lives) whenever canCheck or the
    // automatic-checks choice changes.
    std::function<void(QObject* context, std::function<void()> changed)> observe;
};

struct PaneServices {
    Input* input = nullptr;
    ShortcutHealth* health = nullptr; // null: no taken notices, no rival warning
    // Hears shortcut recordings and asks for the tour; null: nobody does.
    NotificationCenter* notifications = nullptr;
    LoginItem* loginItem = nullptr;
    Workspace* workspace = nullptr;
    Defaults* defaults = nullptr; // the language override; null: Defaults::standard()
    // Folders searched for desktop entries ("…/applications"); empty: the XDG ones.
    QStringList applicationDirs;
    // Reads one desktop entry as the desktop does.
    DesktopEntryIndex::Reader readEntry = readDesktopEntry;
    // Starts the guided grant of the first missing kind; X11 has none to guide.
    std::function<void(std::vector<PermissionKind>)> startGuide;
    // Restarts straight into the settings window.
    std::function<void()> relaunch;
    // Desktop files the user picked to add as exceptions; empty on cancel.
    std::function<QStringList()> chooseApplications;
    // Asks before a destructive action; true to go ahead.
    std::function<bool(const QString& title, const QString& message, const QString& action)> confirm;
    // The executable of this program, for "Copy Path".
    std::function<QString()> executablePath;
    UpdateChecks updates;

    Defaults& languageDefaults() const { return defaults ? *defaults : Defaults::standard(); }
};

} // namespace bq
