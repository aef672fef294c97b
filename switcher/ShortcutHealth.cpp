#include "switcher/ShortcutHealth.h"

#include "platform/Dispatch.h"

#include <QCoreApplication>
#include <QPointer>

namespace bq {

namespace {

ShortcutHealth* sharedHealth = nullptr;

const std::set<QString>& rivals() {
    static const std::set<QString> ids = {
        QStringLiteral("com.manytricks.Witch"),        QStringLiteral("com.manytricks.WitchDaemon"),
        QStringLiteral("com.contextsformac.Contexts"), QStringLiteral("com.bahoom.HyperSwitch"),
        QStringLiteral("com.app.WindowSwitcher"),
    };
    return ids;
}

QString word(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ShortcutHealth::ShortcutHealth(Workspace& workspace, QString ownIdentifier)
    : workspace_(workspace), ownIdentifier_(std::move(ownIdentifier)) {
    detectRival();
    launchSlot_ = workspace_.didLaunchApplication.connect([this](const RunningApp& a) { appLaunched(a); });
    terminateSlot_ =
        workspace_.didTerminateApplication.connect([this](const RunningApp& a) { appTerminated(a); });
}

ShortcutHealth::~ShortcutHealth() {
    workspace_.didLaunchApplication.disconnect(launchSlot_);
    workspace_.didTerminateApplication.disconnect(terminateSlot_);
    if (sharedHealth == this)
        sharedHealth = nullptr;
}

ShortcutHealth* ShortcutHealth::shared() {
    return sharedHealth;
}
void ShortcutHealth::setShared(ShortcutHealth* health) {
    sharedHealth = health;
}

bool ShortcutHealth::isRival(const QString& identifier) {
    return rivals().count(identifier) > 0;
}

void ShortcutHealth::setBlocked(std::set<QUuid> ids) {
    if (ids == blocked_)
        return;
    blocked_ = std::move(ids);
    emit blockedChanged();
}

QString ShortcutHealth::takenAdvice(const QString& shortcut, const QString& windowManager) {
    // Where each common window manager keeps its key bindings.
    static const std::pair<const char*, const char*> places[] = {
        {"openbox", "Openbox's rc.xml"},
        {"xfwm4", "Xfce's Window Manager settings (Keyboard)"},
        {"kwin", "KDE's System Settings › Shortcuts"},
        {"gnome shell", "GNOME's Settings › Keyboard › Shortcuts"},
        {"mutter", "GNOME's Settings › Keyboard › Shortcuts"},
        {"i3", "i3's config file"},
        {"fluxbox", "Fluxbox's keys file"},
        {"icewm", "IceWM's keys or preferences file"},
    };
    const QString other = QStringLiteral("pick another shortcut in Settings › Shortcuts");
    if (windowManager.isEmpty())
        return QStringLiteral("%1 is taken by another program: free it there, or %2.").arg(shortcut, other);
    QString place = windowManager + QStringLiteral("'s key bindings");
    for (const auto& [name, where] : places)
        if (windowManager.toLower().startsWith(QLatin1String(name))) {
            place = QString::fromUtf8(where);
            break;
        }
    return QStringLiteral("%1 is taken by the window manager (%2): free %1 in %3, or %4.")
        .arg(shortcut, windowManager, place, other);
}

QString ShortcutHealth::rivalName() const {
    if (!rival_ || rival_->localizedName.isEmpty())
        return QStringLiteral("AltTab");
    return rival_->localizedName;
}

void ShortcutHealth::detectRival() {
    rival_.reset();
    for (const RunningApp& app : workspace_.runningApplications()) {
        if (isRival(app.desktopID) && !app.isTerminated && !workspace_.isTerminated(app.pid)) {
            rival_ = app;
            break;
        }
    }
    emit rivalChanged();
}

void ShortcutHealth::appLaunched(const RunningApp& app) {
    if (!isRival(app.desktopID))
        return;
    detectRival();
    if (onRivalChange)
        onRivalChange();
}

void ShortcutHealth::appTerminated(const RunningApp& app) {
    // Another copy of this application gave its keys back.
    const bool otherCopy = app.desktopID == ownIdentifier_ && app.pid != workspace_.ownPID();
    if (!otherCopy && !isRival(app.desktopID))
        return;
    detectRival();
    if (onRivalChange)
        onRivalChange();
}

void ShortcutHealth::setQuitting(bool q) {
    if (q == quitting_)
        return;
    quitting_ = q;
    emit quittingChanged();
}

void ShortcutHealth::quitRival() {
    if (!rival_ || quitting_)
        return;
    setQuitting(true);
    const int32_t pid = rival_->pid;
    lastQuit_ = QStringLiteral("asked=") + word(workspace_.terminate(pid));

    Workspace* workspace = &workspace_;
    QPointer<ShortcutHealth> self(this);
    // Detached: the rival is forced out even if this object goes first; the
    // workspace is the platform's and outlives it.
    Dispatch::afterDetached(forceDelay, [workspace, self, pid] {
        if (!workspace->isTerminated(pid)) {
            const bool forced = workspace->forceTerminate(pid);
            if (self)
                self->lastQuit_ += QStringLiteral(" forced=") + word(forced);
        }
        Dispatch::afterDetached(recheckDelay, [workspace, self, pid] {
            if (!self)
                return;
            self->lastQuit_ += QStringLiteral(" gone=") + word(workspace->isTerminated(pid));
            self->setQuitting(false);
            self->detectRival();
            if (self->onRivalChange)
                self->onRivalChange();
        });
    });
}

} // namespace bq
