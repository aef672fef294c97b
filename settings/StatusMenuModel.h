// What the tray panel shows of the permissions and of updates, read again
// each time the panel opens; and the one-line state of the switcher in its
// header. Main thread only.
#pragma once

#include "preferences/SettingRecords.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace bq {

class Permissions;

class StatusMenuModel : public QObject {
    Q_OBJECT
public:
    struct Sources {
        std::function<bool()> canFocus;   // trusted for Accessibility
        std::function<bool()> canCapture; // through the process-wide permission cache
        std::function<bool()> updatesConfigured;
    };
    // The sources of this process: `permissions`, the shared Screen
    // Recording cache and the build's update settings.
    static Sources standardSources(Permissions& permissions);

    explicit StatusMenuModel(Sources sources, QObject* parent = nullptr);

    bool canFocus() const { return canFocus_; }
    bool canCapture() const { return canCapture_; }
    bool updatesConfigured() const { return updatesConfigured_; }

    // Reads all three again and always notifies, changed or not.
    void refresh();

    // The header's state line and the colour of its dot.
    struct HeaderState {
        QString text;
        bool attention = false; // orange dot; green otherwise
        bool operator==(const HeaderState&) const = default;
    };
    // In order: no Accessibility, a rival running, shortcuts blocked, else
    // "On" with the first shortcut (the default one when there is none).
    static HeaderState headerState(bool canFocus, const std::optional<QString>& rivalName, bool someBlocked,
                                   const QList<ShortcutConfig>& shortcuts);

signals:
    void changed();

private:
    Sources sources_;
    bool canFocus_ = false;
    bool canCapture_ = false;
    bool updatesConfigured_ = false;
};

} // namespace bq
