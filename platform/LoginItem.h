// Opening the application at login: on Linux an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/app.brisquander.desktop). The tour registers it
// when it finishes with "Open at login" on; the General pane shows and
// changes it.
#pragma once

namespace bq {

class LoginItem {
public:
    enum class Status { notRegistered, enabled };
    virtual ~LoginItem() = default;

    virtual Status status() = 0;
    // False when the entry cannot be written or removed.
    virtual bool registerItem() = 0;
    virtual bool unregisterItem() = 0;
};

} // namespace bq
