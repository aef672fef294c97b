// The "While the switcher is open" sections of the Shortcuts pane: the
// card of navigation keys, the card of window action keys (each a key
// field to record), and moving with H J K L.
#pragma once

#include "preferences/SettingRecords.h"
#include "settings/SettingsRows.h"
#include "switcher/ShortcutRecorder.h"

#include <QAbstractButton>
#include <QColor>
#include <QStringList>
#include <QWidget>

#include <map>
#include <optional>
#include <set>
#include <vector>

class QLabel;

namespace bq {

class Input;
class NotificationCenter;
class Preferences;
class RecordingGuard;
class ToggleRow;

// Keys that can never be a window action key.
const std::set<uint32_t>& reservedActionKeys();
// Whether `keyCode` may become `action`'s key.
std::optional<KeyRecorder::Problem> judgeActionKey(const ActionKeys& keys, ActionKeys::Action action,
                                                   uint32_t keyCode);

// A card of fixed key hints.
class KeyList : public QWidget {
public:
    struct Hint {
        QStringList keys;
        QString text;
    };
    KeyList(const QString& title, const QString& symbol, QColor tint, QWidget* parent = nullptr);
    void setHints(const std::vector<Hint>& hints);
    int rowCount() const { return int(rows_.size()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* body_;
    std::vector<QWidget*> rows_;
};
std::vector<KeyList::Hint> navigationHints(bool vimKeys);

class ActionKeyButton : public QAbstractButton {
public:
    ActionKeyButton(Input& input, NotificationCenter* notices, ActionKeys::Action action,
                    Binding<ActionKeys> keys, QWidget* parent = nullptr);
    ~ActionKeyButton() override;
    KeyRecorder& recorder() { return recorder_; }
    void toggleRecording();
    // The key cap text, or "Key?" / "In use" while recording.
    QString face() const;
    uint32_t key() const;
    void refresh();
    bool landed() const { return landed_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    KeyRecorder recorder_;
    RecordingGuard* guard_;
    ActionKeys::Action action_;
    Binding<ActionKeys> keys_;
    bool hovering_ = false;
    bool landed_ = false;
};

class ActionKeysCard : public QWidget {
public:
    ActionKeysCard(Input& input, NotificationCenter* notices, Binding<ActionKeys> keys,
                   QWidget* parent = nullptr);
    void refresh(bool vimKeys);
    ActionKeyButton* button(ActionKeys::Action action) const;
    // The "H J K L" clash line under an action, when shown.
    bool clashShown(ActionKeys::Action action) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Binding<ActionKeys> keys_;
    bool vimKeys_ = false;
    std::map<ActionKeys::Action, ActionKeyButton*> buttons_;
    std::map<ActionKeys::Action, QLabel*> clashes_;
};

class OpenSwitcherSection : public QWidget {
public:
    OpenSwitcherSection(Preferences& prefs, Input& input, NotificationCenter* notices,
                        QWidget* parent = nullptr);
    void refresh();
    KeyList* keyList() const { return keyList_; }
    ActionKeysCard* actionKeys() const { return actionCard_; }

private:
    Preferences& prefs_;
    KeyList* keyList_;
    ActionKeysCard* actionCard_;
    ToggleRow* vim_;
};

} // namespace bq
