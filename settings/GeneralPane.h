// The General pane: open at login, the tray icon, the interface language,
// updates, the tour, the command's path, resetting every setting, and a
// footer with the version.
#pragma once

#include "settings/PaneKit.h"

#include <QWidget>

class QComboBox;

namespace bq {

class Preferences;
class SettingsRow;
class ToggleRow;
struct PaneServices;
struct UpdateChecks;

// "Version %1" rows and the updates block, for this build or an updater.
class UpdatesSection : public QWidget {
public:
    UpdatesSection(QString version, const UpdateChecks& updates, QWidget* parent = nullptr);
    void refresh();
    ToggleRow* automatic() const { return automatic_; }
    PaneButton* checkNow() const { return checkNow_; }
    SettingsRow* versionRow() const { return version_; }

private:
    const UpdateChecks& updates_;
    ToggleRow* automatic_ = nullptr;
    PaneButton* checkNow_ = nullptr;
    SettingsRow* version_ = nullptr;
};

class GeneralPane : public QWidget {
public:
    GeneralPane(Preferences& prefs, const PaneServices& services, QWidget* parent = nullptr);

    // The application's version, else "dev".
    static QString version();
    // "Currently <language>": the localization in use.
    static QString languageSummary(const PaneServices& services);
    // The override the running process started with (empty: system); read once.
    static QString launchLanguage(const PaneServices& services);

    // Asks for the autostart entry to be written or removed, then shows what is on disk.
    void setLoginItem(bool on);
    void copyPath();
    void showTour();
    // Resets every setting once the user confirms.
    void askReset();
    void refresh();

    ToggleRow* loginRow() const { return login_; }
    ToggleRow* trayRow() const { return tray_; }
    QComboBox* languagePicker() const { return language_; }
    QWidget* restartRow() const { return restart_; }
    PaneButton* copyButton() const { return copy_; }
    PaneButton* resetButton() const { return reset_; }
    PaneButton* tourButton() const { return tour_; }
    UpdatesSection* updates() const { return updates_; }
    bool copied() const { return copied_; }
    bool launchAtLogin() const { return launchAtLogin_; }

private:
    void chooseLanguage(int index);
    void setCopied(bool on);

    Preferences& prefs_;
    const PaneServices& services_;
    bool launchAtLogin_ = false;
    bool copied_ = false;
    ToggleRow* login_;
    ToggleRow* tray_;
    QComboBox* language_;
    QString chosenLanguage_; // the stored override, empty for the system language
    QWidget* restart_;
    QWidget* restartDivider_;
    PaneButton* copy_;
    PaneButton* reset_;
    PaneButton* tour_;
    UpdatesSection* updates_;
    TurnLater later_;
};

} // namespace bq
