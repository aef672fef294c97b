/*
 * Builds one page from four settings sections stacked in a column, and refreshes them together.
 * Signals from the settings and from the shortcut health only file a request with later_, whose
 * callback runs refresh() over all four sections.
 */
#include "settings/ShortcutsPane.h"

#include "preferences/Preferences.h"
#include "switcher/ShortcutHealth.h"

#include <QVBoxLayout>

namespace bq {

ShortcutsPane::ShortcutsPane(Preferences& prefs, Input& input, NotificationCenter* notices,
                             ShortcutHealth* health, QWidget* parent)
    : QWidget(parent), prefs_(prefs), later_(this, [this] { refresh(); }) {
    auto* content = new QWidget;
    QVBoxLayout* stack = sectionColumn(content);
    shortcuts_ = new ShortcutsSection(prefs, input, notices, health);
    behavior_ = new BehaviorSection(prefs);
    trackpad_ = new TrackpadSection(prefs);
    openSwitcher_ = new OpenSwitcherSection(prefs, input, notices);
    // The order in this list is the order on the page, top to bottom.
    for (QWidget* section : std::initializer_list<QWidget*>{shortcuts_, behavior_, trackpad_, openSwitcher_})
        stack->addWidget(section);
    // Takes up spare height, so the sections stay together at the top.
    stack->addStretch(1);

    fillWithPage(this, SettingsPane::shortcuts, content);

    // Settings signals come before the value is stored: show it a turn later.
    connect(&prefs_, &Preferences::objectWillChange, this, [this] { later_.request(); });
    // Without health, only settings changes request a refresh.
    if (health) {
        connect(health, &ShortcutHealth::rivalChanged, this, [this] { later_.request(); });
        connect(health, &ShortcutHealth::quittingChanged, this, [this] { later_.request(); });
        connect(health, &ShortcutHealth::blockedChanged, this, [this] { later_.request(); });
    }
    // Called directly, since no signal need have arrived yet.
    refresh();
}

// Dereferences all four section pointers, so the constructor must create them before anything can
// request a refresh.
void ShortcutsPane::refresh() {
    shortcuts_->refresh();
    behavior_->refresh();
    trackpad_->refresh();
    openSwitcher_->refresh();
}

} // namespace bq
