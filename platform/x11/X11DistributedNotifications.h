// Distributed notifications as D-Bus signals on the session bus (the mapping
// of names to signals is in platform/DistributedNotifications.h). Posting
// needs no event loop; observing needs the Qt event loop.
#pragma once

#include "platform/DistributedNotifications.h"

#include <map>
#include <memory>

namespace bq::x11 {

class X11DistributedNotifications : public DistributedNotifications {
public:
    X11DistributedNotifications();
    ~X11DistributedNotifications() override;

    bool post(const QString& name) override;
    int observe(const QString& name, std::function<void()> fn) override;
    void removeObserver(int id) override;

    // The D-Bus path, interface and member a name travels as.
    struct Address {
        QString path, interface, member;
    };
    static std::optional<Address> address(const QString& name);

private:
    struct Observer;
    std::map<int, std::unique_ptr<Observer>> observers_;
    int next_ = 1;
};

} // namespace bq::x11
