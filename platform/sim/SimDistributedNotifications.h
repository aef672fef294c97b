// In-process distributed notifications: post() calls the observers at once.
#pragma once

#include "platform/DistributedNotifications.h"

#include <map>
#include <vector>

namespace bq::sim {

class SimDistributedNotifications : public DistributedNotifications {
public:
    bool post(const QString& name) override;
    int observe(const QString& name, std::function<void()> fn) override;
    void removeObserver(int id) override;

    std::vector<QString> posted;

private:
    std::map<int, std::pair<QString, std::function<void()>>> observers_;
    int next_ = 1;
};

} // namespace bq::sim
