// Records one new key combination for a setting: it listens to this
// application's keyboard only, swallows what it hears, shows the modifiers
// held so far, refuses what is not acceptable with a beep, and hands an
// acceptable combination to the caller.
//
// While it records it tells the NotificationCenter (shortcutRecording true),
// and false when it ends, so that the global shortcuts are switched off
// meanwhile and the recorder hears every combination.
#pragma once

#include "platform/Input.h"
#include "preferences/SettingEnums.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace bq {

class NotificationCenter;

class KeyRecorder : public QObject {
    Q_OBJECT
public:
    // Why a pressed combination was refused.
    enum class Problem {
        needsModifier, // none of Option, Command, Control was held
        taken,         // the caller judged it already in use
    };

    // Judges a combination: nullopt accepts it (and ends the recording).
    using Accept =
        std::function<std::optional<Problem>(const QList<ModifierKey>& modifiers, uint32_t keyCode)>;

    // `notices` (may be null) hears each recording start and end.
    KeyRecorder(Input& input, NotificationCenter* notices, QObject* parent = nullptr);
    // A recorder that goes away while recording ends the recording, so the
    // application never keeps swallowing keys or keeps its shortcuts off.
    ~KeyRecorder() override;

    // Starts a recording (ending one that runs). With requiresModifier, a
    // key without Option, Command or Control is refused: as a global
    // shortcut it would take that key from every application.
    void start(bool requiresModifier, Accept accept);
    void stop();

    bool isRecording() const { return monitor_ != 0; }
    // Option, Command and Control held at the last key event, normalised.
    const QList<ModifierKey>& held() const { return held_; }
    std::optional<Problem> problem() const { return problem_; }
    // Every refusal over the recorder's life; only grows.
    int refusals() const { return refusals_; }

    // Plays the refusal sound (the system beep unless a test replaces it).
    std::function<void()> beep;

signals:
    void recordingChanged(bool recording);
    void heldChanged();
    void problemChanged();
    void refused();

private:
    void handle(const KeyEvent& e);
    void setHeld(QList<ModifierKey> mods);

    Input& input_;
    NotificationCenter* notices_;
    int monitor_ = 0;
    QList<ModifierKey> held_;
    std::optional<Problem> problem_;
    int refusals_ = 0;
    Accept accept_;
    bool requiresModifier_ = true;
};

} // namespace bq
