// The settings window's one view: a sidebar (the app with a live status
// line, the five panes, and a "Try It" button that runs the switcher's
// demonstration) beside the selected pane.
#pragma once

#include "platform/Dispatch.h"
#include "preferences/SettingRecords.h"
#include "settings/PaneServices.h"
#include "settings/SettingsPane.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;

namespace bq {

class Preferences;
class PreviewModel;
class KeyCap;

// The header's status line: "Needs Accessibility", "On · Alt+Tab" or "On".
QString sidebarStatus(const std::optional<ShortcutConfig>& shortcut, bool ready);

class SidebarHeader : public QAbstractButton {
public:
    SidebarHeader(QWidget* parent = nullptr);
    void setState(const std::optional<ShortcutConfig>& shortcut, bool ready);
    bool ready() const { return ready_; }
    QString status() const;
    std::function<void()> fix;
    QSize sizeHint() const override { return {178, 44}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<ShortcutConfig> shortcut_;
    bool ready_ = false;
};

class TryItButton : public QWidget {
public:
    TryItButton(QWidget* parent = nullptr);
    void setShortcut(const std::optional<ShortcutConfig>& shortcut);
    QAbstractButton* button() const { return button_; }
    // The "or press" line; hidden without a shortcut.
    QWidget* hint() const { return hint_; }
    std::function<void()> action;

private:
    QAbstractButton* button_;
    QWidget* hint_;
    KeyCap* modifiers_;
    KeyCap* key_;
};

// One pane in the sidebar list.
class SidebarRow : public QAbstractButton {
public:
    SidebarRow(SettingsPane pane, QWidget* parent = nullptr);
    SettingsPane pane() const { return pane_; }
    void setAttention(bool attention);
    bool attention() const { return attention_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SettingsPane pane_;
    bool attention_ = false;
};

class SettingsRootView : public QWidget {
public:
    // Builds the pane views; the default shows each pane's page header.
    using PaneMaker = std::function<QWidget*(SettingsPane, SettingsRootView&)>;

    SettingsRootView(Preferences& prefs, PreviewModel& preview, std::unique_ptr<AccessStatus> access,
                     std::function<void()> onPreview, PaneServices services = {}, int height = 660,
                     QWidget* parent = nullptr);
    ~SettingsRootView() override;

    static constexpr int width = 820;
    static constexpr int sidebarWidth = 214;

    std::optional<SettingsPane> pane() const { return pane_; }
    void selectPane(SettingsPane pane);
    // Selects the requested pane, if any, and clears the request.
    void takeRequestedPane();

    AccessStatus& access() const { return *access_; }
    PreviewModel& preview() const { return preview_; }
    Preferences& prefs() const { return prefs_; }
    const PaneServices& services() const { return services_; }
    SidebarHeader* header() const { return header_; }
    TryItButton* tryIt() const { return tryIt_; }
    SidebarRow* row(SettingsPane pane) const;
    QWidget* currentPaneView() const;
    // The one-second permission refresh runs while the preview shows.
    bool refreshing() const { return refresh_.pending(); }
    static PaneMaker& paneMaker();

protected:
    void showEvent(QShowEvent*) override;

private:
    void refreshHeader();
    void showingChanged(bool showing);
    void refreshTick();

    Preferences& prefs_;
    PreviewModel& preview_;
    std::unique_ptr<AccessStatus> access_;
    PaneServices services_;
    std::optional<SettingsPane> pane_ = SettingsPane::appearance;
    SidebarHeader* header_;
    TryItButton* tryIt_;
    std::map<SettingsPane, SidebarRow*> rows_;
    QStackedWidget* detail_;
    std::map<SettingsPane, QPointer<QWidget>> views_;
    Cancellable refresh_;
    bool appeared_ = false;
};

} // namespace bq
