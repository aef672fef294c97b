/*
 * Turns key presses reported by the platform layer into calls of stored actions. Registering gives
 * a combination a fresh id, hands that id to the system and files the action under it; a press
 * comes back as the id and is looked up in the same map. The installed handler captures nothing
 * and goes through the file-level pointer, so a press that arrives after the centre is gone finds
 * null and is dropped.
 */
#include "switcher/HotKeyCenter.h"

#include "switcher/Keys.h"

#include <QtGlobal>

namespace bq {

namespace {
HotKeyCenter* currentCenter = nullptr;

const char* failure(HotKeyStatus status) {
    switch (status) {
    case HotKeyStatus::taken:
        return "another program holds it";
    case HotKeyStatus::noSuchKey:
        return "this keyboard has no such key";
    default:
        return "the X server refused it";
    }
}
} // namespace

HotKeyCenter::HotKeyCenter(HotKeys& hotKeys) : hotKeys_(hotKeys) {
    currentCenter = this;
    hotKeys_.setPressedHandler([](uint32_t id) {
        if (currentCenter)
            currentCenter->pressed(id);
    });
}

HotKeyCenter::~HotKeyCenter() {
    unregisterAll();
    // A newer centre may have replaced this one as the current one; its pointer must survive this
    // destructor.
    if (currentCenter == this)
        currentCenter = nullptr;
}

HotKeyCenter* HotKeyCenter::current() {
    return currentCenter;
}

bool HotKeyCenter::hasShortcutModifier(uint64_t modifiers) {
    return modifiers & (EventFlag::option | EventFlag::command | EventFlag::control);
}

bool HotKeyCenter::registerHotKey(uint32_t keyCode, uint64_t modifiers, Action action) {
    if (exhausted_) {
        // Ids must stay unique for the life of the process.
        qWarning("Brisquander: hotkey registration failed (no ids left)");
        return false;
    }
    // The id is used up even if a check below rejects the combination or finds it already
    // registered, so gaps in the sequence are normal.
    const uint32_t id = nextID_;
    // UINT32_MAX itself is still handed out once; the flag then stops later calls instead of
    // letting the counter wrap to 0.
    if (nextID_ == UINT32_MAX)
        exhausted_ = true;
    else
        ++nextID_;

    if (!hasShortcutModifier(modifiers)) {
        qWarning("Brisquander: %s not registered: a shortcut needs Ctrl, Alt or Super",
                 qPrintable(shortcutLabel(modifiers, keyCode)));
        return false;
    }
    if (combos_.count({keyCode, modifiers}))
        return true;

    HotKeys::Registration r = hotKeys_.registerHotKey(keyCode, modifiers, id);
    if (r.status != HotKeyStatus::registered || !r.ref) {
        qWarning("Brisquander: %s could not be registered: %s", qPrintable(shortcutLabel(modifiers, keyCode)),
                 failure(r.status));
        return false;
    }
    refs_.push_back(r.ref);
    handlers_[id] = std::move(action);
    combos_[{keyCode, modifiers}] = id;
    return true;
}

void HotKeyCenter::unregisterAll() {
    for (HotKeys::Ref ref : refs_)
        hotKeys_.unregisterHotKey(ref);
    refs_.clear();
    handlers_.clear();
    combos_.clear();
}

void HotKeyCenter::pressed(uint32_t id) {
    auto it = handlers_.find(id);
    if (it == handlers_.end())
        return;
    // Copy: the action may clear and refill the registry.
    Action action = it->second;
    if (action)
        action();
}

} // namespace bq
