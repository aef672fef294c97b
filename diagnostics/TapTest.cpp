// The tap test: the shortcut's handler called straight, alone and in quick
// pairs, with no key physically held, and what is in front after each tap.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/Permissions.h"
#include "platform/Workspace.h"
#include "preferences/Preferences.h"
#include "switcher/Keys.h"
#include "switcher/SwitcherController.h"
#include "windows/WindowSource.h"

#include <QDir>

namespace bq::Jobs {

// Takes the first configured shortcut, or the first default one when the list is empty, since
// front() needs at least one element. It returns a copy, so later changes to the preferences do
// not reach a running test.
ShortcutConfig shortcutUnderTest(const Preferences& prefs) {
    const QList<ShortcutConfig> shortcuts = prefs.shortcuts();
    return shortcuts.isEmpty() ? Preferences::defaultShortcuts().front() : shortcuts.front();
}

// Puts the topmost listed window and the frontmost app in one line, such as "top=42/1234
// front=1234", where the first pair is window id and pid. With neither it reads "top=none
// front=-1".
QString frontState(DiagnosticsServices* s) {
    const Platform& p = s->platform;
    const int32_t own = p.workspace->ownPID();
    std::set<int32_t> pids;
    // Our own pid is left out of the window list, so an open switcher is not reported as the top
    // window. The frontmost app is not filtered, which is why it can be marked as ours below.
    for (const RunningApp& app : p.workspace->runningApplications())
        if (app.activationPolicy == ActivationPolicy::regular && app.pid != own)
            pids.insert(app.pid);
    const std::vector<WindowInfo> windows = s->windows->listWindows(WindowSource::onScreenOptions, pids);
    QString text = QStringLiteral("top=");
    text += windows.empty() ? QStringLiteral("none")
                            : QString::number(windows.front().id) + QLatin1Char('/') +
                                  QString::number(windows.front().pid);
    const std::optional<RunningApp> front = p.workspace->frontmostApplication();
    text += QStringLiteral(" front=") + QString::number(front ? front->pid : -1);
    if (front && front->pid == own)
        text += QStringLiteral("(Brisquander)");
    return text;
}

Script tapTest(DiagnosticsServices* s, QString folder) {
    QDir().mkpath(folder);
    co_await sleepFor{1.5};
    SwitcherController& switcher = *s->switcher;
    const ShortcutConfig shortcut = shortcutUnderTest(*s->prefs);
    uint64_t flags = 0;
    // Joins the modifiers into one mask, as the handler expects them along with the press.
    for (ModifierKey m : shortcut.modifiers)
        flags |= modifierFlag(m);
    QStringList lines;
    lines << QStringLiteral("shortcut ") + shortcutLabel(shortcut) + QStringLiteral(", accessibility ") +
                 (s->platform.permissions->accessibilityTrusted() ? QStringLiteral("true")
                                                                  : QStringLiteral("false")) +
                 QStringLiteral(", start ") + frontState(s);
    // One inner list is a round, and each number is the wait in milliseconds after a tap. {150,
    // 1000} taps, taps again 150 ms later, then leaves a second before the next round.
    const std::vector<std::vector<int>> rounds = {{1000}, {1000}, {150, 1000}, {250, 1000}, {80, 1000}};
    for (size_t r = 0; r < rounds.size(); ++r) {
        for (size_t t = 0; t < rounds[r].size(); ++t) {
            const int wait = rounds[r][t];
            // The order gives the line its meaning: the state before the press, the opening right
            // behind it, and the hand-off and the new state only after the wait.
            const QString before = frontState(s);
            switcher.shortcutPressed(SwitchDirection::forward, shortcut.scope, flags);
            const QString opening = switcher.selfTestOpening();
            // Divided by a double so that 150 becomes 0.15 s; an integer division would make it 0.
            co_await sleepFor{wait / 1000.0};
            lines << QStringLiteral("round %1 tap %2: before ").arg(r + 1).arg(t + 1) + before +
                         QStringLiteral(" | ") + opening + QStringLiteral(" | ") +
                         switcher.selfTestHandOff() + QStringLiteral(" | after ") + QString::number(wait) +
                         QStringLiteral(" ms ") + frontState(s) + QStringLiteral(" open=") +
                         (switcher.isActive() ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }
    // Written once all rounds are done, so a run that is cut short leaves no log.
    OutputFiles::writeText(folder + QStringLiteral("/taptest.txt"), OutputFiles::logText(lines));
}

} // namespace bq::Jobs
