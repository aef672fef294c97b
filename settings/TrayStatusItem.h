// The status item on this desktop: a tray icon. Qt speaks StatusNotifierItem
// over D-Bus where a watcher runs and docks into an XEmbed system tray
// otherwise. A left or right click is one `clicked`; while the panel is open
// the icon is drawn on a highlight.
#pragma once

#include "settings/StatusPanelController.h"

#include <QIcon>
#include <QSystemTrayIcon>

namespace bq {

class TrayStatusItem : public StatusItem {
    Q_OBJECT
public:
    explicit TrayStatusItem(QObject* parent = nullptr);

    bool hasButton() const override;
    std::optional<QRectF> buttonGeometry() const override;
    void setHighlighted(bool on) override;
    bool highlighted() const override { return highlighted_; }

    void setVisible(bool on);
    bool isVisible() const { return tray_.isVisible(); }
    QSystemTrayIcon& tray() { return tray_; }

    // The icon: the "cube" symbol, on the accent plate when highlighted,
    // named as the installed symbolic icon (data/icons/hicolor).
    static QIcon icon(bool highlighted);
    static constexpr const char* iconName = "app.brisquander-symbolic";

private:
    QSystemTrayIcon tray_;
    bool highlighted_ = false;
};

} // namespace bq
