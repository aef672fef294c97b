// Launcher badges set by the test.
#pragma once

#include "platform/LauncherBadges.h"

#include <mutex>

namespace bq {

class SimLauncherBadges : public LauncherBadges {
public:
    std::map<QString, QString> labels() const override;
    bool listening() const override { return listening_; }

    // An empty label removes the app's entry.
    void setLabel(const QString& appId, const QString& label);
    void clear();
    void setListening(bool on) { listening_ = on; }

private:
    mutable std::mutex mutex_;
    std::map<QString, QString> labels_;
    bool listening_ = true;
};

} // namespace bq
