// The Shortcuts pane: the switcher's shortcuts (record, scope, add,
// remove, the rival switcher warning), what happens around a switch, the
// trackpad swipe, and the keys that work while the switcher is open. Every
// control writes straight into the settings; the application re-registers
// its hot keys from there.
#pragma once

#include "settings/BehaviorSection.h"
#include "settings/OpenSwitcherKeys.h"
#include "settings/PaneKit.h"
#include "settings/ShortcutFields.h"
#include "settings/TrackpadSection.h"

#include <QWidget>

namespace bq {

class Input;
class NotificationCenter;
class Preferences;
class SettingsRow;
class ShortcutHealth;

class ShortcutsPane : public QWidget {
public:
    // `input`: this application's keyboard, for recording. `health`: may be
    // null (no taken notices, no rival warning).
    // `notices` (may be null) hears when a recording turns the shortcuts off and on.
    ShortcutsPane(Preferences& prefs, Input& input, NotificationCenter* notices, ShortcutHealth* health,
                  QWidget* parent = nullptr);
    void refresh();

    const std::vector<ShortcutRow*>& rows() const { return shortcuts_->rows(); }
    QAbstractButton* addButton() const { return shortcuts_->addButton(); }
    void addShortcut() { shortcuts_->addShortcut(); }
    void removeShortcut(QUuid id) { shortcuts_->removeShortcut(id); }
    SettingsSection* shortcutsSection() const { return shortcuts_->section(); }
    Callout* rivalCallout() const { return shortcuts_->rivalCallout(); }
    QAbstractButton* quitButton() const { return shortcuts_->quitButton(); }
    SettingsRow* delayRow() const { return behavior_->delayRow(); }
    QLabel* delayReadout() const { return behavior_->delayReadout(); }
    // Moves the show-delay slider as a drag would.
    void dragDelay(double seconds) { behavior_->dragDelay(seconds); }
    ToggleRow* hoverRow() const { return behavior_->hoverRow(); }
    TrackpadSection* trackpad() const { return trackpad_; }
    QWidget* gestureConflict() const { return trackpad_->gestureConflict(); }
    ToggleRow* swipeRow() const { return trackpad_->swipeRow(); }
    std::vector<QWidget*> swipeDetailRows() const { return trackpad_->swipeDetailRows(); }
    KeyList* keyList() const { return openSwitcher_->keyList(); }
    ActionKeysCard* actionKeys() const { return openSwitcher_->actionKeys(); }

private:
    Preferences& prefs_;
    TurnLater later_;
    ShortcutsSection* shortcuts_;
    BehaviorSection* behavior_;
    TrackpadSection* trackpad_;
    OpenSwitcherSection* openSwitcher_;
};

} // namespace bq
