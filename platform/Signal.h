// A tiny main-thread signal: the platform facilities announce desktop events
// (window list changed, app launched...) through these, and consumers hold
// the returned id to disconnect. No Qt object is needed, so the sim desktop
// and the X11 backend share one shape.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace bq {

template <class... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    // Adds a slot; returns an id for disconnect(). Slots run in connect order.
    int connect(Slot fn) {
        int id = next_++;
        slots_.emplace(id, std::move(fn));
        return id;
    }
    // Removes a slot; unknown ids are ignored.
    void disconnect(int id) { slots_.erase(id); }
    // Calls every slot (not named emit: that is a Qt macro). A slot may connect or disconnect others
    // meanwhile: the set called is the one present when notify began, less those removed.
    void notify(Args... args) const {
        std::vector<int> ids;
        ids.reserve(slots_.size());
        for (auto& [id, fn] : slots_)
            ids.push_back(id);
        for (int id : ids) {
            auto it = slots_.find(id);
            if (it != slots_.end()) {
                Slot fn = it->second;
                fn(args...);
            }
        }
    }
    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }

private:
    std::map<int, Slot> slots_;
    int next_ = 1;
};

} // namespace bq
