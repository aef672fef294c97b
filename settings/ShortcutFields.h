// The Shortcuts section of the Shortcuts pane: one row per shortcut (its
// key field, the windows it shows, the taken notice, remove), "Add
// Shortcut", and the warning about a rival switcher with its quit button.
#pragma once

#include "preferences/SettingRecords.h"
#include "settings/SettingsRows.h"
#include "switcher/ShortcutRecorder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QHBoxLayout;

namespace bq {

class Callout;
class Input;
class KeyCap;
class NotificationCenter;
class PaneButton;
class Preferences;
class RecordingGuard;
class SettingsSection;
class ShortcutHealth;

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

// The key field of one shortcut: its caps, or while recording the held
// modifiers and a prompt.
class ShortcutRecorder : public QAbstractButton {
public:
    ShortcutRecorder(Input& input, NotificationCenter* notices, Binding<ShortcutConfig> shortcut,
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
    ShortcutRow(Input& input, NotificationCenter* notices, Binding<ShortcutConfig> shortcut,
                std::function<QList<ShortcutConfig>()> others, std::function<void()> remove,
                QWidget* parent = nullptr);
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

class ShortcutsSection : public QWidget {
public:
    // `health`: may be null (no taken notices, no rival warning).
    ShortcutsSection(Preferences& prefs, Input& input, NotificationCenter* notices, ShortcutHealth* health,
                     QWidget* parent = nullptr);
    void refresh();

    const std::vector<ShortcutRow*>& rows() const { return rowOrder_; }
    QAbstractButton* addButton() const { return add_; }
    void addShortcut();
    void removeShortcut(QUuid id);
    SettingsSection* section() const { return shortcuts_; }
    Callout* rivalCallout() const { return rival_; }
    QAbstractButton* quitButton() const { return quit_; }

private:
    void rebuildRows();
    Binding<ShortcutConfig> bindingFor(QUuid id);

    Preferences& prefs_;
    Input& input_;
    NotificationCenter* notices_;
    ShortcutHealth* health_;
    SettingsSection* shortcuts_;
    QWidget* rowsBox_;
    std::map<QUuid, ShortcutRow*> rows_;
    std::vector<ShortcutRow*> rowOrder_;
    Callout* rival_;
    QWidget* rivalBox_;
    QAbstractButton* quit_;
    QAbstractButton* add_;
};

} // namespace bq
