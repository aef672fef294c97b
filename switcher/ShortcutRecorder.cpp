#include "switcher/ShortcutRecorder.h"

#include "platform/NotificationCenter.h"
#include "switcher/Keys.h"

#include <QApplication>
#include <QPointer>

namespace bq {

KeyRecorder::KeyRecorder(Input& input, NotificationCenter* notices, QObject* parent)
    : QObject(parent), beep([] { QApplication::beep(); }), input_(input), notices_(notices) {}

KeyRecorder::~KeyRecorder() {
    stop();
}

void KeyRecorder::setHeld(QList<ModifierKey> mods) {
    if (mods == held_)
        return;
    held_ = std::move(mods);
    emit heldChanged();
}

void KeyRecorder::start(bool requiresModifier, Accept accept) {
    stop();
    accept_ = std::move(accept);
    requiresModifier_ = requiresModifier;
    if (problem_) {
        problem_.reset();
        emit problemChanged();
    }
    setHeld(modifierKeysFromFlags(input_.modifiers()));
    QPointer<KeyRecorder> self(this);
    monitor_ = input_.addLocalKeyMonitor([self](const KeyEvent& e) {
        if (self)
            self->handle(e);
    });
    if (notices_)
        emit notices_->shortcutRecording(true);
    emit recordingChanged(true);
}

void KeyRecorder::stop() {
    const bool wasRecording = monitor_ != 0;
    if (monitor_)
        input_.removeLocalKeyMonitor(monitor_);
    monitor_ = 0;
    accept_ = nullptr;
    setHeld({});
    if (wasRecording) {
        if (notices_)
            emit notices_->shortcutRecording(false);
        emit recordingChanged(false);
    }
}

void KeyRecorder::handle(const KeyEvent& e) {
    QList<ModifierKey> mods = modifierKeysFromFlags(e.flags);
    if (e.type == KeyEvent::Type::flagsChanged) {
        setHeld(std::move(mods));
        return;
    }
    if (e.type != KeyEvent::Type::keyDown)
        return;
    if (e.keyCode == KeyCode::Escape && mods.isEmpty()) {
        stop();
        return;
    }
    // A key with no place in the stored key codes could never be registered.
    if (isModifierKeyCode(e.keyCode) || e.keyCode == unknownKeyCode)
        return;

    std::optional<Problem> answer;
    if (mods.isEmpty() && requiresModifier_) {
        answer = Problem::needsModifier;
    } else {
        if (!accept_) {
            stop();
            return;
        }
        answer = accept_(mods, e.keyCode);
        if (!answer) {
            stop();
            return;
        }
    }
    problem_ = answer;
    ++refusals_;
    emit problemChanged();
    emit refused();
    if (beep)
        beep();
}

} // namespace bq
