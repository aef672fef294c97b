// The App exceptions section of the Windows pane: one row per app in the
// two app lists with its rule and a remove button, an empty state that may
// suggest an app, and the "Add App" menu (apps that often need the keys,
// the running apps, and a chooser over the installed programs' desktop
// entries). It keeps nothing of its own: the lists live in the settings.
#pragma once

#include "settings/AppExceptions.h"
#include "settings/PaneKit.h"
#include "settings/SettingsRows.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QVBoxLayout;

namespace bq {

class PaneButton;
class Preferences;
class SegmentedControl;
class SettingsSection;
struct PaneServices;

// Desktop-file ids of the programs that often need the switcher's keys
// (virtual machines, remote desktops, screen sharing), in offer order.
const QStringList& keyHungryApps();
// The system's own screen-sharing client: offered in the menu, never as the
// empty state's suggestion.
inline const QString systemScreenSharing = QStringLiteral("org.gnome.Connections");

// What the section knows of the installed and running programs.
class AppCatalog {
public:
    explicit AppCatalog(const PaneServices& services);
    // The entry's Name, else the id itself.
    QString appName(const QString& appID) const;
    bool installed(const QString& appID) const;
    // The table's installed apps not yet in `exceptions`.
    QStringList suggestions(const QStringList& exceptions) const;
    // The empty state's suggestion.
    std::optional<QString> suggestion(const QStringList& exceptions) const;
    // Regular running apps other than this one, not in `exceptions`, once
    // each, sorted by name.
    QStringList runningApps(const QStringList& exceptions) const;
    // The rule each chosen desktop file gets, in order; broken files, files
    // without an application entry and apps already listed are skipped.
    std::vector<std::pair<QString, AppRule>> chosen(const QStringList& desktopFiles,
                                                    const QStringList& exceptions) const;
    const QStringList& applicationDirs() const { return dirs_; }
    const PaneServices& services() const { return services_; }

private:
    const PaneServices& services_;
    QStringList dirs_;
};

class AppRuleRow : public QWidget {
public:
    AppRuleRow(const QString& appID, const QString& name, Binding<AppRule> rule, std::function<void()> remove,
               QWidget* parent = nullptr);
    const QString& appID() const { return appID_; }
    SegmentedControl* segments() const { return segments_; }
    PaneButton* removeButton() const { return remove_; }
    QLabel* detailLabel() const { return detail_; }

private:
    QString appID_;
    Binding<AppRule> rule_;
    SegmentedControl* segments_;
    QLabel* detail_;
    PaneButton* remove_;
};

class HiddenAppsSection : public QWidget {
public:
    HiddenAppsSection(Preferences& prefs, const PaneServices& services, QWidget* parent = nullptr);
    // Shows the lists again (rows rebuilt only when the list changed).
    void refresh();

    // The Add App menu as it would open now.
    QMenu* buildMenu();
    // Runs the chooser and adds what was picked.
    void choose();

    const std::vector<AppRuleRow*>& rows() const { return rows_; }
    QWidget* emptyState() const { return empty_; }
    QLabel* emptyMessage() const { return emptyMessage_; }
    PaneButton* passKeysButton() const { return passKeys_; }
    PaneButton* addButton() const { return add_; }

private:
    void rebuild(const QStringList& list);

    Preferences& prefs_;
    AppCatalog catalog_;
    PaneButton* add_;
    QVBoxLayout* card_;
    QWidget* empty_ = nullptr;
    QLabel* emptyMessage_ = nullptr;
    PaneButton* passKeys_ = nullptr;
    std::vector<AppRuleRow*> rows_;
    std::vector<QWidget*> dividers_;
    QStringList shown_;
    bool built_ = false;
    QMenu* menu_ = nullptr;
};

} // namespace bq
