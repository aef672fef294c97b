/*
 * Guards the labels with a mutex and hands out copies. Changes are announced after the lock is
 * released, so a handler can call labels() without deadlocking.
 */
#include "platform/sim/SimLauncherBadges.h"

namespace bq {

std::map<QString, QString> SimLauncherBadges::labels() const {
    std::lock_guard lock(mutex_);
    return labels_;
}

void SimLauncherBadges::setLabel(const QString& appId, const QString& label) {
    {
        std::lock_guard lock(mutex_);
        if (label.isEmpty())
            labels_.erase(appId);
        else
            labels_[appId] = label;
    }
    changed.notify();
}

void SimLauncherBadges::clear() {
    {
        std::lock_guard lock(mutex_);
        labels_.clear();
    }
    changed.notify();
}

} // namespace bq
