#include "switcher/Switch.h"

namespace bq {

bool KeyboardGrab::take(Input::KeyHandler handler) {
    if (!input_)
        return false;
    if (!held_)
        held_ = input_->grabKeyboard(std::move(handler));
    return held_;
}

void KeyboardGrab::release() {
    if (!input_ || !held_)
        return;
    held_ = false;
    input_->ungrabKeyboard();
}

bool ModifierWatch::start(std::function<void()> changed) {
    if (input_ && !id_)
        id_ = input_->addModifierMonitor(std::move(changed));
    return id_ != 0;
}

void ModifierWatch::stop() {
    if (input_ && id_)
        input_->removeModifierMonitor(id_);
    id_ = 0;
}

Switch::Switch(SwitchScope scope, std::optional<uint64_t> holdFlag, Input* input)
    : scope(scope), holdFlag(holdFlag), released(!holdFlag.has_value()), keyboard(input),
      modifierWatch(input), openedAt(Dispatch::time()) {}

Switch::~Switch() {
    // Pictures not yet taken are skipped; those on their way are dropped.
    for (CaptureBatch& batch : captures)
        batch.cancel();
}

const SwitchItem* Switch::selected() const {
    return selection >= 0 && selection < int(items.size()) ? &items[size_t(selection)] : nullptr;
}

std::optional<QString> Switch::selectedKey() const {
    if (const SwitchItem* item = selected())
        return item->identityKey();
    return std::nullopt;
}

void Switch::mark(const QString& name) {
    timings.emplace_back(name, (Dispatch::time() - openedAt) * 1000.0);
}

} // namespace bq
