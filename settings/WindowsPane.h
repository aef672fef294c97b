// The Windows pane: which windows and items the switcher lists and in what
// order, on which display it opens, private browsing windows, and the app
// exceptions; above them a notice when a permission is missing. Every
// control writes straight into the settings.
#pragma once

#include "preferences/SettingEnums.h"
#include "settings/PaneKit.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace bq {

class AccessStatus;
class Callout;
class HiddenAppsSection;
class PaneButton;
class PickerRow;
class Preferences;
class SettingsRow;
class ToggleRow;
struct PaneServices;

class WindowsPane : public QWidget {
public:
    WindowsPane(Preferences& prefs, AccessStatus& access, std::function<void()> openPermissions,
                const PaneServices& services, QWidget* parent = nullptr);

    // The line under each row, from the current value.
    static QString orderDetail(WindowOrder value);
    static QString fullScreenDetail(WindowPlacement value);
    static QString minimizedDetail(WindowPlacement value);
    static QString hiddenAppsDetail(WindowPlacement value);
    static QString screenDetail(ScreenChoice value);
    static QString screenFilterDetail(ScreenFilter value);
    static QString tabsDetail(ExtraItems value);
    static QString recentAppsDetail(ExtraItems value);
    static QString privateWindowsDetail(PrivateWindows value);

    void refresh();

    // For tests and pictures.
    Callout* notice() const { return notice_; }
    PaneButton* noticeButton() const { return noticeButton_; }
    HiddenAppsSection* exceptions() const { return exceptions_; }
    PickerRow* picker(const QString& title) const;
    ToggleRow* toggle(const QString& title) const;

private:
    void refreshNotice();

    Preferences& prefs_;
    AccessStatus& access_;
    std::function<void()> openPermissions_;
    QWidget* noticeBox_;
    Callout* notice_ = nullptr;
    PaneButton* noticeButton_ = nullptr;
    int noticeState_ = -1;
    std::map<QString, PickerRow*> pickers_;
    std::map<QString, ToggleRow*> toggles_;
    std::vector<std::function<void()>> details_;
    HiddenAppsSection* exceptions_;
    TurnLater later_;
};

} // namespace bq
