// The Shortcuts pane: the switcher's shortcuts (record, scope, add,
// remove, the rival switcher warning), what happens around a switch, the
// trackpad swipe, and the keys that work while the switcher is open. Every
// control writes straight into the settings; the application re-registers
// its hot keys from there.
#pragma once

#include "preferences/SettingRecords.h"
#include "settings/PaneKit.h"
#include "settings/SettingsRows.h"
#include "switcher/ShortcutRecorder.h"
#include "switcher/TrackpadGestures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QHBoxLayout;
class QSlider;

namespace bq {

class Callout;
class Input;
class KeyCap;
class PaneButton;
class PickerRow;
class Preferences;
class SettingsRow;
class SettingsSection;
class ShortcutHealth;
class ToggleRow;

struct KeyCombo {
    QList<ModifierKey> modifiers; // normalised
    uint32_t keyCode = 0;
    bool operator==(const KeyCombo&) const = default;
};
inline KeyCombo comboOf(const ShortcutConfig& s) {
    return {s.modifiers, s.keyCode};
}

// The combinations "Add Shortcut" offers, in order (eleven).
const std::vector<KeyCombo>& shortcutCandidates();
// The first candidate no shortcut has, as a new shortcut for this desktop.
std::optional<ShortcutConfig> nextFreeShortcut(const QList<ShortcutConfig>& shortcuts);
// At most this many shortcuts can be added to.
inline constexpr int addableShortcutLimit = 8;
QString shortcutsFooter(const QList<ShortcutConfig>& shortcuts);

// The refusal shake: horizontal offset for the animated refusal count.
double shakeOffset(double travel);
QString recorderPrompt(std::optional<KeyRecorder::Problem> problem, bool modifiersHeld);

QString showDelaySubtitle(double seconds);
QString showDelayReadout(double seconds);
// The stored delay for a slider position: hundredths, halves away from
// zero; none when that is the stored value already.
std::optional<double> roundedShowDelay(double position, double stored);

// Keys that can never be a window action key.
const std::set<uint32_t>& reservedActionKeys();
// Whether `keyCode` may become `action`'s key.
std::optional<KeyRecorder::Problem> judgeActionKey(const ActionKeys& keys, ActionKeys::Action action,
                                                   uint32_t keyCode);

QString gestureConflictText(TrackpadGestures::SystemUse use, int fingers);

// The pulsing prompt inside a recording key field.
class BlinkingPrompt : public QLabel {
public:
    explicit BlinkingPrompt(QWidget* parent = nullptr);
    void setPrompt(const QString& text, bool warning);
    bool warning() const { return warning_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    bool warning_ = false;
    int timer_ = 0;
    void timerEvent(QTimerEvent*) override;
};

// Stops a recording when its window stops being the active one or the
// control goes away.
class RecordingGuard : public QObject {
public:
    RecordingGuard(KeyRecorder& recorder, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRecorder& recorder_;
    QPointer<QWidget> control_;
};

// The key field of one shortcut: its caps, or while recording the held
// modifiers and a prompt.
class ShortcutRecorder : public QAbstractButton {
public:
    ShortcutRecorder(Input& input, Binding<ShortcutConfig> shortcut,
                     std::function<QList<ShortcutConfig>()> others, QWidget* parent = nullptr);
    // Ends a running recording, so the global shortcuts come back.
    ~ShortcutRecorder() override;
    KeyRecorder& recorder() { return recorder_; }
    void toggleRecording();
    std::optional<KeyRecorder::Problem> accept(const QList<ModifierKey>& modifiers, uint32_t keyCode);
    // Shows the stored shortcut or the recording state again.
    void refresh();
    BlinkingPrompt* prompt() const { return prompt_; }
    QStringList capTexts() const;
    bool landed() const { return landed_; }
    double shake() const { return shake_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void land();
    void animateShake();
    KeyRecorder recorder_;
    RecordingGuard* guard_;
    Binding<ShortcutConfig> shortcut_;
    std::function<QList<ShortcutConfig>()> others_;
    QHBoxLayout* caps_;
    std::vector<KeyCap*> capWidgets_;
    BlinkingPrompt* prompt_;
    bool hovering_ = false;
    bool landed_ = false;
    double shake_ = 0;
    double shakeStart_ = 0;
    int shakeTimer_ = 0;
    void timerEvent(QTimerEvent*) override;
};

// Which windows a shortcut shows, chosen in a popover of six options.
class ScopeButton : public QAbstractButton {
public:
    ScopeButton(Binding<SwitchScope> scope, QWidget* parent = nullptr);
    void refresh();
    // Opens the popover (also a click); it closes on a choice.
    void openPopover();
    QWidget* popover() const { return popover_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Binding<SwitchScope> scope_;
    QPointer<QWidget> popover_;
    bool hovering_ = false;
};

class ShortcutRow : public QWidget {
public:
    ShortcutRow(Input& input, Binding<ShortcutConfig> shortcut, std::function<QList<ShortcutConfig>()> others,
                std::function<void()> remove, QWidget* parent = nullptr);
    void setTaken(bool taken);
    void setCanRemove(bool canRemove);
    void refresh();
    ShortcutRecorder* recorder() const { return recorder_; }
    ScopeButton* scope() const { return scope_; }
    QWidget* takenLabel() const { return taken_; }
    QAbstractButton* removeButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShortcutRecorder* recorder_;
    ScopeButton* scope_;
    QWidget* arrowView_;
    QWidget* taken_;
    PaneButton* remove_;
};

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
    ActionKeyButton(Input& input, ActionKeys::Action action, Binding<ActionKeys> keys,
                    QWidget* parent = nullptr);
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
    ActionKeysCard(Input& input, Binding<ActionKeys> keys, QWidget* parent = nullptr);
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

class ShortcutsPane : public QWidget {
public:
    // `input`: this application's keyboard, for recording. `health`: may be null.
    ShortcutsPane(Preferences& prefs, Input& input, ShortcutHealth* health, QWidget* parent = nullptr);
    void refresh();

    const std::vector<ShortcutRow*>& rows() const { return rowOrder_; }
    QAbstractButton* addButton() const { return add_; }
    void addShortcut();
    SettingsSection* shortcutsSection() const { return shortcuts_; }
    Callout* rivalCallout() const { return rival_; }
    QAbstractButton* quitButton() const { return quit_; }
    SettingsRow* delayRow() const { return delay_; }
    QLabel* delayReadout() const { return readout_; }
    QWidget* gestureConflict() const { return conflict_; }
    ToggleRow* hoverRow() const { return hover_; }
    ToggleRow* swipeRow() const { return swipe_; }
    std::vector<QWidget*> swipeDetailRows() const { return swipeDetails_; }
    KeyList* keyList() const { return keyList_; }
    ActionKeysCard* actionKeys() const { return actionCard_; }
    // Moves the show-delay slider as a drag would.
    void dragDelay(double seconds);
    void removeShortcut(QUuid id);
    // Opens the desktop's trackpad settings from the gesture notice; none
    // hides the notice's button.
    std::function<void()> openTrackpadSettings;

private:
    void rebuildRows();
    Binding<ShortcutConfig> bindingFor(QUuid id);
    ShortcutHealth* health() const;

    Preferences& prefs_;
    Input& input_;
    ShortcutHealth* health_;
    TurnLater later_;
    SettingsSection* shortcuts_;
    QWidget* rowsBox_;
    std::map<QUuid, ShortcutRow*> rows_;
    std::vector<ShortcutRow*> rowOrder_;
    Callout* rival_;
    QWidget* rivalBox_;
    QAbstractButton* quit_;
    QAbstractButton* add_;
    PickerRow* release_;
    SettingsRow* delay_;
    QSlider* slider_;
    QLabel* readout_;
    bool showingStore_ = false;
    PickerRow* pointer_;
    ToggleRow* hover_;
    ToggleRow* swipe_;
    std::vector<QWidget*> swipeDetails_;
    std::vector<PickerRow*> pickers_;
    ToggleRow* haptics_;
    ToggleRow* vim_;
    QWidget* conflict_ = nullptr;
    QWidget* conflictBox_;
    std::optional<std::pair<TrackpadGestures::SystemUse, int>> conflictShown_;
    KeyList* keyList_;
    ActionKeysCard* actionCard_;
};

} // namespace bq
