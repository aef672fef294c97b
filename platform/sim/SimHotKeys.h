// Scripted hot keys: combinations can be marked as held by another
// application, and the test presses registered ones.
#pragma once

#include "platform/HotKeys.h"

#include <map>
#include <set>
#include <utility>

namespace bq::sim {

class SimHotKeys : public HotKeys {
public:
    Registration registerHotKey(uint32_t keyCode, uint64_t modifiers, uint32_t id) override;
    void unregisterHotKey(Ref ref) override;
    void setPressedHandler(PressedHandler handler) override { handler_ = std::move(handler); }

    // --- scripting ---
    // Another application holds keyCode with modifiers.
    void takeByOtherApp(uint32_t keyCode, uint64_t modifiers) { taken_.insert({keyCode, modifiers}); }
    void release(uint32_t keyCode, uint64_t modifiers) { taken_.erase({keyCode, modifiers}); }
    // The user presses keyCode with modifiers: every registration of it
    // reports its id. Returns how many did.
    int press(uint32_t keyCode, uint64_t modifiers);
    // Delivers a press for an id directly (a press queued before an unregister).
    void deliver(uint32_t id) {
        if (handler_)
            handler_(id);
    }
    bool isRegistered(uint32_t keyCode, uint64_t modifiers) const;
    size_t registrationCount() const { return registered_.size(); }
    int registerCalls = 0;
    int unregisterCalls = 0;

private:
    struct Entry {
        uint32_t keyCode;
        uint64_t modifiers;
        uint32_t id;
    };
    std::map<Ref, Entry> registered_;
    std::set<std::pair<uint32_t, uint64_t>> taken_;
    Ref nextRef_ = 1;
    PressedHandler handler_;
};

} // namespace bq::sim
