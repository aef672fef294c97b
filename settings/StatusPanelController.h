// The tray icon's panel: built on first use, placed under the icon, faded in
// and out, hidden by a click anywhere else or by Escape, and the runner of
// the actions chosen in it. Main thread only.
#pragma once

#include "render/layers/CompositedWindow.h"
#include "settings/StatusMenuModel.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace bq {

class Input;
class Preferences;
class ShortcutHealth;
class StatusMenuView;

// The tray icon as the panel sees it.
class StatusItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False while the icon is not in a tray: the panel has nothing to open under.
    virtual bool hasButton() const = 0;
    // The icon's place on the screen; nothing when the tray does not say.
    virtual std::optional<QRectF> buttonGeometry() const = 0;
    virtual void setHighlighted(bool on) = 0;
    virtual bool highlighted() const = 0;

signals:
    // A left or right click on the icon.
    void clicked();
};

// The panel window: frameless, above every window on every desktop, out of
// the task list. It takes the keyboard while shown, for Escape and the rows'
// shortcuts.
class StatusPanel : public CompositedWindow {
    Q_OBJECT
public:
    StatusPanel(StatusMenuView* view, Compositing* compositing);
    StatusMenuView* view() const { return view_; }
    // See-through where a compositor blends it, else cut to its rounded shape.
    void followCompositor();

signals:
    void settingsShortcut();
    void quitShortcut();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void updateShape();
    StatusMenuView* view_;
};

class StatusPanelController : public QObject {
    Q_OBJECT
public:
    struct Services {
        Preferences* prefs = nullptr;
        ShortcutHealth* health = nullptr;
        Input* input = nullptr;             // the watch on clicks elsewhere
        Compositing* compositing = nullptr; // null: never see-through
        StatusMenuModel::Sources sources;
        // Ends the process cleanly (the same way as SIGTERM).
        std::function<void()> quit;
        // The user-started update check.
        std::function<void()> checkForUpdates;
    };
    StatusPanelController(StatusItem& statusItem, Services services, QObject* parent = nullptr);
    ~StatusPanelController() override;

    std::function<void()> onSettings;
    std::function<void()> onPermissions;

    StatusItem& statusItem() const { return statusItem_; }
    StatusMenuModel& model() { return model_; }
    // Null until the first showPanel; then kept.
    StatusPanel* panel() const { return panel_; }
    bool shown() const { return shown_; }
    // The click watch and the Escape watch, installed while shown.
    int monitorCount() const { return int(monitors_.size()) + (escapeWatched_ ? 1 : 0); }

    void toggle();
    void showPanel();
    void hidePanel();

    static constexpr double gap = 6;    // between the icon and the panel
    static constexpr double margin = 8; // from the screen's visible edges
    // The panel's top-left for an icon at `anchor`: centred under it (over it
    // when the icon sits in the screen's lower half), kept `margin` inside
    // the visible frame where one is known; the right limit wins a conflict.
    static QPointF placement(const QRectF& anchor, const std::optional<QRectF>& screen,
                             const std::optional<QRectF>& visibleFrame, const QSizeF& size);

private:
    StatusPanel* makePanel();
    void runAfterHiding(std::function<void()> work);
    bool eventFilter(QObject* watched, QEvent* event) override;

    StatusItem& statusItem_;
    Services services_;
    StatusMenuModel model_;
    StatusPanel* panel_ = nullptr;
    std::vector<int> monitors_; // the click watch
    bool escapeWatched_ = false;
    bool shown_ = false;
    QVariantAnimation* fade_ = nullptr;
};

} // namespace bq
