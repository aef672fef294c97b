// The permission guide: while the user grants a permission in the desktop's
// settings program, a small floating card stands beside that program's
// window, offers the app's icon to drag into its list, and notices the grant.
// A poll every 0.25 s keeps the card beside the window, moves on 0.9 s after
// a grant, offers a relaunch when a dropped Screen Recording grant has not
// shown up after 3 s, and ends the run when everything is granted, the card
// is closed, or the settings window stays away.
//
// On a Linux desktop nothing is gated: the platform reports every kind as
// granted, begin() drops granted kinds, and the guide never appears. The
// settings program to stand beside and the way to open its page are
// services the application gives; X11 has neither. The sim desktop can
// refuse each kind and stand in a settings window, which exercises all of it.
// Main thread only; times are Dispatch::time() seconds.
#pragma once

#include "onboarding/GuideState.h"
#include "platform/Dispatch.h"
#include "platform/Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace bq {

class GuideCard;
class Permissions;
class WindowServer;
class Workspace;

class PermissionGuide : public GuideState {
    Q_OBJECT
public:
    static constexpr double tickInterval = 0.25, grantedPause = 0.9, relaunchAfter = 3;
    static constexpr double firstAbsence = 6, laterAbsence = 1.5;
    static constexpr double gap = 14, pin = 8, insideMargin = 24;

    // A screen: its frame and the part windows may use (both global, y down).
    struct Screen {
        QRectF frame, visible;
    };

    struct Services {
        Permissions* permissions = nullptr; // null: every kind reads granted
        Workspace* workspace = nullptr;
        WindowServer* windowServer = nullptr;
        // The desktop's settings program (its app identifier) and how to
        // open its page for a kind; empty: there is none.
        QString settingsApp;
        std::function<void(Kind)> openPage;
        // The screens, the primary first; empty: the desktop's own.
        std::function<std::vector<Screen>()> screens;
        // Restarts straight into the settings window.
        std::function<void()> relaunch;
    };

    PermissionGuide();
    ~PermissionGuide() override;

    void setServices(Services services);
    const Services& services() const { return services_; }

    // Starts (or restarts) a run for those of `kinds` that are missing now.
    void begin(const std::vector<Kind>& kinds);
    void finish(bool closeSettings) override;
    void askInstead() override;
    void iconDropped(double time) override;
    void relaunch() override;

    bool isGranted(Kind kind) const;

    // The run's own state.
    bool openedSettings() const { return openedSettings_; }
    std::optional<double> droppedAt() const { return droppedAt_; }
    std::optional<double> grantedAt() const { return grantedAt_; }
    double startedAt() const { return startedAt_; }
    double lastSeenSettings() const { return lastSeenSettings_; }
    bool ticking() const { return timer_.pending(); }
    QWidget* panel() const { return panel_; }
    GuideCard* card() const { return card_; }

    // The steps of a run, public for the shots and tests.
    void openStep(Kind kind);
    void makePanel();
    void fitPanel();
    // `settings` is the settings window's frame (global, y down).
    void place(const QRectF& settings);
    void tick();
    void advance();
    std::optional<QRectF> settingsWindowFrame() const;

    // Draws the card in its three phases into `path`, "<path without its
    // extension>.granted.png" and ".relaunch.png", with no settings program
    // and no permission needed; `done(ok)` runs after the last, ok false
    // when a file could not be written (nothing more is written then).
    void writeGuideShots(const QString& path, std::function<void(bool ok)> done);
    // The three files of a shot path, in phase order.
    static QStringList shotPaths(const QString& path);

private:
    void schedule();
    std::vector<Screen> screens() const;
    std::optional<int32_t> settingsProcess() const;
    void shot(int index, QStringList paths, std::function<void(bool)> done);
    void bringAppForward();

    Services services_;
    QPointer<QWidget> panel_;
    QPointer<QWidget> retired_; // the last run's panel, until its deferred delete
    GuideCard* card_ = nullptr;
    Cancellable timer_;
    bool openedSettings_ = false;
    std::optional<double> droppedAt_, grantedAt_;
    double startedAt_ = 0, lastSeenSettings_ = 0;
    Lifetime<PermissionGuide> life_{this};
};

} // namespace bq
