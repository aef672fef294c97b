/*
 * Keeps observers by id and calls those matching a posted name before post() returns, in order of
 * registration.
 */
#include "platform/sim/SimDistributedNotifications.h"

namespace bq::sim {

bool SimDistributedNotifications::post(const QString& name) {
    posted.push_back(name);
    // Handlers are copied out first, so one that adds or removes observers cannot disturb the map
    // walk.
    std::vector<std::function<void()>> due;
    for (auto& [id, entry] : observers_)
        if (entry.first == name)
            due.push_back(entry.second);
    for (auto& fn : due)
        fn();
    return true;
}

int SimDistributedNotifications::observe(const QString& name, std::function<void()> fn) {
    int id = next_++;
    observers_[id] = {name, std::move(fn)};
    return id;
}

void SimDistributedNotifications::removeObserver(int id) {
    observers_.erase(id);
}

} // namespace bq::sim
