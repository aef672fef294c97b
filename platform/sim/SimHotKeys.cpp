/*
 * Keeps registrations by ref and turns a simulated press into handler calls with the ids
 * registered for that combination.
 */
#include "platform/sim/SimHotKeys.h"

#include <vector>

namespace bq::sim {

HotKeys::Registration SimHotKeys::registerHotKey(uint32_t keyCode, uint64_t modifiers, uint32_t id) {
    ++registerCalls;
    // A refused call still counts in registerCalls; its ref is 0, which no registration gets
    // because refs start at 1.
    if (taken_.count({keyCode, modifiers}))
        return {HotKeyStatus::taken, 0};
    Ref ref = nextRef_++;
    registered_[ref] = Entry{keyCode, modifiers, id};
    return {HotKeyStatus::registered, ref};
}

void SimHotKeys::unregisterHotKey(Ref ref) {
    ++unregisterCalls;
    registered_.erase(ref);
}

int SimHotKeys::press(uint32_t keyCode, uint64_t modifiers) {
    // Collected before delivery, since a handler may unregister keys and change the map.
    std::vector<uint32_t> ids;
    for (auto& [ref, e] : registered_)
        if (e.keyCode == keyCode && e.modifiers == modifiers)
            ids.push_back(e.id);
    for (uint32_t id : ids)
        deliver(id);
    return int(ids.size());
}

bool SimHotKeys::isRegistered(uint32_t keyCode, uint64_t modifiers) const {
    for (auto& [ref, e] : registered_)
        if (e.keyCode == keyCode && e.modifiers == modifiers)
            return true;
    return false;
}

} // namespace bq::sim
