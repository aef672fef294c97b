// Why the global shortcuts might not work, in one observable place: a rival
// window switcher that reacts to the same keys (found from a fixed list of
// app identifiers, at start and whenever apps launch or quit), and the
// shortcuts that another application holds. It can ask the rival to quit,
// and force it when it does not.
#pragma once

#include "platform/Workspace.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <set>

namespace bq {

class ShortcutHealth : public QObject {
    Q_OBJECT
public:
    // `ownIdentifier`: this application's identifier, to notice another copy
    // of it quitting (the keys it held are free again).
    explicit ShortcutHealth(Workspace& workspace, QString ownIdentifier = QStringLiteral("app.brisquander"));
    ~ShortcutHealth() override;

    // The process-wide instance (set by the application at start-up).
    static ShortcutHealth* shared();
    static void setShared(ShortcutHealth* health);
    // What to tell the user when `shortcut` ("Alt+Tab") is taken, most likely
    // by the window manager named `windowManager` ("" when unknown): where
    // to free it, or to pick another.
    static QString takenAdvice(const QString& shortcut, const QString& windowManager);

    // The known rival switchers, by app identifier (exact comparison).
    static bool isRival(const QString& identifier);

    // Shortcut ids whose hot key was refused at the last registration.
    const std::set<QUuid>& blocked() const { return blocked_; }
    // Replaces the set; publishes only a change.
    void setBlocked(std::set<QUuid> ids);

    const std::optional<RunningApp>& rival() const { return rival_; }
    // The rival's name, "AltTab" when there is none or it has no name.
    QString rivalName() const;
    bool quitting() const { return quitting_; }
    // The log of the last quit attempt: "asked=true forced=false gone=false".
    const QString& lastQuit() const { return lastQuit_; }

    // Called after the rival state may have changed.
    std::function<void()> onRivalChange;

    // Looks for a running rival again (publishes on every call).
    void detectRival();
    // Asks the rival to quit, forces it 1.5 s later if it is still running,
    // and checks again 0.5 s after that. Returns at once; does nothing with
    // no rival or while a quit is under way.
    void quitRival();

    static constexpr double forceDelay = 1.5;
    static constexpr double recheckDelay = 0.5;

signals:
    void blockedChanged();
    void rivalChanged();
    void quittingChanged();

private:
    void appLaunched(const RunningApp& app);
    void appTerminated(const RunningApp& app);
    void setQuitting(bool q);

    Workspace& workspace_;
    QString ownIdentifier_;
    std::set<QUuid> blocked_;
    std::optional<RunningApp> rival_;
    bool quitting_ = false;
    QString lastQuit_;
    int launchSlot_ = 0;
    int terminateSlot_ = 0;
};

} // namespace bq
