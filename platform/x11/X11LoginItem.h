// The login item as an XDG autostart entry that starts this program's
// brisquander command.
#pragma once

#include "platform/LoginItem.h"

#include <QString>

namespace bq::x11 {

class X11LoginItem : public LoginItem {
public:
    // `entryPath` empty: $XDG_CONFIG_HOME/autostart/app.brisquander.desktop;
    // `program` empty: the brisquander command next to this executable.
    explicit X11LoginItem(QString entryPath = {}, QString program = {});

    Status status() override;
    bool registerItem() override;
    bool unregisterItem() override;

    const QString& entryPath() const { return entryPath_; }
    // The entry's text for `program` (quoted for the Exec key's rules).
    static QString entryText(const QString& program);

private:
    QString entryPath_;
    QString program_;
};

} // namespace bq::x11
